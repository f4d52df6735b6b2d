// Drawing icon pictures: the scale and its rounding, stroke widths, the pen's
// start at the corner, the command positions read, and the dirty flags.
#include "desktop/desktop_icons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "desktop/desktop_layout.h"
#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "tests/desktop/desktop_fixture.h"

namespace {

constexpr int TestPicture = 4;

// Picture 4 holds exactly these words, zeros after them.
void SetPicture(const std::vector<int16_t>& words) {
  std::fill(std::begin(IconPictures[TestPicture]), std::end(IconPictures[TestPicture]), 0);
  std::copy(words.begin(), words.end(), IconPictures[TestPicture]);
}

// A blank background of colour 5, so that every painted pixel shows.
void BlankScreen() {
  SetFillStyle(SolidFill, 5);
  Bar(0, 0, ScreenWidth - 1, ScreenHeight - 1);
}

// The pixels inside the frame of the square at (x, y) of side s that are not
// the face colour.
std::vector<std::pair<int, int>> StrokePixels(int x, int y, int s) {
  std::vector<std::pair<int, int>> found;
  for (int py = y + 1; py < y + s; ++py)
    for (int px = x + 1; px < x + s; ++px)
      if (GetPixel(px, py) != 7) found.push_back({px, py});
  return found;
}

// What DrawIconPicture paints with no strokes: the face and a thin frame,
// and nothing outside the square.
void ExpectBareSquare(int x, int y, int s) {
  for (int py = 0; py < ScreenHeight; ++py) {
    for (int px = 0; px < ScreenWidth; ++px) {
      const bool in = px >= x && px <= x + s && py >= y && py <= y + s;
      const bool frame = in && (px == x || px == x + s || py == y || py == y + s);
      const int expected = !in ? 5 : frame ? 0 : 7;
      ASSERT_EQ(GetPixel(px, py), expected) << "(" << px << ", " << py << ")";
    }
  }
}

class DrawIconPictureTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    BlankScreen();
  }
};

TEST_F(DrawIconPictureTest, PointsRoundHalvesAwayFromZero) {
  struct Case {
    int16_t ux, uy;   // design point
    int px, py;       // its pixel for size 25 at (300, 16)
  };
  for (const Case c : {Case{100, 60, 311, 23}, Case{200, 40, 323, 21}, Case{0, 0, 300, 16},
                       Case{20, 4, 302, 16}, Case{-20, 4, 298, 16}}) {
    BlankScreen();
    // A line of no length draws the one pixel of its point.
    SetPicture({-1, c.ux, c.uy, -2, c.ux, c.uy});
    DrawIconPicture(TestPicture, 25, 300, 16);
    SCOPED_TRACE(testing::Message() << "design point (" << c.ux << ", " << c.uy << ")");
    EXPECT_EQ(GetPixel(static_cast<int16_t>(c.px), static_cast<int16_t>(c.py)), 0);
    const auto strokes = StrokePixels(300, 16, 25);
    const bool on_frame = c.px <= 300 || c.py <= 16;
    EXPECT_EQ(strokes.size(), on_frame ? 0u : 1u);
  }
}

TEST_F(DrawIconPictureTest, StrokesAreThinUpTo65AndThickFrom66WhileTheFrameStaysThin) {
  for (int16_t size : {25, 65, 66, 120}) {
    BlankScreen();
    SetPicture({-1, 40, 100, -2, 160, 100});   // a horizontal stroke across the middle
    DrawIconPicture(TestPicture, size, 100, 100);
    const int16_t row = static_cast<int16_t>(100 + std::lround(100 * size / 200.0 * 0.9));
    const int16_t column = static_cast<int16_t>(100 + size / 2);
    int rows = 0;
    for (int y = 101; y < 100 + size; ++y) rows += GetPixel(column, static_cast<int16_t>(y)) == 0;
    SCOPED_TRACE(testing::Message() << "size " << size);
    EXPECT_EQ(rows, size >= 66 ? 3 : 1);
    EXPECT_EQ(GetPixel(column, row), 0);
    // The frame is one pixel: just inside it lies the face.
    EXPECT_EQ(GetPixel(column, 100), 0);
    EXPECT_EQ(GetPixel(column, 101), 7);
    EXPECT_EQ(GetPixel(100, static_cast<int16_t>(100 + size / 3)), 0);
    EXPECT_EQ(GetPixel(101, static_cast<int16_t>(100 + size / 3)), 7);
  }
}

TEST_F(DrawIconPictureTest, AFirstLineCommandDrawsFromTheCorner) {
  SetPicture({-2, 100, 100});
  DrawIconPicture(TestPicture, 50, 300, 100);
  // From (300, 100) to (323, 123): the diagonal through the square's corner.
  for (int d = 1; d <= 23; ++d) EXPECT_EQ(GetPixel(300 + d, 100 + d), 0) << d;
  EXPECT_EQ(StrokePixels(300, 100, 50).size(), 23u);
}

TEST_F(DrawIconPictureTest, OnlyPositionsBefore296AreCommands) {
  IconPicture& p = IconPictures[TestPicture];
  SetPicture({});
  p[296] = -1, p[297] = 10, p[298] = 10;
  p[299] = -2;
  DrawIconPicture(TestPicture, 100, 200, 200);
  ExpectBareSquare(200, 200, 100);

  // A command at 295 takes 296 and 297 as its point.
  BlankScreen();
  SetPicture({-1, 100, 100});
  p[295] = -2, p[296] = 100, p[297] = 150, p[298] = -2, p[299] = 0;
  DrawIconPicture(TestPicture, 40, 200, 200);
  EXPECT_EQ(GetPixel(218, 218), 0);
  EXPECT_EQ(GetPixel(218, 227), 0);
}

TEST_F(DrawIconPictureTest, CoordinatesThatLookLikeCommandsAreCoordinatesAndOtherWordsAreSkipped) {
  // -1 and -2 as coordinates, and stray words between commands.
  SetPicture({7, 5, -1, -1, -2, 3, -2, -2, -1, 9});
  DrawIconPicture(TestPicture, 200, 100, 100);
  // A move to (100 - 0.9, 100 - 1.8), rounded (99, 98), and a line to (98, 99):
  // both outside the square, so nothing inside it is drawn.
  EXPECT_TRUE(StrokePixels(100, 100, 200).empty());
  EXPECT_EQ(GetPixel(99, 98), 0);
  EXPECT_EQ(GetPixel(98, 99), 0);
}

TEST_F(DrawIconPictureTest, AllZeroWordsDrawTheSquareAndItsFrameOnly) {
  SetPicture({});
  DrawIconPicture(TestPicture, 60, 250, 150);
  ExpectBareSquare(250, 150, 60);
}

TEST_F(DrawIconPictureTest, LeavesTheSettingsTheDesktopRelyOn) {
  SetPicture({-1, 20, 20, -2, 180, 180});
  SetColor(12);
  SetLineStyle(DashedLn, 0, ThickWidth);
  DrawIconPicture(TestPicture, 100, 200, 200);
  LineSettingsType line;
  GetLineSettings(line);
  FillSettingsType fill;
  GetFillSettings(fill);
  EXPECT_EQ(GetColor(), 0u);
  EXPECT_EQ(line.style, SolidLn);
  EXPECT_EQ(line.thickness, NormWidth);
  EXPECT_EQ(fill.pattern, SolidFill);
  EXPECT_EQ(fill.colour, 7u);
  EXPECT_EQ(GetX(), 200 + 81);   // 180 design units at 0.45 a unit
  EXPECT_EQ(GetY(), 200 + 81);
}

TEST_F(DesktopTest, RedrawDesktopPaintsOnlyDirtyIconsOfPositiveSize) {
  UseLayout({{0, 520, 30, 40}, {1, 580, 30, 40}, {2, 520, 100, 0}, {3, 580, 100, -5}});
  PaintWholeDesktop();
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(DesktopLayout.IconDirty[i], DesktopLayout.IconSize[i] <= 0) << i;

  // A mark on each icon: a second repaint paints nothing, so the marks stay.
  PutPixel(530, 40, 12);
  PutPixel(590, 40, 12);
  const Pixels marked = ScreenPixels();
  RedrawDesktop();
  EXPECT_EQ(DifferingPixels(marked, ScreenPixels()), 0);

  // A dirty icon is painted again; the clean one keeps its mark.
  DesktopLayout.IconDirty[1] = true;
  RedrawDesktop();
  EXPECT_EQ(GetPixel(530, 40), 12);
  EXPECT_NE(GetPixel(590, 40), 12);
  EXPECT_FALSE(DesktopLayout.IconDirty[1]);
}

TEST_F(DesktopTest, RedrawDesktopLeavesTheCursorAsItFoundIt) {
  UseLayout({{0, 520, 30, 40}});
  DesktopLayout.IconDirty[0] = true;
  const uint64_t drawn_before = MouseDrawnWhileShown();
  RedrawDesktop();
  EXPECT_TRUE(MouseCursorShown());
  EXPECT_EQ(MouseDrawnWhileShown(), drawn_before);
}

}   // namespace
