// The program entry: sets the drawing defaults, opens the screen, paints the
// desktop background and the empty canvas, shows the cursor and then polls
// the mouse as the command loop will. Closing the window ends the program
// from inside that poll, with status 0.
#include "devices/graph.h"
#include "devices/mouse.h"
#include "dialogs/draw_panel.h"
#include "platform/runtime_error.h"
#include "shell/drawing_settings.h"

namespace {
// The desktop background: the interleave pattern in the face colour.
constexpr uint16_t DesktopPattern = InterleaveFill;
constexpr uint16_t DesktopFaceColour = 7;
}  // namespace

int main() {
  InstallHeapOverflowHandler();
  SetDrawingDefaults();
  int driver = Detect;
  int mode = 1;
  InitGraph(driver, mode, "");
  SetFillStyle(DesktopPattern, DesktopFaceColour);
  Bar(0, 0, ScreenWidth, ScreenHeight);
  DrawPanel(Canvas.CanvasLeft, Canvas.CanvasTop,
            static_cast<int16_t>(Canvas.CanvasRight - Canvas.CanvasLeft),
            static_cast<int16_t>(Canvas.CanvasBottom - Canvas.CanvasTop));
  MouseShow(true);
  for (;;) {
    MouseButtons();
  }
}
