// The mouse cursor the real host draws over the presented picture: a black
// and white arrow with its tip, the hot spot, at the pointer.
#pragma once

#include <cstdint>

// The arrow's box: every pixel it draws lies within ArrowCursorWidth columns
// and ArrowCursorHeight rows from its tip.
constexpr int ArrowCursorWidth = 11;
constexpr int ArrowCursorHeight = 17;

// Draws the arrow into a 640 x 480 frame of colour indices with its tip at
// (x, y), clipped to the frame.
void DrawArrowCursor(uint8_t* frame, int x, int y);
