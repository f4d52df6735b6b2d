// The colour-and-fill and line-style panels, driven through the real
// commands: which press picks what, what is recorded, what is shown, and
// that the screen comes back as it was.
#include <gtest/gtest.h>

#include <vector>

#include "desktop/desktop_layout.h"
#include "devices/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"
#include "settings/colour_fill_command.h"
#include "settings/line_style_command.h"
#include "tests/fixture/dialog_probe.h"
#include "tests/settings/settings_fixture.h"

namespace {

class PanelsTest : public SettingsTest {
 protected:
  // Settings no press of the panels gives by chance.
  void SetMarkers() {
    DrawingSettings.CurrentColour = 9;
    DrawingSettings.FillPattern = 5;
    DrawingSettings.LineStyle = 2;
    DrawingSettings.LineThickness = ThickWidth;
  }
};

// The rows' heights: strictly between their top and bottom lines.
constexpr int ColourRowTop = 21, ColourRowBottom = 39;
constexpr int PatternRowTop = 61, PatternRowBottom = 79;

struct CellCase {
  int dx;      // mx - px
  int value;   // the cell picked
};

// The cells' shared borders belong to the next cell.
const CellCase Cells[] = {
    {41, 0},   {59, 0},   {60, 1},   {79, 1},   {80, 2},   {239, 9},  {240, 10},
    {279, 11}, {280, 12}, {300, 13}, {320, 14}, {339, 14}, {340, 15}, {359, 15},
};

TEST_F(PanelsTest, ColourCellUnderThePressIsSetAndRecorded) {
  for (const CellCase& c : Cells) {
    for (int dy : {ColourRowTop, 30, ColourRowBottom}) {
      SCOPED_TRACE(testing::Message() << "mx = px + " << c.dx << ", my = py + " << dy);
      SetMarkers();
      std::vector<ObjectRecord> expected = DrawingRecords();
      expected.push_back({KindColour, static_cast<int16_t>(c.value), 0, 0, 0});
      NewPress(PanelX() + c.dx, PanelY() + dy);
      ColourFillCommand();
      EXPECT_EQ(DrawingSettings.CurrentColour, c.value);
      EXPECT_EQ(DrawingSettings.FillPattern, 5) << "the pattern is left alone";
      EXPECT_EQ(DrawingRecords(), expected);
    }
  }
}

// Patterns 12 to 15 are set and recorded although the device refuses them.
TEST_F(PanelsTest, PatternCellUnderThePressIsSetAndRecorded) {
  for (const CellCase& c : Cells) {
    for (int dy : {PatternRowTop, 70, PatternRowBottom}) {
      SCOPED_TRACE(testing::Message() << "mx = px + " << c.dx << ", my = py + " << dy);
      SetMarkers();
      std::vector<ObjectRecord> expected = DrawingRecords();
      expected.push_back({KindFillPattern, static_cast<int16_t>(c.value), 0, 0, 0});
      NewPress(PanelX() + c.dx, PanelY() + dy);
      ColourFillCommand();
      EXPECT_EQ(DrawingSettings.FillPattern, c.value);
      EXPECT_EQ(DrawingSettings.CurrentColour, 9) << "the colour is left alone";
      EXPECT_EQ(DrawingRecords(), expected);
    }
  }
}

TEST_F(PanelsTest, PressBesideTheCellsRecordsTheUnchangedSettingAgain) {
  struct RowCase {
    int dy;
    ObjectRecord record;
  };
  const RowCase rows[] = {{30, {KindColour, 9, 0, 0, 0}}, {70, {KindFillPattern, 5, 0, 0, 0}}};
  for (const RowCase& row : rows) {
    // The cells' outer borders, the panel's frame, and the screen's edges.
    for (int mx : {PanelX() + 40, PanelX() + 360, PanelX(), PanelX() + 400, 0, 639}) {
      SCOPED_TRACE(testing::Message() << "mx " << mx << ", my = py + " << row.dy);
      SetMarkers();
      std::vector<ObjectRecord> expected = DrawingRecords();
      expected.push_back(row.record);
      NewPress(mx, PanelY() + row.dy);
      ColourFillCommand();
      EXPECT_EQ(DrawingSettings.CurrentColour, 9);
      EXPECT_EQ(DrawingSettings.FillPattern, 5);
      EXPECT_EQ(DrawingRecords(), expected);
    }
  }
}

TEST_F(PanelsTest, PressOffTheRowsChangesAndRecordsNothing) {
  // The rows' own top and bottom lines, between the rows, the titles, and
  // outside the panel above and below.
  for (int dy : {20, 40, 50, 60, 80, 4, 46, -20, 90, 150}) {
    SCOPED_TRACE(testing::Message() << "my = py + " << dy);
    SetMarkers();
    const std::vector<ObjectRecord> before = DrawingRecords();
    NewPress(PanelX() + 100, PanelY() + dy);
    ColourFillCommand();
    EXPECT_EQ(DrawingSettings.CurrentColour, 9);
    EXPECT_EQ(DrawingSettings.FillPattern, 5);
    EXPECT_EQ(DrawingRecords(), before);
  }
}

TEST_F(PanelsTest, AHeldButtonIsNotTakenForThePress) {
  // The press that chose the command is still down: the panel waits for it
  // to go up, then takes the next press.
  ScriptMouse(static_cast<uint16_t>(PanelX() + 50), static_cast<uint16_t>(PanelY() + 30),
              LeftButton, 5);
  NewPress(PanelX() + 110, PanelY() + 30);
  ColourFillCommand();
  EXPECT_EQ(DrawingSettings.CurrentColour, 3);
}

// Whether every pixel of the frame inside the cell at (sx, sy), borders
// excluded, has colour c.
bool CellInsideIs(const Pixels& frame, int sx, int sy, int c) {
  for (int y = sy + 1; y < sy + 20; ++y)
    for (int x = sx + 1; x < sx + 20; ++x)
      if (FramePixel(frame, x, y) != c) return false;
  return true;
}

TEST_F(PanelsTest, ColourCellsShowUpToMaxColour) {
  for (int max : {15, 7}) {
    SCOPED_TRACE(testing::Message() << "MaxColour " << max);
    DrawingSettings.MaxColour = static_cast<uint16_t>(max);
    Pixels open;
    CAPTURE_OPEN_SCREEN(ColourFillCommand(), open);
    const int sy = PanelY() + 20;
    for (int i = 0; i < 16; ++i) {
      SCOPED_TRACE(testing::Message() << "cell " << i);
      const int sx = PanelX() + 40 + 20 * i;
      if (i <= max) {
        EXPECT_TRUE(CellInsideIs(open, sx, sy, i));
        EXPECT_EQ(FramePixel(open, sx + 10, sy), 15) << "top border";
        EXPECT_EQ(FramePixel(open, sx + 10, sy + 20), 15) << "bottom border";
      } else {
        EXPECT_TRUE(CellInsideIs(open, sx, sy, DesktopLayout.FaceColour));
        EXPECT_EQ(FramePixel(open, sx + 10, sy), DesktopLayout.FaceColour) << "top border";
      }
    }
  }
}

TEST_F(PanelsTest, PressWhereAMissingCellWouldBeGivesMaxColour) {
  DrawingSettings.MaxColour = 7;
  struct Case {
    int dx, colour;
  };
  const Case cases[] = {{110, 3}, {199, 7}, {200, 7}, {290, 7}, {359, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mx = px + " << c.dx);
    DrawingSettings.CurrentColour = 0;
    std::vector<ObjectRecord> expected = DrawingRecords();
    expected.push_back({KindColour, static_cast<int16_t>(c.colour), 0, 0, 0});
    NewPress(PanelX() + c.dx, PanelY() + 30);
    ColourFillCommand();
    EXPECT_EQ(DrawingSettings.CurrentColour, c.colour);
    EXPECT_EQ(DrawingRecords(), expected);
  }
  // A colour above MaxColour already set is brought down by a press beside
  // the cells too.
  DrawingSettings.CurrentColour = 12;
  NewPress(PanelX() + 20, PanelY() + 30);
  ColourFillCommand();
  EXPECT_EQ(DrawingSettings.CurrentColour, 7);
  EXPECT_EQ(DrawingRecords().back(), (ObjectRecord{KindColour, 7, 0, 0, 0}));
}

TEST_F(PanelsTest, PatternCellsAboveElevenShowTheColourCellsFill) {
  Pixels open;
  CAPTURE_OPEN_SCREEN(ColourFillCommand(), open);
  const int sy = PanelY() + 60;
  EXPECT_TRUE(CellInsideIs(open, PanelX() + 40, sy, 0)) << "pattern 0 is empty";
  EXPECT_TRUE(CellInsideIs(open, PanelX() + 60, sy, 15)) << "pattern 1 is solid in colour 15";
  for (int i = 12; i < 16; ++i) {
    EXPECT_TRUE(CellInsideIs(open, PanelX() + 40 + 20 * i, sy, i)) << "pattern cell " << i;
  }
  // The titles, in colour 1.
  int title_ink = 0;
  for (int y = PanelY() + 4; y < PanelY() + 12; ++y)
    for (int x = PanelX() + 150; x < PanelX() + 150 + 6 * 8; ++x)
      title_ink += FramePixel(open, x, y) == 1;
  EXPECT_GT(title_ink, 0) << "COLOUR";
}

struct BandCase {
  int dy;   // my - py
  int style;
  int thickness;
};

// Bands of 10 pixels centred on the samples; band 8, below the last sample,
// is style 4 thick.
const BandCase Bands[] = {
    {1, 0, 1},  {9, 0, 1},  {19, 0, 1}, {20, 1, 1}, {29, 1, 1}, {30, 2, 1}, {39, 2, 1},
    {40, 3, 1}, {49, 3, 1}, {50, 0, 3}, {59, 0, 3}, {60, 1, 3}, {69, 1, 3}, {70, 2, 3},
    {79, 2, 3}, {80, 3, 3}, {89, 3, 3}, {90, 4, 3}, {99, 4, 3},
};

TEST_F(PanelsTest, LineStyleBandUnderThePressIsSetAndRecorded) {
  for (const BandCase& c : Bands) {
    // The x of the press is not looked at.
    for (int mx : {PanelX() + 200, 0, 639}) {
      SCOPED_TRACE(testing::Message() << "my = py + " << c.dy << ", mx " << mx);
      SetMarkers();
      std::vector<ObjectRecord> expected = DrawingRecords();
      expected.push_back(
          {KindLineStyle, static_cast<int16_t>(c.style), static_cast<int16_t>(c.thickness), 0, 0});
      NewPress(mx, PanelY() + c.dy);
      LineStyleCommand();
      EXPECT_EQ(DrawingSettings.LineStyle, c.style);
      EXPECT_EQ(DrawingSettings.LineThickness, c.thickness);
      EXPECT_EQ(DrawingRecords(), expected);
    }
  }
}

TEST_F(PanelsTest, LineStylePressOnOrOutsideTheFrameLinesChangesNothing) {
  for (int dy : {0, 100, -1, 101, 200}) {
    SCOPED_TRACE(testing::Message() << "my = py + " << dy);
    SetMarkers();
    const std::vector<ObjectRecord> before = DrawingRecords();
    NewPress(PanelX() + 200, PanelY() + dy);
    LineStyleCommand();
    EXPECT_EQ(DrawingSettings.LineStyle, 2);
    EXPECT_EQ(DrawingSettings.LineThickness, ThickWidth);
    EXPECT_EQ(DrawingRecords(), before);
  }
}

TEST_F(PanelsTest, LineStylePanelShowsTheEightSamples) {
  Pixels open;
  CAPTURE_OPEN_SCREEN(LineStyleCommand(), open);
  const int left = PanelX() + 80, right = PanelX() + 320;
  // Pattern words of styles 0 to 3, bit 15 at the line's left end.
  const uint16_t patterns[4] = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(testing::Message() << "style " << s);
    const int thin_y = PanelY() + 15 + 10 * s;
    const int thick_y = PanelY() + 55 + 10 * s;
    int wrong = 0;
    for (int x = left; x <= right; ++x) {
      const bool on = (patterns[s] >> (15 - (x - left) % 16)) & 1;
      const int face = DesktopLayout.FaceColour;
      wrong += FramePixel(open, x, thin_y) != (on ? 1 : face);
      for (int y = thick_y - 1; y <= thick_y + 1; ++y) {
        wrong += FramePixel(open, x, y) != (on ? 1 : face);
      }
      // Nothing between the samples.
      wrong += FramePixel(open, x, thin_y + 3) != face;
      wrong += FramePixel(open, x, thick_y + 3) != face;
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(PanelsTest, BothPanelsPutTheScreenBackExactly) {
  struct PanelCase {
    const char* name;
    void (*command)();
    int dy;   // a press that picks something
  };
  const PanelCase panels[] = {{"colour", ColourFillCommand, 30},
                              {"pattern", ColourFillCommand, 70},
                              {"off the rows", ColourFillCommand, 50},
                              {"line style", LineStyleCommand, 60},
                              {"line style, outside", LineStyleCommand, 150}};
  for (const PanelCase& p : panels) {
    SCOPED_TRACE(p.name);
    const Pixels before = ScreenPixels();
    const uint64_t drawn_shown = MouseDrawnWhileShown();
    NewPress(PanelX() + 130, PanelY() + p.dy);
    p.command();
    EXPECT_EQ(DifferingPixels(ScreenPixels(), before), 0)
        << DescribeDifference(ScreenPixels(), before);
    EXPECT_EQ(MouseDrawnWhileShown(), drawn_shown) << "drawn under the cursor";
    EXPECT_TRUE(MouseCursorShown());
    EXPECT_EQ(DesktopLayout.SaveUnderImage, nullptr);
    EXPECT_EQ(ScriptMouseStepsLeft(), 0u);
  }
}

TEST_F(PanelsTest, LineStylePanelLeavesSolidThinLines) {
  NewPress(PanelX() + 130, PanelY() + 95);
  LineStyleCommand();
  LineSettingsType line;
  GetLineSettings(line);
  EXPECT_EQ(line.style, SolidLn);
  EXPECT_EQ(line.thickness, NormWidth);
}

}   // namespace
