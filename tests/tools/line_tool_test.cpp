#include "tools/line_tool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "devices/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"
#include "store/object_list.h"
#include "tests/tools/pointer_script.h"
#include "tests/tools/tools_fixture.h"

namespace {

// StartUp puts the drawing origin at the canvas's top-left corner.
constexpr int16_t Origin = 16;

int16_t Rel(uint16_t screen) { return static_cast<int16_t>(screen - Origin); }

ObjectRecord LineRecord(Point a, Point b) {
  return {KindLine, Rel(a.x), Rel(a.y), Rel(b.x), Rel(b.y)};
}
ObjectRecord StartRecord(Point p) { return {KindPolylineStart, Rel(p.x), Rel(p.y), 0, 0}; }
ObjectRecord VertexRecord(Point p) { return {KindPolylineVertex, Rel(p.x), Rel(p.y), 0, 0}; }

constexpr Point A = {100, 100};
constexpr Point B = {180, 140};
constexpr Point C = {260, 90};
constexpr Point D = {300, 300};

class LineToolTest : public ToolTest {
 protected:
  // Runs the tool on the script already given and checks what every run
  // leaves: no crosshair, copy mode, solid thin lines, the cursor shown and
  // nothing drawn under it, and nothing changed outside the canvas.
  void RunTool(bool polyline) {
    const uint64_t drawn_under_cursor = MouseDrawnWhileShown();
    const Pixels outside_before = ScreenOutsideCanvas();
    LineTool(polyline);
    const Pixels outside_after = ScreenOutsideCanvas();
    EXPECT_EQ(DifferingPixels(outside_before, outside_after), 0)
        << "outside the canvas:" << DescribeDifference(outside_before, outside_after);
    EXPECT_FALSE(DrawingSettings.CrosshairOn);
    EXPECT_EQ(GetWriteMode(), CopyPut);
    LineSettingsType line;
    GetLineSettings(line);
    EXPECT_EQ(line.style, SolidLn);
    EXPECT_EQ(line.thickness, NormWidth);
    EXPECT_TRUE(MouseCursorShown());
    EXPECT_EQ(MouseDrawnWhileShown(), drawn_under_cursor);
  }
};

struct ScenarioCase {
  std::string name;
  bool polyline;
  std::vector<Step> steps;
  bool ends_by_itself;   // a polyline ended by the right button, in the canvas
  std::vector<ObjectRecord> drawn;
};

TEST_F(LineToolTest, ScenariosRecordWhatTheyDrawAndLeaveOnlyTheDrawing) {
  const Point b_right = {210, 140};
  const Point b_right_down = {210, 170};
  const ScenarioCase cases[] = {
      {"line: right A, left B, left C",
       false,
       Join({Click(A, RightButton), Click(B, LeftButton), Click(C, LeftButton)}),
       false,
       {LineRecord(A, B), LineRecord(B, C)}},
      {"polyline: right A, left B, left C, right",
       true,
       Join({Click(A, RightButton), Click(B, LeftButton), Click(C, LeftButton),
             Click(C, RightButton)}),
       true,
       {StartRecord(A), VertexRecord(B), VertexRecord(C)}},
      // Moves along one axis at a time, so that no step pairs the x of one
      // place with the y of another.
      {"polyline: left held while moving",
       true,
       Join({Click(A, RightButton),
             {{B, NoButton},
              {B, LeftButton},
              {b_right, LeftButton},
              {b_right_down, LeftButton},
              {b_right_down, NoButton}},
             Click(b_right_down, RightButton)}),
       true,
       {StartRecord(A), VertexRecord(B), VertexRecord(b_right), VertexRecord(b_right_down)}},
      // Line mode waits for the release after each line.
      {"line: left held while moving commits once",
       false,
       Join({Click(A, RightButton),
             {{B, NoButton},
              {B, LeftButton},
              {b_right, LeftButton},
              {b_right_down, LeftButton},
              {b_right_down, NoButton}}}),
       false,
       {LineRecord(A, B)}},
      {"line: both buttons commit and end nothing",
       false,
       Join({Click(A, RightButton), Click(B, BothButtons), Click(C, LeftButton)}),
       false,
       {LineRecord(A, C)}},
      {"polyline: both buttons commit and end nothing",
       true,
       Join({Click(A, RightButton), Click(B, BothButtons), Click(C, LeftButton),
             Click(C, RightButton)}),
       true,
       {StartRecord(A), VertexRecord(C)}},
      {"line: a right click ends the chain and starts the next at the click",
       false,
       Join({Click(A, RightButton), Click(B, LeftButton), Click(C, RightButton),
             Click(D, LeftButton)}),
       false,
       {LineRecord(A, B), LineRecord(C, D)}},
      {"line: a left click on the last committed point commits nothing",
       false,
       Join({Click(A, RightButton), Click(A, LeftButton), Click(B, LeftButton),
             Click(B, LeftButton)}),
       false,
       {LineRecord(A, B)}},
      {"line: leaving while the band shows",
       false,
       Join({Click(A, RightButton), {{B, NoButton}}}),
       false,
       {}},
      {"polyline: leaving while the band shows",
       true,
       Join({Click(A, RightButton), Click(B, LeftButton), {{C, NoButton}}}),
       false,
       {StartRecord(A), VertexRecord(B)}},
      // The left button goes up only outside the canvas: the tool leaves
      // straight from the commit, with no band on the screen.
      {"line: leaving right after a commit",
       false,
       Join({Click(A, RightButton), {{B, NoButton}, {B, LeftButton}}}),
       false,
       {LineRecord(A, B)}},
      {"line: a right click right after a commit",
       false,
       Join({Click(A, RightButton), Click(B, LeftButton), Click(B, RightButton),
             Click(C, LeftButton)}),
       false,
       {LineRecord(A, B), LineRecord(B, C)}},
      {"line: the first band update after a commit",
       false,
       Join({Click(A, RightButton), Click(B, LeftButton), {{C, NoButton}}}),
       false,
       {LineRecord(A, B)}},
      {"polyline: the first band update after a vertex",
       true,
       Join({Click(A, RightButton),
             Click(B, LeftButton),
             {{C, NoButton}, {C, LeftButton}},
             Click(D, RightButton)}),
       true,
       {StartRecord(A), VertexRecord(B), VertexRecord(C)}},
  };
  for (const ScenarioCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Script(c.steps);
    if (c.ends_by_itself) {
      // A tool that did not end would wait here for a start point.
      StayAt(D);
    } else {
      LeaveCanvas();
    }
    RunTool(c.polyline);
    if (c.ends_by_itself) {
      EXPECT_GE(ScriptMouseStepsLeft(), 1u);
    }
    std::vector<ObjectRecord> expected = {StartColour, StartLineStyle};
    expected.insert(expected.end(), c.drawn.begin(), c.drawn.end());
    EXPECT_EQ(DrawingRecords(), expected);
    ExpectOnlyTheDrawing();
  }
}

TEST_F(LineToolTest, ThePointerOutsideAtTheFirstTestTakesTheCrosshairAsStartPoint) {
  for (const bool polyline : {false, true}) {
    SCOPED_TRACE(polyline ? "polyline" : "line");
    SetUp();
    DrawingSettings.CrosshairX = 150;
    DrawingSettings.CrosshairY = 120;
    // Inside for exactly the four reads of WaitInCanvas, then out before
    // WaitStartPoint tests the pointer.
    ScriptMouse(A.x, A.y, NoButton, 4);
    LeaveCanvas();
    RunTool(polyline);
    std::vector<ObjectRecord> expected = {StartColour, StartLineStyle};
    if (polyline) expected.push_back(StartRecord({150, 120}));
    EXPECT_EQ(DrawingRecords(), expected);
    EXPECT_EQ(DrawingSettings.CrosshairX, 150);
    EXPECT_EQ(DrawingSettings.CrosshairY, 120);
    ExpectOnlyTheDrawing();
  }
}

TEST_F(LineToolTest, AJumpOutOfTheCanvasKeepsTheLastPointTrackedInsideAsTheStart) {
  // Read by read: WaitInCanvas takes four reads; each cycle of the start
  // point's wait takes the in-canvas test (four), the right button (one) and
  // the pointer (two). A whole cycle at A, one at B, then the test and the
  // button still at B and the pointer read where it jumped to: outside, or
  // with x read at B and y outside.
  struct ExitCase {
    const char* name;
    Point out;
    uint32_t reads_at_b;   // after B's whole cycle
  };
  const ExitCase cases[] = {
      {"up", {B.x, 5}, 5},
      {"down", {B.x, 450}, 5},
      {"left", {5, B.y}, 5},
      {"right", {600, B.y}, 5},
      {"up, x read at B", {B.x, 5}, 6},
      {"down, x read at B", {B.x, 450}, 6},
  };
  for (const ExitCase& c : cases) {
    for (const bool polyline : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (polyline ? ", polyline" : ", line"));
      SetUp();
      ScriptMouse(A.x, A.y, NoButton, 4 + 7);
      ScriptMouse(B.x, B.y, NoButton, 7 + c.reads_at_b);
      ScriptMouse(c.out.x, c.out.y, NoButton, 1000);
      RunTool(polyline);
      std::vector<ObjectRecord> expected = {StartColour, StartLineStyle};
      if (polyline) expected.push_back(StartRecord(B));
      EXPECT_EQ(DrawingRecords(), expected);
      ExpectOnlyTheDrawing();
    }
  }
}

TEST_F(LineToolTest, APolylineEndedWithTheRightButtonReturnsOnlyOnceItIsReleased) {
  Script(Click(A, RightButton));
  Script(Click(B, LeftButton));
  ScriptMouse(C.x, C.y, NoButton, Rest);
  ScriptMouse(C.x, C.y, RightButton, 500);   // a long press ends the polyline
  ScriptMouse(C.x, C.y, NoButton, 2);
  ScriptMouse(D.x, D.y, RightButton, 1);   // what the command wait reads next
  RunTool(true);
  EXPECT_EQ(ScriptMouseStepsLeft(), 1u) << "the tool returned with the right button down";
  EXPECT_EQ(DrawingRecords(), (std::vector<ObjectRecord>{StartColour, StartLineStyle,
                                                         StartRecord(A), VertexRecord(B)}));
  ExpectOnlyTheDrawing();
}

TEST_F(LineToolTest, TheBandGoesAlsoWhenThePointerIsBackInsideAtTheEnd) {
  // Read by read: the commit's release wait takes the left button's reads
  // one at a time and then finds both buttons up (two reads); the cycle's
  // right-button test takes one. One whole cycle (in the canvas, the
  // pointer, the left and the right button) moves the band to C; the next
  // in-canvas test finds the pointer out at its first read, and then it is
  // back inside at once.
  Script(Click(A, RightButton));
  ScriptMouse(B.x, B.y, NoButton, Rest);
  ScriptMouse(B.x, B.y, LeftButton, Rest);
  ScriptMouse(B.x, B.y, NoButton, 3);
  ScriptMouse(C.x, C.y, NoButton, 8);
  ScriptMouse(RightOfCanvas.x, RightOfCanvas.y, NoButton, 1);
  StayAt(C);
  RunTool(false);
  EXPECT_GE(ScriptMouseStepsLeft(), 1u);
  EXPECT_EQ(DrawingRecords(),
            (std::vector<ObjectRecord>{StartColour, StartLineStyle, LineRecord(A, B)}));
  ExpectOnlyTheDrawing();
}

TEST_F(LineToolTest, WithGridSnapEveryRecordedPointLiesOnTheGrid) {
  // Grid 8: each coordinate rounded down to a multiple of 8, plus 16.
  const Point a = {101, 99}, a_snapped = {112, 112};
  const Point b = {203, 150}, b_snapped = {216, 160};
  const Point c = {330, 77}, c_snapped = {344, 88};
  for (const bool polyline : {false, true}) {
    SCOPED_TRACE(polyline ? "polyline" : "line");
    SetUp();
    DrawingSettings.GridSnap = true;
    DrawingSettings.GridSize = 8;
    Script(Join({Click(a, RightButton), Click(b, LeftButton), Click(c, LeftButton)}));
    LeaveCanvas();
    RunTool(polyline);
    std::vector<ObjectRecord> expected = {StartColour, StartLineStyle};
    if (polyline) {
      expected.insert(expected.end(),
                      {StartRecord(a_snapped), VertexRecord(b_snapped), VertexRecord(c_snapped)});
    } else {
      expected.insert(expected.end(),
                      {LineRecord(a_snapped, b_snapped), LineRecord(b_snapped, c_snapped)});
    }
    const std::vector<ObjectRecord> drawn = DrawingRecords();
    EXPECT_EQ(drawn, expected);
    for (size_t i = 2; i < drawn.size(); ++i) {
      const ObjectRecord& r = drawn[i];
      const int points = r.Kind == KindLine ? 2 : 1;
      const int16_t coordinates[] = {r.Operand1, r.Operand2, r.Operand3, r.Operand4};
      for (int k = 0; k < 2 * points; ++k) {
        EXPECT_EQ(coordinates[k] % 8, 0) << "record " << i << " word " << k + 1;
      }
    }
    ExpectOnlyTheDrawing();
  }
}

TEST_F(LineToolTest, TheLineIsDrawnInTheCurrentColourStyleAndThickness) {
  const Point start = {100, 100}, end = {200, 100};
  for (const bool polyline : {false, true}) {
    SCOPED_TRACE(polyline ? "polyline" : "line");
    SetUp();
    const uint16_t face = GetPixel(105, 100);
    // As the colour and line-style panels set and record them.
    DrawingSettings.CurrentColour = 12;
    DrawingSettings.LineStyle = DashedLn;
    DrawingSettings.LineThickness = ThickWidth;
    RecordObject(KindColour, 12, 0, 0, 0);
    RecordObject(KindLineStyle, DashedLn, ThickWidth, 0, 0);
    Script(Join({Click(start, RightButton), Click(end, LeftButton)}));
    if (polyline) {
      Script(Click(end, RightButton));
      StayAt(D);
    } else {
      LeaveCanvas();
    }
    RunTool(polyline);
    // Dashed 0xF8F8: five pixels on, three off; thick: three rows.
    for (int16_t y = 99; y <= 101; ++y) {
      EXPECT_EQ(GetPixel(100, y), 12) << "y " << y;
      EXPECT_EQ(GetPixel(104, y), 12) << "y " << y;
      EXPECT_EQ(GetPixel(105, y), face) << "y " << y;
      EXPECT_EQ(GetPixel(107, y), face) << "y " << y;
      EXPECT_EQ(GetPixel(108, y), 12) << "y " << y;
    }
    EXPECT_EQ(GetPixel(150, 98), face);
    EXPECT_EQ(GetPixel(150, 102), face);
    ExpectOnlyTheDrawing();
  }
}

TEST_F(LineToolTest, ALineToASnappedPointBeyondTheCanvasPaintsNothingOutsideIt) {
  // Grid 8 takes the pointer (499, 389), inside the canvas, to (512, 400).
  const Point a = {300, 200}, a_snapped = {312, 216};
  const Point b = {499, 389}, b_snapped = {512, 400};
  for (const bool polyline : {false, true}) {
    SCOPED_TRACE(polyline ? "polyline" : "line");
    SetUp();
    DrawingSettings.GridSnap = true;
    DrawingSettings.GridSize = 8;
    Script(Join({Click(a, RightButton), Click(b, LeftButton)}));
    LeaveCanvas();
    RunTool(polyline);   // which compares the screen outside the canvas
    std::vector<ObjectRecord> expected = {StartColour, StartLineStyle};
    if (polyline) {
      expected.insert(expected.end(), {StartRecord(a_snapped), VertexRecord(b_snapped)});
    } else {
      expected.push_back(LineRecord(a_snapped, b_snapped));
    }
    EXPECT_EQ(DrawingRecords(), expected);
    // The line is drawn up to the frame line it crosses, x 500 near y 389.
    int on_frame = 0;
    for (int16_t y = 380; y <= Canvas.CanvasBottom; ++y) {
      on_frame += GetPixel(Canvas.CanvasRight, y) == 15;
    }
    EXPECT_GT(on_frame, 0) << "nothing of the line on the right frame line";
    ExpectOnlyTheDrawing();
  }
}

}   // namespace
