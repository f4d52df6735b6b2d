// A session across both desktops, in phases that each end at the exit icon
// so that the lists and files can be compared between them: draw, enter icon
// mode, save the drawing, create an icon, leave, clear, insert the icon, set
// the datum edge, save the library, leave, draw more, load the first drawing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "desktop/desktop_layout.h"
#include "devices/mouse.h"
#include "platform/script/script_host.h"
#include "shell/command_loop.h"
#include "store/object_list.h"
#include "tests/icon_mode/icon_mode_fixture.h"

namespace {

constexpr int LeaveIcon = 6;   // icon mode's "back"
constexpr int SaveDrawingIcon = 0;
constexpr int LoadDrawingIcon = 1;
constexpr int CreateIconIcon = 3;
constexpr int InsertIconIcon = 5;
constexpr int DatumEdgeItem = 1;
constexpr int SaveLibraryItem = 3;
constexpr int ClearScreenItem = 8;

void Press(uint16_t x, uint16_t y, uint16_t button) { PressHeld(x, y, button); }

// Out of the canvas: a tool ends there.
void Away() { ScriptMouse(AwayX, AwayY, NoButton, 40); }

void LeaveIconMode() {
  ChooseIcon(LeaveIcon);
  Away();
}

// The phase scripted so far, run through the command loop to its exit icon.
void RunPhase() {
  ChooseIcon(ExitIcon);
  QuitRequested = false;
  CommandLoop();
  ASSERT_TRUE(QuitRequested);
  EXPECT_EQ(ScriptKeysLeft(), 0u);
  ScriptReset();
}

Records Drawing() { return ListRecords(DrawingListNumber); }

class TwoDesktopsTest : public IconModeTest {};

TEST_F(TwoDesktopsTest, ADrawingBecomesAnIconMovesAndComesBackFromItsFile) {
  // 1. A line and a rectangle on the main desktop.
  ChooseIcon(LineIcon);
  Press(100, 100, RightButton);
  Press(200, 100, LeftButton);
  Away();
  ChooseIcon(RectangleIcon);
  Press(300, 100, LeftButton);
  Away();
  RunPhase();
  const Records first = {HeadRecord,
                         StartColour,
                         StartLineStyle,
                         {KindLine, 84, 84, 184, 84},
                         {KindRectangle, 284, 84, 20, 20}};
  ASSERT_EQ(Drawing(), first);

  // 2. Icon mode: the drawing saved as "one.dat", then made the icon (-5, 1).
  ChooseIcon(IconModeIcon);
  ChooseIcon(SaveDrawingIcon);
  TypeLine("one.dat");
  ClickFormOk();
  ChooseIcon(CreateIconIcon);
  TypeLine("-5");
  TypeLine("1");
  ClickFormOk();
  ClickFine();   // "A new icon has been" / "created in the group"
  LeaveIconMode();
  RunPhase();
  EXPECT_EQ(FileBytes("one.dat"), RecordBytes(first));
  Records library = {HeadRecord, {-5, 1, 0, 0, 0}};
  library.insert(library.end(), first.begin(), first.end());
  library.push_back({KindIconEnd, 0, 0, 0, 0});
  EXPECT_EQ(ListRecords(IconLibraryList), library);
  EXPECT_EQ(Drawing(), first);

  // 3. The main menu's "Clear screen": only the head remains, the settings
  // in force being the ones an empty drawing replays in.
  ChooseMenuItem(ClearScreenItem);
  Click(240, 260);   // the confirm box's "ok"
  RunPhase();
  EXPECT_EQ(Drawing(), (Records{HeadRecord}));

  // 4. Icon mode: the icon inserted, the datum edge set at screen (56, 66),
  // the library saved as "lib.dat".
  ChooseIcon(IconModeIcon);
  ChooseIcon(InsertIconIcon);
  TypeLine("-5");
  TypeLine("1");
  ClickFormOk();
  ChooseMenuItem(DatumEdgeItem);
  Press(56, 66, LeftButton);
  ClickFine();   // "Datum edge set"
  ChooseMenuItem(SaveLibraryItem);
  TypeLine("lib.dat");
  ClickFormOk();
  LeaveIconMode();
  RunPhase();
  // The inserted icon brings its own copy of the drawing's head. The
  // smallest x and y of the drawing are 84 (the line); the point lies 40 and
  // 50 from the origin, so everything geometric moves by -40 and -50, both
  // heads included.
  const ObjectRecord moved_head = {0, 15960, 15950, 0, 0};
  const Records moved = {moved_head,
                         moved_head,
                         StartColour,
                         StartLineStyle,
                         {KindLine, 44, 34, 144, 34},
                         {KindRectangle, 244, 34, 20, 20}};
  EXPECT_EQ(Drawing(), moved);
  EXPECT_EQ(FileBytes("lib.dat"), RecordBytes(library));

  // 5. More drawing on the main desktop: an outlined ellipse.
  ChooseIcon(EllipseIcon);
  Press(300, 200, LeftButton);
  Away();
  RunPhase();
  Records more = moved;
  more.push_back({KindEllipse, 284, 184, 20, 20});
  EXPECT_EQ(Drawing(), more);

  // 6. Icon mode again: the first drawing loaded from "one.dat".
  ChooseIcon(IconModeIcon);
  ChooseIcon(LoadDrawingIcon);
  TypeLine("one.dat");
  ClickFormOk();
  LeaveIconMode();
  RunPhase();
  // The list keeps its own head, as the datum edge left it; the file's head
  // is not loaded.
  Records loaded = first;
  loaded[0] = moved_head;
  EXPECT_EQ(Drawing(), loaded);
  EXPECT_EQ(ListRecords(IconLibraryList), library) << "the library stays";
}

}   // namespace
