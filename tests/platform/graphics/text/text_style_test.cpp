// SetTextStyle and GetTextSettings, and TextWidth / TextHeight for the
// bitmap font and a stroked font at every size.
#include <cmath>
#include <string>

#include "platform/graphics/text/chr_font.h"
#include "tests/platform/graphics/text/text_fixture.h"

namespace {

constexpr int Simplex = 6;   // SIMP.CHR
// Indexed by size - 1: size 4 is the font's own scale, Factors[3] = 1, and size 8 gives 5/2. The
// .0 divisors keep the fractions from becoming integer divisions.
constexpr double Factors[10] = {3 / 5.0, 2 / 3.0, 3 / 4.0, 1, 4 / 3.0, 5 / 3.0, 2, 5 / 2.0, 3, 4};

TextSettingsType Settings() {
  TextSettingsType s;
  GetTextSettings(s);
  return s;
}

using TextStyleTest = TextTest;

TEST_F(TextStyleTest, SizesAreClampedIntoOneToTen) {
  CopyFonts();
  struct Case {
    uint16_t font, size, expected;
  } cases[] = {
      {0, 0, 1},      {0, 1, 1},       {0, 7, 7},       {0, 10, 10},       {0, 11, 10},
      {0, 65535, 10}, {Simplex, 0, 1}, {Simplex, 4, 4}, {Simplex, 11, 10},
  };
  // The size is read back through GetTextSettings, so the clamped value is what must be stored: 0
  // becomes 1, while 11 and 65535 become 10.
  for (const Case& c : cases) {
    SetTextStyle(c.font, HorizDir, c.size);
    TextSettingsType s = Settings();
    EXPECT_EQ(s.font, c.font) << "font " << c.font << " size " << c.size;
    EXPECT_EQ(s.char_size, c.expected) << "font " << c.font << " size " << c.size;
  }
}

TEST_F(TextStyleTest, UnknownFontNumbersGiveFontZeroAtSizeOne) {
  CopyFonts();
  // 256 would pass for font 0 if the number were cut to a byte. Size 7 is asked for so that the
  // reset to size 1 shows: three 8-pixel cells make 24.
  for (uint16_t font : {10, 11, 255, 256, 32767, 65535}) {
    SetTextStyle(font, HorizDir, 7);
    TextSettingsType s = Settings();
    EXPECT_EQ(s.font, 0) << font;
    EXPECT_EQ(s.char_size, 1) << font;
    EXPECT_EQ(TextWidth("abc"), 24) << font;
    EXPECT_EQ(TextHeight("abc"), 8) << font;
  }
}

TEST_F(TextStyleTest, EveryStrokedFontLoadsAndKeepsItsNumber) {
  CopyFonts();
  for (uint16_t font = 1; font <= 9; ++font) {
    SetTextStyle(font, HorizDir, 3);
    TextSettingsType s = Settings();
    EXPECT_EQ(s.font, font);
    EXPECT_EQ(s.char_size, 3);
    StrokedFont loaded;
    std::vector<uint8_t> bytes = ReadGeneratedFont(font);
    ASSERT_TRUE(ParseChrFont(bytes.data(), bytes.size(), loaded)) << font;
    // The expected height comes from the font file itself, parsed separately: size 3 scales the
    // cap by 3/4, rounded to the nearest pixel.
    EXPECT_EQ(TextHeight("H"), std::lround(loaded.cap * 3 / 4.0)) << font;
  }
}

TEST_F(TextStyleTest, DirectionIsKeptButTextStaysHorizontal) {
  SetTextStyle(0, 1, 2);
  EXPECT_EQ(Settings().direction, 1);
  OutTextXY(100, 100, "AB");
  Box vertical = Bounds(TakePixels());
  SetTextStyle(0, HorizDir, 2);
  OutTextXY(100, 100, "AB");
  Box horizontal = Bounds(TakePixels());
  EXPECT_EQ(vertical.left, horizontal.left);
  EXPECT_EQ(vertical.right, horizontal.right);
  EXPECT_EQ(vertical.top, horizontal.top);
  EXPECT_EQ(vertical.bottom, horizontal.bottom);
  // Equal boxes alone could both be vertical. At size 2 the two cells span 32 by 16 pixels side by
  // side, but 16 by 32 if stacked.
  EXPECT_GT(horizontal.right - horizontal.left, horizontal.bottom - horizontal.top);
}

TEST_F(TextStyleTest, BitmapFontMetricsAtEverySize) {
  // The explicit length 3 keeps the zero byte and the B; without it the string would end after the
  // A.
  const std::string with_zero("A\0B", 3);
  for (uint16_t size = 1; size <= 10; ++size) {
    SetTextStyle(0, HorizDir, size);
    EXPECT_EQ(TextWidth(""), 0);
    EXPECT_EQ(TextWidth("Hello"), 40 * size);
    EXPECT_EQ(TextWidth(with_zero), 24 * size) << "code 0 takes a cell";
    EXPECT_EQ(TextHeight("Hello"), 8 * size);
    EXPECT_EQ(TextHeight(""), 8 * size);
  }
}

TEST_F(TextStyleTest, WideTextWidthSaturates) {
  SetTextStyle(0, HorizDir, 10);
  EXPECT_EQ(TextWidth(std::string(255, 'W')), 20400);
  // 10000 cells of 80 pixels make 800000, which must stop at the 16-bit maximum; plain truncation
  // would give 13568. The 255 characters above, 255 * 80 = 20400, still fit.
  EXPECT_EQ(TextWidth(std::string(10000, 'W')), 65535);
}

// The widths are summed in font units and scaled once, with the size's
// factor, rounding halves away from zero; the height is the scaled cap.
TEST_F(TextStyleTest, StrokedFontMetricsAtEverySize) {
  CopyFonts();
  std::vector<uint8_t> bytes = ReadGeneratedFont(Simplex);
  StrokedFont font;
  ASSERT_TRUE(ParseChrFont(bytes.data(), bytes.size(), font));
  // The heights below are expected from cap alone, with no baseline term, so the test stops here
  // if the baseline is not 0.
  ASSERT_EQ(font.baseline, 0);
  const std::string text = "AAAA iii";
  // Four A's, one space and three i's, left unrounded until scaled. Rounding each character would
  // drift: two widths of 2 units at 3/4 give 3 when summed first, but 2 + 2 = 4 when rounded
  // singly.
  double units = 4.0 * font.width['A'] + font.width[' '] + 3.0 * font.width['i'];
  for (uint16_t size = 1; size <= 10; ++size) {
    SetTextStyle(Simplex, HorizDir, size);
    double f = Factors[size - 1];
    EXPECT_EQ(TextWidth(text), std::lround(units * f)) << "size " << size;
    EXPECT_EQ(TextHeight(text), std::lround(font.cap * f)) << "size " << size;
    EXPECT_EQ(TextWidth(""), 0);
  }
}

TEST_F(TextStyleTest, UndefinedCharactersTakeNoRoomInStrokedFonts) {
  CopyFonts();
  SetTextStyle(Simplex, HorizDir, 4);
  // The length 5 matters: the first byte is zero, so without it the string would be empty and the
  // width 0 for the wrong reason. \x80 and \xFF are negative where char is signed, which also
  // tries the lookup of high codes.
  EXPECT_EQ(TextWidth(std::string("\0\x01\x7F\x80\xFF", 5)), 0);
  EXPECT_EQ(TextWidth(std::string("A\0\0\0", 4)), TextWidth("A"));
}

}   // namespace
