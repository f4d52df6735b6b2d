#include "settings/drawing_commands.h"

#include "desktop_commands/canvas_repaint.h"
#include "devices/mouse.h"
#include "dialogs/message_box.h"
#include "store/object_list.h"
#include "store/selection.h"
#include "store/settings_record.h"

void UndoCommand() {
  bool answer = false;
  ConfirmBox("Are you sure", "you wish to undo", "the last object?", answer);
  if (!answer) return;
  MouseShow(false);
  UndoLast();
  RepaintCanvas();
  // An undone setting record undoes the setting too.
  TakeSettingsOfReplay();
  MouseShow(true);
}

void ClearScreenCommand() {
  bool answer = false;
  ConfirmBox("Are you sure", "you want to", "do this?", answer);
  if (!answer) return;
  ClearList(DrawingListNumber);
  RepaintCanvas();
  // The empty drawing replays from the start values, not the settings the
  // user has chosen.
  RecordSettingsNotInReplay();
}
