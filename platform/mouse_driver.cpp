#include "platform/mouse_driver.h"

#include <climits>

#include "platform/host.h"

namespace {
// Hides not yet matched by a show; the driver starts with the cursor hidden.
int HiddenCount = 1;
}  // namespace

void MouseDriverShowCursor() {
  if (HiddenCount > 0) --HiddenCount;
}

void MouseDriverHideCursor() {
  if (HiddenCount < INT_MAX) ++HiddenCount;
}

bool MouseCursorShown() { return HiddenCount == 0; }

void MouseCursorReset() { HiddenCount = 1; }
