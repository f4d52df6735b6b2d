/*
 * Shows the line style samples and turns the height of one press into a style and thickness. The
 * sample positions and the band arithmetic in PickLineStyle depend on each other: each sample runs
 * through the middle of its 10-pixel band, so a change to one offset needs the other changed too.
 */
#include "settings/line_style_command.h"

#include "desktop/press_wait.h"
#include "devices/mouse.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "program/words.h"
#include "settings/sample_panel.h"
#include "store/object_list.h"

namespace {

constexpr int SampleStyles = 4;   // solid, dotted, centre, dashed
constexpr int16_t BandHeight = 10;
// Offsets from the panel's corner.
constexpr int16_t TitleLeft = 150;
constexpr int16_t TitleTop = 4;
constexpr int16_t SampleLeft = 80;
constexpr int16_t SampleRight = 320;
constexpr int16_t FirstNormalSample = 15;
// This is FirstNormalSample plus four bands, so the thick samples follow the normal ones without a
// gap.
constexpr int16_t FirstThickSample = 55;
constexpr int16_t FirstBandTop = 10;

void DrawSample(uint16_t style, uint16_t thickness, int16_t y) {
  const int16_t px = SamplePanelLeft();
  SetLineStyle(style, 0, thickness);
  Line(WrapAdd(px, SampleLeft), y, WrapAdd(px, SampleRight), y);
}

void DrawLineStyleSamples() {
  const int16_t py = SamplePanelTop();
  SetColor(SampleInkColour);
  OutTextXY(WrapAdd(SamplePanelLeft(), TitleLeft), WrapAdd(py, TitleTop), "LINE STYLE");
  for (int s = 0; s < SampleStyles; ++s) {
    const uint16_t style = static_cast<uint16_t>(s);
    DrawSample(style, NormWidth, WrapAdd(py, FirstNormalSample + BandHeight * s));
    DrawSample(style, ThickWidth, WrapAdd(py, FirstThickSample + BandHeight * s));
  }
  SetLineStyle(SolidLn, 0, NormWidth);
}

}   // namespace

void LineStyleCommand() {
  OpenSamplePanel();
  DrawLineStyleSamples();
  MouseShow(true);
  uint16_t mx, my;
  WaitNewClick(mx, my);
  const int32_t from_top = int32_t{my} - SamplePanelTop();
  if (from_top > 0 && from_top < SamplePanelHeight) PickLineStyle(my);
  CloseSamplePanel();
}

// The caller must have checked that my is inside the panel, as a height far above it would give a
// negative band. A press 37 below the panel's top gives (37 - 10) / 10 = 2, style 2 in normal
// width; one 63 below gives band 5, style 1 thick.
void PickLineStyle(uint16_t my) {
  const int32_t band = (int32_t{my} - SamplePanelTop() - FirstBandTop) / BandHeight;
  DrawingSettingsRecord& s = DrawingSettings;
  if (band < SampleStyles) {
    s.LineStyle = static_cast<uint16_t>(band);
    s.LineThickness = NormWidth;
  } else {
    s.LineStyle = static_cast<uint16_t>(band - SampleStyles);
    s.LineThickness = ThickWidth;
  }
  RecordObject(KindLineStyle, static_cast<int16_t>(s.LineStyle),
               static_cast<int16_t>(s.LineThickness), 0, 0);
}
