#include "shell/command_loop.h"

#include "desktop/click_dispatch.h"
#include "desktop/desktop_layout.h"
#include "devices/graph.h"
#include "dialogs/form_lines.h"

int16_t ChosenIcon = -1;
int16_t ChosenMenuItem = -1;
bool QuitRequested = false;

const char* const MainMenuLabels[MainMenuItemCount] = {
    "Fill shape", "Line style", "Colour & fill", "Sound",        "Set grid",
    "Show grid",  "Undo",       "Clear screen",  "Set font",
};

void SetMainMenu() {
  ClearFormLines();
  for (int row = 0; row < MainMenuItemCount; ++row) FormLines[row] = MainMenuLabels[row];
  SetMenuItems(FormLines);
}

void CommandLoop() {
  while (!QuitRequested) {
    SetMainMenu();
    SetTextStyle(DefaultFont, HorizDir, 1);
    WaitForCommand(ChosenIcon, ChosenMenuItem);
    // The tools and the menu's commands are not built yet: of the desktop
    // icons only the exit icon does something.
    if (ChosenIcon == ExitIcon) QuitRequested = true;
  }
}
