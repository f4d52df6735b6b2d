#include "tools/flood_fill_tool.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

#include "desktop_commands/canvas_repaint.h"
#include "devices/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"
#include "store/object_list.h"
#include "tests/tools/tools_fixture.h"

namespace {

// The canvas inside its frame lines, and its face colour when empty.
constexpr int16_t InsideLeft = 17;
constexpr int16_t InsideTop = 17;
constexpr int16_t InsideRight = 499;
constexpr int16_t InsideBottom = 389;
constexpr uint8_t EmptyCanvas = 7;
constexpr uint8_t FrameColour = 1;

// Mouse reads the tool makes: the in-canvas test reads x, x, y, y; the
// pointer is read as x and y; a wait for the buttons up that finds them up
// reads the left and then the right button.
constexpr uint32_t InCanvasReads = 4;
constexpr uint32_t TrackReads = 2;
constexpr uint32_t ButtonsUpReads = 2;
// One cycle: in the canvas, track, the left button.
constexpr uint32_t CycleReads = InCanvasReads + TrackReads + 1;

// The wait for the canvas and for the buttons up at the start.
void StartAt(uint16_t x, uint16_t y) {
  ScriptMouse(x, y, NoButton, InCanvasReads + ButtonsUpReads);
}

void Hover(uint16_t x, uint16_t y, uint32_t cycles = 1) {
  ScriptMouse(x, y, NoButton, CycleReads * cycles);
}

// A cycle that finds the left button down, which then stays down for held
// more reads of the release wait before it comes up.
void Click(uint16_t x, uint16_t y, uint32_t held = 1) {
  ScriptMouse(x, y, LeftButton, CycleReads + held);
  ScriptMouse(x, y, NoButton, ButtonsUpReads);
}

// The pointer right of the canvas: the first read of the in-canvas test ends
// the tool.
void Leave() { ScriptMouse(600, 200, NoButton, 1); }

// Records the records (positions as screen points) as the tools and commands
// would, and paints them the way a repaint does.
void DrawRecorded(std::initializer_list<ObjectRecord> records) {
  for (const ObjectRecord& r : records) {
    RecordObject(r.Kind, r.Operand1, r.Operand2, r.Operand3, r.Operand4);
  }
  RepaintCanvas();
}

// The screen outside the rectangle (corners included) is as in before.
void ExpectSameOutside(const Pixels& before, int x1, int y1, int x2, int y2) {
  const Pixels was = DropRegion(before, x1, y1, x2, y2);
  const Pixels is = DropRegion(ScreenPixels(), x1, y1, x2, y2);
  EXPECT_EQ(DifferingPixels(was, is), 0) << "changed outside (" << x1 << ", " << y1 << ")-(" << x2
                                         << ", " << y2 << "):" << DescribeDifference(was, is);
}

std::vector<ObjectRecord> Concat(std::vector<ObjectRecord> a, const std::vector<ObjectRecord>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class FloodFillToolTest : public ToolTest {
 protected:
  // Runs the tool on the script written so far, which it must use up, and
  // checks the state every run ends in.
  void RunTool() {
    const uint64_t drawn_while_shown = MouseDrawnWhileShown();
    FloodFillTool();
    EXPECT_EQ(ScriptMouseStepsLeft(), 0u) << "the script was not used up";
    EXPECT_FALSE(DrawingSettings.CrosshairOn);
    EXPECT_EQ(GetWriteMode(), CopyPut);
    EXPECT_TRUE(MouseCursorShown());
    ExpectClipIsTheScreen();
    EXPECT_EQ(MouseDrawnWhileShown(), drawn_while_shown) << "drew with the cursor shown";
  }
};

class FindBorderColourCase : public ToolTest {};

TEST_F(FindBorderColourCase, TheFirstOtherColourOnTheRight) {
  EXPECT_EQ(FindBorderColour(100, 100), FrameColour) << "the empty canvas ends at its frame";
  PutPixel(301, 120, 4);
  EXPECT_EQ(FindBorderColour(300, 120), 4) << "the very next pixel";
  EXPECT_EQ(FindBorderColour(301, 120), EmptyCanvas) << "scan from a pixel of the line";
}

TEST_F(FindBorderColourCase, ARowOfOneColourToTheScreenEdgeGivesThatColour) {
  SetFillStyle(SolidFill, 5);
  Bar(600, 470, GetMaxX(), 470);
  EXPECT_EQ(FindBorderColour(600, 470), 5);
  EXPECT_EQ(FindBorderColour(GetMaxX(), 470), 5) << "no pixel right of the last column";
  PutPixel(GetMaxX(), 470, 2);
  EXPECT_EQ(FindBorderColour(600, 470), 2) << "the last column itself is scanned";
}

struct EmptyCanvasCase {
  uint16_t x, y;
};

void PrintTo(const EmptyCanvasCase& c, std::ostream* out) {
  *out << "(" << c.x << ", " << c.y << ")";
}

class FloodFillEmptyCanvasTest : public FloodFillToolTest,
                                 public testing::WithParamInterface<EmptyCanvasCase> {};

TEST_P(FloodFillEmptyCanvasTest, FillsTheWholeInsideUpToTheFrame) {
  const EmptyCanvasCase c = GetParam();
  const Pixels before = ScreenPixels();
  StartAt(c.x, c.y);
  Hover(c.x, c.y);
  Click(c.x, c.y);
  Leave();
  RunTool();
  EXPECT_TRUE(AllPixels(InsideLeft, InsideTop, InsideRight, InsideBottom, 15));
  ExpectSameOutside(before, InsideLeft, InsideTop, InsideRight, InsideBottom);
  const std::vector<ObjectRecord> expected = {
      StartColour,
      StartLineStyle,
      {KindFloodFill, static_cast<int16_t>(c.x - 16), static_cast<int16_t>(c.y - 16), 1, 0}};
  EXPECT_EQ(DrawingRecords(), expected);
  ExpectCanvasIsItsReplay();
  ExpectSameCanvasAfterSaveAndLoad();
}

INSTANTIATE_TEST_SUITE_P(Points, FloodFillEmptyCanvasTest,
                         testing::Values(EmptyCanvasCase{250, 200}, EmptyCanvasCase{17, 17},
                                         EmptyCanvasCase{499, 389}, EmptyCanvasCase{498, 30}));

class FloodFillOutlineTest : public FloodFillToolTest,
                             public testing::WithParamInterface<int16_t> {};

TEST_P(FloodFillOutlineTest, TheOutlineColourIsTheBorderAndTheFillStaysInside) {
  const int16_t k = GetParam();
  // A rectangle (100, 100)-(220, 180) in colour k, then colour 15 again.
  DrawRecorded(
      {{KindColour, k, 0, 0, 0}, {KindRectangle, 100, 100, 120, 80}, {KindColour, 15, 0, 0, 0}});
  const std::vector<ObjectRecord> drawn = DrawingRecords();
  StartAt(160, 140);
  Click(160, 140);
  Leave();
  RunTool();
  EXPECT_TRUE(AllPixels(101, 101, 219, 179, 15)) << "inside the outline";
  EXPECT_TRUE(AllPixels(InsideLeft, InsideTop, 99, InsideBottom, EmptyCanvas)) << "left of it";
  EXPECT_TRUE(AllPixels(221, InsideTop, InsideRight, InsideBottom, EmptyCanvas)) << "right of it";
  EXPECT_TRUE(AllPixels(100, 181, 220, InsideBottom, EmptyCanvas)) << "below it";
  EXPECT_EQ(DrawingRecords(), Concat(drawn, {{KindFloodFill, 144, 124, k, 0}}));
  ExpectCanvasIsItsReplay();
  ExpectSameCanvasAfterSaveAndLoad();
}

INSTANTIATE_TEST_SUITE_P(Colours, FloodFillOutlineTest, testing::Values(0, 4, 12, 15));

TEST_F(FloodFillToolTest, AClickOnALineFillsTheLineUpToTheColourBeyondIt) {
  // A vertical line in colour 4 at x 150, y 50 to 300, clear of the frame.
  DrawRecorded(
      {{KindColour, 4, 0, 0, 0}, {KindLine, 150, 50, 150, 300}, {KindColour, 15, 0, 0, 0}});
  const std::vector<ObjectRecord> drawn = DrawingRecords();
  const Pixels before = ScreenPixels();
  StartAt(150, 100);
  Click(150, 100);
  Leave();
  RunTool();
  // The scan starts on colour 4 and meets the empty canvas: the border is 7,
  // so the fill paints the line and nothing around it.
  EXPECT_EQ(DrawingRecords(), Concat(drawn, {{KindFloodFill, 134, 84, EmptyCanvas, 0}}));
  EXPECT_TRUE(AllPixels(150, 50, 150, 300, 15));
  ExpectSameOutside(before, 150, 50, 150, 300);
  ExpectCanvasIsItsReplay();
  ExpectSameCanvasAfterSaveAndLoad();
}

// The fill panel offers patterns 12 to 15, which the device does not have;
// they fill solid, however the device was left, so that the fill replays as
// it was drawn.
class FloodFillPatternPastTheDeviceTest : public FloodFillToolTest,
                                          public testing::WithParamInterface<uint16_t> {};

TEST_P(FloodFillPatternPastTheDeviceTest, FillsSolidAsTheReplayDoes) {
  DrawingSettings.CurrentColour = 4;
  DrawingSettings.FillPattern = GetParam();
  RecordObject(KindColour, 4, 0, 0, 0);
  RecordObject(KindFillPattern, static_cast<int16_t>(GetParam()), 0, 0, 0);
  SetFillStyle(HatchFill, 3);   // what some earlier drawing left in the device
  StartAt(250, 200);
  Click(250, 200);
  Leave();
  RunTool();
  EXPECT_TRUE(AllPixels(InsideLeft, InsideTop, InsideRight, InsideBottom, 4));
  ExpectCanvasIsItsReplay();
  ExpectSameCanvasAfterSaveAndLoad();
}

INSTANTIATE_TEST_SUITE_P(Patterns, FloodFillPatternPastTheDeviceTest, testing::Values(12, 15));

TEST_F(FloodFillToolTest, EveryFillOfARunHasTheStyleInForceAtTheStart) {
  DrawingSettings.CurrentColour = 12;
  DrawingSettings.FillPattern = HatchFill;
  RecordObject(KindColour, 12, 0, 0, 0);
  RecordObject(KindFillPattern, HatchFill, 0, 0, 0);
  // Two outlines in colour 4, the second 160 pixels right of the first, so
  // that the screen-anchored pattern repeats between them.
  DrawRecorded({{KindColour, 4, 0, 0, 0},
                {KindRectangle, 40, 40, 80, 80},
                {KindRectangle, 200, 40, 80, 80},
                {KindColour, 12, 0, 0, 0}});
  const std::vector<ObjectRecord> drawn = DrawingRecords();
  // Whatever fill the device holds before the tool is not the tool's.
  SetFillStyle(SolidFill, 3);
  StartAt(80, 80);
  Click(80, 80);
  Hover(150, 200, 2);
  Click(240, 80);
  Leave();
  RunTool();
  EXPECT_EQ(DrawingRecords(),
            Concat(drawn, {{KindFloodFill, 64, 64, 4, 0}, {KindFloodFill, 224, 64, 4, 0}}));
  int ink = 0, background = 0, other = 0, unequal = 0;
  for (int16_t y = 41; y <= 119; ++y) {
    for (int16_t x = 41; x <= 119; ++x) {
      const uint16_t first = GetPixel(x, y);
      ink += first == 12;
      background += first == 0;
      other += first != 12 && first != 0;
      unequal += GetPixel(static_cast<int16_t>(x + 160), y) != first;
    }
  }
  EXPECT_GT(ink, 0) << "hatch in colour 12";
  EXPECT_GT(background, 0) << "hatch gaps in colour 0";
  EXPECT_EQ(other, 0);
  EXPECT_EQ(unequal, 0) << "the second fill differs from the first";
  ExpectCanvasIsItsReplay();
  ExpectSameCanvasAfterSaveAndLoad();
}

TEST_F(FloodFillToolTest, EachClickFillsOnceAndWaitsForTheRelease) {
  // The button stays down for many cycles' worth of reads: one fill. A fill
  // that changes nothing is recorded too.
  StartAt(100, 100);
  Click(100, 100, 10 * CycleReads);
  Hover(300, 300, 3);
  Click(300, 300);
  Leave();
  RunTool();
  const std::vector<ObjectRecord> expected = {
      StartColour, StartLineStyle, {KindFloodFill, 84, 84, 1, 0}, {KindFloodFill, 284, 284, 1, 0}};
  EXPECT_EQ(DrawingRecords(), expected);
  EXPECT_TRUE(AllPixels(InsideLeft, InsideTop, InsideRight, InsideBottom, 15));
  ExpectCanvasIsItsReplay();
  ExpectSameCanvasAfterSaveAndLoad();
}

TEST_F(FloodFillToolTest, WithoutAClickNothingIsDrawnOrRecordedAndTheCrosshairIsGone) {
  const Pixels before = ScreenPixels();
  StartAt(120, 80);
  Hover(120, 80);
  Hover(333, 222, 2);
  ScriptMouse(333, 222, RightButton, CycleReads);
  Leave();
  RunTool();
  EXPECT_EQ(DifferingPixels(before, ScreenPixels()), 0)
      << DescribeDifference(before, ScreenPixels());
  const std::vector<ObjectRecord> expected = {StartColour, StartLineStyle};
  EXPECT_EQ(DrawingRecords(), expected);
  EXPECT_EQ(DrawingSettings.CrosshairX, 333);
  EXPECT_EQ(DrawingSettings.CrosshairY, 222);
  ExpectCanvasIsItsReplay();
  ExpectSameCanvasAfterSaveAndLoad();
}

TEST_F(FloodFillToolTest, ABorderThatDoesNotEncloseThePointStaysInsideTheCanvas) {
  // A short line in colour 15: left of it the border is 15, which encloses
  // nothing, and only the frame keeps the fill off the desktop.
  DrawRecorded({{KindLine, 300, 100, 300, 200}});
  const std::vector<ObjectRecord> drawn = DrawingRecords();
  const Pixels before = ScreenPixels();
  StartAt(200, 150);
  Click(200, 150);
  Leave();
  RunTool();
  EXPECT_EQ(DrawingRecords(), Concat(drawn, {{KindFloodFill, 184, 134, 15, 0}}));
  EXPECT_TRUE(AllPixels(InsideLeft, InsideTop, InsideRight, InsideBottom, 15));
  // The frame, its shadow, the desktop and the icons.
  ExpectSameOutside(before, InsideLeft, InsideTop, InsideRight, InsideBottom);
  ExpectCanvasIsItsReplay();
  ExpectSameCanvasAfterSaveAndLoad();
}

}   // namespace
