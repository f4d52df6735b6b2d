// Every pixel OutTextXY draws in the stroked fonts, against the text drawn
// point by point straight from the font's strokes: every character of all
// nine fonts at every size, wholly on the screen and cut by each edge and
// corner, and short texts moved pixel by pixel across each edge.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/graphics/text/stroke_scale.h"
#include "platform/graphics/text/stroked_fonts.h"
#include "tests/platform/graphics/text/text_fixture.h"

namespace {

// floor((2 * n + den) / (2 * den)): n / den rounded, halves up.
int64_t RoundHalfUp(int64_t n, int64_t den) {
  int64_t a = 2 * n + den, b = 2 * den;
  return a / b - (a % b < 0 ? 1 : 0);
}

// The screen as the text should leave it, the pixels set in it, and the
// bounds of every pixel drawn, on the screen or not.
struct Expected {
  std::vector<uint8_t> screen = std::vector<uint8_t>(ScreenWidth * ScreenHeight, 0);
  std::vector<int32_t> set;
  Box bounds{1, 1, 0, 0};

  void Plot(int64_t x, int64_t y, uint8_t colour) {
    int32_t bx = static_cast<int32_t>(x), by = static_cast<int32_t>(y);
    if (bounds.Empty()) bounds = {bx, by, bx, by};
    bounds = {std::min(bounds.left, bx), std::min(bounds.top, by), std::max(bounds.right, bx),
              std::max(bounds.bottom, by)};
    if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) return;
    int32_t at = static_cast<int32_t>(y * ScreenWidth + x);
    if (!screen[at]) set.push_back(at);
    screen[at] = colour;
  }

  // Both ends included, stepping along the major axis from (x1, y1); the
  // minor coordinate steps once the line lies more than half a pixel off.
  void Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint8_t colour) {
    int64_t dx = x2 > x1 ? x2 - x1 : x1 - x2, dy = y2 > y1 ? y2 - y1 : y1 - y2;
    int64_t sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    if (dx >= dy) {
      int64_t err = 2 * dy - dx;
      for (int64_t i = 0; i <= dx; ++i, x1 += sx) {
        Plot(x1, y1, colour);
        if (err > 0) {
          y1 += sy;
          err -= 2 * dx;
        }
        err += 2 * dy;
      }
    } else {
      int64_t err = 2 * dx - dy;
      for (int64_t i = 0; i <= dy; ++i, y1 += sy) {
        Plot(x1, y1, colour);
        if (err > 0) {
          x1 += sx;
          err -= 2 * dy;
        }
        err += 2 * dx;
      }
    }
  }

  // The pen starts at x and moves on by each character's width, scaled from
  // the start; each character starts at the baseline of its origin and
  // moves or draws to its points in turn.
  void Text(const StrokedFont& font, int size, int64_t x, int64_t y, const std::string& text,
            uint8_t colour) {
    StrokeScale s = StrokeScaleFor(size);
    int64_t pen = 0;
    for (unsigned char c : text) {
      int64_t origin = x + pen * s.num / s.den, phase = pen * s.num % s.den;
      pen += font.width[c];
      int64_t px = origin + RoundHalfUp(phase, s.den);
      int64_t py = y + RoundHalfUp(int64_t{font.cap - font.baseline} * s.num, s.den);
      for (int i = 0; i < font.point_count[c]; ++i) {
        const StrokePoint& p = font.points[font.first_point[c] + i];
        int64_t nx = origin + RoundHalfUp(phase + int64_t{p.x} * s.num, s.den);
        int64_t ny = y + RoundHalfUp(int64_t{font.cap - p.y} * s.num, s.den);
        if (p.draw) Line(px, py, nx, ny, colour);
        px = nx;
        py = ny;
      }
    }
  }

  void Clear() {
    for (int32_t at : set) screen[at] = 0;
    set.clear();
    bounds = {1, 1, 0, 0};
  }
};

// The characters 1..255 cut into pieces as wide as fits the screen with
// room to spare in the current style.
std::vector<std::string> Pieces() {
  std::vector<std::string> pieces(1);
  for (int c = 1; c < 256; ++c) {
    std::string longer = pieces.back() + static_cast<char>(c);
    if (pieces.back().empty() || TextWidth(longer) <= ScreenWidth - 40) {
      pieces.back() = longer;
    } else {
      pieces.push_back(std::string(1, static_cast<char>(c)));
    }
  }
  return pieces;
}

class StrokedPixelsTest : public TextTest {
 protected:
  // Draws text at (x, y) in a colour of its own, checks the whole screen
  // against the point by point drawing and clears both again.
  void Check(int font, int size, const std::string& text, int32_t x, int32_t y) {
    uint8_t colour = static_cast<uint8_t>(1 + cases_++ % 15);
    SetColor(colour);
    OutTextXY(static_cast<int16_t>(x), static_cast<int16_t>(y), text);
    expected_.Text(*StrokedFontFor(font), size, x, y, text, colour);
    const uint8_t* drawn = FramebufferPixels();
    if (std::memcmp(drawn, expected_.screen.data(), expected_.screen.size()) != 0) {
      int wrong = 0, first = -1;
      for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) {
        if (drawn[i] == expected_.screen[i]) continue;
        if (first < 0) first = i;
        ++wrong;
      }
      std::string codes;
      for (unsigned char c : text) codes += std::to_string(c) + " ";
      ADD_FAILURE() << "font " << font << " size " << size << " at (" << x << ", " << y
                    << "): " << wrong << " pixels differ, the first at (" << first % ScreenWidth
                    << ", " << first / ScreenWidth << "): drawn " << int{drawn[first]}
                    << ", expected " << int{expected_.screen[first]} << "; codes " << codes;
      SetFillStyle(SolidFill, 0);
      Bar(0, 0, ScreenWidth - 1, ScreenHeight - 1);
    } else {
      for (int32_t at : expected_.set) {
        PutPixel(static_cast<int16_t>(at % ScreenWidth), static_cast<int16_t>(at / ScreenWidth), 0);
      }
    }
    expected_.Clear();
  }

 private:
  Expected expected_;
  int cases_ = 0;
};

TEST_F(StrokedPixelsTest, EveryCharacterWhollyOnTheScreenAndCutByEachEdge) {
  CopyFonts();
  for (int font = FirstStrokedFont; font <= LastStrokedFont; ++font) {
    for (int size = 1; size <= 10; ++size) {
      SetTextStyle(static_cast<uint16_t>(font), HorizDir, static_cast<uint16_t>(size));
      for (const std::string& piece : Pieces()) {
        int32_t w = TextWidth(piece), h = TextHeight(piece) * 5 / 4 + 1;
        struct Place {
          int32_t x, y;
        } places[] = {
            {20, 20},   // wholly on the screen
            {-w / 2, 200},
            {ScreenWidth - w / 2, 200},   // left, right
            {20, -h / 2},
            {20, ScreenHeight - h / 2},   // top, bottom
            {-w / 3, -h / 3},
            {ScreenWidth - w / 2, -h / 4},    // top corners
            {-w / 4, ScreenHeight - h / 2},   // bottom corners
            {ScreenWidth - 2 * w / 3, ScreenHeight - 2 * h / 3},
            {-300, 100},   // from far left
        };
        for (const Place& p : places) Check(font, size, piece, p.x, p.y);
        if (HasFailure()) return;
      }
    }
  }
}

// The fast way is taken only when a character lies wholly on the screen:
// each text moves a pixel at a time from lying just inside each edge to
// just across it.
TEST_F(StrokedPixelsTest, TextsStepPixelByPixelAcrossEachEdge) {
  CopyFonts();
  const std::string texts[] = {"H|gW", "jAqy", "T_/(", "~@%8"};
  for (int font = FirstStrokedFont; font <= LastStrokedFont; ++font) {
    for (int size = 1; size <= 10; ++size) {
      SetTextStyle(static_cast<uint16_t>(font), HorizDir, static_cast<uint16_t>(size));
      for (const std::string& text : texts) {
        // Where the text's pixels lie from its (x, y).
        Expected alone;
        alone.Text(*StrokedFontFor(font), size, 0, 0, text, 1);
        const Box box = alone.bounds;
        ASSERT_FALSE(box.Empty()) << text;
        for (int32_t d = -2; d <= 2; ++d) {
          Check(font, size, text, d - box.left, 100);                        // left
          Check(font, size, text, ScreenWidth - 1 + d - box.right, 100);     // right
          Check(font, size, text, 100, d - box.top);                         // top
          Check(font, size, text, 100, ScreenHeight - 1 + d - box.bottom);   // bottom
        }
        if (HasFailure()) return;
      }
    }
  }
}

}   // namespace
