/*
 * Turns polled mouse readings into canvas positions and moves an XOR crosshair along with them.
 * TrackPointerInCanvas reads the pointer once, tests that raw position, snaps it and, when the
 * result differs from the stored crosshair position, erases the old cross and draws the new one.
 * The wait functions spin on fresh readings until their condition changes.
 */
#include "canvas/pointer_tracking.h"

#include "devices/mouse.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"

namespace {
// Added to a coordinate after rounding it down to the grid.
constexpr uint16_t SnapOffset = 16;

// Integer division drops the remainder: with a grid of 10, 237 becomes 230 and then 246 with the
// offset. The grid must not be 0, which the caller tests first.
uint16_t Snap(uint16_t value, uint16_t grid) {
  return static_cast<uint16_t>(value / grid * grid + SnapOffset);
}

// The four tests against the canvas frame lines. Pointer words are unsigned
// and canvas edges signed: compared as 32-bit values, so neither side wraps.
bool LeftOfRightLine(uint16_t x) { return int32_t{x} < int32_t{Canvas.CanvasRight}; }
bool RightOfLeftLine(uint16_t x) { return int32_t{Canvas.CanvasLeft} < int32_t{x}; }
bool BelowTopLine(uint16_t y) { return int32_t{Canvas.CanvasTop} < int32_t{y}; }
bool AboveBottomLine(uint16_t y) { return int32_t{y} < int32_t{Canvas.CanvasBottom}; }

bool PointInCanvas(uint16_t x, uint16_t y) {
  return LeftOfRightLine(x) && RightOfLeftLine(x) && BelowTopLine(y) && AboveBottomLine(y);
}
}   // namespace

bool InCanvas() {
  return LeftOfRightLine(MouseX()) && RightOfLeftLine(MouseX()) && BelowTopLine(MouseY()) &&
         AboveBottomLine(MouseY());
}

void WaitInCanvas() {
  while (!InCanvas()) {
  }
}

bool LeftButtonOnly() { return MouseButtons() == LeftButton; }

void WaitButtonsUp() {
  while (LeftButtonOnly() || RightButtonOnly()) {
  }
}

void DrawCrosshair(int16_t x, int16_t y) {
  MouseShow(false);
  SetColor(1);
  SetLineStyle(SolidLn, 0, NormWidth);
  // In XOR mode a second call with the same coordinates restores the pixels, which is how the
  // crosshair is erased.
  SetWriteMode(XORPut);
  MoveTo(Canvas.CanvasLeft, y);
  LineTo(Canvas.CanvasRight, y);
  MoveTo(x, Canvas.CanvasTop);
  LineTo(x, Canvas.CanvasBottom);
  MouseShow(true);
}

void TrackPointer(uint16_t& x, uint16_t& y) { TrackPointerInCanvas(x, y); }

bool TrackPointerInCanvas(uint16_t& x, uint16_t& y) {
  x = MouseX();
  y = MouseY();
  const bool inside = PointInCanvas(x, y);
  uint16_t grid = DrawingSettings.GridSize;
  if (DrawingSettings.GridSnap && grid != 0) {
    x = Snap(x, grid);
    y = Snap(y, grid);
  }
  if (DrawingSettings.CrosshairOn &&
      (x != DrawingSettings.CrosshairX || y != DrawingSettings.CrosshairY)) {
    // The first call erases the cross at the stored position, the second draws the new one. The
    // stored position must match what is on the screen, or the first call would leave a stray
    // cross instead.
    DrawCrosshair(static_cast<int16_t>(DrawingSettings.CrosshairX),
                  static_cast<int16_t>(DrawingSettings.CrosshairY));
    DrawCrosshair(static_cast<int16_t>(x), static_cast<int16_t>(y));
    DrawingSettings.CrosshairX = x;
    DrawingSettings.CrosshairY = y;
  }
  return inside;
}
