// What OutTextXY draws in the stroked fonts: inside the box the text tool
// saves under its preview, capitals from y down to the baseline, solid copy
// lines in the current colour whatever the line style and write mode.
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "tests/platform/graphics/text/text_fixture.h"

namespace {

constexpr int16_t X0 = 20;
constexpr int16_t Y0 = 16;

// The printable characters and a sample with capitals and descenders, cut
// into pieces that fit the screen in the current style.
std::vector<std::string> Pieces() {
  std::string all;
  for (int c = 32; c < 127; ++c) all += static_cast<char>(c);
  std::vector<std::string> pieces;
  for (const std::string& text : {std::string("Jumpy Quartz, gigs & qualms!"), all}) {
    std::string piece;
    for (char c : text) {
      if (!piece.empty() && TextWidth(piece + c) > ScreenWidth - 2 * X0) {
        pieces.push_back(piece);
        piece.clear();
      }
      piece += c;
    }
    pieces.push_back(piece);
  }
  return pieces;
}

using StrokedTextTest = TextTest;

// Every pixel lies in x .. x + TextWidth and y .. y + h + Round(h / 4),
// h = TextHeight: a stroke may end on the next character's origin, which is
// still inside the box the text tool saves.
TEST_F(StrokedTextTest, EveryPixelLiesInTheTextBox) {
  CopyFonts();
  for (uint16_t font = 1; font <= 9; ++font) {
    for (uint16_t size = 1; size <= 10; ++size) {
      SetTextStyle(font, HorizDir, size);
      int h = TextHeight("");
      int bottom = Y0 + h + (h + 2) / 4;
      ASSERT_LT(bottom, ScreenHeight);
      for (const std::string& piece : Pieces()) {
        OutTextXY(X0, Y0, piece);
        Box box = Bounds(TakePixels());
        SCOPED_TRACE("font " + std::to_string(font) + " size " + std::to_string(size) + " \"" +
                     piece + "\"");
        if (piece.find_first_not_of(' ') != std::string::npos) {
          ASSERT_FALSE(box.Empty());
        }
        if (box.Empty()) continue;
        EXPECT_GE(box.left, X0);
        EXPECT_LE(box.right, X0 + TextWidth(piece));
        EXPECT_GE(box.top, Y0);
        EXPECT_LE(box.bottom, bottom);
      }
    }
  }
}

TEST_F(StrokedTextTest, CapitalsRunFromYToTheBaseline) {
  CopyFonts();
  for (uint16_t font = 1; font <= 9; ++font) {
    for (uint16_t size = 1; size <= 10; ++size) {
      SetTextStyle(font, HorizDir, size);
      OutTextXY(X0, Y0, "H");
      Box box = Bounds(TakePixels());
      SCOPED_TRACE("font " + std::to_string(font) + " size " + std::to_string(size));
      ASSERT_FALSE(box.Empty());
      EXPECT_EQ(box.top, Y0);
      EXPECT_EQ(box.bottom, Y0 + TextHeight("H"));
    }
  }
}

TEST_F(StrokedTextTest, DescendersReachBelowTheBaseline) {
  CopyFonts();
  for (uint16_t font = 1; font <= 9; ++font) {
    SetTextStyle(font, HorizDir, 4);
    OutTextXY(X0, Y0, "gjpqy");
    Box box = Bounds(TakePixels());
    EXPECT_GT(box.bottom, Y0 + TextHeight("g")) << "font " << font;
  }
}

TEST_F(StrokedTextTest, SizesScaleTheDrawing) {
  CopyFonts();
  SetTextStyle(1, HorizDir, 4);
  OutTextXY(X0, Y0, "Wm");
  Box one = Bounds(TakePixels());
  SetTextStyle(1, HorizDir, 8);   // 5/2
  OutTextXY(X0, Y0, "Wm");
  Box big = Bounds(TakePixels());
  double ratio = double(big.right - big.left) / (one.right - one.left);
  EXPECT_NEAR(ratio, 2.5, 0.1);
  ratio = double(big.bottom - big.top) / (one.bottom - one.top);
  EXPECT_NEAR(ratio, 2.5, 0.1);
}

TEST_F(StrokedTextTest, SolidCopyInTheCurrentColourWhateverTheLineSettings) {
  CopyFonts();
  SetTextStyle(3, HorizDir, 5);
  SetColor(12);
  OutTextXY(X0, Y0, "Solid ink");
  std::vector<Pixel> plain = TakePixels();
  ASSERT_FALSE(plain.empty());
  for (const Pixel& p : plain) ASSERT_EQ(p.colour, 12);

  SetLineStyle(UserBitLn, 0, ThickWidth);   // a line style that draws nothing
  SetWriteMode(XORPut);
  OutTextXY(X0, Y0, "Solid ink");
  OutTextXY(X0, Y0, "Solid ink");   // drawn twice: XOR would take it away
  std::vector<Pixel> styled = TakePixels();
  ASSERT_EQ(styled.size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    EXPECT_EQ(styled[i].x, plain[i].x);
    EXPECT_EQ(styled[i].y, plain[i].y);
    EXPECT_EQ(styled[i].colour, 12);
  }
}

TEST_F(StrokedTextTest, OverwritesWhatIsUnderItsStrokesOnly) {
  CopyFonts();
  SetTextStyle(6, HorizDir, 4);
  SetColor(5);
  OutTextXY(X0, Y0, "X");
  std::vector<Pixel> ink = TakePixels();
  for (int16_t y = 0; y < 100; ++y) {
    for (int16_t x = 0; x < 100; ++x) PutPixel(x, y, 7);
  }
  OutTextXY(X0, Y0, "X");
  const uint8_t* fb = FramebufferPixels();
  size_t fives = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      uint8_t c = fb[y * ScreenWidth + x];
      ASSERT_TRUE(c == 5 || c == 7);
      fives += c == 5;
    }
  }
  EXPECT_EQ(fives, ink.size());
}

TEST_F(StrokedTextTest, EachCallMarksTheScreenChangedOnce) {
  CopyFonts();
  for (uint16_t font : {0, 2}) {
    SetTextStyle(font, HorizDir, 2);
    uint64_t before = FramebufferGeneration();
    OutTextXY(X0, Y0, "Twenty characters ..");
    EXPECT_EQ(FramebufferGeneration(), before + 1) << "font " << font;
  }
}

}   // namespace
