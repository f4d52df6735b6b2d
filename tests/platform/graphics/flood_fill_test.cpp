// FloodFill: the canvas frame, borders of any colour, patterns that paint
// the border colour, random obstacle fields against a breadth-first oracle,
// diagonal gaps, seeds on the border or off the screen.
#include <algorithm>
#include <vector>

#include "platform/graphics/device_state.h"
#include "tests/platform/graphics/graphics_fixture.h"

namespace {

using FloodFillTest = VgaTest;

TEST_F(FloodFillTest, FillsTheWholeInsideOfTheCanvasFrameAndNothingOutside) {
  SetColor(1);
  Rectangle(16, 16, 500, 390);
  SetFillStyle(SolidFill, 4);
  FloodFill(100, 100, 1);
  Screen s = Snapshot();
  for (int32_t y = 0; y < ScreenHeight; ++y)
    for (int32_t x = 0; x < ScreenWidth; ++x) {
      bool box = x >= 16 && x <= 500 && y >= 16 && y <= 390;
      bool inside = x > 16 && x < 500 && y > 16 && y < 390;
      ASSERT_EQ(At(s, x, y), inside ? 4 : box ? 1 : 0) << x << "," << y;
    }
}

// An outline of colour k on a background of another colour holds the fill;
// scribbles of other colours inside are painted over.
TEST_F(FloodFillTest, AnOutlineOfTheBorderColourStopsItAndOtherColoursArePainted) {
  for (uint8_t k : {0, 1, 7, 12, 15}) {
    SCOPED_TRACE(int{k});
    OpenScreen();
    SetFillStyle(SolidFill, k == 7 ? 8 : 7);
    Bar(0, 0, 639, 479);
    SetColor(k);
    Ellipse(300, 240, 0, 360, 200, 150);
    for (uint8_t c : {uint8_t((k + 3) & 15), uint8_t((k + 5) & 15)}) {
      SetColor(c);
      Line(150, 200, 450, 260);   // crosses the outline: both sides get scribbles
      Rectangle(280, 220, 320, 260);
      Line(0, 479 - c, 639, 479 - c);
    }
    Screen before = Snapshot();
    SetFillStyle(SolidFill, 9);
    FloodFill(300, 240, k);
    EXPECT_TRUE(SameScreen(Snapshot(), OracleFill(before, {300, 240}, k, SolidFill, 9)));
    EXPECT_EQ(GetPixel(300, 240), 9);
    EXPECT_EQ(GetPixel(10, 10), k == 7 ? 8 : 7);   // outside untouched
  }
}

// Patterns paint colour 0 and the fill colour, either of which may be the
// border colour; the region stays the one the screen had before the fill.
TEST_F(FloodFillTest, PatternedFillsThatPaintTheBorderColourEndAndFillTheWholeRegion) {
  struct Case {
    const char* name;
    uint8_t background, border, fill;
    int pattern;
  } cases[] = {{"hatch", 0, 5, 3, HatchFill},
               {"hatch in the border colour", 0, 5, 5, HatchFill},
               {"solid in the border colour", 0, 5, 5, SolidFill},
               {"border 0 painted by the clear bits", 7, 0, 4, XHatchFill},
               {"empty fill on border 0", 7, 0, 4, EmptyFill},
               {"close dots", 2, 14, 14, CloseDotFill}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenScreen();
    SetFillStyle(SolidFill, c.background);
    Bar(0, 0, 639, 479);
    SetColor(c.border);
    Rectangle(16, 16, 500, 390);
    Ellipse(250, 200, 0, 360, 60, 40);   // an island inside the frame
    Screen before = Snapshot();
    SetFillStyle(c.pattern, c.fill);
    FloodFill(100, 100, c.border);
    EXPECT_TRUE(
        SameScreen(Snapshot(), OracleFill(before, {100, 100}, c.border, c.pattern, c.fill)));
  }
}

TEST_F(FloodFillTest, MatchesTheOracleOnRandomObstacleFields) {
  struct Case {
    uint32_t seed;
    int density_percent;
    int pattern;
    uint8_t fill, border;
  } cases[] = {{1, 20, SolidFill, 4, 15},
               {2, 35, HatchFill, 15, 15},
               {3, 40, SlashFill, 1, 1},
               {4, 45, InterleaveFill, 0, 0},
               {5, 10, WideDotFill, 6, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    OpenScreen();
    uint32_t state = c.seed * 2654435761u;
    for (int32_t y = 0; y < ScreenHeight; ++y)
      for (int32_t x = 0; x < ScreenWidth; ++x) {
        bool wall = static_cast<int>(NextRandom(state) % 100) < c.density_percent;
        uint8_t other = NextRandom(state) & 15;
        if (other == c.border) other ^= 1;
        PutPixel(x, y, wall ? c.border : other);
      }
    Point seed{320, 240};
    PutPixel(seed.x, seed.y, c.border ^ 2);
    Screen before = Snapshot();
    SetFillStyle(c.pattern, c.fill);
    FloodFill(seed.x, seed.y, c.border);
    EXPECT_TRUE(SameScreen(Snapshot(), OracleFill(before, seed, c.border, c.pattern, c.fill)));
  }
}

// Walls hanging from the top and standing on the bottom in turn make one
// winding corridor: the fill has to go down, up and down again many times.
TEST_F(FloodFillTest, FollowsAWindingCorridor) {
  SetColor(3);
  for (int32_t k = 1; k * 20 < ScreenWidth; ++k) {
    if (k % 2)
      Line(k * 20, 0, k * 20, 439);
    else
      Line(k * 20, 40, k * 20, 479);
  }
  Screen before = Snapshot();
  SetFillStyle(BkSlashFill, 11);
  FloodFill(10, 240, 3);
  Screen expected = OracleFill(before, {10, 240}, 3, BkSlashFill, 11);
  EXPECT_TRUE(SameScreen(Snapshot(), expected));
  EXPECT_EQ(GetPixel(630, 240), FillPatternBit(BkSlashFill, 630, 240) ? 11 : 0);
}

TEST_F(FloodFillTest, DiagonalGapsInTheBorderDoNotLeak) {
  SetColor(6);
  Line(0, 0, 479, 479);
  SetFillStyle(SolidFill, 2);
  FloodFill(400, 100, 6);
  Screen s = Snapshot();
  for (int32_t y = 0; y < ScreenHeight; ++y)
    for (int32_t x = 0; x < ScreenWidth; ++x) {
      uint8_t expected = x == y ? 6 : x > y ? 2 : 0;
      ASSERT_EQ(At(s, x, y), expected) << x << "," << y;
    }
}

TEST_F(FloodFillTest, TheScreenEdgeBoundsTheRegion) {
  for (int pattern : {SolidFill, HatchFill}) {
    OpenScreen();
    SetFillStyle(pattern, 13);
    FloodFill(0, 479, 15);
    Screen expected = OracleFill(Screen(ScreenWidth * ScreenHeight, 0), {0, 479}, 15, pattern, 13);
    EXPECT_TRUE(SameScreen(Snapshot(), expected));
    EXPECT_EQ(GetPixel(639, 0), FillPatternBit(pattern, 639, 0) ? 13 : 0);
  }
}

TEST_F(FloodFillTest, ASeedOnTheBorderOrOffTheScreenDoesNothing) {
  PaintRandom(21);
  SetColor(4);
  Rectangle(10, 10, 100, 100);
  Screen before = Snapshot();
  SetFillStyle(SolidFill, 1);
  FloodFill(10, 50, 4);
  EXPECT_TRUE(SameScreen(Snapshot(), before));
  const Point seeds[] = {{-1, 10},    {640, 10},   {10, -1},       {10, 480},
                         {-32768, 0}, {0, -32768}, {32767, 32767}, {-32768, -32768}};
  for (Point seed : seeds) {
    FloodFill(seed.x, seed.y, 4);
    EXPECT_TRUE(SameScreen(Snapshot(), before)) << seed.x << "," << seed.y;
  }
}

// The reach a fill reports is the region the oracle fills, pixels given the
// colour they had included, and its box that region's; a fill that paints
// nothing reports none, also right after one that did.
TEST_F(FloodFillTest, ReportsExactlyThePixelsItReached) {
  constexpr uint8_t Border = 9, Probe = 5, Marked = 6;
  const WindowBox window{100, 80, 540, 400};
  for (uint32_t seed_value : {7u, 8u, 9u}) {
    SCOPED_TRACE(seed_value);
    OpenScreen();
    uint32_t state = seed_value * 2654435761u;
    for (int32_t y = 0; y < ScreenHeight; ++y)
      for (int32_t x = 0; x < ScreenWidth; ++x) {
        const bool wall = NextRandom(state) % 100 < 38;
        const uint8_t other = NextRandom(state) % 4;   // often 0 or 3, what the pattern paints
        PutPixel(x, y, wall ? Border : other);
      }
    const Point seed{320, 240};
    PutPixel(seed.x, seed.y, 3);
    // The oracle's region: every pixel it reaches on a copy where all but the
    // border is one colour, filled solid in another.
    Screen probe = Snapshot();
    for (uint8_t& pixel : probe) pixel = pixel == Border ? Border : Probe;
    const Screen region = OracleFill(probe, seed, Border, SolidFill, Marked, window);
    int32_t left = ScreenWidth, top = ScreenHeight, right = -1, bottom = -1;
    for (int32_t y = 0; y < ScreenHeight; ++y)
      for (int32_t x = 0; x < ScreenWidth; ++x) {
        if (At(region, x, y) != Marked) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    ASSERT_LT(left, right);

    SetClipWindow(window.left, window.top, window.right, window.bottom);
    SetFillStyle(HatchFill, 3);
    FloodFill(seed.x, seed.y, Border);
    int16_t x1, y1, x2, y2;
    ASSERT_TRUE(FloodFillReachBox(x1, y1, x2, y2));
    EXPECT_EQ(x1, left);
    EXPECT_EQ(y1, top);
    EXPECT_EQ(x2, right);
    EXPECT_EQ(y2, bottom);
    const int32_t width = right - left + 1;
    std::vector<uint8_t> cells(static_cast<size_t>(width) * (bottom - top + 1), 0xAA);
    GetFloodFillReach(cells.data());
    for (int32_t y = top; y <= bottom; ++y)
      for (int32_t x = left; x <= right; ++x) {
        ASSERT_EQ(cells[static_cast<size_t>(y - top) * width + (x - left)],
                  At(region, x, y) == Marked ? 1 : 0)
            << x << "," << y;
      }

    const Point outside[] = {{50, 50}, {window.left - 1, 240}};
    for (Point p : outside) {
      FloodFill(p.x, p.y, Border);
      EXPECT_FALSE(FloodFillReachBox(x1, y1, x2, y2)) << p.x << "," << p.y;
    }
    FloodFill(seed.x, seed.y, Border);
    ASSERT_TRUE(FloodFillReachBox(x1, y1, x2, y2));
    FloodFill(seed.x, seed.y, GetPixel(seed.x, seed.y));   // a seed of the border colour
    EXPECT_FALSE(FloodFillReachBox(x1, y1, x2, y2));
  }
}

}   // namespace
