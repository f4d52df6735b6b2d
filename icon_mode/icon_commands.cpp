#include "icon_mode/icon_commands.h"

#include <cstdint>

#include "desktop_commands/canvas_repaint.h"
#include "dialogs/form_dialog.h"
#include "dialogs/form_lines.h"
#include "dialogs/form_number.h"
#include "dialogs/message_box.h"
#include "store/icon_library.h"
#include "store/object_list.h"
#include "store/settings_record.h"

namespace {

// Asks for an icon's identity and number; whether "ok" closed the dialog.
bool AskIconKeys(int16_t& identity, int16_t& number) {
  ClearFormLines();
  FormLines[0] = "Identity :";
  FormLines[1] = "Number   :";
  bool ok = false;
  FormDialog("Set icon Type and Number", FormLines, FormLines, ok);
  if (!ok) return false;
  identity = static_cast<int16_t>(FormNumber(FormLines[0]));
  number = static_cast<int16_t>(FormNumber(FormLines[1]));
  return true;
}

}   // namespace

void CreateIconCommand() {
  int16_t identity, number;
  if (!AskIconKeys(identity, number)) return;
  const bool replaced = CreateIcon(IconLibraryList, identity, number);
  if (!replaced) MessageBox("A new icon has been", "created in the group", "");
}

void InsertIconCommand() {
  int16_t identity, number;
  if (!AskIconKeys(identity, number)) return;
  const bool inserted = InsertIcon(IconLibraryList, identity, number);
  if (!inserted) MessageBox("Icon not found", "oops!", "");
  RepaintCanvas();
  // The icon ends in the settings it was made with; what the tools draw
  // next must replay in the settings the user has chosen.
  if (inserted) RecordSettingsNotInReplay();
}
