// Text partly or wholly off the screen: what remains on the screen is
// exactly the on-screen part of the same text drawn elsewhere, and any
// coordinate is safe.
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/platform/graphics/text/text_fixture.h"

namespace {

using Key = std::tuple<int32_t, int32_t, uint8_t>;

std::set<Key> Keys(const std::vector<Pixel>& pixels, int32_t dx, int32_t dy) {
  std::set<Key> keys;
  for (const Pixel& p : pixels) {
    int32_t x = p.x + dx, y = p.y + dy;
    if (x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight) keys.insert({x, y, p.colour});
  }
  return keys;
}

struct Style {
  uint16_t font, size;
};

constexpr Style Styles[] = {{0, 1}, {0, 3}, {0, 10}, {1, 4}, {4, 10}, {5, 1}, {9, 7}};

using TextClipTest = TextTest;

TEST_F(TextClipTest, PartlyOffScreenTextIsTheSameTextCropped) {
  CopyFonts();
  const std::string text = "Hg|q";
  struct Place {
    int16_t x, y;
  } places[] = {{-37, 150}, {-200, -41}, {600, 100}, {300, -60}, {250, 440}, {620, 470}, {-3, -3}};
  for (const Style& style : Styles) {
    SetTextStyle(style.font, HorizDir, style.size);
    // The reference wholly on the screen, in the middle.
    int w = TextWidth(text), h = TextHeight(text) * 5 / 4 + 1;
    ASSERT_LT(w, ScreenWidth - 2);
    const int16_t rx = static_cast<int16_t>((ScreenWidth - w) / 2);
    const int16_t ry = static_cast<int16_t>((ScreenHeight - h) / 2);
    OutTextXY(rx, ry, text);
    std::vector<Pixel> reference = TakePixels();
    ASSERT_FALSE(reference.empty());
    for (const Place& place : places) {
      OutTextXY(place.x, place.y, text);
      std::set<Key> drawn = Keys(TakePixels(), 0, 0);
      std::set<Key> expected = Keys(reference, place.x - rx, place.y - ry);
      EXPECT_EQ(drawn, expected) << "font " << style.font << " size " << style.size << " at ("
                                 << place.x << ", " << place.y << ")";
    }
  }
}

TEST_F(TextClipTest, ExtremeCoordinatesDrawNothingAndStaySafe) {
  CopyFonts();
  struct Place {
    int16_t x, y;
  } places[] = {{-32768, -32768}, {32767, 32767}, {-32768, 100}, {32767, 100},    {100, -32768},
                {100, 32767},     {640, 0},       {0, 480},      {-32768, 32767}, {32767, -32768}};
  for (const Style& style : Styles) {
    SetTextStyle(style.font, HorizDir, style.size);
    // As long as possible while still ending left of the screen from x = -32768.
    std::string longest(std::min<size_t>(255, 32000 / TextWidth("W")), 'W');
    for (const Place& place : places) {
      OutTextXY(place.x, place.y, longest);
      EXPECT_TRUE(TakePixels().empty()) << "font " << style.font << " size " << style.size
                                        << " at (" << place.x << ", " << place.y << ")";
    }
  }
}

// A long text starting far left still reaches the screen where it should.
TEST_F(TextClipTest, LongTextFromFarLeftArrivesOnScreen) {
  const std::string text = std::string(4100, ' ') + "A";   // 'A' at x = -32768 + 32800
  SetTextStyle(0, HorizDir, 1);
  OutTextXY(-32768, 10, text);
  Box box = Bounds(TakePixels());
  ASSERT_FALSE(box.Empty());
  EXPECT_GE(box.left, 32);
  EXPECT_LE(box.right, 39);
}

}   // namespace
