// Moving and resizing icons: where they land, what is erased and repainted,
// that no outline stays behind, which icons are marked, and the canvas under
// an icon that leaves it.
#include "desktop_commands/icon_moving.h"

#include <gtest/gtest.h>

#include "desktop/desktop_icons.h"
#include "desktop/desktop_layout.h"
#include "desktop_commands/click_dispatch.h"
#include "devices/mouse.h"
#include "dialogs/draw_panel.h"
#include "platform/graphics/graphics.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"
#include "store/object_list.h"
#include "store/replay.h"
#include "tests/desktop/desktop_fixture.h"

namespace {

// A press at `from`, held while the pointer goes to `to`, released there.
void ScriptDrag(uint16_t fx, uint16_t fy, uint16_t tx, uint16_t ty, uint16_t buttons = LeftButton) {
  ScriptMouse(fx, fy, buttons, 6);
  ScriptMouse(static_cast<uint16_t>((fx + tx) / 2), static_cast<uint16_t>((fy + ty) / 2), buttons,
              6);
  ScriptMouse(tx, ty, buttons, 6);
  ScriptMouse(tx, ty, NoButton, 3);
}

class IconMovingTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    UseLayout({{0, 540, 100, 40}, {1, 590, 100, 40}, {2, 540, 200, 40}});
    PaintWholeDesktop();
  }
};

TEST_F(IconMovingTest, APressAndReleaseInPlaceErasesTheIconAndItIsRepaintedWhereItWas) {
  const Pixels before = ScreenPixels();
  ScriptMouse(550, 110, LeftButton, 4);
  ScriptMouse(550, 110, NoButton, 2);
  MoveIcon(0);
  EXPECT_EQ(DesktopLayout.IconX[0], 540);
  EXPECT_EQ(DesktopLayout.IconY[0], 100);
  // Erased: the square and a margin of 2 show the desktop background until
  // the repaint.
  const Pixels erased = ScreenPixels();
  SetFillStyle(static_cast<uint16_t>(DesktopLayout.DesktopPattern),
               static_cast<uint16_t>(DesktopLayout.FaceColour));
  Bar(538, 98, 582, 142);
  EXPECT_EQ(DifferingPixels(erased, ScreenPixels()), 0)
      << DescribeDifference(erased, ScreenPixels());
  EXPECT_NE(DifferingPixels(erased, before), 0);
  EXPECT_TRUE(DesktopLayout.IconDirty[0]);
  RedrawDesktop();
  EXPECT_EQ(DifferingPixels(before, ScreenPixels()), 0)
      << DescribeDifference(before, ScreenPixels());
}

TEST_F(IconMovingTest, AButtonReleasedBeforeTheFirstPollMovesNothingAndLeavesNoOutline) {
  const Pixels before = ScreenPixels();
  ScriptMouse(552, 112, NoButton, 3);
  MoveIcon(0);
  EXPECT_EQ(DesktopLayout.IconX[0], 540);
  EXPECT_EQ(DesktopLayout.IconY[0], 100);
  RedrawDesktop();
  EXPECT_EQ(DifferingPixels(before, ScreenPixels()), 0);

  // The press point of a resize is its release point: extents of 20 and 24
  // keep the size, 20 and 35 give 35.
  ScriptMouse(560, 124, NoButton, 3);
  ResizeIcon(0);
  EXPECT_EQ(DesktopLayout.IconSize[0], 40);
  RedrawDesktop();
  EXPECT_EQ(DifferingPixels(before, ScreenPixels()), 0);
  ScriptMouse(560, 135, NoButton, 3);
  ResizeIcon(0);
  EXPECT_EQ(DesktopLayout.IconSize[0], 35);
  RedrawDesktop();
  EXPECT_EQ(OutlinePixels(), 0);
}

TEST_F(IconMovingTest, ADraggedIconKeepsItsGrabOffsetAndNoOutlineStays) {
  ScriptDrag(550, 110, 500 + 50, 300 + 10);
  MoveIcon(0);
  EXPECT_EQ(DesktopLayout.IconX[0], 540);
  EXPECT_EQ(DesktopLayout.IconY[0], 300);
  RedrawDesktop();
  EXPECT_EQ(OutlinePixels(), 0);
  // The screen is the desktop painted afresh for the new layout.
  const Pixels after = ScreenPixels();
  PaintWholeDesktop();
  EXPECT_EQ(DifferingPixels(after, ScreenPixels()), 0) << DescribeDifference(after, ScreenPixels());
}

struct TopCase {
  uint16_t release_y;
  int16_t top;
};

TEST_F(IconMovingTest, AnIconLetGoAbove16IsPlacedWithItsTopAt16) {
  for (const TopCase c : {TopCase{60, 50}, TopCase{26, 16}, TopCase{25, 16}, TopCase{0, 16}}) {
    DesktopLayout.IconY[0] = 100;
    ScriptReset();
    ScriptDrag(550, 110, 550, c.release_y);
    MoveIcon(0);
    EXPECT_EQ(DesktopLayout.IconY[0], c.top) << "released at y " << c.release_y;
  }
}

struct ResizeCase {
  uint16_t x, y;   // release point
  int16_t size;
};
void PrintTo(const ResizeCase& c, std::ostream* out) { *out << "(" << c.x << ", " << c.y << ")"; }

class ResizeTest : public DesktopTest, public testing::WithParamInterface<ResizeCase> {};

// An icon at (100, 100) of size 25, resized by a press in its bottom strip.
TEST_P(ResizeTest, TheHeightWinsThenTheWidthThenTheOldSizeAndAtMost200) {
  const ResizeCase& c = GetParam();
  UseLayout({{1, 100, 100, 25}});
  PaintWholeDesktop();
  ScriptDrag(110, 122, c.x, c.y);
  ResizeIcon(1);
  EXPECT_EQ(DesktopLayout.IconSize[1], c.size);
  EXPECT_EQ(DesktopLayout.IconX[1], 100);
  EXPECT_EQ(DesktopLayout.IconY[1], 100);
  RedrawDesktop();
  EXPECT_EQ(OutlinePixels(), 0);
}

INSTANTIATE_TEST_SUITE_P(Releases, ResizeTest,
                         testing::Values(ResizeCase{120, 130, 30}, ResizeCase{140, 110, 40},
                                         ResizeCase{120, 120, 25}, ResizeCase{400, 450, 200},
                                         ResizeCase{126, 126, 26}, ResizeCase{125, 125, 25},
                                         ResizeCase{639, 110, 200}, ResizeCase{10, 10, 25}));

TEST_F(DesktopTest, ResizeOutlineLimitsTheWidthTo600AndTheHeightTo200) {
  UseLayout({});
  ScriptDrag(200, 200, 639, 479);
  int16_t w = 30, h = 30;
  ResizeOutline(10, 10, w, h);
  EXPECT_EQ(w, 600);
  EXPECT_EQ(h, 200);
  ScriptDrag(200, 200, 20, 479);
  w = 30, h = 31;
  ResizeOutline(10, 10, w, h);
  EXPECT_EQ(w, 30);
  EXPECT_EQ(h, 200);
}

struct DamageCase {
  int16_t gap;   // pixels between the damaged rectangle and the icon's frame
  bool marked;
};

TEST_F(DesktopTest, MarkDamageMarksIconsWithin3PixelsAndNotThoseFurther) {
  for (const DamageCase c : {DamageCase{3, true}, DamageCase{4, false}, DamageCase{10, false},
                             DamageCase{0, true}, DamageCase{-10, true}}) {
    // Icon 1 below the damaged square, icon 2 right of it, icon 3 to its
    // lower right, each `gap` pixels away.
    const int16_t far = static_cast<int16_t>(140 + c.gap);
    UseLayout({{1, 540, far, 40},
               {2, static_cast<int16_t>(540 + 40 + c.gap), 100, 40},
               {3, static_cast<int16_t>(540 + 40 + c.gap), far, 40},
               {4, 550, 110, 0}});
    for (bool& dirty : DesktopLayout.IconDirty) dirty = false;
    MarkDamage(540, 100, 580, 140);
    SCOPED_TRACE(testing::Message() << "gap " << c.gap);
    EXPECT_EQ(DesktopLayout.IconDirty[1], c.marked);
    EXPECT_EQ(DesktopLayout.IconDirty[2], c.marked);
    EXPECT_EQ(DesktopLayout.IconDirty[3], c.marked);
    EXPECT_FALSE(DesktopLayout.IconDirty[4]);   // inside the damage, but of no size
    EXPECT_FALSE(DesktopLayout.IconDirty[0]);
  }
}

TEST_F(DesktopTest, MarkDamageFindsAnIconInsideABigRectangleAndABigIconAroundASmallOne) {
  UseLayout({{1, 300, 300, 20}, {2, 100, 100, 200}});
  for (bool& dirty : DesktopLayout.IconDirty) dirty = false;
  MarkDamage(0, 0, 639, 479);   // no corner of it lies near icon 1, its centre does not either
  EXPECT_TRUE(DesktopLayout.IconDirty[1]);
  for (bool& dirty : DesktopLayout.IconDirty) dirty = false;
  MarkDamage(190, 190, 200, 200);   // inside icon 2, far from its corners
  EXPECT_TRUE(DesktopLayout.IconDirty[2]);
}

TEST_F(DesktopTest, AnIconDraggedOffTheCanvasLeavesTheDrawingAsTheCanvasShowsIt) {
  // A drawing under the icon's place on the canvas.
  RecordObject(KindBar, 90, 90, 60, 60);
  UseLayout({{0, 100, 100, 40}, {1, 300, 300, 40}});
  PaintWholeDesktop();
  ScriptDrag(110, 110, 560, 110);
  MoveIcon(0);
  RedrawDesktop();
  EXPECT_EQ(DesktopLayout.IconX[0], 550);
  // The canvas shows the empty panel with the drawing replayed, not the
  // desktop background where the icon was; icon 1, over the canvas, is still there.
  const Pixels after = ScreenPixels();
  PaintWholeDesktop();
  EXPECT_EQ(DifferingPixels(after, ScreenPixels()), 0) << DescribeDifference(after, ScreenPixels());
}

}   // namespace
