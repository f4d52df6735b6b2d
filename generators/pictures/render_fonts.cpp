// render_fonts OUT_PNG
//
// A picture of the nine stroked fonts for review and for the documentation:
// one row per font, one column per character size (1, 2 and 4), each sample
// under a caption in the 8 x 8 font that names its font and size, cut to
// the words that fit the width of its column. The fonts are read from the .CHR files of the
// current directory (run it in build/run/) and drawn through the script
// host. Fails when a sample would not fit the picture.
#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/graphics/graphics.h"
#include "platform/script/script_host.h"

namespace {

constexpr int16_t Margin = 4;
constexpr int16_t CaptionHeight = 9;   // the 8 x 8 caption and a row under it
constexpr int16_t RowGap = 1;
constexpr uint16_t FirstFont = 1, LastFont = 9;

struct Column {
  uint16_t size;
  int16_t width;
  const char* sample;
};
constexpr Column Columns[] = {
    {1, 180, "Jumpy quartz, MiW!"},
    {2, 200, "Jumpy quartz, MiW!"},
    {4, 252, "Quartz gigs"},
};

constexpr uint16_t Paper = 15;       // white
constexpr uint16_t Ink = 0;          // black
constexpr uint16_t CaptionInk = 1;   // blue

// The height a text takes with the parts below its baseline.
int16_t LineHeight(const std::string& text) {
  const int h = TextHeight(text);
  return static_cast<int16_t>(h + (h + 2) / 4);
}

// Whether any pixel of the rectangle (corners included) is not paper.
bool Inked(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  for (int16_t y = y1; y <= y2; ++y)
    for (int16_t x = x1; x <= x2; ++x)
      if (GetPixel(x, y) != Paper) return true;
  return false;
}

}   // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_fonts OUT_PNG\n");
    return 2;
  }
  ScriptReset();
  int driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
  SetFillStyle(SolidFill, Paper);
  Bar(0, 0, GetMaxX(), GetMaxY());
  int16_t y = Margin;
  for (uint16_t font = FirstFont; font <= LastFont; ++font) {
    int16_t x = Margin;
    int16_t row_height = 0;
    for (const Column& column : Columns) {
      SetTextStyle(DefaultFont, HorizDir, 1);
      SetColor(CaptionInk);
      OutTextXY(x, y, "font " + std::to_string(font) + ", size " + std::to_string(column.size));
      SetTextStyle(font, HorizDir, column.size);
      // Whole words as long as they fit, with room on the right, where a
      // glyph may reach past its advance.
      std::string text = column.sample;
      while (!text.empty() && TextWidth(text) > column.width - 2 * Margin) {
        const size_t space = text.rfind(' ');
        text.resize(space == std::string::npos ? text.size() - 1 : space);
      }
      SetColor(Ink);
      OutTextXY(x, static_cast<int16_t>(y + CaptionHeight), text);
      row_height = std::max(row_height, LineHeight(text));
      x = static_cast<int16_t>(x + column.width);
    }
    y = static_cast<int16_t>(y + CaptionHeight + row_height + RowGap);
  }
  // Every sample fits: nothing reaches the picture's last columns or rows.
  const int16_t right = GetMaxX(), bottom = GetMaxY();
  if (y > bottom || Inked(static_cast<int16_t>(right - Margin + 1), 0, right, bottom) ||
      Inked(0, static_cast<int16_t>(bottom - Margin + 1), right, bottom)) {
    std::fprintf(stderr, "render_fonts: the samples do not fit the picture\n");
    return 1;
  }
  if (!ScriptWritePng(argv[1])) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
    return 1;
  }
  return 0;
}
