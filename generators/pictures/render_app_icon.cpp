// render_app_icon OUT_PNG SIDE
//
// The application's icon, drawn from the program's own icon pictures through
// the script host (run it in build/run/, where the data files are): the line,
// rectangle, ellipse and text icons in a square of two by two, written as a
// PNG of SIDE x SIDE pixels, SIDE a multiple of the square's 64 pixels
// (scaled up pixel for pixel). The browser page's manifest uses it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "desktop/desktop_icons.h"
#include "desktop/desktop_layout.h"
#include "platform/graphics/graphics.h"
#include "platform/script/script_host.h"
#include "start_up/start_up.h"
#include "vgadraw_file/canvas_png.h"

namespace {

constexpr int16_t IconSide = 32;
constexpr int16_t Square = 2 * IconSide;
constexpr int Pictures[2][2] = {{LineIcon, RectangleIcon}, {EllipseIcon, TextIcon}};

}  // namespace

int main(int argc, char** argv) {
  const int side = argc == 3 ? std::atoi(argv[2]) : 0;
  if (argc != 3 || side < Square || side % Square != 0 || side / Square > MaxPngScale) {
    std::fprintf(stderr, "usage: render_app_icon OUT_PNG SIDE (SIDE a multiple of %d up to %d)\n",
                 Square, Square * MaxPngScale);
    return 2;
  }
  ScriptReset();
  StartUp();
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 2; ++column) {
      SetColor(DesktopLayout.OutlineColour);
      DrawIconPicture(Pictures[row][column], IconSide, static_cast<int16_t>(column * IconSide),
                      static_cast<int16_t>(row * IconSide));
    }
  }
  std::string error;
  if (!WriteFramebufferPng(argv[1], 0, 0, Square - 1, Square - 1, side / Square, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 1;
  }
  return 0;
}
