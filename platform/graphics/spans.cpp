#include "platform/graphics/spans.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/device_state.h"

namespace {

// The current fill style expanded to full rows, one per pattern row; row r is
// valid while RowKey[r] matches the fill pattern and colour. Rows are rebuilt
// one at a time on first use, so changing the style costs only the rows used.
alignas(8) uint8_t FillRows[8][ScreenWidth];
int32_t RowKey[8] = {-1, -1, -1, -1, -1, -1, -1, -1};

int32_t FillKey() { return Vga.fill_pattern << 4 | Vga.fill_colour; }

void RebuildFillRow(int32_t row) {
  uint8_t period[8];
  for (int32_t x = 0; x < 8; ++x)
    period[x] = FillPatternBit(Vga.fill_pattern, x, row) ? Vga.fill_colour : 0;
  static_assert(ScreenWidth % 8 == 0);
  for (int32_t x = 0; x < ScreenWidth; x += 8) std::memcpy(&FillRows[row][x], period, 8);
  RowKey[row] = FillKey();
}

}   // namespace

bool ClipRange(int32_t& lo, int32_t& hi, int32_t limit) {
  if (lo < 0) lo = 0;
  if (hi > limit - 1) hi = limit - 1;
  return lo <= hi;
}

const uint8_t* FillRow(int32_t y) {
  const int32_t row = y & 7;
  if (RowKey[row] != FillKey()) RebuildFillRow(row);
  return FillRows[row];
}

void SolidSpan(WindowEdges w, int32_t y, int32_t x1, int32_t x2, uint8_t colour) {
  if (y < w.top || y > w.bottom || !ClipColumns(w, x1, x2)) return;
  // Never more than a row, as the window lies on the screen; bounding the
  // length lets the compiler store the short spans of outlines inline.
  const size_t length = std::min<size_t>(static_cast<size_t>(x2 - x1 + 1), ScreenWidth);
  std::memset(&Vga.pixels[y][x1], colour, length);
}

void FillSpan(WindowEdges w, int32_t y, int32_t x1, int32_t x2) {
  if (y < w.top || y > w.bottom || !ClipColumns(w, x1, x2)) return;
  std::memcpy(&Vga.pixels[y][x1], &FillRow(y)[x1], static_cast<size_t>(x2 - x1 + 1));
}
