#include "icon_mode/file_commands.h"

#include <string>
#include <string_view>

#include "desktop_commands/canvas_repaint.h"
#include "dialogs/form_dialog.h"
#include "dialogs/form_lines.h"
#include "dialogs/message_box.h"
#include "store/list_files.h"
#include "store/object_list.h"
#include "store/settings_record.h"

namespace {

// The drawing or the icon library.
int ListOf(bool library) { return library ? IconLibraryList : DrawingListNumber; }

// Asks for a file name under title. name is what was typed, whichever button
// closed the dialog; the result is whether it was "ok".
bool AskFileName(std::string_view title, std::string& name) {
  ClearFormLines();
  FormLines[0] = "Filename :";
  bool ok = false;
  FormDialog(title, FormLines, FormLines, ok);
  name = FormLines[0];
  return ok;
}

bool NameTooLong(const std::string& name) { return name.size() > MaxFileNameLength; }

void RefuseName() { MessageBox("Invalid filename", "asshole", ""); }

// Loads the named file into the list, as the load commands do once the name
// is taken.
void LoadNamedFile(bool library, const std::string& name) {
  const FileResult result = LoadList(ListOf(library), name);
  if (result != FileDone) {
    MessageBox("Cannot load file", name, FileResultText(result));
    return;
  }
  // The drawing is shown again after a library load too: it may refer to
  // the library's icons.
  RepaintCanvas();
  // The drawing now ends in the settings its file left (or its icons do);
  // what the tools draw next must replay in the settings the user has chosen.
  RecordSettingsNotInReplay();
}

}   // namespace

void SaveFileCommand(bool library) {
  std::string name;
  const bool ok = AskFileName(library ? "Save icons file" : "Save current icon", name);
  // A long name is refused even when the dialog was left with "abort".
  const bool invalid = NameTooLong(name);
  if (ok && !invalid) {
    const FileResult result = SaveList(ListOf(library), name);
    if (result != FileDone) MessageBox("Cannot save file", name, FileResultText(result));
  }
  if (invalid) RefuseName();
}

void LoadFileCommand(bool library) {
  std::string name;
  if (!AskFileName(library ? "Load icons file" : "Load icon into buffer", name)) return;
  if (NameTooLong(name)) {
    RefuseName();
    return;
  }
  LoadNamedFile(library, name);
}

void LoadDrawingFile(const std::string& name) { LoadNamedFile(false, name); }
