#include "platform/mouse_driver.h"

#include <climits>

#include "platform/host.h"

namespace {
// Hides not yet matched by a show; the driver starts with the cursor hidden.
int HiddenCount = 1;

// See MouseDrawnWhileShown: the framebuffer generation at the driver's last
// call, and the changes counted under a shown cursor.
uint64_t SeenGeneration = 0;
uint64_t DrawnWhileShown = 0;

// Called first at each of the driver's calls, before the cursor changes.
void NoteFramebuffer() {
  uint64_t generation = FramebufferGeneration();
  if (HiddenCount == 0 && generation != SeenGeneration) ++DrawnWhileShown;
  SeenGeneration = generation;
}
}   // namespace

void MouseDriverShowCursor() {
  NoteFramebuffer();
  if (HiddenCount > 0) --HiddenCount;
}

void MouseDriverHideCursor() {
  NoteFramebuffer();
  if (HiddenCount < INT_MAX) ++HiddenCount;
}

bool MouseCursorShown() { return HiddenCount == 0; }

void MouseCursorReset() {
  // Hidden now, so the next call only takes note of the generation.
  HiddenCount = 1;
  DrawnWhileShown = 0;
}

uint64_t MouseDrawnWhileShown() {
  NoteFramebuffer();
  return DrawnWhileShown;
}
