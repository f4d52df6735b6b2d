#include "icon_mode/selection_commands.h"

#include <cstdint>

#include "desktop/canvas_repaint.h"
#include "devices/mouse.h"
#include "devices/pointer_tracking.h"
#include "store/selection.h"

void SelectCommand() {
  WaitInCanvas();
  // Each select starts with nothing picked.
  ResetSelection();
  while (InCanvas()) {
    if (MouseButtons() != LeftButton) continue;
    // Read in this order: x, then y.
    const int16_t x = static_cast<int16_t>(MouseX());
    const int16_t y = static_cast<int16_t>(MouseY());
    if (HitTest(x, y)) {
      MouseShow(false);
      ShowSelection();
      MouseShow(true);
      WaitButtonsUp();
    }
  }
}

void DeleteCommand() {
  DeleteSelected();
  RepaintCanvas();
}
