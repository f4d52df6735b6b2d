// The canvas repaint: the empty panel and the replay, and the desktop icons
// that lie over the canvas drawn again on top, as the desktop showed them.
#include "desktop_commands/canvas_repaint.h"

#include <gtest/gtest.h>

#include "desktop/desktop_layout.h"
#include "dialogs/draw_panel.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "store/object_list.h"
#include "tests/desktop/desktop_fixture.h"
#include "tests/fixture/records.h"

namespace {

class CanvasRepaintTest : public DesktopTest {};

// The list only refers to its elements. They live as long as the case when it is initialised in
// place, as in the array below; a temporary list assigned later would leave it dangling.
struct LayoutCase {
  const char* name;
  std::initializer_list<IconPlace> places;
};

TEST_F(CanvasRepaintTest, TheIconsOverTheCanvasStayAsTheDesktopShowsThem) {
  // The canvas's frame lines end at x 500 and y 390, its shadow 4 further.
  ASSERT_EQ(Canvas.CanvasRight, 500);
  ASSERT_EQ(Canvas.CanvasBottom, 390);
  ASSERT_EQ(PanelShadowWidth, 4);
  // Where icons overlap, the higher index lies on top. In the fifth case icon 6 starts at x 510,
  // clear of the shadow, yet covers part of icon 2; drawing icon 2 again alone would paint over
  // it, so icon 6 has to follow.
  const LayoutCase cases[] = {
      {"inside the canvas", {{7, 363, 62, 40}}},
      {"across the right frame line", {{0, 480, 100, 60}}},
      {"on the shadow only", {{3, 501, 200, 50}}},
      {"touching the shadow's corner", {{5, 504, 394, 30}}},
      {"one over the canvas under one beside it", {{2, 470, 150, 60}, {6, 510, 170, 60}}},
      {"one beside the canvas under one over it, which is drawn last",
       {{1, 510, 250, 60}, {4, 470, 270, 60}}},
      {"a chain: each icon above the one before it",
       {{0, 100, 100, 60}, {3, 140, 140, 60}, {6, 180, 180, 60}}},
      {"off the canvas: nothing to draw again", {{0, 560, 100, 60}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // GoogleTest calls SetUp once for a test, so each further case asks for its own fresh start.
    SetUp();
    RecordObject(KindBar, 10, 10, 470, 360);   // covers the canvas where the icons stand
    UseLayout(c.places);
    PaintWholeDesktop();
    const Pixels before = ScreenPixels();
    RepaintCanvas();
    EXPECT_EQ(DifferingPixels(before, ScreenPixels()), 0)
        << DescribeDifference(before, ScreenPixels());
  }
}

TEST_F(CanvasRepaintTest, DrawingTheIconsLeavesThePenAsTheReplayLeftIt) {
  // These settings differ from what drawing an icon leaves behind: colour 0, solid thin lines and
  // solid fill in colour 7. An icon's pen that leaked out would therefore show.
  RecordObject(KindColour, 4, 0, 0, 0);
  RecordObject(KindFillPattern, HatchFill, 0, 0, 0);
  RecordObject(KindLineStyle, DottedLn, ThickWidth, 0, 0);
  RecordObject(KindLine, 30, 40, 50, 60);
  auto pen = [] {
    LineSettingsType line;
    GetLineSettings(line);
    FillSettingsType fill;
    GetFillSettings(fill);
    int16_t x1, y1, x2, y2;
    GetClipWindow(x1, y1, x2, y2);
    return std::vector<int>{
        GetColor(), line.style, line.thickness, fill.pattern, fill.colour, GetWriteMode(), x1, y1,
        x2,         y2,         GetX(),         GetY()};
  };
  // The baseline: an icon at x 560 lies right of the shadow's end at 504, so none is drawn again.
  UseLayout({{0, 560, 100, 60}});
  SetWriteMode(XORPut);
  RepaintCanvas();
  const std::vector<int> without_icons = pen();
  // Both icons now reach over the canvas. The write mode is set again so that both repaints start
  // from the same one.
  UseLayout({{0, 100, 100, 60}, {1, 450, 300, 80}});
  SetWriteMode(XORPut);
  RepaintCanvas();
  EXPECT_EQ(pen(), without_icons);
}

}   // namespace
