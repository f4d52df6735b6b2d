// One whole session through the command loop: every tool and every main-menu
// command, driven by the mouse and the keyboard as a user would, ending at
// the exit icon; the drawing it leaves is compared record for record.
#include <gtest/gtest.h>

#include <vector>

#include "desktop/desktop_layout.h"
#include "devices/mouse.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"
#include "shell/command_loop.h"
#include "store/object_list.h"
#include "tests/fixture/records.h"
#include "tests/fixture/script_input.h"
#include "tests/fixture/session.h"

namespace {

// A place on the desktop away from the canvas, the icons and the menu.
constexpr uint16_t AwayX = 600, AwayY = 450;
// The centred boxes' "ok" and "cancel".
constexpr uint16_t ConfirmOkX = 240, ConfirmOkY = 260, ConfirmCancelX = 330;
constexpr uint16_t FormOkX = 240, FormOkY = 330;

// The pointer goes to (x, y), the button is pressed there, held, released.
void Click(uint16_t x, uint16_t y, uint16_t button) { PressHeld(x, y, button); }

// The pointer leaves the canvas: the tool ends; the command wait takes the
// rest of these reads.
void Leave() { ScriptMouse(AwayX, AwayY, NoButton, 40); }

void PressAndRelease(uint16_t x, uint16_t y) {
  ScriptMouse(x, y, LeftButton, 8);
  ScriptMouse(x, y, NoButton, 8);
}

TEST_F(SessionTest, EveryToolAndEveryMenuCommandInOneSession) {
  // Typed, in order: "Set font" 0 and 2, the text "Hi", "Set grid" 10.
  ScriptKeys("0\r2\rHi\r10\r");

  ChooseMenuItem(3);   // "Colour & fill": colour 4 in the upper row
  PressAndRelease(200, 170);

  ChooseIcon(LineIcon);   // a line that "Clear screen" takes away
  Click(100, 100, RightButton);
  Click(200, 100, LeftButton);
  Leave();

  ChooseMenuItem(8);   // "Clear screen"
  PressAndRelease(ConfirmOkX, ConfirmOkY);

  ChooseIcon(LineIcon);   // two lines of one chain
  Click(100, 100, RightButton);
  Click(200, 100, LeftButton);
  Click(200, 200, LeftButton);
  Leave();

  ChooseIcon(RectangleIcon);   // outlined, the default 20 x 20
  Click(300, 100, LeftButton);
  Leave();

  ChooseMenuItem(1);   // "Fill shape": solid from now on
  PressAndRelease(ConfirmOkX, ConfirmOkY);

  ChooseIcon(EllipseIcon);   // filled
  Click(300, 200, LeftButton);
  Leave();

  ChooseMenuItem(2);   // "Line style": the second sample, dotted and thin
  PressAndRelease(270, 165);

  ChooseIcon(PolylineIcon);   // start, two vertices, ended with the right button
  Click(60, 300, RightButton);
  Click(100, 300, LeftButton);
  Click(100, 350, LeftButton);
  Click(100, 350, RightButton);
  Leave();

  ChooseIcon(FloodFillIcon);   // inside the rectangle: its colour is the border
  Click(310, 110, LeftButton);
  Leave();

  ChooseMenuItem(9);   // "Set font": font 0, size 2
  PressAndRelease(FormOkX, FormOkY);

  ChooseIcon(TextIcon);   // "Hi", put down with a click
  PressAndRelease(FormOkX, FormOkY);
  Click(150, 300, LeftButton);
  Leave();

  ChooseMenuItem(4);   // "Sound": cancel, silence from now on
  PressAndRelease(ConfirmCancelX, ConfirmOkY);

  ChooseMenuItem(7);   // "Undo": the text goes, with its chunks
  PressAndRelease(ConfirmOkX, ConfirmOkY);

  ChooseMenuItem(5);   // "Set grid": 10 pixels, snapping on
  PressAndRelease(FormOkX, FormOkY);

  ChooseMenuItem(6);   // "Show grid"
  PressAndRelease(ConfirmOkX, ConfirmOkY);

  ChooseIcon(LineIcon);   // a line between snapped points
  Click(103, 57, RightButton);
  Click(147, 57, LeftButton);
  Leave();

  ChooseIcon(ExitIcon);

  QuitRequested = false;
  CommandLoop();
  EXPECT_TRUE(QuitRequested);
  EXPECT_EQ(ScriptKeysLeft(), 0u);

  const std::vector<ObjectRecord> expected = {
      HeadRecord,
      // What "Clear screen" left: the one setting in force that an empty
      // drawing does not replay in.
      {KindColour, 4, 0, 0, 0},
      {KindLine, 84, 84, 184, 84},
      {KindLine, 184, 84, 184, 184},
      {KindRectangle, 284, 84, 20, 20},
      {KindFilledEllipse, 284, 184, 20, 20},
      {KindLineStyle, 1, 1, 0, 0},
      {KindPolylineStart, 44, 284, 0, 0},
      {KindPolylineVertex, 84, 284, 0, 0},
      {KindPolylineVertex, 84, 334, 0, 0},
      {KindFloodFill, 294, 94, 4, 0},
      {KindFont, 0, 0, 0, 0},
      {KindCharSize, 2, 0, 0, 0},
      // Snapped: (103, 57) to (116, 66), (147, 57) to (156, 66).
      {KindLine, 100, 50, 140, 50},
  };
  EXPECT_EQ(ListRecords(DrawingListNumber), expected);

  EXPECT_EQ(DrawingSettings.CurrentColour, 4);
  EXPECT_EQ(DrawingSettings.LineStyle, 1);
  EXPECT_TRUE(DrawingSettings.SolidShapes);
  EXPECT_FALSE(DrawingSettings.SoundOn);
  EXPECT_EQ(DrawingSettings.GridSize, 10);
  EXPECT_TRUE(DrawingSettings.GridSnap);
  EXPECT_EQ(DrawingSettings.PointSize, 2);
  EXPECT_EQ(DesktopLayout.SaveUnderImage, nullptr);
}

}   // namespace
