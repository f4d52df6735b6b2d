// Stroked characters turned into the pixels their strokes cover, built on
// first use and kept for the font and size in use; OutTextXY then only
// stores the colour. A character's pixels depend on where its origin falls
// between two pixels: with scale num/den, a pen of p font units puts the
// origin at q = floor(p * num / den) pixels plus the phase r = p * num mod
// den, so each character has up to den rasters. A point (X, Y) of the font
// lies at q + Round((r + X * num) / den) right of the text's x and
// Round((cap - Y) * num / den) below its y, halves rounding up, which for the
// non-negative values of well-formed fonts is the rounding of stroke_scale.h.
//
// A raster is kept as stores of 1, 2, 4 or 8 pixels of a row, each inside a
// run of pixels the strokes cover: a run of 1, 2, 4 or 8 pixels takes one
// store, any other run of up to 15 pixels two that overlap, a longer run one
// every 8 pixels, the last ending with the run. Each pixel the strokes cover
// lies in at least one store and no store covers any other pixel. A store
// costs about the same whatever its width, and the stores of one width are
// drawn by one loop without branches, so this takes far fewer stores than
// there are pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/text/chr_font.h"

constexpr int StoreClasses = 4;   // class k stores 1 << k pixels

struct RasterPlace {
  int16_t dx, dy;   // a store's leftmost pixel, from (x + q, y)
};

struct GlyphRaster {
  // The stores of class 0, then those of class 1, 2 and 3, each class in
  // rows top to bottom and each row left to right; offsets[i] is
  // places[i].dy * ScreenWidth + places[i].dx. Valid until the next
  // GlyphRasterFor or GlyphAdvancesFor.
  const int32_t* offsets;
  const RasterPlace* places;
  uint32_t count[StoreClasses];
  uint32_t total;                     // the sum of count
  int32_t left, top, right, bottom;   // bounds of the pixels, when total > 0
};

// How far a character moves the pen: whole pixels and part / den more,
// 0 <= part < den.
struct GlyphAdvance {
  int32_t whole, part;
};

// A stroke of a character between the pixels its two points round to, from
// the character's origin (x + q, y): the raster holds the pixels of the solid
// line from (x1, y1) to (x2, y2) stepped from (x1, y1) along the major axis,
// pixel i lying ceil(i m / n - 1/2) steps across (n, m the major and minor
// extents), so a tie steps late.
struct GlyphSegment {
  int32_t x1, y1, x2, y2;
};

// The strokes of character c of font at size 1..10 and origin phase
// 0 <= phase < den, appended to segments in the order the font gives them.
void AppendGlyphSegments(const StrokedFont& font, int size, unsigned char c, int phase,
                         std::vector<GlyphSegment>& segments);

// The pixels of character c of font at size 1..10 with origin phase
// 0 <= phase < den. Switching to another font or size drops the rasters
// kept so far.
void GlyphRasterFor(const StrokedFont& font, int size, unsigned char c, int phase,
                    GlyphRaster& raster);

// The advance of each character code of font at size 1..10, valid until
// another font or size is asked for; switches font and size as
// GlyphRasterFor does.
const GlyphAdvance* GlyphAdvancesFor(const StrokedFont& font, int size);

// Drops every raster; the fonts they came from are about to be unloaded.
void ForgetGlyphRasters();
