#include "shell/command_loop.h"

#include "canvas/pointer_tracking.h"
#include "desktop/desktop_layout.h"
#include "desktop_commands/click_dispatch.h"
#include "dialogs/form_lines.h"
#include "icon_mode/icon_mode.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "settings/colour_fill_command.h"
#include "settings/drawing_commands.h"
#include "settings/font_command.h"
#include "settings/grid_commands.h"
#include "settings/line_style_command.h"
#include "settings/switch_commands.h"
#include "tools/flood_fill_tool.h"
#include "tools/line_tool.h"
#include "tools/shape_tool.h"
#include "tools/text_tool.h"

int16_t ChosenIcon = -1;
int16_t ChosenMenuItem = -1;
bool QuitRequested = false;

const char* const MainMenuLabels[MainMenuItemCount] = {
    "Fill shape", "Line style", "Colour & fill", "Sound",    "Set grid",
    "Show grid",  "Undo",       "Clear screen",  "Set font",
};

void SetMainMenu() {
  ClearFormLines();
  for (int row = 0; row < MainMenuItemCount; ++row) FormLines[row] = MainMenuLabels[row];
  SetMenuItems(FormLines);
}

namespace {

// The menu items in the order 1 to 9, each by its own test.
void RunMenuCommand(int16_t item) {
  if (item == 1) FillShapeCommand();
  if (item == 2) LineStyleCommand();
  if (item == 3) ColourFillCommand();
  if (item == 4) SoundCommand();
  if (item == 5) SetGridCommand();
  if (item == 6) ShowGridCommand();
  if (item == 7) UndoCommand();
  if (item == 8) ClearScreenCommand();
  if (item == 9) SetFontCommand();
}

// The icons in the order 0, 1, 2, 3, 5, 4, 6, 7, each by its own test. The
// shape tools read SolidShapes when they start.
void RunDesktopIcon(int16_t& icon) {
  if (icon == LineIcon) LineTool(false);
  if (icon == RectangleIcon) ShapeTool(false, DrawingSettings.SolidShapes);
  if (icon == IconModeIcon) {
    // The press that chose icon mode is often still down: it must not choose
    // the icon-mode command under the pointer (the select command, which
    // would then wait for the canvas). Icon mode ends on its own icon 6,
    // which must not start the text tool below.
    WaitButtonsUp();
    IconMode();
    icon = -1;
  }
  if (icon == FloodFillIcon) FloodFillTool();
  if (icon == EllipseIcon) ShapeTool(true, DrawingSettings.SolidShapes);
  if (icon == PolylineIcon) LineTool(true);
  if (icon == TextIcon) TextTool();
  if (icon == ExitIcon) QuitRequested = true;
}

}   // namespace

void CommandLoopTurn() {
  SetMainMenu();
  SetTextStyle(DefaultFont, HorizDir, 1);
  WaitForCommand(ChosenIcon, ChosenMenuItem);
  RunMenuCommand(ChosenMenuItem);
  RunDesktopIcon(ChosenIcon);
}

void CommandLoop() {
  while (!QuitRequested) CommandLoopTurn();
}
