// FloodFill: a scan-line boundary fill.
//
// The region is the 4-connected set of pixels around the seed that are not of
// the border colour, judged on the pixels as they were before the fill: a
// visited map records every painted pixel, so a pattern that paints the
// border colour (or anything else) never changes the region and the fill
// always ends. Work list entries are spans already painted whose neighbour
// row still has to be searched; each painted run adds at most three entries
// (the row beyond and the two stretches of the row behind that stick out past
// its parent span), so the list never exceeds MaxWork entries.
#include <cstring>
#include <vector>

#include "devices/graph.h"
#include "platform/vga/spans.h"
#include "platform/vga/vga_state.h"

namespace {

// Row y is to be searched over left..right; the span above or below it
// (row y - dy) is painted.
struct Segment {
  int16_t y, left, right, dy;
};

// Runs on a row are separated by border pixels, so a screen holds at most
// ScreenWidth / 2 runs a row.
constexpr size_t MaxWork = 3 * (ScreenWidth / 2) * ScreenHeight + 2;

uint8_t Visited[ScreenHeight][ScreenWidth];
std::vector<Segment> Work;
uint8_t Border;

bool Fillable(int32_t x, int32_t y) { return !Visited[y][x] && Vga.pixels[y][x] != Border; }

void Push(int32_t y, int32_t left, int32_t right, int32_t dy) {
  if (y < 0 || y >= ScreenHeight || Work.size() >= MaxWork) return;
  Work.push_back({static_cast<int16_t>(y), static_cast<int16_t>(left),
                  static_cast<int16_t>(right), static_cast<int16_t>(dy)});
}

// Extends the fillable pixel (x, y) to its whole run, paints and marks it.
void PaintRun(int32_t x, int32_t y, int32_t& left, int32_t& right) {
  const uint8_t* pixels = Vga.pixels[y];
  const uint8_t* visited = Visited[y];
  left = x;
  right = x;
  while (left > 0 && !visited[left - 1] && pixels[left - 1] != Border) --left;
  while (right < ScreenWidth - 1 && !visited[right + 1] && pixels[right + 1] != Border) ++right;
  const size_t length = static_cast<size_t>(right - left + 1);
  std::memcpy(&Vga.pixels[y][left], &FillRow(y)[left], length);
  std::memset(&Visited[y][left], 1, length);
}

void SearchRow(const Segment& s) {
  const int32_t y = s.y, dy = s.dy;
  int32_t x = s.left;
  while (x <= s.right) {
    if (!Fillable(x, y)) {
      ++x;
      continue;
    }
    int32_t left, right;
    PaintRun(x, y, left, right);
    Push(y + dy, left, right, dy);
    // Parts of the run beyond the parent span (and its end pixels, which are
    // painted or border) may reach pixels of the parent row not yet seen.
    if (left < s.left - 1) Push(y - dy, left, s.left - 2, -dy);
    if (right > s.right + 1) Push(y - dy, s.right + 2, right, -dy);
    x = right + 2;
  }
}

}  // namespace

void FloodFill(int16_t x, int16_t y, uint16_t border) {
  MarkChanged();
  Border = border & 15;
  if (!OnScreen(x, y) || Vga.pixels[y][x] == Border) return;
  std::memset(Visited, 0, sizeof Visited);
  Work.clear();
  int32_t left, right;
  PaintRun(x, y, left, right);
  Push(y + 1, left, right, 1);
  Push(y - 1, left, right, -1);
  while (!Work.empty()) {
    Segment s = Work.back();
    Work.pop_back();
    SearchRow(s);
  }
}
