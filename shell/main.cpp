// The program entry: the command line read (vgadraw [FILE], --help,
// --version), start-up, FILE loaded as icon mode loads a drawing, the
// command loop until the exit icon, then the graphics closed and status 0.
#include <string>

#include "desktop/graphics_start.h"
#include "icon_mode/file_commands.h"
#include "platform/runtime_error.h"
#include "shell/command_line.h"
#include "shell/command_loop.h"
#include "start_up/start_up.h"

int main(int argc, char** argv) {
  InstallHeapOverflowHandler();
  std::string file;
  int status = 0;
  if (!ReadCommandLine(argc, argv, file, status)) return status;
  StartUp();
  if (!file.empty()) LoadDrawingFile(file);
  QuitRequested = false;
  CommandLoop();
  StopGraphics();
  return 0;
}
