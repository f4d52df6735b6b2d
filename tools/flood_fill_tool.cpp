#include "tools/flood_fill_tool.h"

#include "canvas/canvas_clip.h"
#include "canvas/pointer_tracking.h"
#include "devices/mouse.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "store/object_list.h"
#include "store/replay_state.h"

namespace {

// Draws (or, drawn again, removes) the crosshair where it was last drawn.
void ToggleCrosshair() {
  DrawCrosshair(static_cast<int16_t>(DrawingSettings.CrosshairX),
                static_cast<int16_t>(DrawingSettings.CrosshairY));
}

// Fills and records at (x, y), with the crosshair already off the screen.
void FillAt(int16_t x, int16_t y) {
  SetWriteMode(CopyPut);
  const uint16_t border = FindBorderColour(x, y);
  // The frame is the fill's wall: a border colour that does not enclose the
  // point would otherwise flood the desktop.
  ClipToCanvasInterior();
  FloodFill(x, y, border);
  ClipToScreen();
  RecordObject(KindFloodFill, x, y, static_cast<int16_t>(border), 0);
}

}   // namespace

uint16_t FindBorderColour(int16_t x, int16_t y) {
  const uint16_t clicked = GetPixel(x, y);
  for (int32_t scan = int32_t{x} + 1; scan <= GetMaxX(); ++scan) {
    const uint16_t colour = GetPixel(static_cast<int16_t>(scan), y);
    if (colour != clicked) return colour;
  }
  return clicked;
}

void FloodFillTool() {
  WaitInCanvas();
  // The fill style is taken once, for the whole run.
  SetDrawingFill(DrawingSettings.FillPattern, DrawingSettings.CurrentColour);
  WaitButtonsUp();
  MouseShow(false);
  ToggleCrosshair();
  DrawingSettings.CrosshairOn = true;
  while (InCanvas()) {
    uint16_t x, y;
    TrackPointer(x, y);
    if (LeftButtonOnly()) {
      // The crosshair runs through the clicked point: off before any pixel
      // is read.
      ToggleCrosshair();
      FillAt(static_cast<int16_t>(x), static_cast<int16_t>(y));
      WaitButtonsUp();
      ToggleCrosshair();
    }
  }
  ToggleCrosshair();
  SetWriteMode(CopyPut);
  DrawingSettings.CrosshairOn = false;
  MouseShow(true);
}
