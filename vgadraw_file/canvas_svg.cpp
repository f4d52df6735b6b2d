#include "vgadraw_file/canvas_svg.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics.h"
#include "vgadraw_file/canvas_png.h"
#include "vgadraw_file/output_file.h"

namespace {

constexpr uint8_t ColourMask = 0x0F;   // a pixel's colour index in the palette

// A run of one colour along a row, and how many rows it spans so far.
struct Run {
  int X;        // first column, from the rectangle's left
  int Width;
  uint8_t Colour;
  int Top;      // first row, from the rectangle's top
  int Height;
};

// Writes the text at out; the end of what was written.
char* Put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

char* PutNumber(char* out, int value) { return std::to_chars(out, out + 11, value).ptr; }

// The rectangle of a run, its corner offset by (dx, dy) after scaling. Made
// in a buffer and appended once: a screen has tens of thousands of them.
void AppendRect(std::string& svg, const Run& run, int scale, int dx, int dy) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  const uint32_t rgb = Palette[run.Colour & ColourMask];
  char line[128];
  char* out = Put(line, "<rect x=\"");
  out = PutNumber(out, run.X * scale + dx);
  out = Put(out, "\" y=\"");
  out = PutNumber(out, run.Top * scale + dy);
  out = Put(out, "\" width=\"");
  out = PutNumber(out, run.Width * scale);
  out = Put(out, "\" height=\"");
  out = PutNumber(out, run.Height * scale);
  out = Put(out, "\" fill=\"#");
  for (int shift = 20; shift >= 0; shift -= 4) *out++ = Digits[(rgb >> shift) & 0xF];
  out = Put(out, "\"/>\n");
  svg.append(line, out);
}

// The runs of screen row y between x1 and x2, each one row high at top.
void RowRuns(const uint8_t* pixels, int y, int x1, int x2, int top, std::vector<Run>& runs) {
  runs.clear();
  const uint8_t* row = pixels + y * ScreenWidth;
  for (int x = x1; x <= x2;) {
    // Eight pixels at a time while they all have the run's colour.
    const uint64_t same = 0x0101010101010101ULL * row[x];
    int end = x + 1;
    for (uint64_t next; end + 8 <= x2 + 1; end += 8) {
      std::memcpy(&next, row + end, sizeof next);
      if (next != same) break;
    }
    while (end <= x2 && row[end] == row[x]) ++end;
    runs.push_back({x - x1, end - x, row[x], top, 1});
    x = end;
  }
}

}  // namespace

void AppendPixelRects(std::string& svg, int x1, int y1, int x2, int y2, int scale, int dx, int dy) {
  const uint8_t* pixels = FramebufferPixels();
  std::vector<Run> open;   // the rectangles reaching the row above, left to right
  std::vector<Run> runs;
  for (int y = y1; y <= y2; ++y) {
    RowRuns(pixels, y, x1, x2, y - y1, runs);
    // Both rows' runs cover the whole width left to right, so one pass
    // pairs the runs that start in the same column.
    size_t above = 0;
    for (Run& run : runs) {
      while (above < open.size() && open[above].X < run.X) AppendRect(svg, open[above++], scale, dx, dy);
      if (above < open.size() && open[above].X == run.X && open[above].Width == run.Width &&
          open[above].Colour == run.Colour) {
        run.Top = open[above].Top;
        run.Height = open[above].Height + 1;
        ++above;
      }
    }
    while (above < open.size()) AppendRect(svg, open[above++], scale, dx, dy);
    open.swap(runs);
  }
  for (const Run& run : open) AppendRect(svg, run, scale, dx, dy);
}

namespace {

// The SVG text: the rectangles of each row, a run that the row above had in
// the same place and colour lengthening that row's rectangle instead.
std::string SvgText(int x1, int y1, int x2, int y2, int scale) {
  const int width = (x2 - x1 + 1) * scale;
  const int height = (y2 - y1 + 1) * scale;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
         "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) +
         " " + std::to_string(height) + "\" shape-rendering=\"crispEdges\">\n";
  AppendPixelRects(svg, x1, y1, x2, y2, scale, 0, 0);
  svg += "</svg>\n";
  return svg;
}

}  // namespace

bool WriteFramebufferSvg(const std::string& path, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         int scale, std::string& error) {
  if (x1 < 0 || y1 < 0 || x2 >= ScreenWidth || y2 >= ScreenHeight || x1 > x2 || y1 > y2 ||
      scale < 1 || scale > MaxPngScale) {
    error = "nothing to write";
    return false;
  }
  const std::string svg = SvgText(x1, y1, x2, y2, scale);

  OutputFile out;
  if (!OpenOutputFile(path, out, error)) return false;
  const bool written = std::fwrite(svg.data(), 1, svg.size(), out.file) == svg.size();
  return FinishOutputFile(out, written, path, error);
}
