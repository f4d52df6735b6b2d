/*
 * Writes clipped runs straight into Vga.pixels; patterned runs are copied from cached rows, which
 * FillRow rebuilds first when the style key has changed.
 */
#include "platform/vga/spans.h"

#include <cstring>

#include "platform/vga/vga_state.h"

namespace {

// The current fill style expanded to full rows; valid while CachedKey
// matches the fill pattern and colour.
uint8_t FillRows[8][ScreenWidth];
int32_t CachedKey = -1;

// Pattern 2 with colour 5 gives 37; a colour above 15 would spill into the pattern bits.
int32_t FillKey() { return Vga.fill_pattern << 4 | Vga.fill_colour; }

void RebuildFillRows() {
  for (int32_t row = 0; row < 8; ++row)
    for (int32_t x = 0; x < ScreenWidth; ++x)
      FillRows[row][x] = FillPatternBit(Vga.fill_pattern, x, row) ? Vga.fill_colour : 0;
  CachedKey = FillKey();
}

}  // namespace

bool ClipRange(int32_t& lo, int32_t& hi, int32_t limit) {
  if (lo < 0) lo = 0;
  if (hi > limit - 1) hi = limit - 1;
  return lo <= hi;
}

const uint8_t* FillRow(int32_t y) {
  if (CachedKey != FillKey()) RebuildFillRows();
  return FillRows[y & 7];
}

void SolidSpan(int32_t y, int32_t x1, int32_t x2, uint8_t colour) {
  if (y < 0 || y >= ScreenHeight || !ClipRange(x1, x2, ScreenWidth)) return;
  std::memset(&Vga.pixels[y][x1], colour, static_cast<size_t>(x2 - x1 + 1));
}

void FillSpan(int32_t y, int32_t x1, int32_t x2) {
  // Rejecting an empty range here keeps the copy length at least 1; a negative length would become
  // a huge size_t.
  if (y < 0 || y >= ScreenHeight || !ClipRange(x1, x2, ScreenWidth)) return;
  std::memcpy(&Vga.pixels[y][x1], &FillRow(y)[x1], static_cast<size_t>(x2 - x1 + 1));
}
