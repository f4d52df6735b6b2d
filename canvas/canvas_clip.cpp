/*
 * Sets the graphics clip window to one of three areas: the canvas rectangle, that rectangle shrunk
 * by one pixel on every side, or the full screen.
 */
#include "canvas/canvas_clip.h"

#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "program/words.h"

void ClipToCanvas() {
  SetClipWindow(Canvas.CanvasLeft, Canvas.CanvasTop, Canvas.CanvasRight, Canvas.CanvasBottom);
}

void ClipToCanvasInterior() {
  SetClipWindow(WrapAdd(Canvas.CanvasLeft, 1), WrapAdd(Canvas.CanvasTop, 1),
                WrapSub(Canvas.CanvasRight, 1), WrapSub(Canvas.CanvasBottom, 1));
}

void ClipToScreen() { SetClipWindow(0, 0, GetMaxX(), GetMaxY()); }
