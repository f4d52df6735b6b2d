// Picking and deleting records with the real commands: the handles a pick
// leaves on the canvas, and the drawing a delete replays.
#include <gtest/gtest.h>

#include <cstdint>

#include "desktop_commands/canvas_repaint.h"
#include "devices/mouse.h"
#include "icon_mode/selection_commands.h"
#include "platform/mouse_driver.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"
#include "store/object_list.h"
#include "store/selection.h"
#include "tests/icon_mode/icon_mode_fixture.h"

namespace {

// Enough reads for the command's loop to see each step whole.
constexpr uint32_t Rest = 40;

// The pointer comes into the canvas at (x, y), presses the left button there
// and lets it go.
void PickAt(uint16_t x, uint16_t y) {
  ScriptMouse(x, y, NoButton, Rest);
  ScriptMouse(x, y, LeftButton, Rest);
  ScriptMouse(x, y, NoButton, Rest);
}

// Out of the canvas, where the command ends: long enough for a whole
// in-canvas test, which may have begun with its first reads elsewhere.
void LeaveCanvas() { ScriptMouse(AwayX, AwayY, NoButton, 4); }

class SelectionCommandsTest : public IconModeTest {
 protected:
  void SetUp() override {
    IconModeTest::SetUp();
    RecordObject(KindBar, 100, 300, 40, 30);
    RepaintCanvas();
    bar_only_ = ScreenPixels();
    bar_records_ = DrawingRecords();
    // A line from (200, 200), its pick point, to (300, 250).
    RecordObject(KindLine, 200, 200, 300, 250);
    line_ = DrawingList.Tail;
    RepaintCanvas();
    drawing_ = ScreenPixels();
  }

  Pixels bar_only_, drawing_;
  Records bar_records_;
  ObjectNode* line_ = nullptr;
};

TEST_F(SelectionCommandsTest, APickShowsHandlesThatStayAfterLeavingTheCanvas) {
  // A press over empty space first: it picks nothing.
  PickAt(300, 100);
  PickAt(200, 200);
  LeaveCanvas();
  SelectCommand();
  EXPECT_EQ(SelectedNode, line_);
  EXPECT_EQ(MarkedNode, line_);
  const Pixels shown = ScreenPixels();
  EXPECT_GT(DifferingPixels(shown, drawing_), 0) << "the handles are on the canvas";
  // Drawn once more, the line's handles go and the drawing is left.
  DrawHandles(line_);
  EXPECT_EQ(DifferingPixels(ScreenPixels(), drawing_), 0)
      << DescribeDifference(ScreenPixels(), drawing_);
  EXPECT_TRUE(MouseCursorShown());
}

TEST_F(SelectionCommandsTest, APressThatMissesPicksNothing) {
  PickAt(300, 100);
  LeaveCanvas();
  SelectCommand();
  EXPECT_EQ(SelectedNode, DrawingList.Head);
  EXPECT_EQ(DifferingPixels(ScreenPixels(), drawing_), 0);
}

TEST_F(SelectionCommandsTest, DeleteRemovesThePickAndReplaysTheRest) {
  PickAt(200, 200);
  LeaveCanvas();
  SelectCommand();
  ASSERT_EQ(SelectedNode, line_);
  DeleteCommand();
  EXPECT_EQ(DrawingRecords(), bar_records_);
  EXPECT_EQ(DifferingPixels(ScreenPixels(), bar_only_), 0)
      << "the line and its handles are gone" << DescribeDifference(ScreenPixels(), bar_only_);
  EXPECT_EQ(SelectedNode, DrawingList.Head);
}

TEST_F(SelectionCommandsTest, HandlesAreErasedWithTheCursorHidden) {
  const uint64_t drawn_under_cursor = MouseDrawnWhileShown();
  PickAt(200, 200);
  LeaveCanvas();
  SelectCommand();
  // A second select erases the first pick's handles, the delete erases the
  // second pick's.
  PickAt(200, 200);
  LeaveCanvas();
  SelectCommand();
  DeleteCommand();
  EXPECT_EQ(DrawingRecords(), bar_records_);
  EXPECT_EQ(MouseDrawnWhileShown(), drawn_under_cursor) << "drew with the cursor shown";
  EXPECT_TRUE(MouseCursorShown());
}

TEST_F(SelectionCommandsTest, DeletingASettingRecordTakesTheSettingWithIt) {
  // Colour 4 chosen and recorded; its record's reference point is screen
  // (20, 16), where a pick takes it.
  DrawingSettings.CurrentColour = 4;
  RecordObject(KindColour, 4, 0, 0, 0);
  PickAt(21, 20);
  LeaveCanvas();
  SelectCommand();
  ASSERT_EQ(SelectedNode, DrawingList.Tail);
  DeleteCommand();
  EXPECT_EQ(DrawingRecords().back(), (ObjectRecord{KindLine, 184, 184, 284, 234}));
  EXPECT_EQ(DrawingSettings.CurrentColour, 15)
      << "what the drawing replays in, and is drawn in next";
}

TEST_F(SelectionCommandsTest, DeleteWithNothingPickedChangesNothing) {
  const Records records = DrawingRecords();
  DeleteCommand();
  EXPECT_EQ(DrawingRecords(), records);
  EXPECT_EQ(DifferingPixels(ScreenPixels(), drawing_), 0);

  // A new select starts with nothing picked, whatever was picked before.
  PickAt(200, 200);
  LeaveCanvas();
  SelectCommand();
  ASSERT_EQ(SelectedNode, line_);
  ScriptMouse(300, 100, NoButton, Rest);
  LeaveCanvas();
  SelectCommand();
  EXPECT_EQ(SelectedNode, DrawingList.Head);
  DeleteCommand();
  EXPECT_EQ(DrawingRecords(), records);
  EXPECT_EQ(DifferingPixels(ScreenPixels(), drawing_), 0) << "the repaint took the handles";
}

}   // namespace
