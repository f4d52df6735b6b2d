/*
 * Drives the graphics device for the tests and works out, apart from its drawing routines, what
 * the screen should hold afterwards. A test opens a screen, draws, and compares a snapshot with a
 * screen that the reference routines painted in a plain vector. ReferenceDraw takes its pixels
 * from ReferenceLine, while the flood oracle borrows the pattern bits from the device. The random
 * state belongs to the caller, so a given seed repeats the same picture.
 */
#include "tests/platform/graphics/graphics_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <sstream>
#include <utility>

#include "platform/graphics/device_state.h"

void OpenScreen() {
  int driver = Detect, mode = VGAHi;
  InitGraph(driver, mode, "");
}

void VgaTest::SetUp() { OpenScreen(); }

Screen Snapshot() {
  const uint8_t* p = FramebufferPixels();
  return Screen(p, p + ScreenWidth * ScreenHeight);
}

uint32_t NextRandom(uint32_t& state) {
  // A state of zero would stay zero through all three shifts, so a caller has to start from a
  // nonzero value.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

void PaintRandom(uint32_t seed) {
  // Keeps the generator off zero; an even seed therefore paints the same screen as the odd one
  // after it, 52 the same as 53.
  uint32_t state = seed | 1;
  for (int32_t y = 0; y < ScreenHeight; ++y)
    for (int32_t x = 0; x < ScreenWidth; ++x)
      PutPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), NextRandom(state) & 15);
}

void Restore(const Screen& screen) {
  for (int32_t y = 0; y < ScreenHeight; ++y)
    for (int32_t x = 0; x < ScreenWidth; ++x)
      PutPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), At(screen, x, y));
}

int32_t CountDifferences(const Screen& actual, const Screen& expected, std::string* first) {
  int32_t count = 0;
  std::ostringstream out;
  for (int32_t y = 0; y < ScreenHeight; ++y)
    for (int32_t x = 0; x < ScreenWidth; ++x)
      if (At(actual, x, y) != At(expected, x, y)) {
        if (++count <= 8)
          out << " (" << x << "," << y << ")=" << int{At(actual, x, y)} << " not "
              << int{At(expected, x, y)};
      }
  if (first) *first = out.str();
  return count;
}

::testing::AssertionResult SameScreen(const Screen& actual, const Screen& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  std::string first;
  int32_t count = CountDifferences(actual, expected, &first);
  if (count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << count << " pixels differ:" << first;
}

std::vector<Point> ReferenceLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool& x_major) {
  x_major = std::abs(x2 - x1) >= std::abs(y2 - y1);
  Point from{x1, y1}, to{x2, y2};
  // Walking from the smaller major coordinate gives both directions the same pixels, because ties
  // are then rounded from the same end.
  bool reversed = x_major ? x1 > x2 : y1 > y2;
  if (reversed) std::swap(from, to);
  int32_t major = x_major ? to.x - from.x : to.y - from.y;
  int32_t minor = x_major ? std::abs(to.y - from.y) : std::abs(to.x - from.x);
  int32_t minor_sign = (x_major ? to.y >= from.y : to.x >= from.x) ? 1 : -1;
  std::vector<Point> points;
  points.reserve(static_cast<size_t>(major) + 1);
  Point p = from;
  // Starting at half the 2 * major threshold rounds to the nearest pixel. From (0,0) to (4,2) the
  // first step takes the error from 4 to 8, so y moves at once: (0,0), (1,1), (2,1), (3,2), (4,2).
  int64_t error = major;   // 2 * 0 * minor + major
  for (int32_t i = 0; i <= major; ++i) {
    points.push_back(p);
    if (x_major)
      ++p.x;
    else
      ++p.y;
    error += 2 * int64_t{minor};
    if (error >= 2 * int64_t{major}) {
      error -= 2 * int64_t{major};
      if (x_major)
        p.y += minor_sign;
      else
        p.x += minor_sign;
    }
  }
  // Puts (x1, y1) back at index 0, where ReferenceDraw expects the first pattern bit.
  if (reversed) std::reverse(points.begin(), points.end());
  return points;
}

void ReferenceDraw(Screen& screen, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour,
                   uint16_t pattern, bool thick, bool xor_mode) {
  bool x_major;
  std::vector<Point> points = ReferenceLine(x1, y1, x2, y2, x_major);
  for (size_t i = 0; i < points.size(); ++i) {
    // The index counts along the unclipped line, so pixels off the screen use up pattern bits too.
    if (!((pattern >> (15 - i % 16)) & 1)) continue;
    for (int32_t k = thick ? -1 : 0; k <= (thick ? 1 : 0); ++k) {
      int32_t x = points[i].x + (x_major ? 0 : k), y = points[i].y + (x_major ? k : 0);
      if (!Inside(x, y)) continue;
      uint8_t& pixel = At(screen, x, y);
      pixel = xor_mode ? pixel ^ colour : colour;
    }
  }
}

Screen ReferenceFrame(Screen s, int32_t l, int32_t t, int32_t r, int32_t b, bool thick,
                      uint8_t colour, bool xor_mode) {
  int32_t h = thick ? 1 : 0;
  for (int32_t y = std::max(t - h, 0); y <= std::min(b + h, ScreenHeight - 1); ++y)
    for (int32_t x = std::max(l - h, 0); x <= std::min(r + h, ScreenWidth - 1); ++x) {
      bool outer = x >= l - h && x <= r + h && y >= t - h && y <= b + h;
      // Empty when the sides meet, which leaves the box solid. A thick frame with l = 300 and r =
      // 304 keeps only column 302 open; with l = r nothing is open.
      bool inner = x > l + h && x < r - h && y > t + h && y < b - h;
      if (outer && !inner) At(s, x, y) = xor_mode ? At(s, x, y) ^ colour : colour;
    }
  return s;
}

Screen OracleFill(Screen s, Point seed, uint8_t border, int pattern, uint8_t colour,
                  const WindowBox& window) {
  if (!window.Holds(seed.x, seed.y) || At(s, seed.x, seed.y) == border) return s;
  // Membership is kept apart from the colours, and painting waits for the search to end, so a fill
  // in the border colour cannot cut the region short.
  std::vector<bool> region(s.size());
  std::deque<Point> queue{seed};
  region[seed.y * ScreenWidth + seed.x] = true;
  while (!queue.empty()) {
    Point p = queue.front();
    queue.pop_front();
    for (Point q :
         {Point{p.x + 1, p.y}, Point{p.x - 1, p.y}, Point{p.x, p.y + 1}, Point{p.x, p.y - 1}}) {
      if (!window.Holds(q.x, q.y) || region[q.y * ScreenWidth + q.x] || At(s, q.x, q.y) == border)
        continue;
      region[q.y * ScreenWidth + q.x] = true;
      queue.push_back(q);
    }
  }
  for (int32_t y = 0; y < ScreenHeight; ++y)
    for (int32_t x = 0; x < ScreenWidth; ++x)
      if (region[y * ScreenWidth + x]) At(s, x, y) = FillPatternBit(pattern, x, y) ? colour : 0;
  return s;
}
