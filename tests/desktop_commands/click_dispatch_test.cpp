// Click dispatch and the command wait: which press chooses, moves or resizes
// an icon, where the menu opens, and what a wait returns.
#include "desktop_commands/click_dispatch.h"

#include <gtest/gtest.h>

#include "desktop/desktop_icons.h"
#include "desktop/desktop_layout.h"
#include "devices/mouse.h"
#include "dialogs/beep.h"
#include "platform/graphics/graphics.h"
#include "platform/script/script_host.h"
#include "shell/command_loop.h"
#include "tests/desktop/desktop_fixture.h"

namespace {

TEST(ResizeZoneTest, IsATenthOfTheSizeRoundedPlusFour) {
  struct Case {
    int16_t size, zone;
  };
  // Halves round away from zero: 25 gives 2.5, then 3, and 7 with the 4 added; -15 gives -1.5,
  // then -2, and 2. Just below the half, 14 gives 1 and 5.
  for (const Case c : {Case{25, 7}, Case{100, 14}, Case{200, 24}, Case{0, 4}, Case{5, 5},
                       Case{15, 6}, Case{14, 5}, Case{-15, 2}, Case{-14, 3}}) {
    EXPECT_EQ(ResizeZone(c.size), c.zone) << "size " << c.size;
  }
}

enum class Outcome { Chosen, Moved, Resized, Nothing };

struct ZoneCase {
  const char* name;
  // For the icon of size 25 the frame lines are at 0 and 25, so the body runs from 1 to 24 both
  // ways.
  int16_t dx, dy;   // press point from the icon's corner
  uint16_t buttons;
  Outcome outcome;
};
void PrintTo(const ZoneCase& c, std::ostream* out) { *out << c.name; }

class DispatchZoneTest : public DesktopTest, public testing::WithParamInterface<ZoneCase> {};

// Icon 3 of size 25 at (560, 440), where no right press opens the menu. The
// press is held while the pointer goes 20 pixels right and down, then let go.
TEST_P(DispatchZoneTest, ThePressChoosesMovesResizesOrDoesNothing) {
  const ZoneCase& c = GetParam();
  UseLayout({{3, 560, 440, 25}});
  PaintWholeDesktop();
  const uint16_t x = static_cast<uint16_t>(560 + c.dx), y = static_cast<uint16_t>(440 + c.dy);
  // The last argument is how many reads of the mouse the state lasts. The states are queued before
  // the call because DispatchClick reads them while it follows the press.
  ScriptMouse(x, y, c.buttons, 4);
  ScriptMouse(static_cast<uint16_t>(x + 20), static_cast<uint16_t>(y + 20), c.buttons, 3);
  ScriptMouse(static_cast<uint16_t>(x + 20), static_cast<uint16_t>(y + 20), NoButton, 3);
  // Neither start value is a possible result here, so the checks can tell an icon set to -1 from
  // one left alone, and an item that was never written.
  int16_t icon = 5, item = 4;
  const bool changed = DispatchClick(x, y, icon, item);

  EXPECT_EQ(item, 4);   // no menu: the item keeps its value
  EXPECT_EQ(icon, c.outcome == Outcome::Chosen ? 3 : -1);
  // True reports that the desktop changed, not that something was chosen: choosing an icon returns
  // false and is seen only in the icon index.
  EXPECT_EQ(changed, c.outcome == Outcome::Moved || c.outcome == Outcome::Resized);
  EXPECT_EQ(ScriptTones().size(), c.outcome == Outcome::Chosen ? size_t{BeepTones} : 0u);
  const bool moved = c.outcome == Outcome::Moved;
  EXPECT_EQ(DesktopLayout.IconX[3], moved ? 580 : 560);
  EXPECT_EQ(DesktopLayout.IconY[3], moved ? 460 : 440);
  // The new size is the height from the icon's top to the release point: a press at 19 let go 20
  // lower gives 39. The width, 12 + 20 = 32, does not count when the height is larger than the old
  // size.
  EXPECT_EQ(DesktopLayout.IconSize[3], c.outcome == Outcome::Resized ? c.dy + 20 : 25);
}

// ResizeZone(25) is 7, so the strip's top line is at 25 - 7 = 18. A left press above it moves and
// one below it resizes, while the line itself does neither. The right button chooses anywhere
// inside the frame, strip included, and the frame lines belong to no zone.
INSTANTIATE_TEST_SUITE_P(
    Zones, DispatchZoneTest,
    testing::Values(ZoneCase{"RightInTheBodyChooses", 12, 10, RightButton, Outcome::Chosen},
                    ZoneCase{"RightInTheResizeStripChooses", 12, 21, RightButton, Outcome::Chosen},
                    ZoneCase{"RightOnTheStripsTopLineChooses", 12, 18, RightButton,
                             Outcome::Chosen},
                    ZoneCase{"LeftAt17Moves", 12, 17, LeftButton, Outcome::Moved},
                    ZoneCase{"LeftAt18DoesNothing", 12, 18, LeftButton, Outcome::Nothing},
                    ZoneCase{"LeftAt19Resizes", 12, 19, LeftButton, Outcome::Resized},
                    ZoneCase{"LeftAt24Resizes", 12, 24, LeftButton, Outcome::Resized},
                    ZoneCase{"BothButtonsMove", 12, 10, BothButtons, Outcome::Moved},
                    ZoneCase{"BothButtonsInTheStripResize", 12, 20, BothButtons, Outcome::Resized},
                    ZoneCase{"MiddleButtonMoves", 12, 10, 4, Outcome::Moved},
                    ZoneCase{"RightOnTheLeftFrame", 0, 10, RightButton, Outcome::Nothing},
                    ZoneCase{"RightOnTheRightFrame", 25, 10, RightButton, Outcome::Nothing},
                    ZoneCase{"RightOnTheTopFrame", 12, 0, RightButton, Outcome::Nothing},
                    ZoneCase{"RightOnTheBottomFrame", 12, 25, RightButton, Outcome::Nothing},
                    ZoneCase{"LeftOnTheLeftFrame", 0, 10, LeftButton, Outcome::Nothing},
                    ZoneCase{"LeftOnTheBottomFrame", 12, 25, LeftButton, Outcome::Nothing},
                    ZoneCase{"LeftJustInsideTheCorner", 1, 1, LeftButton, Outcome::Moved},
                    ZoneCase{"LeftJustInsideTheFarCorner", 24, 24, LeftButton, Outcome::Resized}),
    [](const testing::TestParamInfo<ZoneCase>& info) { return info.param.name; });

TEST_F(DesktopTest, AnIconOfNoSizeNeverTakesAPress) {
  UseLayout({{3, 560, 440, 0}, {4, 600, 440, -10}});
  // The points lie on and beside both corners; 595 is also between 590 and 600, the span icon 4
  // would have if its size of -10 were measured backwards.
  for (uint16_t x : {559, 560, 561, 595, 600, 601}) {
    // Drops the states left from the round before, which would otherwise be read first.
    ScriptReset();
    ScriptMouse(x, 440, RightButton, 2);
    ScriptMouse(x, 441, LeftButton, 2);
    int16_t icon = 0, item = -1;
    EXPECT_FALSE(DispatchClick(x, 440, icon, item));
    EXPECT_EQ(icon, -1);
    EXPECT_FALSE(DispatchClick(x, 441, icon, item));
    EXPECT_EQ(DesktopLayout.IconX[3], 560);
    EXPECT_EQ(DesktopLayout.IconSize[3], 0);
  }
}

TEST_F(DesktopTest, WhereIconsOverlapTheLowerIndexTakesThePress) {
  UseLayout({{2, 560, 440, 25}, {5, 570, 450, 25}});
  PaintWholeDesktop();   // icon 5 lies on top
  // (575, 455) lies in both squares, 560 to 585 by 440 to 465 and 570 to 595 by 450 to 475. The
  // press goes to icon 2 although icon 5 is painted over it: the order for presses is the reverse
  // of what is seen.
  ScriptMouse(575, 455, RightButton, 2);
  int16_t icon = -1, item = -1;
  DispatchClick(575, 455, icon, item);
  EXPECT_EQ(icon, 2);
  ScriptMouse(590, 470, RightButton, 2);   // only icon 5 lies here
  DispatchClick(590, 470, icon, item);
  EXPECT_EQ(icon, 5);
}

// A right press outside the icons: where the menu opens, and what it returns.
struct MenuCase {
  uint16_t x, y;
  bool opens;
};

TEST_F(DesktopTest, TheMenuOpensForARightPressUpTo538And428) {
  UseLayout({});
  // 538 and 428 are the last coordinates that open the menu; the second and third cases exceed one
  // limit by a single pixel while the other still holds.
  for (const MenuCase c :
       {MenuCase{538, 428, true}, MenuCase{539, 428, false}, MenuCase{538, 429, false},
        MenuCase{200, 200, true}, MenuCase{0, 0, true}, MenuCase{639, 479, false}}) {
    ScriptReset();
    const Pixels before = ScreenPixels();
    ScriptMouse(c.x, c.y, RightButton, 3);
    // With the menu open: released, then a left press outside it closes it.
    ScriptMouse(c.x, c.y, NoButton, 3);
    ScriptMouse(10, 470, LeftButton, 4);
    ScriptMouse(10, 470, NoButton, 3);
    int16_t icon = 3, item = 7;
    const bool changed = DispatchClick(c.x, c.y, icon, item);
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    // A menu closed without a pick still returns true; only the item of -1 tells that nothing was
    // picked.
    EXPECT_EQ(changed, c.opens);
    EXPECT_EQ(icon, -1);
    EXPECT_EQ(item, c.opens ? -1 : 7);
    EXPECT_EQ(ScriptTones().size(), c.opens ? size_t{BeepTones} : 0u);
    // Holds for both outcomes: a menu that opened must put back the pixels it covered.
    EXPECT_EQ(DifferingPixels(before, ScreenPixels()), 0);
  }
}

TEST_F(DesktopTest, ALeftPressOutsideTheIconsOpensNoMenu) {
  UseLayout({});
  // The same point opens the menu for a right press in the test above, so the button alone makes
  // the difference.
  ScriptMouse(200, 200, LeftButton, 3);
  int16_t icon = -1, item = -1;
  EXPECT_FALSE(DispatchClick(200, 200, icon, item));
  EXPECT_TRUE(ScriptTones().empty());
}

TEST_F(DesktopTest, WaitForCommandReturnsTheMenuItemPickedWithNoIcon) {
  UseLayout({{0, 560, 440, 25}});
  PaintWholeDesktop();
  SetMainMenu();
  const Pixels before = ScreenPixels();
  // A right press on the canvas opens the menu at (200, 200); item 2's band
  // is 16 * 2 + 24 to 16 * 2 + 39 below the top.
  ScriptMouse(200, 200, RightButton, 6);
  ScriptMouse(200, 200, NoButton, 4);
  // With the top at 200, item 2's band covers y 256 to 271, and 260 falls inside it.
  ScriptMouse(250, 260, LeftButton, 6);
  ScriptMouse(250, 260, NoButton, 4);
  // Both start at 7, so the item of 2 and the icon of -1 must have been written by the wait.
  int16_t icon = 7, item = 7;
  WaitForCommand(icon, item);
  EXPECT_EQ(item, 2);
  EXPECT_EQ(icon, -1);
  EXPECT_EQ(DifferingPixels(before, ScreenPixels()), 0);
}

TEST_F(DesktopTest, AHeldLeftPressOutsideTheIconsIsDispatchedAgainAndAgainWithoutEffect) {
  UseLayout({{6, 560, 440, 25}});
  PaintWholeDesktop();
  const DesktopLayoutRecord layout = DesktopLayout;
  const Pixels before = ScreenPixels();
  ScriptMouse(300, 450, LeftButton, 400);
  ScriptMouse(300, 450, NoButton, 10);
  // A wait ends only with a choice, so the script needs this right press inside icon 6; the held
  // left press alone would never end it.
  ScriptMouse(570, 450, RightButton, 5);
  int16_t icon = -1, item = -1;
  WaitForCommand(icon, item);
  EXPECT_EQ(icon, 6);
  EXPECT_EQ(item, -1);
  // Each dispatch of the held press reads the buttons once more: all 400
  // reads of it were taken by waits and dispatches, none by a move.
  EXPECT_GT(ScriptMouseReads(), 400u);
  EXPECT_EQ(DifferingPixels(before, ScreenPixels()), 0);
  // The held press must not have dragged any icon, not even one of no size.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(DesktopLayout.IconX[i], layout.IconX[i]);
    EXPECT_EQ(DesktopLayout.IconY[i], layout.IconY[i]);
  }
  EXPECT_EQ(ScriptTones().size(), size_t{BeepTones});   // the choice's beep only
}

TEST_F(DesktopTest, WaitForCommandRepaintsTheDesktopAfterAMoveAndGoesOn) {
  UseLayout({{0, 540, 100, 40}, {7, 540, 300, 40}});
  PaintWholeDesktop();
  // The press grabs icon 0 at 10 pixels right of and below its corner. Let go at (600, 210), it
  // keeps that offset and lands at (590, 200).
  ScriptMouse(550, 110, LeftButton, 8);
  ScriptMouse(600, 210, LeftButton, 8);
  ScriptMouse(600, 210, NoButton, 8);
  // The move does not end the wait; this right press in icon 7, at 540 to 580 by 300 to 340, does.
  ScriptMouse(560, 320, RightButton, 5);
  int16_t icon = -1, item = -1;
  WaitForCommand(icon, item);
  EXPECT_EQ(icon, 7);
  EXPECT_EQ(DesktopLayout.IconX[0], 590);
  EXPECT_EQ(DesktopLayout.IconY[0], 200);
  EXPECT_EQ(OutlinePixels(), 0);
  // Comparing with a desktop painted from nothing catches remains of the icon at its old place as
  // well as anything missing at the new one.
  const Pixels after = ScreenPixels();
  PaintWholeDesktop();
  EXPECT_EQ(DifferingPixels(after, ScreenPixels()), 0) << DescribeDifference(after, ScreenPixels());
}

TEST_F(DesktopTest, WaitForCommandSetsSolidThinLines) {
  UseLayout({{0, 560, 440, 25}});
  // Starts from a style and a width that both differ from the expected ones, so the wait itself
  // has to set them.
  SetLineStyle(DashedLn, 0, ThickWidth);
  ScriptMouse(570, 450, RightButton, 5);
  int16_t icon = -1, item = -1;
  WaitForCommand(icon, item);
  LineSettingsType line;
  GetLineSettings(line);
  EXPECT_EQ(line.style, SolidLn);
  EXPECT_EQ(line.thickness, NormWidth);
}

}   // namespace
