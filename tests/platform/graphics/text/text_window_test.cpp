// Text through the clip window: font 0 at sizes 1 and 3 and stroked fonts,
// drawn across each window of tests/platform/graphics/clip_windows.h, shows exactly the
// same text drawn without a window, inside the window, and nothing outside;
// so does a character moved across each edge pixel by pixel.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/platform/graphics/graphics_fixture.h"
#include "tests/platform/graphics/text/text_fixture.h"

namespace {

struct Style {
  uint16_t font, size;
};

constexpr Style Styles[] = {{0, 1}, {0, 3}, {1, 4}, {4, 7}, {9, 1}};
constexpr uint8_t TextColour = 14;

struct TextWindowCase {
  Style style;
  WindowCase window;
};

void PrintTo(const TextWindowCase& c, std::ostream* out) {
  *out << "font " << c.style.font << " size " << c.style.size << " through " << c.window.name;
}

// Every style through every window, or through those that are not empty.
std::vector<TextWindowCase> TextWindowCases(bool with_empty) {
  std::vector<TextWindowCase> cases;
  for (const Style& s : Styles)
    for (const WindowCase& w : WindowCases)
      if (with_empty || !ExpectedWindow(w).Empty()) cases.push_back({s, w});
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<TextWindowCase>& info) {
  return "font" + std::to_string(info.param.style.font) + "_size" +
         std::to_string(info.param.style.size) + "_" + info.param.window.name;
}

struct Placed {
  int16_t x, y;
  std::string text;
};

// Texts across every edge and corner of the window w, one far outside it
// and one crossing it whole; the first puts its first pixel, drawn at
// (first_dx, first_dy) from its origin, on the window's top-left pixel.
std::vector<Placed> Texts(const WindowBox& w, int32_t first_dx, int32_t first_dy) {
  const std::string text = "Hg|q#W@";
  const int32_t half_width = TextWidth(text) / 2, half_height = TextHeight(text) / 2;
  std::vector<Placed> texts;
  auto place = [&](int32_t x, int32_t y, const std::string& s) {
    texts.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y), s});
  };
  place(w.left - first_dx, w.top - first_dy, "W");
  const int32_t xs[] = {w.left, (w.left + w.right) / 2, w.right};
  const int32_t ys[] = {w.top, (w.top + w.bottom) / 2, w.bottom};
  for (int32_t x : xs)
    for (int32_t y : ys) place(x - half_width, y - half_height, text);
  place(-32768, w.top, std::string(200, 'M'));
  place(w.left - 3 * half_width, (w.top + w.bottom) / 2, text + text + text + text + text);
  return texts;
}

class TextWindowTest : public TextTest, public ::testing::WithParamInterface<TextWindowCase> {};
class TextWindowEdgeTest : public TextWindowTest {};

TEST_P(TextWindowTest, ShowsTheUnclippedTextInsideTheWindowOnly) {
  CopyFonts();
  const Style style = GetParam().style;
  const WindowCase& window = GetParam().window;
  const WindowBox w = ExpectedWindow(window), aim = AimedAt(w);
  SetTextStyle(style.font, HorizDir, style.size);
  SetColor(TextColour);

  // Where the first pixel of a "W" lies from its origin.
  OutTextXY(100, 100, "W");
  std::vector<Pixel> w_pixels = TakePixels();
  ASSERT_FALSE(w_pixels.empty());
  const std::vector<Placed> texts = Texts(aim, w_pixels[0].x - 100, w_pixels[0].y - 100);

  PaintBackground(31);
  const Screen background = Snapshot();
  OutTextXY(texts[0].x, texts[0].y, texts[0].text);
  bool inside, outside;
  Differences(Snapshot(), background, w, inside, outside);
  if (!w.Empty()) {
    ASSERT_TRUE(inside) << "the first text misses the window";
  }
  for (const Placed& p : texts) OutTextXY(p.x, p.y, p.text);
  const Screen unclipped = Snapshot();
  Differences(unclipped, background, w, inside, outside);
  ASSERT_TRUE(outside) << "the texts never leave the window";

  PaintBackground(31);
  SetClipWindow(window.x1, window.y1, window.x2, window.y2);
  for (const Placed& p : texts) OutTextXY(p.x, p.y, p.text);
  EXPECT_TRUE(SameScreen(Snapshot(), Masked(unclipped, background, w)));
}

// One character moved pixel by pixel across each edge of the window, from
// one pixel wholly outside to one pixel wholly inside, each step against the
// same character drawn without the window: the fast paths for characters
// wholly inside give way exactly at the edges. Font 0 moves its full block,
// whose pixels fill the whole cell; the stroked fonts a "W".
TEST_P(TextWindowEdgeTest, ACharacterMovedAcrossEachEdgeIsCutThere) {
  CopyFonts();
  const Style style = GetParam().style;
  const WindowCase& window = GetParam().window;
  const WindowBox w = ExpectedWindow(window);
  SetTextStyle(style.font, HorizDir, style.size);
  SetColor(TextColour);
  const std::string text = style.font == DefaultFont ? "\xDB" : "W";

  // The character's pixels from its origin.
  constexpr int16_t Origin = 200;
  OutTextXY(Origin, Origin, text);
  const Box bounds = Bounds(TakePixels());
  ASSERT_FALSE(bounds.Empty());
  const int32_t dx0 = bounds.left - Origin, dx1 = bounds.right - Origin;
  const int32_t dy0 = bounds.top - Origin, dy1 = bounds.bottom - Origin;

  PaintBackground(37);
  const Screen background = Snapshot();
  // Origins that move the character across each edge; across a vertical
  // edge it keeps to the window's middle row, across a horizontal one to
  // its middle column.
  const int32_t mid_x = (w.left + w.right) / 2 - (dx0 + dx1) / 2;
  const int32_t mid_y = (w.top + w.bottom) / 2 - (dy0 + dy1) / 2;
  std::vector<Point> origins;
  for (int32_t edge : {w.left, w.right})
    for (int32_t x = edge - dx1 - 1; x <= edge - dx0 + 1; ++x) origins.push_back({x, mid_y});
  for (int32_t edge : {w.top, w.bottom})
    for (int32_t y = edge - dy1 - 1; y <= edge - dy0 + 1; ++y) origins.push_back({mid_x, y});

  for (Point o : origins) {
    SCOPED_TRACE(::testing::Message() << "origin " << o.x << "," << o.y);
    const int32_t left = std::max(o.x + dx0, 0), right = std::min(o.x + dx1, ScreenWidth - 1);
    const int32_t top = std::max(o.y + dy0, 0), bottom = std::min(o.y + dy1, ScreenHeight - 1);
    auto restore = [&] {
      SetClipWindow(0, 0, ScreenWidth - 1, ScreenHeight - 1);
      for (int32_t y = top; y <= bottom; ++y)
        for (int32_t x = left; x <= right; ++x)
          PutPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), At(background, x, y));
    };
    OutTextXY(static_cast<int16_t>(o.x), static_cast<int16_t>(o.y), text);
    const Screen unclipped = Snapshot();
    restore();
    SetClipWindow(window.x1, window.y1, window.x2, window.y2);
    OutTextXY(static_cast<int16_t>(o.x), static_cast<int16_t>(o.y), text);
    const Screen clipped = Snapshot();
    restore();
    Screen expected = background;
    for (int32_t y = top; y <= bottom; ++y)
      for (int32_t x = left; x <= right; ++x)
        if (w.Holds(x, y)) At(expected, x, y) = At(unclipped, x, y);
    if (clipped != expected) {
      ADD_FAILURE() << SameScreen(clipped, expected).message();
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, TextWindowTest, ::testing::ValuesIn(TextWindowCases(true)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Styles, TextWindowEdgeTest, ::testing::ValuesIn(TextWindowCases(false)),
                         CaseName);

}   // namespace
