// How the converter spaces the Hershey glyphs, and the generated stroked
// fonts measured against the classic stroked fonts that drawings of this
// format were made with: the height of text at sizes 1 and 4, the average
// advance of the printable characters and the advances of M and i at size 4.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "generators/fonts/chr_writer.h"
#include "generators/fonts/jhf_font.h"
#include "platform/graphics/text/chr_font.h"
#include "tests/platform/graphics/text/text_fixture.h"

namespace {

struct ClassicMetrics {
  uint16_t font;
  int height_size4;
  int height_size1;
  double average_advance;
  int m_advance;
  int i_advance;
};

constexpr ClassicMetrics Classic[] = {
    {1, 31, 18, 17.1, 24, 10},   // TRIP
    {2, 9, 5, 5.8, 6, 5},        // LITT
    {3, 32, 19, 17.6, 21, 8},    // SANS
    {4, 32, 19, 17.3, 27, 8},    // GOTH
    {5, 37, 22, 17.3, 31, 7},    // SCRI
    {6, 35, 21, 15.6, 20, 7},    // SIMP
    {7, 31, 18, 18.4, 30, 13},   // TSCR
    {8, 35, 21, 19.5, 26, 12},   // LCOM
    {9, 55, 33, 27.1, 42, 6},    // EURO
};

// Within the share of the classic figure, and within a pixel at least.
void ExpectNear(double ours, double classic, double share, const std::string& what) {
  double allowed = std::max(classic * share, 1.0);
  EXPECT_LE(std::fabs(ours - classic), allowed)
      << what << ": ours " << ours << ", classic " << classic;
}

// Cap 21 and no stretch: Hershey units are font units one to one. Half the
// side bearings kept, at least 3 units of them, and every advance at least 5.
TEST(ChrWriterSpacing, AdvancesKeepAShareOfTheBearingsAGapAndALeastAdvance) {
  // 32: a blank of margins -8..8; 33: a vertical at x = -2 in margins -8..8
  // (bearings 6 and 10); 34: a diagonal filling margins -4..4; 35: a
  // vertical at x = 0 in margins 0..0.
  std::vector<HersheyGlyph> glyphs;
  std::string error;
  ASSERT_TRUE(
      ParseJhf("    1  1JZ\n    2  3JZPFP[\n    3  3NVNFV[\n    4  3RRRFR[\n", glyphs, error))
      << error;
  ChrFontParams params{"GAPS", "", 21, 1, 1, 32, 35};
  params.bearing_percent = 50;
  params.min_gap = 3;
  params.min_advance = 5;
  std::vector<uint8_t> file;
  ASSERT_TRUE(BuildChrFont(glyphs, params, file, error)) << error;
  StrokedFont font;
  ASSERT_TRUE(ParseChrFont(file.data(), file.size(), font));
  struct Case {
    int code;
    int width;
    int first_x, last_x;   // the strokes' first and last points
    const char* what;
  } cases[] = {
      {32, 16, 0, 0, "a blank keeps its margins whole"},
      {33, 8, 3, 3, "half of 16 units of bearings, split 6 to 10"},
      {34, 11, 2, 10, "no bearings: the least gap, split evenly"},
      {35, 5, 3, 3, "the least advance, the stroke in its middle"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(font.width[c.code], c.width) << c.what;
    if (c.code == 32) {
      EXPECT_EQ(font.point_count[c.code], 0) << c.what;
      continue;
    }
    ASSERT_EQ(font.point_count[c.code], 2) << c.what;
    EXPECT_EQ(font.points[font.first_point[c.code]].x, c.first_x) << c.what;
    EXPECT_EQ(font.points[font.first_point[c.code] + 1].x, c.last_x) << c.what;
  }
  params.min_gap = -1;
  EXPECT_FALSE(BuildChrFont(glyphs, params, file, error)) << "a negative gap";
}

using FontMetricsTest = TextTest;

TEST_F(FontMetricsTest, HeightsAndAdvancesComeNearTheClassicFonts) {
  CopyFonts();
  std::string printable;
  for (int c = 32; c < 127; ++c) printable += static_cast<char>(c);
  for (const ClassicMetrics& m : Classic) {
    std::string font = "font " + std::to_string(m.font);
    SetTextStyle(m.font, HorizDir, 4);
    TextSettingsType s;
    GetTextSettings(s);
    ASSERT_EQ(s.font, m.font) << font << " did not load";
    ExpectNear(TextHeight(printable), m.height_size4, 0.1, font + " height at size 4");
    ExpectNear(TextWidth(printable) / 95.0, m.average_advance, 0.1, font + " average advance");
    ExpectNear(TextWidth("M"), m.m_advance, 0.2, font + " M");
    ExpectNear(TextWidth("i"), m.i_advance, 0.2, font + " i");
    SetTextStyle(m.font, HorizDir, 1);
    ExpectNear(TextHeight(printable), m.height_size1, 0.1, font + " height at size 1");
  }
}

}   // namespace
