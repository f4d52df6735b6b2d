// Helpers of the desktop tests: a layout of the test's own, the screen the
// desktop would show for it, and counts of outline pixels.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "tests/fixture/session.h"

struct IconPlace {
  int icon;
  int16_t x, y, size;
};

// Every icon not named gets size 0 (gone from the desktop); the named ones
// take their places. Nothing is drawn.
void UseLayout(std::initializer_list<IconPlace> places);

// Paints the desktop from nothing as start-up does for the current layout:
// the background, the empty canvas with the drawing replayed, every icon.
void PaintWholeDesktop();

// Pixels of the colours an XOR outline in colour 8 leaves on the desktop's
// colours 0, 1 and 7 (8, 9 and 15); a fresh desktop with an empty canvas has
// none.
int OutlinePixels();

class DesktopTest : public SessionTest {};
