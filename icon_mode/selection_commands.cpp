#include "icon_mode/selection_commands.h"

#include <cstdint>

#include "canvas/pointer_tracking.h"
#include "desktop_commands/canvas_repaint.h"
#include "devices/mouse.h"
#include "store/selection.h"
#include "store/settings_record.h"

void SelectCommand() {
  WaitInCanvas();
  // Each select starts with nothing picked; the handles of an earlier pick
  // still on the screen are erased with the cursor hidden.
  MouseShow(false);
  ResetSelection();
  MouseShow(true);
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
  // The deletion erases the handles of the pick: not under the cursor.
  MouseShow(false);
  DeleteSelected();
  RepaintCanvas();
  MouseShow(true);
  // A deleted setting record takes its setting with it.
  TakeSettingsOfReplay();
}
