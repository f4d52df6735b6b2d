#include "desktop_commands/icon_moving.h"

#include <algorithm>

#include "desktop/desktop_layout.h"
#include "desktop_commands/canvas_repaint.h"
#include "devices/mouse.h"
#include "dialogs/draw_panel.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "program/words.h"

namespace {

// Background painted around an erased place, and the growth of the
// rectangles the damage test compares.
constexpr int16_t EraseMargin = 2;
constexpr int32_t DamageMargin = 4;

struct Point {
  uint16_t x, y;
  bool operator==(const Point&) const = default;
};

Point PointerPosition() {
  const uint16_t x = MouseX();
  const uint16_t y = MouseY();
  return {x, y};
}

// The XOR outline: the four sides from the top-left corner round and back,
// with the cursor hidden meanwhile.
void DrawOutline(int16_t x, int16_t y, int16_t w, int16_t h) {
  MouseShow(false);
  SetColor(static_cast<uint16_t>(DesktopLayout.RubberBandColour));
  MoveTo(x, y);
  LineTo(WrapAdd(x, w), y);
  LineTo(WrapAdd(x, w), WrapAdd(y, h));
  LineTo(x, WrapAdd(y, h));
  LineTo(x, y);
  MouseShow(true);
}

// From the press position on, follows the pointer until no button is down,
// drawing in XOR the outline that `outline` gives for each new position;
// returns the release position. The press position counts when the button is
// already up at the first poll.
template <typename Outline>
Point FollowPointer(Point pressed, Outline outline) {
  Point last = pressed;
  Point current = pressed;
  SetWriteMode(XORPut);
  outline(pressed);
  while (MouseButtons() != NoButton) {
    current = PointerPosition();
    if (current == last) continue;
    outline(last);
    last = current;
    outline(current);
  }
  outline(current);
  SetWriteMode(CopyPut);
  return current;
}

bool InsideGrown(int32_t px, int32_t py, int32_t l, int32_t t, int32_t r, int32_t b) {
  return l - DamageMargin < px && px < r + DamageMargin && t - DamageMargin < py &&
         py < b + DamageMargin;
}

// Whether any corner or the centre of (l, t, r, b) lies in the other
// rectangle grown by the damage margin.
bool SamplesInside(int32_t l, int32_t t, int32_t r, int32_t b, int32_t ol, int32_t ot, int32_t orr,
                   int32_t ob) {
  const int32_t cx = l + HalfRounded(r - l);
  const int32_t cy = t + HalfRounded(b - t);
  return InsideGrown(l, t, ol, ot, orr, ob) || InsideGrown(r, t, ol, ot, orr, ob) ||
         InsideGrown(l, b, ol, ot, orr, ob) || InsideGrown(r, b, ol, ot, orr, ob) ||
         InsideGrown(cx, cy, ol, ot, orr, ob);
}

// Repaints the canvas where the background was painted over part of it, so
// that the drawing never shows the desktop pattern, and marks the icons that
// lie over the canvas for the RedrawDesktop after the move (the moved icon is
// not yet in its new place).
void RepairCanvasUnder(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  const int32_t canvas_right = Canvas.CanvasRight + PanelShadowWidth;
  const int32_t canvas_bottom = Canvas.CanvasBottom + PanelShadowWidth;
  if (right < Canvas.CanvasLeft || left > canvas_right || bottom < Canvas.CanvasTop ||
      top > canvas_bottom) {
    return;
  }
  RepaintCanvasUnderIcons();
  MarkDamage(Canvas.CanvasLeft, Canvas.CanvasTop, static_cast<int16_t>(canvas_right),
             static_cast<int16_t>(canvas_bottom));
}

}   // namespace

void MoveIcon(int i) {
  const int16_t x = DesktopLayout.IconX[i];
  const int16_t y = DesktopLayout.IconY[i];
  const int16_t s = DesktopLayout.IconSize[i];
  MarkDamage(x, y, WrapAdd(x, s), WrapAdd(y, s));
  DragOutline(x, y, s, s, DesktopLayout.IconX[i], DesktopLayout.IconY[i]);
  DesktopLayout.IconDirty[i] = true;
}

void ResizeIcon(int i) {
  const int16_t x = DesktopLayout.IconX[i];
  const int16_t y = DesktopLayout.IconY[i];
  const int16_t s = DesktopLayout.IconSize[i];
  MarkDamage(x, y, WrapAdd(x, s), WrapAdd(y, s));
  ResizeOutline(x, y, DesktopLayout.IconSize[i], DesktopLayout.IconSize[i]);
  DesktopLayout.IconDirty[i] = true;
}

void DragOutline(int16_t x, int16_t y, int16_t w, int16_t h, int16_t& new_x, int16_t& new_y) {
  // The grab vector from the outline's corner to the pointer stays fixed.
  const Point pressed = PointerPosition();
  const int16_t dx = WrapSub(pressed.x, x);
  const int16_t dy = WrapSub(pressed.y, y);
  const Point released = FollowPointer(
      pressed, [&](Point p) { DrawOutline(WrapSub(p.x, dx), WrapSub(p.y, dy), w, h); });
  EraseArea(x, y, w, h);
  new_x = WrapSub(released.x, dx);
  new_y = std::max(WrapSub(released.y, dy), TopmostIconY);
}

void ResizeOutline(int16_t x, int16_t y, int16_t& w, int16_t& h) {
  const Point released = FollowPointer(
      PointerPosition(), [&](Point p) { DrawOutline(x, y, WrapSub(p.x, x), WrapSub(p.y, y)); });
  EraseArea(x, y, w, h);
  // w and h may be one variable: each write is seen by what follows.
  const int32_t extent_x = int32_t{released.x} - x;
  const int32_t extent_y = int32_t{released.y} - y;
  if (extent_x > ResizeThreshold) w = static_cast<int16_t>(std::min<int32_t>(extent_x, INT16_MAX));
  if (extent_y > ResizeThreshold) h = static_cast<int16_t>(std::min<int32_t>(extent_y, INT16_MAX));
  if (w > LargestIconWidth) w = LargestIconWidth;
  if (h > LargestIconSize) h = LargestIconSize;
}

void EraseArea(int16_t x, int16_t y, int16_t w, int16_t h) {
  const int16_t left = WrapSub(x, EraseMargin);
  const int16_t top = WrapSub(y, EraseMargin);
  const int16_t right = WrapAdd(WrapAdd(x, w), EraseMargin);
  const int16_t bottom = WrapAdd(WrapAdd(y, h), EraseMargin);
  MouseShow(false);
  SetFillStyle(static_cast<uint16_t>(DesktopLayout.DesktopPattern),
               static_cast<uint16_t>(DesktopLayout.FaceColour));
  Bar(left, top, right, bottom);
  MouseShow(true);
  RepairCanvasUnder(std::min(left, right), std::min(top, bottom), std::max(left, right),
                    std::max(top, bottom));
}

void MarkDamage(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  for (int i = 0; i < DesktopIconCount; ++i) {
    const int16_t size = DesktopLayout.IconSize[i];
    const int32_t l = DesktopLayout.IconX[i];
    const int32_t t = DesktopLayout.IconY[i];
    const int32_t r = l + size;
    const int32_t b = t + size;
    const bool hit = SamplesInside(l, t, r, b, left, top, right, bottom) ||
                     SamplesInside(left, top, right, bottom, l, t, r, b);
    if (hit && size > 0) DesktopLayout.IconDirty[i] = true;
  }
}
