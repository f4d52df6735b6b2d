// Icon mode's own loop: the second icon set and the three-item menu while it
// runs, the command behind each icon and menu item, icon 7 doing nothing,
// and icon 6 leaving with the main desktop and menu back.
#include "icon_mode/icon_mode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "desktop/desktop_layout.h"
#include "desktop/graphics_start.h"
#include "desktop/layout_files.h"
#include "desktop/press_wait.h"
#include "desktop_commands/canvas_repaint.h"
#include "devices/mouse.h"
#include "dialogs/form_lines.h"
#include "dialogs/popup_menu.h"
#include "platform/mouse_driver.h"
#include "platform/script/script_host.h"
#include "shell/command_loop.h"
#include "start_up/start_up.h"
#include "store/icon_library.h"
#include "store/object_list.h"
#include "store/selection.h"
#include "tests/fixture/dialog_probe.h"
#include "tests/icon_mode/icon_mode_fixture.h"

namespace {

constexpr uint32_t Rest = 40;

// Icon 6, then enough reads with the buttons up for the two waits on the
// way out.
void ChooseLeave() {
  ChooseIcon(6);
  ScriptMouse(AwayX, AwayY, NoButton, 8);
}

// The line (-1, 40, 50, 90, 70), picked at screen (56, 66).
void RecordTheLine() { RecordObject(KindLine, 56, 66, 106, 86); }
constexpr ObjectRecord TheLine = {KindLine, 40, 50, 90, 70};

bool SamePictures(const IconPicture (&a)[DesktopIconCount],
                  const IconPicture (&b)[DesktopIconCount]) {
  return std::memcmp(a, b, sizeof a) == 0;
}

class IconModeLoopTest : public IconModeTest {};

TEST_F(IconModeLoopTest, WhileItRunsTheDesktopShowsTheSecondSetAndTheMenuItsThreeItems) {
  const Pixels main_desktop = ScreenPixels();
  Pixels shown, expected;
  CAPTURE_OPEN_SCREEN(IconMode(), shown);
  CAPTURE_OPEN_SCREEN(
      {
        SwitchIconSet(IconModeIconSetFile);
        uint16_t x;
        uint16_t y;
        WaitClick(x, y);
      },
      expected);
  EXPECT_EQ(DifferingPixels(shown, expected), 0) << DescribeDifference(shown, expected);
  EXPECT_GT(DifferingPixels(shown, main_desktop), 0) << "other pictures";

  CAPTURE_OPEN_SCREEN(
      {
        ScriptMouse(MenuPressX, MenuPressY, RightButton, 6);
        ScriptMouse(MenuPressX, MenuPressY, NoButton, 6);
        IconMode();
      },
      shown);
  CAPTURE_OPEN_SCREEN(
      {
        SwitchIconSet(IconModeIconSetFile);
        ClearFormLines();
        FormLines[0] = "Set datum edge";
        FormLines[1] = "Load icon file";
        FormLines[2] = "save icon file";
        SetMenuItems(FormLines);
        int16_t chosen = -1;
        PopupMenu(MenuPressX, MenuPressY, chosen);
      },
      expected);
  EXPECT_EQ(DifferingPixels(shown, expected), 0) << DescribeDifference(shown, expected);
}

TEST_F(IconModeLoopTest, IconSevenDoesNothing) {
  RecordTheLine();
  ASSERT_FALSE(CreateIcon(IconLibraryList, -5, 1));
  RepaintCanvas();
  const Records drawing = ListRecords(DrawingListNumber);
  const Records library = ListRecords(IconLibraryList);
  const std::vector<std::string> files = FolderContents(".");
  // The screen at the first command wait, and at the one after icon 7: the
  // loop is still running and nothing was drawn.
  Pixels entered, after_seven;
  CAPTURE_OPEN_SCREEN(IconMode(), entered);
  CAPTURE_OPEN_SCREEN(
      {
        ChooseIcon(7);
        IconMode();
      },
      after_seven);
  EXPECT_EQ(DifferingPixels(after_seven, entered), 0) << DescribeDifference(after_seven, entered);

  ChooseIcon(7);
  ChooseLeave();
  IconMode();
  EXPECT_EQ(ListRecords(DrawingListNumber), drawing);
  EXPECT_EQ(ListRecords(IconLibraryList), library);
  EXPECT_EQ(FolderContents("."), files);
}

TEST_F(IconModeLoopTest, IconSixLeavesWithTheMainDesktopBack) {
  RecordTheLine();
  RepaintCanvas();
  const Pixels main_desktop = ScreenPixels();
  IconPicture main_pictures[DesktopIconCount];
  std::memcpy(main_pictures, IconPictures, sizeof main_pictures);
  // The line picked: its handles are on the canvas.
  ASSERT_TRUE(HitTest(56, 66));
  ShowSelection();
  ASSERT_GT(DifferingPixels(ScreenPixels(), main_desktop), 0);

  ChooseLeave();
  IconMode();
  EXPECT_EQ(DifferingPixels(ScreenPixels(), main_desktop), 0)
      << "the canvas redrawn without the handles, the main icons back"
      << DescribeDifference(ScreenPixels(), main_desktop);
  EXPECT_TRUE(SamePictures(IconPictures, main_pictures)) << "icons.dat is the set again";
  EXPECT_TRUE(MouseCursorShown());
  for (int row = 0; row < FormRows; ++row) {
    EXPECT_EQ(MenuItems[row], "") << "row " << row << " of the menu";
    EXPECT_EQ(FormLines[row], "") << "row " << row << " of the form lines";
  }
  EXPECT_EQ(DrawingRecords(), (Records{StartColour, StartLineStyle, TheLine}));
  EXPECT_EQ(SelectedNode, DrawingList.Tail) << "the pick stays";
}

TEST_F(IconModeLoopTest, TheNextTurnOfTheCommandLoopShowsTheMainMenu) {
  ChooseLeave();
  IconMode();
  Pixels shown, expected;
  CAPTURE_OPEN_SCREEN(
      {
        ScriptMouse(MenuPressX, MenuPressY, RightButton, 6);
        ScriptMouse(MenuPressX, MenuPressY, NoButton, 6);
        QuitRequested = false;
        CommandLoop();
      },
      shown);
  CAPTURE_OPEN_SCREEN(
      {
        SetMainMenu();
        int16_t chosen = -1;
        PopupMenu(MenuPressX, MenuPressY, chosen);
      },
      expected);
  EXPECT_EQ(DifferingPixels(shown, expected), 0) << DescribeDifference(shown, expected);
}

// A long press on the icon-mode icon enters icon mode and chooses nothing
// there: with the press still down the select command (icon-mode icon 2,
// under the pointer) would start and wait for the canvas, and the script
// would run out.
TEST_F(IconModeLoopTest, ThePressThatEntersIconModeChoosesNothingThere) {
  const uint16_t x = static_cast<uint16_t>(DesktopLayout.IconX[IconModeIcon] + 10);
  const uint16_t y = static_cast<uint16_t>(DesktopLayout.IconY[IconModeIcon] + 10);
  ScriptMouse(x, y, RightButton, 200);
  ScriptMouse(x, y, NoButton, 4);
  ChooseLeave();
  ChooseIcon(ExitIcon);
  QuitRequested = false;
  CommandLoop();
  EXPECT_TRUE(QuitRequested);
}

// Entered and left from the command loop: the text tool (main icon 6) does
// not start, and the loop goes on to the next command, here the exit icon.
TEST_F(IconModeLoopTest, LeavingFromTheCommandLoopStartsNoTextTool) {
  RecordTheLine();
  RepaintCanvas();
  const Pixels main_desktop = ScreenPixels();
  const Records drawing = ListRecords(DrawingListNumber);
  IconPicture main_pictures[DesktopIconCount];
  std::memcpy(main_pictures, IconPictures, sizeof main_pictures);
  // In icon mode, icon 0 saves the drawing; then icon 6 leaves.
  ChooseIcon(IconModeIcon);
  ChooseIcon(0);
  TypeLine("loop.dat");
  ClickFormOk();
  ChooseLeave();
  ChooseIcon(ExitIcon);
  QuitRequested = false;
  CommandLoop();
  EXPECT_TRUE(QuitRequested);
  EXPECT_EQ(ScriptMouseStepsLeft(), 1u) << "the exit icon's release is not read";
  EXPECT_EQ(FileBytes("loop.dat"), RecordBytes(drawing)) << "icon mode ran";
  EXPECT_EQ(ListRecords(DrawingListNumber), drawing) << "no text was typed";
  EXPECT_TRUE(SamePictures(IconPictures, main_pictures));
  EXPECT_EQ(DifferingPixels(ScreenPixels(), main_desktop), 0)
      << DescribeDifference(ScreenPixels(), main_desktop);
}

// ---- The command behind each icon and menu item, each in a session of its
// own that enters icon mode, runs it and leaves.

struct CommandCase {
  const char* name;
  std::function<void()> script;   // between entering and icon 6
  std::function<void()> check;
};

class IconModeCommands : public IconModeTest {
 protected:
  // A drawing of the line, the icon (-5, 1) made from the bare start-up
  // drawing, and the files "in.dat" (a bar) and "lib.dat" (an icon (-7, 3)).
  void StartSession() {
    ScriptReset();
    StartUp();
    ASSERT_FALSE(CreateIcon(IconLibraryList, -5, 1));
    RecordTheLine();
    RepaintCanvas();
  }
};

const Records FreshHeadAndSettings = {HeadRecord, StartColour, StartLineStyle};
const Records FileDrawing = {HeadRecord, {KindBar, 10, 20, 30, 40}};
const Records FileLibrary = {
    HeadRecord, {-7, 3, 0, 0, 0}, {KindLine, 1, 2, 3, 4}, {KindIconEnd, 0, 0, 0, 0}};

TEST_F(IconModeCommands, EachIconAndMenuItemRunsItsCommand) {
  WriteFile("in.dat", RecordBytes(FileDrawing));
  WriteFile("lib.dat", RecordBytes(FileLibrary));
  const std::vector<CommandCase> cases = {
      {"icon 0 saves the drawing",
       [] {
         ChooseIcon(0);
         TypeLine("out.dat");
         ClickFormOk();
       },
       [] {
         EXPECT_EQ(FileBytes("out.dat"), RecordBytes(ListRecords(DrawingListNumber)));
         EXPECT_EQ(DrawingRecords(), (Records{StartColour, StartLineStyle, TheLine}));
       }},
      {"icon 1 loads a drawing",
       [] {
         ChooseIcon(1);
         TypeLine("in.dat");
         ClickFormOk();
       },
       [] { EXPECT_EQ(DrawingRecords(), (Records{FileDrawing[1]})); }},
      {"icon 2 selects and icon 4 deletes",
       [] {
         ChooseIcon(2);
         ScriptMouse(56, 66, NoButton, Rest);
         ScriptMouse(56, 66, LeftButton, Rest);
         ScriptMouse(56, 66, NoButton, Rest);
         ScriptMouse(AwayX, AwayY, NoButton, 4);
         ChooseIcon(4);
       },
       [] {
         EXPECT_EQ(DrawingRecords(), (Records{StartColour, StartLineStyle}));
       }},
      {"icon 3 creates an icon",
       [] {
         ChooseIcon(3);
         TypeLine("-6");
         TypeLine("2");
         ClickFormOk();
         ClickFine();
       },
       [] {
         const Records library = ListRecords(IconLibraryList);
         Records expected = {HeadRecord, {-5, 1, 0, 0, 0}};
         expected.insert(expected.end(), FreshHeadAndSettings.begin(), FreshHeadAndSettings.end());
         expected.push_back({KindIconEnd, 0, 0, 0, 0});
         expected.push_back({-6, 2, 0, 0, 0});
         expected.insert(expected.end(), FreshHeadAndSettings.begin(), FreshHeadAndSettings.end());
         expected.push_back(TheLine);
         expected.push_back({KindIconEnd, 0, 0, 0, 0});
         EXPECT_EQ(library, expected);
       }},
      {"icon 5 inserts an icon",
       [] {
         ChooseIcon(5);
         TypeLine("-5");
         TypeLine("1");
         ClickFormOk();
       },
       [] { EXPECT_EQ(DrawingRecords(), FreshHeadAndSettings); }},
      {"menu item 1 sets the datum edge",
       [] {
         ChooseMenuItem(1);
         ScriptMouse(300, 300, NoButton, Rest);
         ScriptMouse(26, 100, NoButton, Rest);
         ScriptMouse(26, 100, LeftButton, Rest);
         ScriptMouse(26, 100, NoButton, Rest);
         ClickFine();
       },
       [] {
         EXPECT_EQ(DrawingRecords(),
                   (Records{StartColour, StartLineStyle, {KindLine, 30, 134, 80, 154}}));
       }},
      {"menu item 2 loads the library",
       [] {
         ChooseMenuItem(2);
         TypeLine("lib.dat");
         ClickFormOk();
       },
       [] {
         EXPECT_EQ(ListRecords(IconLibraryList), FileLibrary);
         EXPECT_EQ(DrawingRecords(), (Records{StartColour, StartLineStyle, TheLine}));
       }},
      {"menu item 3 saves the library",
       [] {
         ChooseMenuItem(3);
         TypeLine("libout.dat");
         ClickFormOk();
       },
       [] { EXPECT_EQ(FileBytes("libout.dat"), RecordBytes(ListRecords(IconLibraryList))); }},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartSession();
    c.script();
    ChooseLeave();
    IconMode();
    c.check();
    // The canvas left is the drawing's replay.
    ExpectCanvasIsItsReplay();
  }
}

}   // namespace
