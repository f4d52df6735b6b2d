// OutTextXY: draws a text in the current colour and text style, always solid,
// one pixel wide and in copy mode, whatever the line style and write mode.
// Font 0 paints its 8 x 8 cells scaled by the size; a stroked font stores the
// colour over the rasters of its characters' strokes (glyph_raster.h).
// Everything is clipped to the clip window, and the work is bounded by the
// text, not by how far outside the window it lies.
#include <bit>
#include <cstddef>
#include <cstring>

#include "platform/graphics/device_state.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/text/bitmap_font.h"
#include "platform/graphics/text/glyph_raster.h"
#include "platform/graphics/text/stroke_scale.h"
#include "platform/graphics/text/text_style.h"

namespace {

// Glyph row bits to 8 byte masks, leftmost pixel (bit 7) at the lowest address.
struct RowMaskTable {
  uint64_t mask[256];
};

constexpr RowMaskTable MakeRowMasks() {
  RowMaskTable table{};
  for (int bits = 0; bits < 256; ++bits) {
    for (int i = 0; i < 8; ++i) {
      if (!(bits & (0x80 >> i))) continue;
      int byte = std::endian::native == std::endian::little ? i : 7 - i;
      table.mask[bits] |= uint64_t{0xFF} << (8 * byte);
    }
  }
  return table;
}

constexpr RowMaskTable RowMasks = MakeRowMasks();

int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }

// The clip window's edges, right and bottom exclusive.
struct Window {
  int32_t left, top, right, bottom;
};

Window ClipWindow() {
  return {Vga.clip_left, Vga.clip_top, Vga.clip_right + 1, Vga.clip_bottom + 1};
}

// A size 1 cell wholly inside the window, its top-left pixel at cell: each
// glyph row is one 8-byte store of the painted pixels merged with those
// around them.
void DrawWholeBitmapChar(uint8_t* cell, const uint8_t* glyph, uint64_t paint) {
  for (int r = 0; r < BitmapCell; ++r) {
    if (!glyph[r]) continue;
    uint64_t mask = RowMasks.mask[glyph[r]];
    uint8_t* row = cell + r * ScreenWidth;
    uint64_t pixels;
    std::memcpy(&pixels, row, 8);
    pixels = (pixels & ~mask) | (paint & mask);
    std::memcpy(row, &pixels, 8);
  }
}

// Any cell: each run of set bits of a glyph row becomes a block of pixels,
// cut to the window. Out of line, so that the loop over the text keeps the
// fast path's values in registers.
[[gnu::noinline]] void DrawClippedBitmapChar(int32_t x, int32_t y, const uint8_t* glyph, int size,
                                             uint8_t colour, const Window& w) {
  for (int r = 0; r < BitmapCell; ++r) {
    int bits = glyph[r];
    if (!bits) continue;
    int32_t top = Max(y + r * size, w.top);
    int32_t bottom = Min(y + (r + 1) * size, w.bottom);   // exclusive
    if (top >= bottom) continue;
    for (int c = 0; c < BitmapCell;) {
      if (!(bits & (0x80 >> c))) {
        ++c;
        continue;
      }
      int end = c;
      while (end < BitmapCell && (bits & (0x80 >> end))) ++end;
      int32_t left = Max(x + c * size, w.left);
      int32_t right = Min(x + end * size, w.right);   // exclusive
      for (int32_t py = top; left < right && py < bottom; ++py) {
        std::memset(&Vga.pixels[py][left], colour, static_cast<size_t>(right - left));
      }
      c = end;
    }
  }
}

// This and DrawStrokedText stay out of line: inlined together into
// OutTextXY, each one's registers crowded the other's loops.
[[gnu::noinline]] void DrawBitmapText(int32_t x, int32_t y, std::string_view text, int size,
                                      uint8_t colour) {
  const Window w = ClipWindow();
  int32_t step = BitmapCell * size;
  if (y + step <= w.top || y >= w.bottom) return;
  // Size 1 cells whose rows and columns all lie in the window take the fast
  // path: the rows are the same for the whole text.
  const bool rows_inside = size == 1 && y >= w.top && y + BitmapCell <= w.bottom;
  uint8_t* const top_row = rows_inside ? Vga.pixels[y] : nullptr;
  const int32_t last_whole_x = w.right - BitmapCell;
  const uint64_t paint = 0x0101010101010101ULL * colour;
  for (unsigned char c : text) {
    if (x >= w.right) return;   // this and every later cell lie right of the window
    if (rows_inside && x >= w.left && x <= last_whole_x) {
      DrawWholeBitmapChar(top_row + x, BitmapFont[c], paint);
    } else if (x + step > w.left) {
      DrawClippedBitmapChar(x, y, BitmapFont[c], size, colour, w);
    }
    x += step;
  }
}

// Stores paint, a colour repeated in each of its bytes, at screen offset
// base + each of the offsets. The sum is taken before it meets the pointer:
// base alone may lie before the framebuffer when a glyph starts below its
// origin row or right of its origin column.
template <typename Word>
void StoreAll(uint8_t* screen, ptrdiff_t base, const int32_t* offsets, uint32_t count, Word paint) {
  for (uint32_t i = 0; i < count; ++i)
    std::memcpy(screen + (base + offsets[i]), &paint, sizeof paint);
}

// Stores the colour over each character's raster, clipped to the window.
[[gnu::noinline]] void DrawStrokedText(int32_t x, int32_t y, std::string_view text,
                                       const StrokedFont& font, int size, uint8_t colour) {
  StrokeScale scale = StrokeScaleFor(size);
  // A point lies at most 64 units left or right of its character's origin
  // and between 63 units above and 64 below the origin.
  int64_t reach = ScaleUnits(64, scale) + 1;
  const Window w = ClipWindow();
  if (y + ScaleUnits(font.cap + 64, scale) < w.top ||
      y + ScaleUnits(font.cap - 63, scale) >= w.bottom) {
    return;
  }
  // The window's top and bottom edges from the text's origin row.
  const int32_t top = w.top - y, bottom = w.bottom - y;
  uint8_t* screen = &Vga.pixels[0][0];
  const uint64_t paint = 0x0101010101010101ULL * colour;
  const GlyphAdvance* advance = GlyphAdvancesFor(font, size);
  // The pen lies phase / den pixels right of origin, 0 <= phase < den.
  int64_t origin = x;
  int32_t phase = 0;
  for (unsigned char c : text) {
    if (origin - reach >= w.right) return;   // so does every later character
    int32_t ox = static_cast<int32_t>(origin);
    int32_t at = phase;
    origin += advance[c].whole;
    phase += advance[c].part;
    if (phase >= scale.den) {
      phase -= scale.den;
      ++origin;
    }
    if (!font.point_count[c] || ox + reach < w.left) continue;
    GlyphRaster g;
    GlyphRasterFor(font, size, c, at, g);
    if (!g.total) continue;
    // The window's edges from the character's origin.
    const int32_t left = w.left - ox, right = w.right - ox;
    if (g.right < left || g.left >= right || g.bottom < top || g.top >= bottom) continue;
    if (g.left >= left && g.right < right && g.top >= top && g.bottom < bottom) {
      const ptrdiff_t base = static_cast<ptrdiff_t>(y) * ScreenWidth + ox;
      const int32_t* offsets = g.offsets;
      StoreAll(screen, base, offsets, g.count[0], static_cast<uint8_t>(paint));
      offsets += g.count[0];
      StoreAll(screen, base, offsets, g.count[1], static_cast<uint16_t>(paint));
      offsets += g.count[1];
      StoreAll(screen, base, offsets, g.count[2], static_cast<uint32_t>(paint));
      offsets += g.count[2];
      StoreAll(screen, base, offsets, g.count[3], paint);
      continue;
    }
    // Partly outside the window: each store's pixels inside it, one by one.
    const RasterPlace* place = g.places;
    for (int k = 0; k < StoreClasses; ++k) {
      const int32_t width = int32_t{1} << k;
      for (const RasterPlace* end = place + g.count[k]; place != end; ++place) {
        int32_t px = ox + place->dx, py = y + place->dy;
        if (py < w.top || py >= w.bottom) continue;
        uint8_t* row = screen + py * ScreenWidth;
        for (int32_t i = Max(px, w.left); i < Min(px + width, w.right); ++i) row[i] = colour;
      }
    }
  }
}

}   // namespace

void OutTextXY(int16_t x, int16_t y, std::string_view text) {
  const StrokedFont* font;
  int size;
  ActiveTextFont(font, size);
  MarkChanged();
  if (WindowEmpty()) return;
  if (font) {
    DrawStrokedText(x, y, text, *font, size, Vga.colour);
  } else {
    DrawBitmapText(x, y, text, size, Vga.colour);
  }
}
