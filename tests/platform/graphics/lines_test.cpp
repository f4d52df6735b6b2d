// Lines and rectangles at pixel level: styles, pattern restart, thickness,
// XOR, and rectangles without a doubled pixel.
#include <algorithm>

#include "tests/platform/graphics/graphics_fixture.h"

namespace {

struct StyleCase {
  const char* name;
  // The pattern is what SetLineStyle is given and matters for the user style; the word is the
  // 16-pixel sequence the line should then show.
  uint16_t style, pattern, word;
};

const StyleCase Styles[] = {
    {"solid", SolidLn, 0, 0xFFFF},       {"dotted", DottedLn, 0, 0xCCCC},
    {"centre", CenterLn, 0, 0xFC78},     {"dashed", DashedLn, 0, 0xF8F8},
    {"user", UserBitLn, 0xA5C3, 0xA5C3}, {"user one bit", UserBitLn, 0x0001, 0x0001},
};

// Lines of 40 pixels in every direction: start, step.
struct Walk {
  const char* name;
  // Steps are -1, 0 or 1, so pixel i lies exactly at the start plus i steps and no rounding enters
  // the expected positions.
  int32_t x, y, dx, dy;
};

const Walk Walks[] = {
    {"right", 10, 10, 1, 0},       {"left", 60, 20, -1, 0},       {"down", 100, 10, 0, 1},
    {"up", 110, 60, 0, -1},        {"down right", 200, 10, 1, 1}, {"up left", 300, 60, -1, -1},
    {"down left", 400, 10, -1, 1},
};

// Bit 15 belongs to pixel 0 and the word repeats after 16 pixels: for 0xFC78, pixel 6 is clear and
// pixel 17 reads bit 14, which is set.
bool Bit(uint16_t word, int32_t i) { return (word >> (15 - i % 16)) & 1; }

// Counts every nonzero pixel, so it measures a drawing only on a screen that was black before and
// with a colour other than 0.
int32_t CountLit(const Screen& s) {
  int32_t n = 0;
  for (uint8_t p : s) n += p != 0;
  return n;
}

using LineStyleTest = VgaTest;

TEST_F(LineStyleTest, EachStyleStartsItsWordAtTheFirstPixelInEveryDirection) {
  for (const StyleCase& style : Styles)
    for (const Walk& walk : Walks) {
      SCOPED_TRACE(std::string(style.name) + " " + walk.name);
      OpenScreen();
      SetColor(14);
      SetLineStyle(style.style, style.pattern, NormWidth);
      // 39 steps make 40 pixels, two full words and half of a third, so the repeat of the word is
      // covered as well.
      Line(walk.x, walk.y, walk.x + 39 * walk.dx, walk.y + 39 * walk.dy);
      Screen s = Snapshot();
      int32_t lit = 0;
      for (int32_t i = 0; i < 40; ++i) {
        ASSERT_EQ(At(s, walk.x + i * walk.dx, walk.y + i * walk.dy), Bit(style.word, i) ? 14 : 0)
            << "pixel " << i;
        lit += Bit(style.word, i);
      }
      // The loop looks only at the line's own pixels; the total catches any lit beside it or past
      // its ends.
      EXPECT_EQ(CountLit(s), lit);
    }
}

TEST_F(LineStyleTest, EveryLineToRestartsThePattern) {
  SetColor(9);
  SetLineStyle(CenterLn, 0, NormWidth);   // 1111 1100 0111 1000
  MoveTo(10, 100);
  LineTo(30, 100);   // 21 pixels: ends in the middle of the word
  LineTo(60, 100);
  EXPECT_EQ(GetX(), 60);
  EXPECT_EQ(GetY(), 100);
  // Pixel 30 belongs to both lines and is left to the second loop, as its first pixel. Pixel 36
  // tells a restart from a pattern that runs on: it is bit 6 of a fresh word, clear, but would be
  // bit 10, set, counted from x = 10.
  for (int32_t x = 10; x < 30; ++x) EXPECT_EQ(GetPixel(x, 100), Bit(0xFC78, x - 10) ? 9 : 0) << x;
  for (int32_t x = 30; x <= 60; ++x) EXPECT_EQ(GetPixel(x, 100), Bit(0xFC78, x - 30) ? 9 : 0) << x;
}

TEST_F(LineStyleTest, UserPatternZeroDrawsNothingButLineToStillMoves) {
  // A word without set bits leaves even a thick line invisible, but the current position still has
  // to follow LineTo.
  SetLineStyle(UserBitLn, 0, ThickWidth);
  MoveTo(5, 5);
  LineTo(100, 80);
  Line(0, 0, 639, 479);
  Rectangle(10, 10, 200, 200);
  EXPECT_EQ(CountLit(Snapshot()), 0);
  EXPECT_EQ(GetX(), 100);
  EXPECT_EQ(GetY(), 80);
}

TEST_F(LineStyleTest, AnUnknownStyleLeavesTheStyleAsItWas) {
  SetLineStyle(DashedLn, 0, NormWidth);
  // Had this call been taken as a solid style, pixels 5 to 7, which are clear in 0xF8F8, would be
  // lit below.
  SetLineStyle(5, 0xFFFF, ThickWidth);
  Line(0, 0, 31, 0);
  for (int32_t x = 0; x < 32; ++x) EXPECT_EQ(GetPixel(x, 0), Bit(0xF8F8, x) ? 15 : 0) << x;
  EXPECT_EQ(GetPixel(5, 1), 0);   // still thin
}

// Thickness 3 across the minor axis: horizontal, vertical, both kinds of slope.
TEST_F(LineStyleTest, ThickLinesAreThreePixelsAcrossTheMinorAxis) {
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(10, 50, 40, 50);
  Line(100, 10, 100, 40);
  Screen s = Snapshot();
  for (int32_t x = 10; x <= 40; ++x)
    for (int32_t y = 49; y <= 51; ++y) EXPECT_EQ(At(s, x, y), 15) << x << "," << y;
  for (int32_t y = 10; y <= 40; ++y)
    for (int32_t x = 99; x <= 101; ++x) EXPECT_EQ(At(s, x, y), 15) << x << "," << y;
  // Two lines of 31 pixels, three across, make 186: thickness must not lengthen a line at its
  // ends.
  EXPECT_EQ(CountLit(s), 2 * 31 * 3);

  // The first and last slopes run mainly along x and the middle two along y, so the extra pixels
  // have to go above and below in one case and left and right in the other. The last two also
  // start at their right end.
  struct Slope {
    int32_t x1, y1, x2, y2;
    uint16_t style;
  } slopes[] = {{200, 100, 260, 125, SolidLn},
                {300, 100, 320, 170, SolidLn},
                {420, 180, 380, 100, DashedLn},
                {500, 100, 450, 130, DottedLn}};
  for (const Slope& slope : slopes) {
    SCOPED_TRACE(::testing::Message()
                 << slope.x1 << "," << slope.y1 << " " << slope.x2 << "," << slope.y2);
    OpenScreen();
    SetLineStyle(slope.style, 0, ThickWidth);
    SetColor(3);
    Line(slope.x1, slope.y1, slope.x2, slope.y2);
    Screen expected(ScreenWidth * ScreenHeight, 0);
    ReferenceDraw(expected, slope.x1, slope.y1, slope.x2, slope.y2, 3,
                  slope.style == SolidLn    ? 0xFFFF
                  : slope.style == DashedLn ? 0xF8F8
                                            : 0xCCCC,
                  true, false);
    EXPECT_TRUE(SameScreen(Snapshot(), expected));
  }
}

// A line's pixels do not depend on which end it starts from.
TEST_F(LineStyleTest, ALineCoversTheSamePixelsFromEitherEnd) {
  // Ties are where the direction could show. From (0,0) to (5,10) the exact x on row 1 is 0.5;
  // rounding towards the far end would give 1 from one side and 0 from the other.
  const Point ends[][2] = {{{10, 10}, {17, 13}},
                           {{0, 0}, {5, 10}},
                           {{100, 50}, {40, 60}},
                           {{3, 7}, {12, 4}},
                           {{200, 200}, {201, 300}}};
  for (const auto& e : ends) {
    OpenScreen();
    Line(e[0].x, e[0].y, e[1].x, e[1].y);
    Screen forward = Snapshot();
    OpenScreen();
    Line(e[1].x, e[1].y, e[0].x, e[0].y);
    EXPECT_TRUE(SameScreen(Snapshot(), forward));
  }
}

struct XorCase {
  const char* name;
  uint16_t style, thickness;
};
const XorCase XorCases[] = {{"solid thin", SolidLn, NormWidth},
                            {"solid thick", SolidLn, ThickWidth},
                            {"dotted thin", DottedLn, NormWidth},
                            {"dashed thick", DashedLn, ThickWidth}};

TEST_F(LineStyleTest, AnXorLineShowsOnceAndVanishesWhenDrawnTwice) {
  const Point ends[][2] = {{{20, 20}, {300, 100}}, {{50, 400}, {60, 30}}, {{639, 0}, {0, 479}},
                           {{10, 10}, {10, 10}},   {{0, 5}, {639, 5}},    {{7, 0}, {7, 479}}};
  for (const XorCase& c : XorCases)
    for (const auto& e : ends) {
      SCOPED_TRACE(c.name);
      OpenScreen();
      PaintRandom(1234);
      Screen background = Snapshot();
      SetLineStyle(c.style, 0, c.thickness);
      SetColor(13);
      SetWriteMode(XORPut);
      Line(e[0].x, e[0].y, e[1].x, e[1].y);
      Screen expected = background;
      ReferenceDraw(expected, e[0].x, e[0].y, e[1].x, e[1].y, 13,
                    c.style == SolidLn    ? 0xFFFF
                    : c.style == DottedLn ? 0xCCCC
                                          : 0xF8F8,
                    c.thickness == ThickWidth, true);
      EXPECT_TRUE(SameScreen(Snapshot(), expected));
      // Only a solid line is sure to light both ends; a patterned one may finish on a clear bit.
      if (c.style == SolidLn) {
        for (const Point& end : e) EXPECT_NE(GetPixel(end.x, end.y), At(background, end.x, end.y));
      }
      // The second pass starts from the same end, because the pattern begins at the first pixel
      // and would fall on other pixels from the far end. It goes through LineTo, which must toggle
      // the same pixels as Line.
      MoveTo(e[0].x, e[0].y);
      LineTo(e[1].x, e[1].y);
      EXPECT_TRUE(SameScreen(Snapshot(), background));
    }
}

// Rectangles.

TEST_F(LineStyleTest, RectangleCornersMayComeInAnyOrder) {
  const int32_t l = 20, t = 30, r = 120, b = 90;
  const Point orders[][2] = {
      {{l, t}, {r, b}}, {{r, b}, {l, t}}, {{l, b}, {r, t}}, {{r, t}, {l, b}}};
  for (uint16_t thickness : {NormWidth, ThickWidth})
    for (const auto& o : orders) {
      OpenScreen();
      SetLineStyle(SolidLn, 0, thickness);
      Rectangle(o[0].x, o[0].y, o[1].x, o[1].y);
      EXPECT_TRUE(SameScreen(Snapshot(), ReferenceFrame(Screen(ScreenWidth * ScreenHeight, 0), l, t,
                                                        r, b, thickness == ThickWidth, 15, false)));
    }
}

struct RectCase {
  const char* name;
  int32_t x1, y1, x2, y2;
};
// The narrow boxes make opposite sides overlap. A thick "three high" frame has a top band on rows
// 59 to 61 and a bottom band on rows 61 to 63, and row 61 may still be toggled only once. The
// "screen" case pushes the thick frame past the edges.
const RectCase RectCases[] = {
    {"ordinary", 40, 50, 200, 150}, {"reversed", 200, 150, 40, 50},
    {"one column", 90, 20, 90, 70}, {"one row", 30, 99, 300, 99},
    {"one pixel", 5, 5, 5, 5},      {"two wide", 60, 60, 61, 90},
    {"three high", 60, 60, 90, 62}, {"five wide", 300, 300, 304, 340},
    {"screen", 0, 0, 639, 479},
};

TEST_F(LineStyleTest, AnXorRectangleTogglesEachPixelOnceAndVanishesWhenDrawnTwice) {
  for (uint16_t thickness : {NormWidth, ThickWidth})
    for (const RectCase& c : RectCases) {
      SCOPED_TRACE(::testing::Message() << c.name << " thickness " << thickness);
      OpenScreen();
      PaintRandom(99);
      Screen background = Snapshot();
      SetLineStyle(SolidLn, 0, thickness);
      SetColor(6);
      SetWriteMode(XORPut);
      Rectangle(c.x1, c.y1, c.x2, c.y2);
      int32_t l = std::min(c.x1, c.x2), r = std::max(c.x1, c.x2);
      int32_t t = std::min(c.y1, c.y2), b = std::max(c.y1, c.y2);
      EXPECT_TRUE(SameScreen(
          Snapshot(), ReferenceFrame(background, l, t, r, b, thickness == ThickWidth, 6, true)));
      // Corners lie on two sides at once; toggled by both, they would show the background again.
      for (Point corner : {Point{l, t}, Point{r, t}, Point{l, b}, Point{r, b}})
        EXPECT_EQ(GetPixel(corner.x, corner.y), At(background, corner.x, corner.y) ^ 6);
      // Opposite corners are swapped for the second pass, so the toggled pixels must not depend on
      // their order.
      Rectangle(c.x2, c.y2, c.x1, c.y1);
      EXPECT_TRUE(SameScreen(Snapshot(), background));
    }
}

TEST_F(LineStyleTest, APatternedXorRectangleVanishesWhenDrawnTwice) {
  for (uint16_t thickness : {NormWidth, ThickWidth})
    for (uint16_t style : {DottedLn, CenterLn, DashedLn}) {
      OpenScreen();
      PaintRandom(7);
      Screen background = Snapshot();
      SetLineStyle(style, 0, thickness);
      SetColor(15);
      SetWriteMode(XORPut);
      // Three rows high, so when thick the top and bottom bands share row 45, where the two
      // patterns meet.
      Rectangle(33, 44, 77, 46);
      Rectangle(100, 100, 157, 203);
      EXPECT_FALSE(SameScreen(Snapshot(), background));
      Rectangle(33, 44, 77, 46);
      // Given from the other corner: the sides must start their patterns at the same places
      // whatever the corner order, or some pixels would stay toggled.
      Rectangle(157, 203, 100, 100);
      EXPECT_TRUE(SameScreen(Snapshot(), background));
    }
}

// Each side runs its own pattern: the top left to right, the right side down,
// the bottom right to left, the left side up; a corner is drawn when either
// side through it has its bit set.
TEST_F(LineStyleTest, EachRectangleSideRestartsThePattern) {
  // On the 21-pixel sides the word starts again at the 17th pixel, while the 16-pixel sides show
  // it exactly once. With 0x8001 the top lights x = 50, 65 and 66, and the right side just its two
  // ends.
  const int32_t l = 50, t = 40, r = 70, b = 55;   // sides of 21 and 16 pixels
  for (uint16_t word : {uint16_t{0xF8F8}, uint16_t{0x7FFE}, uint16_t{0x8001}, uint16_t{0x1234}}) {
    SCOPED_TRACE(word);
    OpenScreen();
    SetLineStyle(UserBitLn, word, NormWidth);
    SetColor(2);
    Rectangle(l, t, r, b);
    Screen expected(ScreenWidth * ScreenHeight, 0);
    // Combines with what is there, since a corner is visited by two sides and a clear bit must not
    // erase the other's pixel. With 0x7FFE the top right corner is clear for the right side but
    // lit by pixel 20 of the top, while the top left is clear for both.
    auto set = [&](int32_t x, int32_t y, bool on) { At(expected, x, y) |= on ? 2 : 0; };
    for (int32_t i = 0; i <= r - l; ++i) {
      set(l + i, t, Bit(word, i));
      set(r - i, b, Bit(word, i));
    }
    for (int32_t i = 0; i <= b - t; ++i) {
      set(r, t + i, Bit(word, i));
      set(l, b - i, Bit(word, i));
    }
    EXPECT_TRUE(SameScreen(Snapshot(), expected));
  }
}

TEST_F(LineStyleTest, ColoursAreTakenByTheirLowFourBits) {
  SetColor(0x1A);
  // The colour is cut down when it is set, so the getter already returns 0x1A as 10.
  EXPECT_EQ(GetColor(), 10);
  Line(0, 0, 3, 0);
  PutPixel(5, 5, 0xF3);
  EXPECT_EQ(GetPixel(2, 0), 10);
  EXPECT_EQ(GetPixel(5, 5), 3);
}

// Each drawing call tells the host once that the screen may have changed.
TEST_F(LineStyleTest, EachDrawingCallAdvancesTheGenerationOnce) {
  static uint8_t image[16];
  // Saved before the loop so that the PutImage case has a real image to put.
  GetImage(0, 0, 1, 1, image);
  struct Op {
    const char* name;
    // Selects the case in the switch below; a new entry needs a case of the same number.
    int which;
  } ops[] = {{"LineTo", 0},      {"Line", 1},      {"Rectangle", 2}, {"Bar", 3},     {"Ellipse", 4},
             {"FillEllipse", 5}, {"FloodFill", 6}, {"PutImage", 7},  {"PutPixel", 8}};
  for (const Op& op : ops) {
    // Read afresh for each call, so the steps of earlier calls do not matter.
    uint64_t before = FramebufferGeneration();
    switch (op.which) {
      case 0: LineTo(30, 30); break;
      case 1: Line(1, 2, 3, 4); break;
      case 2: Rectangle(5, 5, 50, 50); break;
      case 3: Bar(60, 60, 70, 70); break;
      case 4: Ellipse(100, 100, 0, 360, 10, 5); break;
      case 5: FillEllipse(200, 100, 10, 5); break;
      // The seed lies clear of the shapes drawn by the earlier cases, so this fill has a region to
      // paint.
      case 6: FloodFill(300, 300, 15); break;
      case 7: PutImage(0, 0, image, 0); break;
      case 8: PutPixel(1, 1, 3); break;
    }
    // Exactly one step, even for calls that paint many parts, such as the four sides of a
    // rectangle or the outline and inside of a filled ellipse.
    EXPECT_EQ(FramebufferGeneration(), before + 1) << op.name;
  }
}

}   // namespace
