#include "settings/colour_fill_command.h"

#include "desktop/press_wait.h"
#include "devices/mouse.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "program/words.h"
#include "settings/sample_panel.h"
#include "store/object_list.h"

namespace {

constexpr int CellCount = 16;
constexpr int16_t CellSize = 20;
// Offsets from the panel's corner.
constexpr int16_t FirstCellLeft = 40;
constexpr int16_t ColourRowTop = 20;
constexpr int16_t PatternRowTop = 60;
constexpr int16_t TitleLeft = 150;
constexpr int16_t ColourTitleTop = 4;
constexpr int16_t PatternTitleTop = 46;

// The value of the cell under mx, or current when mx is not strictly
// inside the row.
uint16_t CellUnder(uint16_t mx, uint16_t current) {
  const int32_t from_first = int32_t{mx} - SamplePanelLeft() - FirstCellLeft;
  if (from_first <= 0 || from_first >= CellCount * CellSize) return current;
  return static_cast<uint16_t>(from_first / CellSize);
}

// Whether my lies strictly inside the height of the row whose top is at
// top below the panel's corner.
bool InRow(uint16_t my, int16_t top) {
  const int32_t from_top = int32_t{my} - SamplePanelTop() - top;
  return from_top > 0 && from_top < CellSize;
}

void DrawCell(int16_t x, int16_t y) {
  Bar(x, y, WrapAdd(x, CellSize), WrapAdd(y, CellSize));
  SetColor(SampleFrameColour);
  Rectangle(x, y, WrapAdd(x, CellSize), WrapAdd(y, CellSize));
}

void DrawColourFillSamples() {
  const int16_t px = SamplePanelLeft();
  const int16_t py = SamplePanelTop();
  SetColor(SampleInkColour);
  OutTextXY(WrapAdd(px, TitleLeft), WrapAdd(py, ColourTitleTop), "COLOUR");
  OutTextXY(WrapAdd(px, TitleLeft), WrapAdd(py, PatternTitleTop), "FILL STYLE");
  for (int i = 0; i < CellCount; ++i) {
    const int16_t x = WrapAdd(px, FirstCellLeft + CellSize * i);
    if (i <= DrawingSettings.MaxColour) {
      SetFillStyle(SolidFill, static_cast<uint16_t>(i));
      DrawCell(x, WrapAdd(py, ColourRowTop));
    }
    // The device refuses patterns above 11 and keeps the fill just set.
    SetFillStyle(static_cast<uint16_t>(i), SampleFrameColour);
    DrawCell(x, WrapAdd(py, PatternRowTop));
  }
}

}   // namespace

void ColourFillCommand() {
  OpenSamplePanel();
  DrawColourFillSamples();
  MouseShow(true);
  uint16_t mx, my;
  WaitNewClick(mx, my);
  if (InRow(my, ColourRowTop)) PickColour(mx);
  if (InRow(my, PatternRowTop)) PickFillPattern(mx);
  CloseSamplePanel();
}

void PickColour(uint16_t mx) {
  DrawingSettingsRecord& s = DrawingSettings;
  s.CurrentColour = CellUnder(mx, s.CurrentColour);
  if (s.CurrentColour > s.MaxColour) s.CurrentColour = s.MaxColour;
  RecordObject(KindColour, static_cast<int16_t>(s.CurrentColour), 0, 0, 0);
}

void PickFillPattern(uint16_t mx) {
  DrawingSettingsRecord& s = DrawingSettings;
  s.FillPattern = CellUnder(mx, s.FillPattern);
  RecordObject(KindFillPattern, static_cast<int16_t>(s.FillPattern), 0, 0, 0);
}
