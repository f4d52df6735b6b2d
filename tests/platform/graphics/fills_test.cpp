// Fill patterns and Bar: the twelve standard cells anchored to the screen,
// fill colour and colour 0, refused patterns, corners and the write mode.
#include "tests/platform/graphics/graphics_fixture.h"

#include "platform/graphics/device_state.h"

namespace {

// The published 8 x 8 fill patterns, one byte per row, bit 7 leftmost.
const uint8_t Published[12][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},   // empty
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},   // solid
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},   // line
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},   // light slash
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},   // slash
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},   // back slash
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},   // light back slash
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},   // hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},   // cross hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},   // interleave
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},   // wide dot
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},   // close dot
};

bool PublishedBit(int pattern, int32_t x, int32_t y) {
  int32_t row = ((y % 8) + 8) % 8, column = ((x % 8) + 8) % 8;
  return (Published[pattern][row] >> (7 - column)) & 1;
}

using FillTest = VgaTest;

TEST_F(FillTest, PatternBitsFollowThePublishedCellsAnchoredToTheScreen) {
  for (int pattern = 0; pattern < 12; ++pattern)
    for (int32_t y = -16; y < 24; ++y)
      for (int32_t x = -16; x < 24; ++x)
        ASSERT_EQ(FillPatternBit(pattern, x, y), PublishedBit(pattern, x, y))
            << "pattern " << pattern << " at " << x << "," << y;
}

// Bars at positions that are not multiples of 8 paint each pixel from the
// cell of its own screen position and leave everything around untouched.
TEST_F(FillTest, BarsPaintEveryPatternCellAtAnyPosition) {
  struct Box {
    int32_t x1, y1, x2, y2;
  } boxes[] = {{3, 5, 28, 21}, {101, 203, 140, 230}, {637, 470, 630, 479}, {0, 0, 7, 7}};
  for (int pattern = 0; pattern < 12; ++pattern)
    for (const Box& box : boxes) {
      SCOPED_TRACE(::testing::Message()
                   << "pattern " << pattern << " box " << box.x1 << "," << box.y1);
      OpenScreen();
      PaintRandom(5 + pattern);
      Screen expected = Snapshot();
      SetFillStyle(pattern, 12);
      Bar(box.x1, box.y1, box.x2, box.y2);
      for (int32_t y = std::min(box.y1, box.y2); y <= std::max(box.y1, box.y2); ++y)
        for (int32_t x = std::min(box.x1, box.x2); x <= std::max(box.x1, box.x2); ++x)
          At(expected, x, y) = PublishedBit(pattern, x, y) ? 12 : 0;
      EXPECT_TRUE(SameScreen(Snapshot(), expected));
    }
}

TEST_F(FillTest, BarTakesCornersInAnyOrderAndIncludesBoth) {
  SetFillStyle(SolidFill, 4);
  Bar(50, 40, 10, 20);
  Screen a = Snapshot();
  int32_t lit = 0;
  for (uint8_t p : a) lit += p == 4;
  EXPECT_EQ(lit, 41 * 21);
  EXPECT_EQ(At(a, 10, 20), 4);
  EXPECT_EQ(At(a, 50, 40), 4);
  for (Point p : {Point{9, 30}, Point{51, 30}, Point{30, 19}, Point{30, 41}})
    EXPECT_EQ(At(a, p.x, p.y), 0);
  OpenScreen();
  SetFillStyle(SolidFill, 4);
  Bar(10, 40, 50, 20);
  EXPECT_TRUE(SameScreen(Snapshot(), a));
}

TEST_F(FillTest, BarIgnoresXorModeAndTheLineStyle) {
  PaintRandom(77);
  Screen expected = Snapshot();
  SetWriteMode(XORPut);
  SetLineStyle(DottedLn, 0, ThickWidth);
  SetFillStyle(SolidFill, 9);
  Bar(100, 100, 120, 110);
  Bar(100, 100, 120, 110);
  for (int32_t y = 100; y <= 110; ++y)
    for (int32_t x = 100; x <= 120; ++x) At(expected, x, y) = 9;
  EXPECT_TRUE(SameScreen(Snapshot(), expected));
}

TEST_F(FillTest, APatternAbove11KeepsTheFillAsItWas) {
  SetFillStyle(HatchFill, 5);
  for (uint16_t refused : {uint16_t{12}, uint16_t{13}, uint16_t{255}, uint16_t{65535}}) {
    SetFillStyle(refused, 9);
    Bar(0, 0, 15, 15);
    for (int32_t y = 0; y < 16; ++y)
      for (int32_t x = 0; x < 16; ++x)
        ASSERT_EQ(GetPixel(x, y), PublishedBit(HatchFill, x, y) ? 5 : 0) << refused;
  }
}

TEST_F(FillTest, FillColourIsTakenByItsLowFourBits) {
  SetFillStyle(SolidFill, 0x13);
  Bar(0, 0, 0, 0);
  EXPECT_EQ(GetPixel(0, 0), 3);
}

}   // namespace
