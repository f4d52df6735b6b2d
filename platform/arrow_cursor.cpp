/*
 * Paints a small arrow from a table of text rows into a frame of one byte per pixel, skipping
 * blanks and whatever falls outside the screen. The table is measured at compile time, so a
 * redrawn arrow that no longer fits the box given in the header fails to build.
 */
#include "platform/arrow_cursor.h"

#include "platform/host.h"

namespace {
// B black outline, W white face, blank transparent; the tip is row 0, column 0.
constexpr const char* Arrow[] = {
    "B",        "BB",       "BWB",       "BWWB",       "BWWWB",       "BWWWWB",
    "BWWWWWB",  "BWWWWWWB", "BWWWWWWWB", "BWWWWWWWWB", "BWWWWWBBBBB", "BWWBWWB",
    "BWB BWWB", "BB  BWWB", "B    BWWB", "     BWWB",  "      BB",
};
constexpr int LongestRow() {
  int longest = 0;
  for (const char* line : Arrow) {
    int length = 0;
    while (line[length] != '\0') ++length;
    longest = length > longest ? length : longest;
  }
  return longest;
}
static_assert(sizeof Arrow / sizeof Arrow[0] == ArrowCursorHeight);
static_assert(LongestRow() == ArrowCursorWidth);
constexpr uint8_t Black = 0;
constexpr uint8_t White = 15;
}   // namespace

void DrawArrowCursor(uint8_t* frame, int x, int y) {
  int row = 0;
  for (const char* line : Arrow) {
    // The row advances before the clip test, so an arrow partly above the screen still shows its
    // lower rows.
    int py = y + row++;
    if (py < 0 || py >= ScreenHeight) continue;
    for (int column = 0; line[column] != '\0'; ++column) {
      int px = x + column;
      if (px < 0 || px >= ScreenWidth || line[column] == ' ') continue;
      // With the tip at (10, 2), row 1, column 1 is byte 3 * 640 + 11 = 1931.
      frame[py * ScreenWidth + px] = line[column] == 'B' ? Black : White;
    }
  }
}
