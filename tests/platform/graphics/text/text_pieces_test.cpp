// GetTextPieces against OutTextXY: the pieces, painted by the rule they are
// documented with, are exactly the pixels the text draws, in font 0 and in
// every stroked font at sizes across the range.
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "tests/platform/graphics/text/text_fixture.h"

namespace {

class TextPiecesTest : public TextTest {};

int64_t CeilDiv(int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

void Paint(std::vector<uint8_t>& screen, int64_t x, int64_t y) {
  if (x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight) screen[y * ScreenWidth + x] = 1;
}

// A stroke as documented: from (x1, y1) along the major axis, pixel i lying
// ceil(i m / n - 1/2) steps across towards (x2, y2).
void PaintStroke(std::vector<uint8_t>& screen, const TextPiece& p) {
  const int64_t dx = p.x2 - p.x1, dy = p.y2 - p.y1;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const int64_t n = x_major ? std::llabs(dx) : std::llabs(dy);
  const int64_t m = x_major ? std::llabs(dy) : std::llabs(dx);
  const int64_t step_major = (x_major ? dx : dy) < 0 ? -1 : 1;
  const int64_t step_minor = (x_major ? dy : dx) < 0 ? -1 : 1;
  for (int64_t i = 0; i <= n; ++i) {
    const int64_t across = n == 0 ? 0 : CeilDiv(2 * i * m - n, 2 * n);
    const int64_t a = i * step_major, b = across * step_minor;
    Paint(screen, p.x1 + (x_major ? a : b), p.y1 + (x_major ? b : a));
  }
}

TEST_F(TextPiecesTest, PaintedByTheirRuleThePiecesAreWhatOutTextXYDraws) {
  CopyFonts();
  const std::string text = "Quick fox, 90% of \"jumps\" {over} the lazy dog! @#&*";
  for (int font = 0; font <= 9; ++font) {
    for (int size : {1, 2, 4, 7, 10}) {
      SCOPED_TRACE("font " + std::to_string(font) + " size " + std::to_string(size));
      SetFillStyle(SolidFill, 0);
      Bar(0, 0, ScreenWidth - 1, ScreenHeight - 1);
      SetColor(1);
      SetTextStyle(static_cast<uint16_t>(font), HorizDir, static_cast<uint16_t>(size));
      // Partly off the left and top edges, so that nothing is clipped away
      // from the pieces but the pixels off the screen.
      const int16_t x = -7, y = 3;
      OutTextXY(x, y, text);
      std::vector<uint8_t> drawn(FramebufferPixels(),
                                 FramebufferPixels() + ScreenWidth * ScreenHeight);
      const uint32_t count = GetTextPieces(x, y, text, nullptr, 0);
      ASSERT_GT(count, 0u);
      std::vector<TextPiece> pieces(count + 1);
      ASSERT_EQ(GetTextPieces(x, y, text, pieces.data(), count + 1), count);
      std::vector<uint8_t> painted(drawn.size(), 0);
      for (uint32_t i = 0; i < count; ++i) {
        const TextPiece& p = pieces[i];
        EXPECT_EQ(p.block, font == 0);
        if (!p.block) {
          PaintStroke(painted, p);
          continue;
        }
        for (int64_t py = p.y1; py <= p.y2; ++py)
          for (int64_t px = p.x1; px <= p.x2; ++px) Paint(painted, px, py);
      }
      int differing = 0;
      for (size_t i = 0; i < drawn.size(); ++i) differing += (drawn[i] != 0) != (painted[i] != 0);
      EXPECT_EQ(differing, 0);
      // Each piece names its character: the pieces of the first k
      // characters come first and are those of the text's first k.
      uint32_t before = 0;
      for (size_t k = 0; k <= text.size(); ++k) {
        while (before < count && pieces[before].glyph < k) ++before;
        EXPECT_EQ(before, GetTextPieces(x, y, text.substr(0, k), nullptr, 0)) << "characters " << k;
      }
      EXPECT_EQ(before, count);
    }
  }
}

TEST_F(TextPiecesTest, StoresNoMoreThanItsCapacity) {
  SetTextStyle(DefaultFont, HorizDir, 1);
  const uint32_t count = GetTextPieces(10, 10, "MM", nullptr, 0);
  ASSERT_GT(count, 2u);
  std::vector<TextPiece> pieces(count, TextPiece{-1, -1, -1, -1, false, 0});
  EXPECT_EQ(GetTextPieces(10, 10, "MM", pieces.data(), 2), count);
  EXPECT_TRUE(pieces[1].block);
  EXPECT_EQ(pieces[2].x1, -1);
  EXPECT_EQ(GetTextPieces(10, 10, "", pieces.data(), count), 0u);
}

}   // namespace
