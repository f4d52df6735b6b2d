// render_fonts OUT_PNG
//
// A picture of the nine stroked fonts for review and for the documentation:
// each font at character sizes 1, 2 and 4, fonts 1 to 5 in the left column
// and 6 to 9 in the right, read from the .CHR files of the current directory
// (run it in build/run/), drawn through the script host.
#include <cstdio>
#include <string>

#include "platform/graphics/graphics.h"
#include "platform/script/script_host.h"

namespace {

constexpr int16_t Margin = 8;
constexpr int16_t Gap = 2;
constexpr int16_t ColumnWidth = 320;
constexpr uint16_t FirstOfRightColumn = 6;
constexpr uint16_t Sizes[] = {1, 2, 4};
constexpr uint16_t Paper = 15;   // white
constexpr uint16_t Ink = 0;      // black

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_fonts OUT_PNG\n");
    return 2;
  }
  ScriptReset();
  int driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
  SetFillStyle(SolidFill, Paper);
  Bar(0, 0, 639, 479);
  SetColor(Ink);
  int16_t x = Margin, y = Margin;
  for (uint16_t font = 1; font <= 9; ++font) {
    if (font == FirstOfRightColumn) {
      x = static_cast<int16_t>(Margin + ColumnWidth);
      y = Margin;
    }
    std::string name = std::to_string(font);
    for (uint16_t size : Sizes) {
      SetTextStyle(font, HorizDir, size);
      std::string text = size == 4 ? name + " Quartz gigs" : name + " Jumpy quartz, MiW!";
      while (TextWidth(text) > ColumnWidth - Margin) text.pop_back();   // kept within its column
      OutTextXY(x, y, text);
      int16_t h = static_cast<int16_t>(TextHeight(text));
      y = static_cast<int16_t>(y + h + (h + 2) / 4 + Gap);
    }
  }
  if (!ScriptWritePng(argv[1])) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
    return 1;
  }
  return 0;
}
