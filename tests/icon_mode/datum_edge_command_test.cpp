// "Set datum edge" through the real command: the point picked with the
// crosshair, the message acknowledged before anything moves, and the moved
// drawing shown without a crosshair left behind.
#include <gtest/gtest.h>

#include <cstdint>

#include "canvas/pointer_tracking.h"
#include "desktop_commands/canvas_repaint.h"
#include "devices/mouse.h"
#include "dialogs/message_box.h"
#include "icon_mode/datum_edge_command.h"
#include "platform/graphics/graphics.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"
#include "store/object_list.h"
#include "tests/fixture/dialog_probe.h"
#include "tests/icon_mode/icon_mode_fixture.h"

namespace {

constexpr uint32_t Rest = 40;

// Into the canvas, then to (x, y), where the left button goes down and
// stays down while the message box opens.
void PointAndPress(uint16_t x, uint16_t y) {
  ScriptMouse(300, 300, NoButton, Rest);
  ScriptMouse(x, y, NoButton, Rest);
  ScriptMouse(x, y, LeftButton, Rest);
  ScriptMouse(x, y, NoButton, Rest);
}

struct DatumCase {
  const char* name;
  bool snap;                          // grid snap on, grid 8
  uint16_t x, y;                      // where the pointer is pressed
  int16_t crosshair_x, crosshair_y;   // the point taken
  ObjectRecord line;                  // the line afterwards
};

// The line stored as (-1, 40, 50, 90, 70) with the drawing origin at (16, 16).
const DatumCase Cases[] = {
    // dx = 10 < 40: left by 10; dy = 84 > 50: down by 84.
    {"LeftAndDown", false, 26, 100, 26, 100, {KindLine, 30, 134, 80, 154}},
    {"AtTheMinimumNothingMoves", false, 56, 66, 56, 66, {KindLine, 40, 50, 90, 70}},
    // Left of the canvas: dx = 65530, above every minimum, wraps to 6 left.
    {"SixPixelsLeftOfTheCorner", false, 10, 66, 10, 66, {KindLine, 34, 50, 84, 70}},
    // (26, 100) snaps to (40, 112): dx = 24 < 40, dy = 96 > 50.
    {"SnappedToTheGrid", true, 26, 100, 40, 112, {KindLine, 16, 146, 66, 166}},
};

class DatumEdgeCommandTest : public IconModeTest {
 protected:
  void SetUp() override {
    IconModeTest::SetUp();
    RecordObject(KindLine, 56, 66, 106, 86);
    RepaintCanvas();
  }
};

TEST_F(DatumEdgeCommandTest, TheMessageComesBeforeTheMove) {
  for (const DatumCase& c : Cases) {
    SCOPED_TRACE(c.name);
    DrawingSettings.GridSnap = c.snap;
    const Records before = ListRecords(DrawingListNumber);
    Pixels shown;
    Records records;
    CAPTURE_OPEN_STATE(
        {
          PointAndPress(c.x, c.y);
          DatumEdgeCommand();
        },
        shown, records);
    EXPECT_EQ(records, before) << "nothing has moved while the box is open";
    // The crosshair through the point taken, under the box.
    Pixels expected;
    CAPTURE_OPEN_SCREEN(
        {
          DrawCrosshair(c.crosshair_x, c.crosshair_y);
          MessageBox("Datum edge set", "", "");
        },
        expected);
    EXPECT_EQ(DifferingPixels(shown, expected), 0) << DescribeDifference(shown, expected);
  }
}

TEST_F(DatumEdgeCommandTest, MovesTheDrawingAndShowsIt) {
  for (const DatumCase& c : Cases) {
    SCOPED_TRACE(c.name);
    ClearList(DrawingListNumber);
    RecordObject(KindColour, 15, 1, 0, 0);
    RecordObject(KindLineStyle, 0, 1, 0, 0);
    RecordObject(KindLine, 56, 66, 106, 86);
    RepaintCanvas();
    const Pixels before = ScreenPixels();
    DrawingSettings.GridSnap = c.snap;
    PointAndPress(c.x, c.y);
    ClickFine();
    DatumEdgeCommand();
    EXPECT_EQ(DrawingRecords(), (Records{StartColour, StartLineStyle, c.line}));
    EXPECT_FALSE(DrawingSettings.CrosshairOn);
    EXPECT_EQ(GetWriteMode(), CopyPut);
    EXPECT_EQ(GetPixel(static_cast<int16_t>(16 + c.line.Operand1),
                       static_cast<int16_t>(16 + c.line.Operand2)),
              15)
        << "the line at its new place";
    EXPECT_EQ(DifferingOutside(ScreenPixels(), before, 16, 16, 504, 394), 0)
        << "nothing left beside the canvas";
    // Nothing on the canvas but the moved drawing: no crosshair, no box.
    ExpectCanvasIsItsReplay();
  }
}

}   // namespace
