// The clip windows the device's window tests draw through (shared by the
// graphics and the text tests), the window each one should come to,
// worked out here on its own, and the picture a drawing should leave through
// it: the same drawing made without a window inside it, the screen as it
// was outside it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/graphics/graphics.h"

struct WindowCase {
  const char* name;   // letters and underscores: a test name
  int16_t x1, y1, x2, y2;
};

inline constexpr WindowCase WindowCases[] = {
    {"canvas", 16, 16, 500, 390},
    {"one_pixel", 200, 150, 200, 150},
    {"one_row", 0, 240, 639, 240},
    {"one_column", 320, -100, 320, 900},
    {"cut_by_left_and_top", -40, -25, 130, 100},
    {"cut_by_right_and_bottom", 560, 400, 900, 32767},
    {"off_the_screen_right", 700, -50, 900, 300},
    {"off_the_screen_above", -32768, -32768, 32767, -1},
    {"reversed_corners", 500, 390, 16, 16},
    {"reversed_x", 600, 30, 200, 300},
};

// A window's edges, inclusive; empty when left > right.
struct WindowBox {
  int32_t left, top, right, bottom;
  bool Empty() const { return left > right || top > bottom; }
  bool Holds(int32_t x, int32_t y) const {
    return x >= left && x <= right && y >= top && y <= bottom;
  }
};

// The part of the rectangle between the corners that lies on the screen.
inline WindowBox ExpectedWindow(const WindowCase& w) {
  WindowBox box{std::max<int32_t>(std::min(w.x1, w.x2), 0),
                std::max<int32_t>(std::min(w.y1, w.y2), 0),
                std::min<int32_t>(std::max(w.x1, w.x2), ScreenWidth - 1),
                std::min<int32_t>(std::max(w.y1, w.y2), ScreenHeight - 1)};
  if (box.Empty()) box = {0, 0, -1, -1};
  return box;
}

// Where the window tests aim their shapes: the window, or the whole screen
// when it is empty.
inline WindowBox AimedAt(const WindowBox& w) {
  return w.Empty() ? WindowBox{0, 0, ScreenWidth - 1, ScreenHeight - 1} : w;
}

// unclipped inside the window, before outside it; both whole screens.
inline std::vector<uint8_t> Masked(const std::vector<uint8_t>& unclipped,
                                   const std::vector<uint8_t>& before, const WindowBox& w) {
  std::vector<uint8_t> s = before;
  for (int32_t y = 0; y < ScreenHeight; ++y)
    for (int32_t x = 0; x < ScreenWidth; ++x)
      if (w.Holds(x, y)) s[y * ScreenWidth + x] = unclipped[y * ScreenWidth + x];
  return s;
}

// Whether the screens differ inside the window, and outside it.
inline void Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                        const WindowBox& w, bool& inside, bool& outside) {
  inside = outside = false;
  for (int32_t y = 0; y < ScreenHeight; ++y)
    for (int32_t x = 0; x < ScreenWidth; ++x)
      if (a[y * ScreenWidth + x] != b[y * ScreenWidth + x])
        (w.Holds(x, y) ? inside : outside) = true;
}

// Colours the background of the window tests is painted in; the drawings
// use other colours (and 0), so every pixel they paint shows.
inline constexpr uint8_t FirstBackgroundColour = 2;
inline constexpr uint8_t BackgroundColours = 8;   // 2 .. 9

// A background of the colours above in a fixed pseudo-random order, put up
// through PutPixel with the whole screen as the window.
inline void PaintBackground(uint32_t seed) {
  SetClipWindow(0, 0, ScreenWidth - 1, ScreenHeight - 1);
  uint32_t state = seed | 1;
  for (int32_t y = 0; y < ScreenHeight; ++y)
    for (int32_t x = 0; x < ScreenWidth; ++x) {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      PutPixel(static_cast<int16_t>(x), static_cast<int16_t>(y),
               FirstBackgroundColour + state % BackgroundColours);
    }
}
