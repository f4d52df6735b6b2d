// FloodFill: a scan-line boundary fill.
//
// The region is the 4-connected set of pixels of the clip window around the
// seed that are not of the border colour: the window's edges are a wall, and
// no pixel outside it is read or painted. The region is judged on the pixels
// as they were before the fill: a visited map records every painted pixel,
// so a pattern that paints the border colour (or anything else) never
// changes the region and the fill always ends. Work list entries are spans
// already painted whose neighbour row still has to be searched; each painted
// run adds at most three entries (the row beyond and the two stretches of the
// row behind that stick out past its parent span), so the list never exceeds
// MaxWork entries.
#include <cstring>
#include <vector>

#include "platform/graphics/device_state.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/spans.h"

namespace {

// Row y is to be searched over left..right; the span above or below it
// (row y - dy) is painted.
struct Segment {
  int16_t y, left, right, dy;
};

// Runs on a row are separated by border pixels, so a row holds at most
// ScreenWidth / 2 runs.
constexpr size_t MaxWork = 3 * (ScreenWidth / 2) * ScreenHeight + 2;

uint8_t Visited[ScreenHeight][ScreenWidth];
std::vector<Segment> Work;
uint8_t Border;

// The box of the pixels the last fill painted; empty (left > right) when it
// painted none.
struct Box {
  int32_t left, top, right, bottom;
};
Box Reach = {0, 0, -1, -1};

bool Fillable(int32_t x, int32_t y) { return !Visited[y][x] && Vga.pixels[y][x] != Border; }

void Push(int32_t y, int32_t left, int32_t right, int32_t dy) {
  if (y < Vga.clip_top || y > Vga.clip_bottom || Work.size() >= MaxWork) return;
  Work.push_back({static_cast<int16_t>(y), static_cast<int16_t>(left), static_cast<int16_t>(right),
                  static_cast<int16_t>(dy)});
}

// Extends the fillable pixel (x, y) to its whole run within the window,
// paints and marks it.
void PaintRun(int32_t x, int32_t y, int32_t& left, int32_t& right) {
  const uint8_t* pixels = Vga.pixels[y];
  const uint8_t* visited = Visited[y];
  const int32_t first = Vga.clip_left, last = Vga.clip_right;
  const uint8_t border = Border;
  // Locals, not the out arguments, so that the scans run in registers.
  int32_t l = x, r = x;
  while (l > first && !visited[l - 1] && pixels[l - 1] != border) --l;
  while (r < last && !visited[r + 1] && pixels[r + 1] != border) ++r;
  const size_t length = static_cast<size_t>(r - l + 1);
  std::memcpy(&Vga.pixels[y][l], &FillRow(y)[l], length);
  std::memset(&Visited[y][l], 1, length);
  left = l;
  right = r;
  if (Reach.left > Reach.right) {
    Reach = {l, y, r, y};
  } else {
    if (l < Reach.left) Reach.left = l;
    if (r > Reach.right) Reach.right = r;
    if (y < Reach.top) Reach.top = y;
    if (y > Reach.bottom) Reach.bottom = y;
  }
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

}   // namespace

void FloodFill(int16_t x, int16_t y, uint16_t border) {
  MarkChanged();
  Reach = {0, 0, -1, -1};
  Border = border & 15;
  if (!InWindow(x, y) || Vga.pixels[y][x] == Border) return;
  // Only the window's rows are ever looked at.
  const size_t rows = static_cast<size_t>(Vga.clip_bottom - Vga.clip_top + 1);
  std::memset(Visited[Vga.clip_top], 0, rows * sizeof Visited[0]);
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

bool FloodFillReachBox(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
  if (Reach.left > Reach.right) return false;
  x1 = static_cast<int16_t>(Reach.left);
  y1 = static_cast<int16_t>(Reach.top);
  x2 = static_cast<int16_t>(Reach.right);
  y2 = static_cast<int16_t>(Reach.bottom);
  return true;
}

// The box lies inside the window whose rows the fill cleared in Visited
// before marking what it painted.
void GetFloodFillReach(uint8_t* cells) {
  if (Reach.left > Reach.right) return;
  const size_t width = static_cast<size_t>(Reach.right - Reach.left + 1);
  for (int32_t y = Reach.top; y <= Reach.bottom; ++y, cells += width) {
    std::memcpy(cells, &Visited[y][Reach.left], width);
  }
}
