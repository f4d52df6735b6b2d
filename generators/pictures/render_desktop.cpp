// render_desktop OUT_DIR [--sheets]
//
// Pictures of the desktop for review and for the documentation, drawn by the
// program's own start-up through the script host, from the data files of the
// current directory (run it in build/run/):
//   OUT_DIR/desktop.png     the desktop as the program starts
//   OUT_DIR/icon-mode.png   the same desktop showing icon mode's pictures
// With --sheets also, for each icon set, every picture at a large size and at
// the sizes around the layout's (OUT_DIR/icons-sheet.png,
// OUT_DIR/icons2-sheet.png).
#include <cstdio>
#include <string>
#include <string_view>

#include "desktop/desktop_icons.h"
#include "desktop/desktop_layout.h"
#include "desktop/graphics_start.h"
#include "desktop/layout_files.h"
#include "platform/graphics/graphics.h"
#include "platform/script/script_host.h"
#include "start_up/start_up.h"

namespace {

struct SheetRow {
  int16_t size;
  int16_t top;
  int16_t pitch;   // distance between the left edges of neighbours
  int per_row;
};

// Two rows of four at 120 pixels (thick strokes), then one row at 52 and one
// at 65, the largest size drawn with thin strokes.
constexpr SheetRow SheetRows[] = {
    {120, 12, 150, 4},
    {52, 290, 76, 8},
    {65, 370, 76, 8},
};

bool WriteSheet(std::string_view icon_set, const std::string& path) {
  ReadIconPictures(icon_set);
  SetFillStyle(DesktopLayout.DesktopPattern, DesktopLayout.FaceColour);
  Bar(0, 0, 640, 480);
  for (const SheetRow& row : SheetRows) {
    for (int n = 0; n < DesktopIconCount; ++n) {
      int column = n % row.per_row;
      int line = n / row.per_row;
      int16_t x = static_cast<int16_t>(12 + column * row.pitch);
      int16_t y = static_cast<int16_t>(row.top + line * (row.size + 16));
      SetColor(DesktopLayout.OutlineColour);
      DrawIconPicture(n, row.size, x, y);
    }
  }
  return ScriptWritePng(path.c_str());
}

bool Written(bool ok, const std::string& path) {
  if (!ok) std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
  return ok;
}

}   // namespace

int main(int argc, char** argv) {
  bool sheets = argc == 3 && std::string_view(argv[2]) == "--sheets";
  if (argc != 2 && !sheets) {
    std::fprintf(stderr, "usage: render_desktop OUT_DIR [--sheets]\n");
    return 2;
  }
  std::string out_dir = argv[1];
  std::string desktop = out_dir + "/desktop.png";
  std::string icon_mode = out_dir + "/icon-mode.png";
  ScriptReset();
  StartUp();
  if (!Written(ScriptWritePng(desktop.c_str()), desktop)) return 1;
  SwitchIconSet(IconModeIconSetFile);
  if (!Written(ScriptWritePng(icon_mode.c_str()), icon_mode)) return 1;
  if (sheets) {
    std::string main_sheet = out_dir + "/icons-sheet.png";
    std::string mode_sheet = out_dir + "/icons2-sheet.png";
    if (!Written(WriteSheet(MainIconSetFile, main_sheet), main_sheet)) return 1;
    if (!Written(WriteSheet(IconModeIconSetFile, mode_sheet), mode_sheet)) return 1;
  }
  return 0;
}
