#include "icon_mode/icon_mode.h"

#include <cstdint>

#include "canvas/pointer_tracking.h"
#include "desktop/graphics_start.h"
#include "desktop/layout_files.h"
#include "desktop_commands/canvas_repaint.h"
#include "desktop_commands/click_dispatch.h"
#include "dialogs/form_lines.h"
#include "icon_mode/datum_edge_command.h"
#include "icon_mode/file_commands.h"
#include "icon_mode/icon_commands.h"
#include "icon_mode/selection_commands.h"

namespace {

// What the desktop icons mean in icon mode.
constexpr int16_t SaveDrawingIcon = 0;
constexpr int16_t LoadDrawingIcon = 1;
constexpr int16_t SelectRecordIcon = 2;
constexpr int16_t CreateIconIcon = 3;
constexpr int16_t DeleteRecordIcon = 4;
constexpr int16_t InsertIconIcon = 5;
constexpr int16_t LeaveIconModeIcon = 6;
// Icon 7 has no command here.

// The menu, item n in row n - 1.
constexpr int16_t DatumEdgeItem = 1;
constexpr int16_t LoadLibraryItem = 2;
constexpr int16_t SaveLibraryItem = 3;
constexpr int IconModeMenuItemCount = 3;
const char* const IconModeMenuLabels[IconModeMenuItemCount] = {"Set datum edge", "Load icon file",
                                                               "save icon file"};

void SetIconModeMenu() {
  ClearFormLines();
  for (int row = 0; row < IconModeMenuItemCount; ++row) FormLines[row] = IconModeMenuLabels[row];
  SetMenuItems(FormLines);
}

}   // namespace

void IconMode() {
  SwitchIconSet(IconModeIconSetFile);
  SetIconModeMenu();
  int16_t icon = -1;
  int16_t item = -1;
  bool leaving = false;
  while (!leaving) {
    WaitForCommand(icon, item);
    // Each by its own test, in this order.
    if (icon == SaveDrawingIcon) SaveFileCommand(false);
    if (icon == LoadDrawingIcon) LoadFileCommand(false);
    if (icon == LeaveIconModeIcon) leaving = true;
    if (icon == SelectRecordIcon) SelectCommand();
    if (icon == CreateIconIcon) CreateIconCommand();
    if (icon == InsertIconIcon) InsertIconCommand();
    if (icon == DeleteRecordIcon) DeleteCommand();
    if (item == DatumEdgeItem) DatumEdgeCommand();
    if (item == LoadLibraryItem) LoadFileCommand(true);
    if (item == SaveLibraryItem) SaveFileCommand(true);
  }
  RepaintCanvas();
  // The command loop puts the main menu in at the top of its next turn;
  // until then the menu holds nothing, not the icon-mode items.
  ClearFormLines();
  SetMenuItems(FormLines);
  SwitchIconSet(MainIconSetFile);
  WaitButtonsUp();
  WaitButtonsUp();
}
