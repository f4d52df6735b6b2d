// The program entry: start-up, the command loop until the exit icon, then the
// graphics closed and status 0.
#include "desktop/graphics_start.h"
#include "platform/runtime_error.h"
#include "shell/command_loop.h"
#include "start_up/start_up.h"

int main() {
  InstallHeapOverflowHandler();
  StartUp();
  QuitRequested = false;
  CommandLoop();
  StopGraphics();
  return 0;
}
