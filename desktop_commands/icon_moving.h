// Moving and resizing desktop icons with the mouse. While the button is held
// an XOR outline in RubberBandColour follows the pointer; on release the old
// place is painted with the desktop background, the layout takes the new
// position or size, and the icons the old place touched are marked dirty for
// the RedrawDesktop that WaitForCommand runs next.
#pragma once

#include <cstdint>

// Bounds of a move and a resize.
constexpr int16_t TopmostIconY = 16;      // smallest top edge after a move
constexpr int16_t ResizeThreshold = 25;   // a new width or height must exceed it
constexpr int16_t LargestIconWidth = 600;
constexpr int16_t LargestIconSize = 200;

// Drags icon i with the button that is down; called while it is held.
void MoveIcon(int i);

// Resizes icon i by its bottom-right corner; called while the button is held.
// The new size is the vertical extent when above 25, else the horizontal
// one when above 25, else the old size, and at most 200.
void ResizeIcon(int i);

// The w x h outline keeps its grab offset from the pointer until no button
// is down; the result is where its top-left corner was let go, the top edge
// raised to 16 at least. The old place is erased.
void DragOutline(int16_t x, int16_t y, int16_t w, int16_t h, int16_t& new_x, int16_t& new_y);

// The outline from (x, y) to the pointer until no button is down; the old
// place (x, y, w, h) is erased. w and h are then written in turn: w takes
// the horizontal extent of the release point when it is above 25 and keeps
// its value otherwise, h likewise the vertical extent; then w is limited to
// 600 and h to 200. ResizeIcon passes the icon's one size as both, so an
// extent that is too small keeps what the other wrote.
void ResizeOutline(int16_t x, int16_t y, int16_t& w, int16_t& h);

// Paints (x - 2, y - 2)-(x + w + 2, y + h + 2) with the desktop background,
// with the cursor hidden meanwhile. Where that touches the canvas panel, the
// canvas is repainted (empty panel and replay of the drawing) and the icons
// over it are marked dirty, so the drawing never shows the background.
void EraseArea(int16_t x, int16_t y, int16_t w, int16_t h);

// Marks dirty every icon of positive size that overlaps the rectangle
// (corner coordinates) grown by 4 pixels, by ten sample points: the icon's
// corners and centre against the rectangle, the rectangle's against the icon.
void MarkDamage(int16_t left, int16_t top, int16_t right, int16_t bottom);
