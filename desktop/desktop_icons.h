// Drawing the desktop icons from their pictures. A picture is a stroke
// program of 300 words in a 200 x 200 design square with its origin at the
// icon's top-left corner: -1 x y moves the pen, -2 x y draws a line from the
// pen, any other word is skipped on its own; only positions 0..295 are read
// as commands. 200 design units span nine tenths of the icon's side, and
// every point is rounded to the nearest pixel, halves away from zero.
#pragma once

#include <cstdint>

// Draws picture n (0..7) of the current set as a square of side size at
// (x, y): a solid face in FaceColour, a thin frame in OutlineColour, then the
// strokes in OutlineColour, three pixels wide from size 66 on. Leaves colour
// OutlineColour, solid fill in FaceColour, solid thin lines and the pen at
// the end of the last stroke (or the corner). Leaves the cursor alone.
void DrawIconPicture(int n, int16_t size, int16_t x, int16_t y);

// Icon i's picture at its place and size, in OutlineColour.
void DrawDesktopIcon(int i);

// With the cursor hidden meanwhile: draws every dirty icon of positive size
// in index order and clears its flag; an icon of size 0 or less keeps it.
void RedrawDesktop();
