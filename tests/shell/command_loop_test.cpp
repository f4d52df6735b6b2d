// The command loop: the main menu it offers each turn, commands it has no
// tool for, and the exit icon that ends it.
#include "shell/command_loop.h"

#include <gtest/gtest.h>

#include "desktop/desktop_layout.h"
#include "devices/mouse.h"
#include "dialogs/form_lines.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"
#include "store/object_list.h"
#include "tests/fixture/records.h"
#include "tests/fixture/session.h"

namespace {

// A right press in the middle of icon i, held for exactly the command wait's
// four reads (a press still held would choose the icon again next turn).
void ScriptChoose(int i) {
  const uint16_t x = static_cast<uint16_t>(DesktopLayout.IconX[i] + DesktopLayout.IconSize[i] / 2);
  const uint16_t y = static_cast<uint16_t>(DesktopLayout.IconY[i] + DesktopLayout.IconSize[i] / 2);
  ScriptMouse(x, y, RightButton, 4);
  ScriptMouse(x, y, NoButton, 3);
}

TEST(MainMenuTest, HoldsTheNineLabelsInItemOrderAndNothingElse) {
  FormLines.fill("stale");
  MenuItems.fill("stale");
  SetMainMenu();
  const char* expected[] = {"Fill shape", "Line style", "Colour & fill", "Sound",   "Set grid",
                            "Show grid",  "Undo",       "Clear screen",  "Set font"};
  for (int row = 0; row < FormRows; ++row) {
    const std::string want = row < 9 ? expected[row] : "";
    EXPECT_EQ(MenuItems[row], want) << row;
    EXPECT_EQ(FormLines[row], want) << row;
  }
}

TEST_F(SessionTest, TheExitIconEndsTheLoopWithTheDrawingUnsaved) {
  RecordObject(KindLine, 20, 20, 40, 40);
  QuitRequested = false;
  // A menu pick that names no command (the band's last 8 rows give item
  // 10), icon mode entered and left by its icon 6 (where the main desktop's
  // text icon stands: no text tool starts), then the exit icon.
  const uint16_t mx = 200, my = 200;
  ScriptMouse(mx, my, RightButton, 6);
  ScriptMouse(mx, my, NoButton, 4);
  ScriptMouse(mx + 50, my + 186, LeftButton, 6);
  ScriptMouse(mx + 50, my + 186, NoButton, 4);
  ScriptChoose(IconModeIcon);
  ScriptChoose(TextIcon);
  ScriptMouse(600, 450, NoButton, 8);   // away, buttons up, while icon mode ends
  ScriptChoose(ExitIcon);
  CommandLoop();
  EXPECT_TRUE(QuitRequested);
  EXPECT_EQ(ChosenIcon, ExitIcon);
  EXPECT_EQ(ChosenMenuItem, -1);
  EXPECT_EQ(ScriptMouseStepsLeft(), 1u);   // the exit icon's release is not read
}

TEST_F(SessionTest, AMenuCommandRunsNoTool) {
  // "Fill shape" answered "ok", then the exit icon. A tool started after the
  // command would wait for the pointer in the canvas, which never comes: the
  // script would run out.
  const uint16_t mx = 200, my = 200;
  ScriptMouse(mx, my, RightButton, 6);
  ScriptMouse(mx, my, NoButton, 4);
  ScriptMouse(mx + 50, my + 50, LeftButton, 8);   // item 1
  ScriptMouse(mx + 50, my + 50, NoButton, 4);
  ScriptMouse(240, 260, LeftButton, 3);   // the confirm box's "ok"
  ScriptMouse(240, 260, NoButton, 4);
  ScriptChoose(ExitIcon);
  QuitRequested = false;
  CommandLoop();
  EXPECT_TRUE(DrawingSettings.SolidShapes);
  EXPECT_EQ(ListRecords(DrawingListNumber).size(), 3u);   // the head and the start-up records
  EXPECT_EQ(ChosenIcon, ExitIcon);
}

TEST_F(SessionTest, ARightButtonAnswerDoesNotOpenTheMenu) {
  // Each answer is a right press held long after the dialog or panel has
  // closed, over the canvas where a right press alone opens the menu; then
  // the exit icon. A menu opened by the held answer would wait for a left
  // press that never comes: the script would run out.
  struct AnswerCase {
    const char* name;
    int item;
    uint16_t x, y;       // the answer's press
    ObjectRecord last;   // what the drawing ends in
  };
  const ObjectRecord start_up_last = StartLineStyle;
  const AnswerCase cases[] = {
      {"Fill shape, ok", 1, 240, 260, start_up_last},
      {"Colour & fill, a colour cell", 3, 70 + 130, 140 + 30, {KindColour, 4, 0, 0, 0}},
      {"Line style, a sample", 2, 70 + 130, 140 + 60, {KindLineStyle, 1, 3, 0, 0}},
      {"Set grid, abort", 5, 201 + 210, 160 + 170, start_up_last},
      {"Show grid, cancel", 6, 320, 260, start_up_last},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const uint16_t mx = 200, my = 200;
    ScriptMouse(mx, my, RightButton, 6);
    ScriptMouse(mx, my, NoButton, 4);
    const uint16_t item_y = static_cast<uint16_t>(my + 16 * c.item + 34);
    ScriptMouse(mx + 50, item_y, LeftButton, 8);
    ScriptMouse(mx + 50, item_y, NoButton, 4);
    if (c.item == 5) ScriptKeys("\r");
    ScriptMouse(c.x, c.y, RightButton, 200);
    ScriptMouse(c.x, c.y, NoButton, 4);
    ScriptChoose(ExitIcon);
    QuitRequested = false;
    CommandLoop();
    EXPECT_EQ(ChosenIcon, ExitIcon);
    EXPECT_EQ(ScriptMouseStepsLeft(), 1u) << "the exit icon's release is not read";
    EXPECT_EQ(ListRecords(DrawingListNumber).back(), c.last);
    EXPECT_EQ(DesktopLayout.SaveUnderImage, nullptr);
  }
}

TEST_F(SessionTest, TheLoopDoesNotStartWhenQuitIsAlreadyRequested) {
  QuitRequested = true;
  CommandLoop();   // reads no mouse: the empty script would abort otherwise
  EXPECT_EQ(ScriptMouseReads(), 0u);
}

}   // namespace
