#include "vgadraw_file/canvas_svg.h"

#include <cstring>
#include <vector>

#include "platform/files/file_writer.h"
#include "platform/graphics/graphics.h"
#include "vgadraw_file/canvas_png.h"

namespace {

constexpr uint8_t ColourMask = 0x0F;   // a pixel's colour index in the palette

// A run of one colour along a row, and how many rows it spans so far.
struct Run {
  int X;   // first column, from the rectangle's left
  int Width;
  uint8_t Colour;
  int Top;   // first row, from the rectangle's top
  int Height;
};

// The rectangle of a run, its corner offset by (dx, dy) after scaling.
void WriteRect(SvgWriter& out, const Run& run, int scale, int dx, int dy) {
  out.Put("<rect x=\"").Int(run.X * scale + dx).Put("\" y=\"").Int(run.Top * scale + dy);
  out.Put("\" width=\"").Int(run.Width * scale).Put("\" height=\"").Int(run.Height * scale);
  out.Put("\" fill=\"").Colour(run.Colour & ColourMask).Put("\"/>\n");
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

}   // namespace

void WritePixelRects(SvgWriter& out, int x1, int y1, int x2, int y2, int scale, int dx, int dy) {
  const uint8_t* pixels = FramebufferPixels();
  std::vector<Run> open;   // the rectangles reaching the row above, left to right
  std::vector<Run> runs;
  for (int y = y1; y <= y2; ++y) {
    RowRuns(pixels, y, x1, x2, y - y1, runs);
    // Both rows' runs cover the whole width left to right, so one pass
    // pairs the runs that start in the same column.
    size_t above = 0;
    for (Run& run : runs) {
      while (above < open.size() && open[above].X < run.X)
        WriteRect(out, open[above++], scale, dx, dy);
      if (above < open.size() && open[above].X == run.X && open[above].Width == run.Width &&
          open[above].Colour == run.Colour) {
        run.Top = open[above].Top;
        run.Height = open[above].Height + 1;
        ++above;
      }
    }
    while (above < open.size()) WriteRect(out, open[above++], scale, dx, dy);
    open.swap(runs);
  }
  for (const Run& run : open) WriteRect(out, run, scale, dx, dy);
}

bool WriteFramebufferSvg(const std::string& path, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         int scale, std::string& error) {
  if (!PictureFits(x1, y1, x2, y2, scale)) {
    error = "nothing to write";
    return false;
  }
  FileWriter file;
  if (!file.Open(path)) {
    error = WriteFailureText(file);
    return false;
  }
  SvgWriter out(file);
  const int width = (x2 - x1 + 1) * scale;
  const int height = (y2 - y1 + 1) * scale;
  out.Put(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "width=\"");
  out.Int(width)
      .Put("\" height=\"")
      .Int(height)
      .Put("\" viewBox=\"0 0 ")
      .Int(width)
      .Put(' ')
      .Int(height);
  out.Put("\" shape-rendering=\"crispEdges\">\n");
  // Runs repeated on the rows below lengthen the rectangle above them.
  WritePixelRects(out, x1, y1, x2, y2, scale, 0, 0);
  out.Put("</svg>\n");
  if (!out.Flush() || !file.Commit()) {
    error = WriteFailureText(file);
    return false;
  }
  return true;
}
