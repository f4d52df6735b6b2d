#include "tools/shape_tool.h"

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
constexpr uint8_t EmptyCanvas = 7;
constexpr uint8_t Drawn = 15;   // the default CurrentColour

struct Kind {
  const char* name;
  bool ellipse;
  bool solid;
  ObjectKind kind;
};

constexpr Kind Kinds[] = {
    {"rectangle", false, false, KindRectangle},
    {"bar", false, true, KindBar},
    {"ellipse", true, false, KindEllipse},
    {"filled ellipse", true, true, KindFilledEllipse},
};

ObjectRecord ShapeRecord(ObjectKind kind, Point corner, int16_t width, int16_t height) {
  return {kind, static_cast<int16_t>(corner.x - Origin), static_cast<int16_t>(corner.y - Origin),
          width, height};
}

Point Offset(Point p, int dx, int dy) {
  return {static_cast<uint16_t>(p.x + dx), static_cast<uint16_t>(p.y + dy)};
}

// With the frame's top-left corner at the pointer p, the right button held
// drags the bottom-right corner to p + (dx, dy), first across, then down,
// and is let go there; the frame's corner then jumps to that place.
std::vector<Step> Resize(Point p, int dx, int dy) {
  return {{p, NoButton},
          {p, RightButton},
          {Offset(p, dx, 0), RightButton},
          {Offset(p, dx, dy), RightButton},
          {Offset(p, dx, dy), NoButton}};
}

struct PixelCheck {
  int16_t x, y;
  uint8_t colour;
};

void ExpectPixels(const std::vector<PixelCheck>& checks) {
  for (const PixelCheck& p : checks) {
    EXPECT_EQ(GetPixel(p.x, p.y), p.colour) << "pixel (" << p.x << ", " << p.y << ")";
  }
}

// The four extreme points of the ellipse with centre (cx, cy) and radii
// (rx, ry) are drawn, and the pixels just beyond them are not.
std::vector<PixelCheck> EllipseExtremes(int16_t cx, int16_t cy, int16_t rx, int16_t ry) {
  return {{static_cast<int16_t>(cx - rx), cy, Drawn},
          {static_cast<int16_t>(cx + rx), cy, Drawn},
          {cx, static_cast<int16_t>(cy - ry), Drawn},
          {cx, static_cast<int16_t>(cy + ry), Drawn},
          {static_cast<int16_t>(cx - rx - 1), cy, EmptyCanvas},
          {static_cast<int16_t>(cx + rx + 1), cy, EmptyCanvas},
          {cx, static_cast<int16_t>(cy - ry - 1), EmptyCanvas},
          {cx, static_cast<int16_t>(cy + ry + 1), EmptyCanvas}};
}

// The rectangle or bar over (left, top)-(right, bottom): its corners are
// drawn, the pixels beside them are not, and its middle is drawn when solid.
std::vector<PixelCheck> BoxPixels(int16_t left, int16_t top, int16_t right, int16_t bottom,
                                  bool solid) {
  const int16_t mx = static_cast<int16_t>((left + right) / 2);
  const int16_t my = static_cast<int16_t>((top + bottom) / 2);
  return {{left, top, Drawn},
          {right, top, Drawn},
          {left, bottom, Drawn},
          {right, bottom, Drawn},
          {static_cast<int16_t>(left - 1), top, EmptyCanvas},
          {static_cast<int16_t>(right + 1), bottom, EmptyCanvas},
          {left, static_cast<int16_t>(top - 1), EmptyCanvas},
          {right, static_cast<int16_t>(bottom + 1), EmptyCanvas},
          {mx, my, solid ? Drawn : EmptyCanvas}};
}

class ShapeToolTest : public ToolTest {
 protected:
  // Runs the tool on the script already given and checks what every run
  // leaves: copy mode, solid thin lines, no crosshair, the cursor shown and
  // nothing drawn under it, and nothing changed outside the canvas.
  void RunTool(bool ellipse, bool solid) {
    const uint64_t drawn_under_cursor = MouseDrawnWhileShown();
    const Pixels outside_before = ScreenOutsideCanvas();
    ShapeTool(ellipse, solid);
    const Pixels outside_after = ScreenOutsideCanvas();
    EXPECT_EQ(DifferingPixels(outside_before, outside_after), 0)
        << "outside the canvas:" << DescribeDifference(outside_before, outside_after);
    EXPECT_EQ(GetWriteMode(), CopyPut);
    LineSettingsType line;
    GetLineSettings(line);
    EXPECT_EQ(line.style, SolidLn);
    EXPECT_EQ(line.thickness, NormWidth);
    EXPECT_FALSE(DrawingSettings.CrosshairOn);
    EXPECT_TRUE(MouseCursorShown());
    EXPECT_EQ(MouseDrawnWhileShown(), drawn_under_cursor);
  }

  void ExpectDrawn(const std::vector<ObjectRecord>& drawn) {
    std::vector<ObjectRecord> expected = {StartColour, StartLineStyle};
    expected.insert(expected.end(), drawn.begin(), drawn.end());
    EXPECT_EQ(DrawingRecords(), expected);
  }
};

TEST_F(ShapeToolTest, AFirstClickDrawsAndRecordsATwentyByTwentyShapeAtThePointer) {
  const Point p = {200, 150};
  for (const Kind& k : Kinds) {
    SCOPED_TRACE(k.name);
    SetUp();
    Script(Click(p, LeftButton));
    LeaveCanvas();
    RunTool(k.ellipse, k.solid);
    ExpectDrawn({ShapeRecord(k.kind, p, 20, 20)});
    if (k.ellipse) {
      ExpectPixels(EllipseExtremes(210, 160, 10, 10));
    } else {
      ExpectPixels(BoxPixels(200, 150, 220, 170, k.solid));
    }
    ExpectOnlyTheDrawing();
  }
}

TEST_F(ShapeToolTest, EllipseCentresAndRadiiAreHalfTheFrameRoundedAwayFromZero) {
  const Point start = {150, 120};
  const Point q = {300, 200};
  for (const bool solid : {false, true}) {
    SCOPED_TRACE(solid ? "filled" : "outlined");
    // 20 x 20 at q: centre q + 10, radii 10.
    SetUp();
    Script(Click(q, LeftButton));
    LeaveCanvas();
    RunTool(true, solid);
    ExpectDrawn({ShapeRecord(solid ? KindFilledEllipse : KindEllipse, q, 20, 20)});
    ExpectPixels(EllipseExtremes(310, 210, 10, 10));
    ExpectOnlyTheDrawing();
    // 21 x 21 at q: radii Round(10.5) = 11, centre q + 11.
    SetUp();
    Script(Join({Resize(start, 21, 21), Click(q, LeftButton)}));
    LeaveCanvas();
    RunTool(true, solid);
    ExpectDrawn({ShapeRecord(solid ? KindFilledEllipse : KindEllipse, q, 21, 21)});
    ExpectPixels(EllipseExtremes(311, 211, 11, 11));
    ExpectOnlyTheDrawing();
  }
}

TEST_F(ShapeToolTest, ANegativeSizeDrawsTheShapeSpanningTheFramesCorners) {
  // Dragged from (300, 250) to (250, 220): width -50, height -30. Drawn with
  // the frame's corner at q, the shape spans (250, 220)-(300, 250).
  const Point q = {300, 250};
  for (const Kind& k : Kinds) {
    SCOPED_TRACE(k.name);
    SetUp();
    Script(Join({Resize(q, -50, -30), Click(q, LeftButton)}));
    LeaveCanvas();
    RunTool(k.ellipse, k.solid);
    ExpectDrawn({ShapeRecord(k.kind, q, -50, -30)});
    if (k.ellipse) {
      // Centre q + Round(-25, -15), radii 25 and 15.
      ExpectPixels(EllipseExtremes(275, 235, 25, 15));
    } else {
      ExpectPixels(BoxPixels(250, 220, 300, 250, k.solid));
    }
    ExpectOnlyTheDrawing();
  }
}

TEST_F(ShapeToolTest, TheSizePersistsWithinARunAndASecondRunStartsAtTwentyByTwenty) {
  const Point p = {120, 100}, q = {200, 200}, r = {300, 120};
  Script(Join({Resize(p, 40, 30), Click(q, LeftButton), Click(r, LeftButton)}));
  LeaveCanvas();
  RunTool(false, false);
  Script(Click(p, LeftButton));
  LeaveCanvas();
  RunTool(false, false);
  ExpectDrawn({ShapeRecord(KindRectangle, q, 40, 30), ShapeRecord(KindRectangle, r, 40, 30),
               ShapeRecord(KindRectangle, p, 20, 20)});
  ExpectOnlyTheDrawing();
}

TEST_F(ShapeToolTest, EachLeftClickDrawsOneShapeAndWaitsForTheRelease) {
  // Held while the pointer moves on: nothing more is drawn; let go, the
  // frame follows to where the pointer is.
  const Point p = {200, 150};
  const Point moved = Offset(p, 60, 0);
  for (const Kind& k : Kinds) {
    SCOPED_TRACE(k.name);
    SetUp();
    Script({{p, NoButton}, {p, LeftButton}, {moved, LeftButton}, {moved, NoButton}});
    LeaveCanvas();
    RunTool(k.ellipse, k.solid);
    ExpectDrawn({ShapeRecord(k.kind, p, 20, 20)});
    ExpectOnlyTheDrawing();
  }
}

TEST_F(ShapeToolTest, BothButtonsDrawNothingAndResizeNothing) {
  const Point p = {200, 150};
  const Point moved = Offset(p, 60, 0);
  Script(Join({{{p, NoButton}, {p, BothButtons}, {moved, BothButtons}, {moved, NoButton}},
               Click(moved, LeftButton)}));
  LeaveCanvas();
  RunTool(false, false);
  ExpectDrawn({ShapeRecord(KindRectangle, moved, 20, 20)});
  ExpectOnlyTheDrawing();
}

struct WayOutCase {
  std::string name;
  std::vector<Step> steps;
  std::vector<ObjectRecord> drawn;
};

TEST_F(ShapeToolTest, NoFrameIsLeftOnAnyWayOut) {
  const Point p = {200, 150};
  const Point out_right = {600, 150};
  const WayOutCase cases[] = {
      {"the pointer never moves the frame", {{{100, 100}, NoButton}}, {}},
      {"leaving after a move", {{p, NoButton}}, {}},
      {"leaving right after a click, let go outside",
       {{p, NoButton}, {p, LeftButton}},
       {ShapeRecord(KindRectangle, p, 20, 20)}},
      {"leaving right after a click",
       Click(p, LeftButton),
       {ShapeRecord(KindRectangle, p, 20, 20)}},
      {"leaving during a resize, let go outside",
       {{p, NoButton}, {p, RightButton}, {out_right, RightButton}},
       {}},
      {"leaving right after a resize", Resize(p, 30, 40), {}},
      {"leaving right after a resize to a negative size", Resize(p, -30, -40), {}},
  };
  for (const WayOutCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Script(c.steps);
    LeaveCanvas();
    RunTool(false, false);
    ExpectDrawn(c.drawn);
    ExpectOnlyTheDrawing();
  }
}

TEST_F(ShapeToolTest, TheFrameGoesAlsoWhenThePointerIsBackInsideAtTheEnd) {
  // Read by read: the click's release wait takes the left button's reads
  // one at a time and then finds both buttons up (two reads); the cycle's
  // right-button test takes one; the next in-canvas test finds the pointer
  // out at its first read. The pointer is then back inside at once.
  const Point p = {200, 150};
  ScriptMouse(p.x, p.y, NoButton, Rest);
  ScriptMouse(p.x, p.y, LeftButton, Rest);
  ScriptMouse(p.x, p.y, NoButton, 3);
  ScriptMouse(RightOfCanvas.x, RightOfCanvas.y, NoButton, 1);
  StayAt(p);
  RunTool(false, false);
  EXPECT_GE(ScriptMouseStepsLeft(), 1u);
  ExpectDrawn({ShapeRecord(KindRectangle, p, 20, 20)});
  ExpectOnlyTheDrawing();
}

TEST_F(ShapeToolTest, AShapeReachingPastTheCanvasPaintsNothingOutsideIt) {
  // The 20 x 20 frame at (490, 380) reaches to (510, 400).
  const Point p = {490, 380};
  for (const Kind& k : Kinds) {
    SCOPED_TRACE(k.name);
    SetUp();
    Script(Click(p, LeftButton));
    LeaveCanvas();
    RunTool(k.ellipse, k.solid);   // which compares the screen outside the canvas
    ExpectDrawn({ShapeRecord(k.kind, p, 20, 20)});
    // Drawn up to the frame lines: the left side, or the leftmost point.
    ExpectPixels({k.ellipse ? PixelCheck{490, 390, Drawn} : PixelCheck{490, 385, Drawn}});
    ExpectOnlyTheDrawing();
  }
}

TEST_F(ShapeToolTest, ShapesUseTheCurrentColourFillAndLineStyle) {
  const Point p = {200, 150};
  for (const Kind& k : Kinds) {
    SCOPED_TRACE(k.name);
    SetUp();
    // As the colour, fill and line-style panels set and record them.
    DrawingSettings.CurrentColour = 10;
    DrawingSettings.FillPattern = HatchFill;
    DrawingSettings.LineStyle = DottedLn;
    DrawingSettings.LineThickness = ThickWidth;
    RecordObject(KindColour, 10, 0, 0, 0);
    RecordObject(KindFillPattern, HatchFill, 0, 0, 0);
    RecordObject(KindLineStyle, DottedLn, ThickWidth, 0, 0);
    Script(Click(p, LeftButton));
    LeaveCanvas();
    RunTool(k.ellipse, k.solid);
    // Drawn in colour 10, nothing in the default colour 15.
    int coloured = 0, default_colour = 0;
    for (int16_t y = 148; y <= 172; ++y) {
      for (int16_t x = 198; x <= 222; ++x) {
        coloured += GetPixel(x, y) == 10;
        default_colour += GetPixel(x, y) == 15;
      }
    }
    EXPECT_GT(coloured, 0);
    EXPECT_EQ(default_colour, 0);
    if (k.solid) {
      // Hatched: the fill colour and colour 0 inside.
      int fill = 0, clear = 0;
      for (int16_t y = 155; y <= 165; ++y) {
        for (int16_t x = 205; x <= 215; ++x) {
          fill += GetPixel(x, y) == 10;
          clear += GetPixel(x, y) == 0;
        }
      }
      EXPECT_GT(fill, 0);
      EXPECT_GT(clear, 0);
    }
    ExpectOnlyTheDrawing();
  }
}

TEST_F(ShapeToolTest, AFillPatternPastTheDevicesFillsSolidAsTheReplayDoes) {
  const Point p = {200, 150};
  for (const Kind& k : Kinds) {
    if (!k.solid) continue;
    SCOPED_TRACE(k.name);
    SetUp();
    // Pattern 13 from the fill panel, which the device does not have.
    DrawingSettings.CurrentColour = 10;
    DrawingSettings.FillPattern = 13;
    RecordObject(KindColour, 10, 0, 0, 0);
    RecordObject(KindFillPattern, 13, 0, 0, 0);
    SetFillStyle(HatchFill, 3);   // what some earlier drawing left in the device
    Script(Click(p, LeftButton));
    LeaveCanvas();
    RunTool(k.ellipse, k.solid);
    EXPECT_EQ(GetPixel(210, 160), 10) << "the middle of the shape, filled solid";
    ExpectOnlyTheDrawing();
  }
}

}   // namespace
