// Shared helpers of the graphics device tests: a fresh screen for every test,
// random backgrounds, framebuffer snapshots, an independent reference walk
// of the Bresenham line that the clipped line drawing must reproduce, and a
// breadth-first oracle of the flood fill.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "tests/platform/graphics/clip_windows.h"

// A copy of the framebuffer, row by row.
using Screen = std::vector<uint8_t>;

struct Point {
  int32_t x, y;
};

// Opens a fresh screen before each test.
class VgaTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

void OpenScreen();
Screen Snapshot();
// Every pixel a colour from a fixed pseudo-random sequence.
void PaintRandom(uint32_t seed);
// Puts a whole screen into the framebuffer through PutPixel.
void Restore(const Screen& screen);

inline uint8_t& At(Screen& s, int32_t x, int32_t y) { return s[y * ScreenWidth + x]; }
inline uint8_t At(const Screen& s, int32_t x, int32_t y) { return s[y * ScreenWidth + x]; }
inline bool Inside(int32_t x, int32_t y) {
  return x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight;
}

// Number of pixels that differ, and a description of the first few.
int32_t CountDifferences(const Screen& actual, const Screen& expected, std::string* first);

// Checks two screens for equality, reporting the first differing pixels.
::testing::AssertionResult SameScreen(const Screen& actual, const Screen& expected);

// The centre pixels of the line from (x1, y1) to (x2, y2), in order from
// (x1, y1), by a plain unclipped walk: start at the end with the smaller
// major coordinate, keep an error term, and step the minor axis when it
// reaches the major length (ties step towards the far end).
std::vector<Point> ReferenceLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool& x_major);

// Applies the reference line, with pattern bit 15 on the first pixel and
// thickness 3 across the minor axis, to a screen: copy or XOR.
void ReferenceDraw(Screen& screen, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour,
                   uint16_t pattern, bool thick, bool xor_mode);

// A solid rectangle outline applied to a screen: the pixels between the box
// l..r, t..b grown by one pixel when thick and the box shrunk by one more.
Screen ReferenceFrame(Screen s, int32_t l, int32_t t, int32_t r, int32_t b, bool thick,
                      uint8_t colour, bool xor_mode);

// The screen a fill should leave: the 4-connected pixels of the window around
// the seed that are not of the border colour, painted in the pattern.
Screen OracleFill(Screen s, Point seed, uint8_t border, int pattern, uint8_t colour,
                  const WindowBox& window = {0, 0, ScreenWidth - 1, ScreenHeight - 1});

// The pseudo-random generator the tests use (xorshift32).
uint32_t NextRandom(uint32_t& state);
