// render_app_icon SIZE OUT_PNG
//
// The application icon for desktop menus: the icon-mode icon of the main icon
// set (a stack of pictures), drawn by the program's own icon drawing at SIZE
// x SIZE pixels through the script host, from the data files vgadraw finds
// (run it in build/run/), and written as a PNG.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "desktop/desktop_icons.h"
#include "desktop/desktop_layout.h"
#include "platform/script/script_host.h"
#include "start_up/start_up.h"
#include "vgadraw_file/canvas_png.h"

namespace {

constexpr int SmallestIcon = 16;
constexpr int LargestIcon = 480;   // the screen's height

}   // namespace

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < SmallestIcon || size > LargestIcon) {
    std::fprintf(stderr, "usage: render_app_icon SIZE OUT_PNG (SIZE %d to %d)\n", SmallestIcon,
                 LargestIcon);
    return 2;
  }
  ScriptReset();
  StartUp();
  // The picture's frame takes the corners on both sides: size - 1 spans
  // size pixels.
  const auto last = static_cast<int16_t>(size - 1);
  DrawIconPicture(IconModeIcon, last, 0, 0);
  std::string error;
  if (!WriteFramebufferPng(argv[2], 0, 0, last, last, 1, error)) {
    std::fprintf(stderr, "%s: cannot be written: %s\n", argv[2], error.c_str());
    return 1;
  }
  return 0;
}
