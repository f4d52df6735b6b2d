/*
 * Carries differences between the settings in force and the state the replay ended in one way or
 * the other: into new records, or back into the settings. Both ways compare font and size in
 * recorded form.
 */
#include "store/settings_record.h"

#include "program/drawing_settings.h"
#include "store/object_list.h"
#include "store/replay.h"
#include "store/replay_state.h"

namespace {
int16_t Operand(uint16_t setting) { return static_cast<int16_t>(setting); }
uint16_t Setting(int16_t operand) { return static_cast<uint16_t>(operand); }
}   // namespace

void RecordSettingsNotInReplay() {
  const DrawingSettingsRecord& s = DrawingSettings;
  // A copy, so every comparison below uses the state from before the first record is appended.
  const ReplayStateRecord r = ReplayState;
  const int16_t colour = Operand(s.CurrentColour);
  const int16_t fill = Operand(s.FillPattern);
  const int16_t style = Operand(s.LineStyle), thickness = Operand(s.LineThickness);
  const int16_t font = RecordedTextSetting(s.FontNumber);
  const int16_t size = RecordedTextSetting(s.PointSize);
  if (colour != r.Colour) RecordObject(KindColour, colour, 0, 0, 0);
  if (fill != r.FillPattern) RecordObject(KindFillPattern, fill, 0, 0, 0);
  // One record holds both operands, so a change in either writes both.
  if (style != r.LineStyle || thickness != r.Thickness) {
    RecordObject(KindLineStyle, style, thickness, 0, 0);
  }
  if (font != r.Font) RecordObject(KindFont, font, 0, 0, 0);
  if (size != r.CharSize) RecordObject(KindCharSize, size, 0, 0, 0);
}

int16_t RecordedTextSetting(uint16_t setting) {
  const int16_t word = Operand(setting);
  // The 0 is in range, so word alone decides: 40000 reads as -25536 and gives 15999.
  return InReplayRange(word, 0) ? word : static_cast<int16_t>(FarCoordinate - 1);
}

void TakeSettingsOfReplay() {
  DrawingSettingsRecord& s = DrawingSettings;
  const ReplayStateRecord& r = ReplayState;
  s.CurrentColour = Setting(r.Colour);
  s.FillPattern = Setting(r.FillPattern);
  s.LineStyle = Setting(r.LineStyle);
  s.LineThickness = Setting(r.Thickness);
  // With 20000 typed and 15999 replayed, the forms match and 20000 stays.
  if (RecordedTextSetting(s.FontNumber) != r.Font) s.FontNumber = Setting(r.Font);
  if (RecordedTextSetting(s.PointSize) != r.CharSize) s.PointSize = Setting(r.CharSize);
}
