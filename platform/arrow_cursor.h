// The mouse cursor the real host draws over the presented picture: a black
// and white arrow with its tip, the hot spot, at the pointer.
#pragma once

#include <cstdint>

// Draws the arrow into a 640 x 480 frame of colour indices with its tip at
// (x, y), clipped to the frame.
void DrawArrowCursor(uint8_t* frame, int x, int y);
