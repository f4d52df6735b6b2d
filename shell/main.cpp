// The program entry: start-up, the drawing named on the command line loaded
// as "load drawing" loads it (a failure shows why over the empty drawing),
// the command loop until the exit icon, then the graphics closed and status 0.
#include "desktop/graphics_start.h"
#include "icon_mode/file_commands.h"
#include "platform/runtime_error.h"
#include "shell/command_loop.h"
#include "start_up/start_up.h"

int main(int argc, char** argv) {
  InstallHeapOverflowHandler();
  StartUp();
  if (argc > 1) LoadDrawingFile(argv[1]);
  QuitRequested = false;
  CommandLoop();
  StopGraphics();
  return 0;
}
