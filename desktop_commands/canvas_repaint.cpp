#include "desktop_commands/canvas_repaint.h"

#include "devices/mouse.h"
#include "dialogs/draw_panel.h"
#include "program/drawing_settings.h"
#include "program/words.h"
#include "store/replay.h"

void RepaintCanvas() {
  MouseShow(false);
  DrawPanel(Canvas.CanvasLeft, Canvas.CanvasTop, WrapSub(Canvas.CanvasRight, Canvas.CanvasLeft),
            WrapSub(Canvas.CanvasBottom, Canvas.CanvasTop));
  RedrawDrawing();
  MouseShow(true);
}
