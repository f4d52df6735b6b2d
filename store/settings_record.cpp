/*
 * Carries settings both ways between DrawingSettings and the replay: those in force go out as five
 * records, and those a replay ended with are copied back. Apart from the font and size limit, the
 * casts keep all 16 bits.
 */
#include "store/settings_record.h"

#include "program/drawing_settings.h"
#include "store/object_list.h"
#include "store/replay.h"
#include "store/replay_state.h"

namespace {
int16_t Operand(uint16_t setting) { return static_cast<int16_t>(setting); }
uint16_t Setting(int16_t operand) { return static_cast<uint16_t>(operand); }
}  // namespace

void RecordSettingsInForce() {
  const DrawingSettingsRecord& s = DrawingSettings;
  RecordObject(KindColour, Operand(s.CurrentColour), 0, 0, 0);
  RecordObject(KindFillPattern, Operand(s.FillPattern), 0, 0, 0);
  RecordObject(KindLineStyle, Operand(s.LineStyle), Operand(s.LineThickness), 0, 0);
  RecordObject(KindFont, RecordedTextSetting(s.FontNumber), 0, 0, 0);
  RecordObject(KindCharSize, RecordedTextSetting(s.PointSize), 0, 0, 0);
}

int16_t RecordedTextSetting(uint16_t setting) {
  const int16_t word = Operand(setting);
  // A replay passes over a record whose first operand is out of range, so such a setting is
  // recorded as 15999: 40000 becomes -25536, which is below -100.
  return InReplayRange(word, 0) ? word : static_cast<int16_t>(FarCoordinate - 1);
}

void TakeSettingsOfReplay() {
  DrawingSettingsRecord& s = DrawingSettings;
  const ReplayStateRecord& r = ReplayState;
  s.CurrentColour = Setting(r.Colour);
  s.FillPattern = Setting(r.FillPattern);
  s.LineStyle = Setting(r.LineStyle);
  s.LineThickness = Setting(r.Thickness);
  s.FontNumber = Setting(r.Font);
  s.PointSize = Setting(r.CharSize);
}
