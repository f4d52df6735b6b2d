#include "dialogs/popup_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/desktop_layout.h"
#include "dialogs/form_lines.h"
#include "dialogs/message_box.h"
#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"
#include "tests/fixture/dialog_probe.h"

namespace {

class PopupMenuTest : public SessionTest {};

// 40 characters: wider than the menu (24 fit).
const std::string LongItem = "An item far too long for the menu panel!";

// Nine items, as in the main loop, the last one over-long.
void SetNineItems() {
  ClearFormLines();
  const char* items[] = {"Colour", "Fill",         "Line style", "Grid",
                         "Font",   "Solid shapes", "Sound",      "Undo"};
  for (int i = 0; i < 8; ++i) FormLines[i] = items[i];
  FormLines[8] = LongItem;
  SetMenuItems(FormLines);
}

void SetNoItems() {
  ClearFormLines();
  SetMenuItems(FormLines);
}

constexpr int16_t Left = 100, Top = 100;

// A press held for many reads, then every button up.
void Press(int x, int y, uint16_t buttons = 1, uint32_t polls = 40) {
  ScriptMouse(static_cast<uint16_t>(x), static_cast<uint16_t>(y), buttons, polls);
  ScriptMouse(static_cast<uint16_t>(x), static_cast<uint16_t>(y), 0, 1);
}

struct BandCase {
  int dx, dy;   // from the menu's corner
  int chosen;
};

TEST_F(PopupMenuTest, PressesChooseByItemBands) {
  const BandCase cases[] = {
      {50, 49, 1},
      {50, 55, 1},
      {50, 56, 2},
      {50, 71, 2},
      {50, 72, 3},
      {50, 16 * 5 + 24, 5},
      {50, 16 * 5 + 39, 5},
      {50, 16 * 9 + 39, 9},
      {50, 16 * 9 + 40, 10},
      {50, 16 * 9 + 47, 10},   // below the last item
      {1, 52, 1},
      {199, 52, 1},
      {50, 48, -1},
      {50, 192, -1},
      {50, 196, -1},   // band edges, shadow
      {0, 52, -1},
      {200, 52, -1},
      {202, 52, -1},
      {80, 20, -1},
      {10, 10, -1},
      {300, 300, -1},
      {50, 400, -1},   // title, margin, outside
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "left + " << c.dx << ", top + " << c.dy);
    SetUp();
    SetNineItems();
    Press(Left + c.dx, Top + c.dy);
    int16_t chosen = 77;
    PopupMenu(Left, Top, chosen);
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(ScriptTones().size(), 20u) << "one beep, with or without a choice";
    EXPECT_EQ(ScriptMouseStepsLeft(), 0u) << "returns once the buttons are up";
  }
}

TEST_F(PopupMenuTest, RightPressesAreIgnoredWhileOpen) {
  SetNineItems();
  Press(Left + 50, Top + 60, 2);    // the right button that opened the menu
  Press(Left + 50, Top + 80, 2);    // another right press on an item
  Press(Left + 50, Top + 80, 3);    // both buttons
  Press(Left + 50, Top + 300, 2);   // a right press outside
  Press(Left + 50, Top + 80, 1);    // item 3 with the left button
  int16_t chosen = 0;
  PopupMenu(Left, Top, chosen);
  EXPECT_EQ(chosen, 3);
  EXPECT_EQ(ScriptMouseStepsLeft(), 0u);
  EXPECT_EQ(ScriptTones().size(), 20u);
}

TEST_F(PopupMenuTest, ReturnsOnlyOnceEveryButtonIsUp) {
  SetNineItems();
  ScriptMouse(Left + 50, Top + 52, 1, 5);
  ScriptMouse(Left + 50, Top + 52, 3, 20);   // the right one joins in
  ScriptMouse(Left + 50, Top + 52, 2, 20);   // the left one is let go first
  ScriptMouse(Left + 50, Top + 52, 0, 1);
  int16_t chosen = 0;
  PopupMenu(Left, Top, chosen);
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(ScriptMouseStepsLeft(), 0u);
}

TEST_F(PopupMenuTest, APickDoesNotAnswerTheNextBox) {
  // The pick lies on the confirm box's "ok": the box must wait for a new
  // press instead of taking the held one.
  const int ok_x = ScreenCentreX - 119 + 50, ok_y = ScreenCentreY - 50 + 70;
  SetNineItems();
  const int16_t left = static_cast<int16_t>(ok_x - 40), top = static_cast<int16_t>(ok_y - 60);
  Press(ok_x, ok_y, 1, 50);
  Press(ScreenCentreX - 119 + 130, ok_y, 1, 3);   // then "cancel"
  int16_t chosen = -1;
  PopupMenu(left, top, chosen);
  EXPECT_EQ(chosen, 2);
  bool answer = true;
  ConfirmBox("Solid shapes?", "", "", answer);
  EXPECT_FALSE(answer);
}

TEST_F(PopupMenuTest, PutsTheScreenBackExactly) {
  struct PlaceCase {
    int16_t x, y;
  };
  // At the opening limits the nine items reach past the right and bottom.
  const PlaceCase places[] = {{100, 100}, {538, 428}, {16, 16}, {400, 300}, {538, 20}};
  for (const PlaceCase& p : places) {
    SCOPED_TRACE(testing::Message() << "menu at " << p.x << ", " << p.y);
    SetUp();
    SetNineItems();
    const Pixels before = ScreenPixels();
    const uint64_t drawn_shown = MouseDrawnWhileShown();
    Press(p.x + 50, p.y + 52, 2, 10);   // the opening right press
    Press(p.x + 50, p.y + 52);
    int16_t chosen = 0;
    PopupMenu(p.x, p.y, chosen);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(DifferingPixels(ScreenPixels(), before), 0)
        << DescribeDifference(ScreenPixels(), before);
    EXPECT_EQ(MouseDrawnWhileShown(), drawn_shown);
    EXPECT_TRUE(MouseCursorShown());
    EXPECT_EQ(DesktopLayout.SaveUnderImage, nullptr);
  }
}

TEST_F(PopupMenuTest, OpenMenuDrawsOnlyInsideWhatItSaved) {
  for (int16_t left : {int16_t{100}, int16_t{538}}) {
    SCOPED_TRACE(left);
    SetUp();
    SetNineItems();
    const int16_t top = left == 100 ? 100 : 428;
    const Pixels before = ScreenPixels();
    Pixels open;
    int16_t chosen;
    CAPTURE_OPEN_SCREEN(PopupMenu(left, top, chosen), open);
    EXPECT_EQ(DifferingOutside(open, before, left, top, left + 204, top + 196), 0);
    // The long item is cut before the right frame line.
    if (left + 200 < ScreenWidth) {
      for (int y = top + 48 + 16 * 8; y < top + 48 + 16 * 8 + 8; ++y)
        EXPECT_EQ(FramePixel(open, left + 200, y), 1) << y;
    }
  }
}

TEST_F(PopupMenuTest, EmptyMenuIsTheTitleAloneAndClosesAtTheFirstLeftPress) {
  SetNoItems();
  const Pixels before = ScreenPixels();
  Pixels open;
  int16_t chosen;
  CAPTURE_OPEN_SCREEN(PopupMenu(Left, Top, chosen), open);
  EXPECT_EQ(DifferingOutside(open, before, Left, Top, Left + 204, Top + 52), 0);
  // A 200 x 48 panel: frame, face, shadow.
  for (int x = Left; x <= Left + 200; ++x) {
    EXPECT_EQ(FramePixel(open, x, Top), 1) << x;
    EXPECT_EQ(FramePixel(open, x, Top + 48), 1) << x;
  }
  for (int y = Top; y <= Top + 48; ++y) {
    EXPECT_EQ(FramePixel(open, Left, y), 1) << y;
    EXPECT_EQ(FramePixel(open, Left + 200, y), 1) << y;
  }
  for (int x = Left + 4; x <= Left + 204; ++x)
    for (int y = Top + 49; y <= Top + 52; ++y)
      EXPECT_EQ(FramePixel(open, x, y), 1) << x << ", " << y;
  for (int y = Top + 4; y <= Top + 52; ++y)
    for (int x = Left + 201; x <= Left + 204; ++x)
      EXPECT_EQ(FramePixel(open, x, y), 1) << x << ", " << y;
  EXPECT_EQ(FramePixel(open, Left + 10, Top + 40), DesktopLayout.FaceColour);
  EXPECT_EQ(FramePixel(open, Left + 190, Top + 10), DesktopLayout.FaceColour);
  // The "MENU" button at (left + 66, top + 8): its ring.
  EXPECT_EQ(FramePixel(open, Left + 66 + 2, Top + 8 + 12), 3);
  EXPECT_EQ(FramePixel(open, Left + 66 + 62, Top + 8 + 12), 3);

  Press(Left + 50, Top + 40);   // inside the panel, where the items would be
  chosen = 5;
  PopupMenu(Left, Top, chosen);
  EXPECT_EQ(chosen, -1);
  EXPECT_EQ(ScriptTones().size(), 20u);
  EXPECT_EQ(DifferingPixels(ScreenPixels(), before), 0);
}

TEST_F(PopupMenuTest, DrawsInCopyModeWithSolidLinesAndPutsThePenBack) {
  SetNineItems();
  Pixels plain, strange;
  int16_t chosen;
  CAPTURE_OPEN_SCREEN(PopupMenu(Left, Top, chosen), plain);
  SetStrangePen();
  CAPTURE_OPEN_SCREEN(PopupMenu(Left, Top, chosen), strange);
  EXPECT_EQ(DifferingPixels(plain, strange), 0) << DescribeDifference(plain, strange);
  Press(Left + 50, Top + 52);
  PopupMenu(Left, Top, chosen);
  EXPECT_EQ(chosen, 1);
  ExpectStrangePen();
}

TEST_F(PopupMenuTest, SilentWithoutSound) {
  SetNineItems();
  DrawingSettings.SoundOn = false;
  Press(Left + 50, Top + 52);
  int16_t chosen;
  PopupMenu(Left, Top, chosen);
  EXPECT_EQ(chosen, 1);
  EXPECT_TRUE(ScriptTones().empty());
  EXPECT_EQ(ScriptDelayMs(), 0u);
}

}   // namespace
