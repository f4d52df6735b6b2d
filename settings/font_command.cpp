/*
 * Runs the font form. The title shows the settings in force, the shared FormLines carry the
 * prompts in and the typed text out, and on "ok" both numbers are stored before they are recorded.
 * The rows must be cleared before the prompts go in, so that nothing left in them shows up in this
 * form.
 */
#include "settings/font_command.h"

#include "dialogs/form_dialog.h"
#include "dialogs/form_lines.h"
#include "dialogs/form_number.h"
#include "program/drawing_settings.h"
#include "store/object_list.h"
#include "store/settings_record.h"

namespace {
constexpr int FontRow = 0;
constexpr int PointRow = 1;
}   // namespace

std::string FontTitle() {
  return "Current - Font: " + std::to_string(DrawingSettings.FontNumber) +
         " Point:" + std::to_string(DrawingSettings.PointSize);
}

void SetFontCommand() {
  const std::string title = FontTitle();
  ClearFormLines();
  FormLines[FontRow] = "Font : ";
  FormLines[PointRow] = "Point: ";
  bool ok = false;
  FormDialog(title, FormLines, FormLines, ok);
  if (!ok) return;
  DrawingSettingsRecord& s = DrawingSettings;
  s.FontNumber = FormNumber(FormLines[FontRow]);
  s.PointSize = FormNumber(FormLines[PointRow]);
  // Recorded so that the replay applies them, as the text tool does.
  RecordObject(KindFont, RecordedTextSetting(s.FontNumber), 0, 0, 0);
  RecordObject(KindCharSize, RecordedTextSetting(s.PointSize), 0, 0, 0);
}
