// The build-time font converters: the Hershey reader, the .CHR writer read
// back by the device's own reader, and the nine generated font files.
#include <string>
#include <vector>

#include "generators/fonts/chr_writer.h"
#include "generators/fonts/jhf_font.h"
#include "platform/graphics/text/chr_font.h"
#include "platform/graphics/text/stroked_fonts.h"
#include "tests/platform/graphics/text/text_fixture.h"

namespace {

// Three glyphs for codes 32..34, in Hershey coordinates (y down, capitals
// -12 to the baseline at 9): a blank of margins -8..8; a diagonal and a
// vertical, margins -5..5; a stroke 4 below the baseline, margins -4..4.
const char* const Glyphs =
    "    1  1JZ\n"
    "    2  6MWMFW[ RRFR[\n"
    "    3  3NVN[R_\n";

// A point as the device's reader returns it, y growing upwards from the baseline; draw is false
// where the pen only moves there.
struct Expected {
  int x, y;
  bool draw;
};

// A coordinate is its character's distance from 'R': J is -8, Z is 8, F is -12 and [ is 9. The
// first pair of a record holds the margins and is included in its count, so the blank has count 1
// and no strokes. The pair " R" lifts the pen, which splits the second glyph into two strokes.
TEST(JhfReader, ReadsMarginsStrokesAndPenUps) {
  std::vector<HersheyGlyph> glyphs;
  std::string error;
  ASSERT_TRUE(ParseJhf(Glyphs, glyphs, error)) << error;
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[0].left, -8);
  EXPECT_EQ(glyphs[0].right, 8);
  EXPECT_TRUE(glyphs[0].strokes.empty());
  ASSERT_EQ(glyphs[1].strokes.size(), 2u);
  EXPECT_EQ(glyphs[1].strokes[0][0].x, -5);
  EXPECT_EQ(glyphs[1].strokes[0][0].y, -12);
  EXPECT_EQ(glyphs[1].strokes[0][1].x, 5);
  EXPECT_EQ(glyphs[1].strokes[0][1].y, 9);
  EXPECT_EQ(glyphs[1].strokes[1].size(), 2u);
}

TEST(JhfReader, RecordsMayContinueOnTheNextLine) {
  std::vector<HersheyGlyph> whole, wrapped;
  std::string error;
  ASSERT_TRUE(ParseJhf(Glyphs, whole, error));
  // The second record breaks after three of its six pairs. The space that opens the next line
  // belongs to the pen-up pair " R", so a reader that trimmed it would misread all that follows.
  // The blank line and the missing final newline must do no harm.
  ASSERT_TRUE(
      ParseJhf("    1  1JZ\r\n    2  6MWMFW[\r\n RRFR[\r\n\r\n    3  3NVN[R_", wrapped, error))
      << error;
  ASSERT_EQ(wrapped.size(), whole.size());
  for (size_t i = 0; i < whole.size(); ++i) {
    ASSERT_EQ(wrapped[i].strokes.size(), whole[i].strokes.size()) << i;
    for (size_t s = 0; s < whole[i].strokes.size(); ++s) {
      ASSERT_EQ(wrapped[i].strokes[s].size(), whole[i].strokes[s].size());
      for (size_t p = 0; p < whole[i].strokes[s].size(); ++p) {
        EXPECT_EQ(wrapped[i].strokes[s][p].x, whole[i].strokes[s][p].x);
        EXPECT_EQ(wrapped[i].strokes[s][p].y, whole[i].strokes[s][p].y);
      }
    }
  }
}

TEST(JhfReader, RefusesBrokenRecords) {
  // The count in the first case promises five pairs, margins included, and only two follow.
  const char* cases[] = {
      "    1  5JZRF\n",      // fewer pairs than counted
      "    1  xJZ\n",        // count not a number
      "    1  0\n",          // no margins
      "    1",               // cut inside the record's fields
      "    1  2JZR\x01\n",   // a control character as a coordinate
  };
  for (const char* text : cases) {
    std::vector<HersheyGlyph> glyphs;
    std::string error;
    EXPECT_FALSE(ParseJhf(text, glyphs, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

// With a cap height of 21 units, Hershey units are font units one to one.
TEST(ChrWriter, RoundTripsThroughTheDeviceReader) {
  std::vector<HersheyGlyph> glyphs;
  std::string error;
  ASSERT_TRUE(ParseJhf(Glyphs, glyphs, error));
  std::vector<uint8_t> file;
  // From the capitals' top at -12 to the baseline at 9 is 21 units, so nothing is scaled. A point
  // lands at x - left and 9 - y: (-5, -12) with left margin -5 becomes (0, 21), and (5, 9) becomes
  // (10, 0).
  ASSERT_TRUE(BuildChrFont(glyphs, {"TEST", "a test font", 21, 1, 1, 32, 34}, file, error))
      << error;
  ASSERT_GE(DescentLimit(21), 4) << "the fixture's descent must fit uncompressed";

  StrokedFont font;
  ASSERT_TRUE(ParseChrFont(file.data(), file.size(), font));
  EXPECT_STREQ(font.name, "TEST");
  EXPECT_EQ(font.first_char, 32);
  EXPECT_EQ(font.char_count, 3);
  EXPECT_EQ(font.cap, 21);
  EXPECT_EQ(font.baseline, 0);
  EXPECT_EQ(font.descender, -DescentLimit(21));
  // The widths are right margin minus left: 8 + 8, 5 + 5 and 4 + 4. Code 35 lies just past the
  // last character and has neither width nor points, while the blank at 32 has a width without
  // points.
  EXPECT_EQ(font.width[32], 16);
  EXPECT_EQ(font.width[33], 10);
  EXPECT_EQ(font.width[34], 8);
  EXPECT_EQ(font.width[35], 0);
  EXPECT_EQ(font.point_count[32], 0);
  EXPECT_EQ(font.point_count[35], 0);

  struct Glyph {
    int code;
    std::vector<Expected> points;
  } expected[] = {
      {33, {{0, 21, false}, {10, 0, true}, {5, 21, false}, {5, 0, true}}},
      {34, {{0, 0, false}, {4, -4, true}}},
  };
  for (const Glyph& g : expected) {
    ASSERT_EQ(font.point_count[g.code], g.points.size()) << g.code;
    for (size_t i = 0; i < g.points.size(); ++i) {
      // The points of all characters share one array, and first_point gives the index where a
      // character's own begin.
      const StrokePoint& p = font.points[font.first_point[g.code] + i];
      EXPECT_EQ(p.x, g.points[i].x) << g.code << " point " << i;
      EXPECT_EQ(p.y, g.points[i].y) << g.code << " point " << i;
      EXPECT_EQ(p.draw, g.points[i].draw) << g.code << " point " << i;
    }
  }
}

// Too deep, too high, left of the margin: compressed and moved into the box.
TEST(ChrWriter, FitsUnrulyGlyphsIntoTheTextBox) {
  std::vector<HersheyGlyph> glyphs;
  std::string error;
  // 32: from the cap 12 below the baseline; 33: 8 above the capitals down to
  // the baseline; 34: a stroke starting 3 left of the left margin.
  ASSERT_TRUE(ParseJhf("    1  3NVRFRg\n    2  3NVR>R[\n    3  3NVK[V[\n", glyphs, error)) << error;
  std::vector<uint8_t> file;
  ASSERT_TRUE(BuildChrFont(glyphs, {"FITS", "", 21, 1, 1, 32, 34}, file, error)) << error;
  StrokedFont font;
  ASSERT_TRUE(ParseChrFont(file.data(), file.size(), font));
  // The stroke runs from 21 down to 9 - 21 = -12. Its lower end must land exactly on the
  // descender, while the top stays at the cap height.
  const StrokePoint* deep = &font.points[font.first_point[32]];
  EXPECT_EQ(deep[0].y, 21);
  EXPECT_EQ(deep[1].y, font.descender);
  // The character > stands for -20, which is 29 above the baseline and 8 over the cap. It is
  // brought down to 21, and the end on the baseline keeps its 0.
  const StrokePoint* high = &font.points[font.first_point[33]];
  EXPECT_EQ(high[0].y, 21);
  EXPECT_EQ(high[1].y, 0);
  // The stroke runs from -7 to 4 with the left margin at -4, so from -3 to 8. Moving it right by 3
  // gives 0 to 11, and the width grows from 8 to 11 to hold it.
  const StrokePoint* left = &font.points[font.first_point[34]];
  EXPECT_EQ(left[0].x, 0);
  EXPECT_EQ(left[1].x, 11);
  EXPECT_EQ(font.width[34], 11);
}

TEST(ChrWriter, RefusesWhatTheFormatCannotHold) {
  std::vector<HersheyGlyph> glyphs;
  std::string error;
  ASSERT_TRUE(ParseJhf(Glyphs, glyphs, error));
  std::vector<uint8_t> file;
  // Codes 32 to 40 call for nine glyphs, and the source has three.
  EXPECT_FALSE(BuildChrFont(glyphs, {"TEST", "", 21, 1, 1, 32, 40}, file, error))
      << "too few glyphs";
  EXPECT_FALSE(BuildChrFont(glyphs, {"TOOLONG", "", 21, 1, 1, 32, 34}, file, error));
  EXPECT_FALSE(BuildChrFont(glyphs, {"TEST", "", 21, 8, 1, 32, 34}, file, error))
      << "16 units stretched eightfold do not fit 7 bits";
  EXPECT_FALSE(BuildChrFont(glyphs, {"TEST", std::string(300, 'x'), 21, 1, 1, 32, 34}, file, error))
      << "description too long for the text header";
}

TEST(GeneratedFonts, AllNineParseWithEveryPrintableCharacterInsideItsBox) {
  // The empty first name is a filler that lets the font numbers 1 to 9 index the table directly.
  const char* names[] = {"",     "TRIP", "LITT", "SANS", "GOTH",
                         "SCRI", "SIMP", "TSCR", "LCOM", "EURO"};
  for (int f = 1; f <= 9; ++f) {
    std::vector<uint8_t> bytes = ReadGeneratedFont(f);
    StrokedFont font;
    ASSERT_TRUE(ParseChrFont(bytes.data(), bytes.size(), font)) << names[f];
    EXPECT_STREQ(font.name, names[f]);
    EXPECT_EQ(font.first_char, 32) << names[f];
    // Codes 32 to 126 make 95 characters, so 127 is the first code that must have no width.
    EXPECT_EQ(font.char_count, 95) << names[f];
    EXPECT_EQ(font.baseline, 0) << names[f];
    EXPECT_EQ(font.descender, -DescentLimit(font.cap)) << names[f];
    EXPECT_GT(font.width[' '], 0) << names[f];
    EXPECT_EQ(font.width[127], 0) << names[f];
    // The loop starts behind the space, which needs a width but no strokes. Both edges of the box
    // are allowed, and the assertions end the test at the first bad point instead of reporting
    // thousands.
    for (int c = 33; c < 127; ++c) {
      ASSERT_GT(font.point_count[c], 0) << names[f] << " " << char(c);
      ASSERT_GT(font.width[c], 0) << names[f] << " " << char(c);
      for (int i = 0; i < font.point_count[c]; ++i) {
        const StrokePoint& p = font.points[font.first_point[c] + i];
        ASSERT_TRUE(p.x >= 0 && p.x <= font.width[c]) << names[f] << " " << char(c);
        ASSERT_TRUE(p.y >= font.descender && p.y <= font.cap) << names[f] << " " << char(c);
      }
    }
  }
  StrokedFont small, simplex;
  // Fonts 2 and 6 are LITT and SIMP in the table above.
  std::vector<uint8_t> litt = ReadGeneratedFont(2), simp = ReadGeneratedFont(6);
  ASSERT_TRUE(ParseChrFont(litt.data(), litt.size(), small));
  ASSERT_TRUE(ParseChrFont(simp.data(), simp.size(), simplex));
  EXPECT_LT(small.cap, simplex.cap) << "the small font is smaller";
}

}   // namespace
