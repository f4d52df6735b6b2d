#include "store/settings_record.h"

#include "program/drawing_settings.h"
#include "store/object_list.h"

namespace {
int16_t Operand(uint16_t setting) { return static_cast<int16_t>(setting); }
}  // namespace

void RecordSettingsInForce() {
  const DrawingSettingsRecord& s = DrawingSettings;
  RecordObject(KindColour, Operand(s.CurrentColour), 0, 0, 0);
  RecordObject(KindFillPattern, Operand(s.FillPattern), 0, 0, 0);
  RecordObject(KindLineStyle, Operand(s.LineStyle), Operand(s.LineThickness), 0, 0);
  RecordObject(KindFont, Operand(s.FontNumber), 0, 0, 0);
  RecordObject(KindCharSize, Operand(s.PointSize), 0, 0, 0);
}
