// Stroked characters turned into the pixels their strokes cover, built on
// first use and kept for the font and size in use; OutTextXY then only
// copies pixels. A character's pixels depend on where its origin falls
// between two pixels: with scale num/den, a pen of p font units puts the
// origin at q = floor(p * num / den) pixels plus the phase r = p * num mod
// den, so each character has up to den rasters. A point (X, Y) of the font
// lies at q + Round((r + X * num) / den) right of the text's x and
// Round((cap - Y) * num / den) below its y, halves rounding up, which for the
// non-negative values of well-formed fonts is the rounding of stroke_scale.h.
#pragma once

#include <cstdint>

#include "platform/vga/text/chr_font.h"

struct RasterPixel {
  int16_t dx, dy;    // from (x + q, y)
  int32_t offset;    // dy * ScreenWidth + dx
};

struct GlyphRaster {
  const RasterPixel* pixels;   // valid until the next GlyphRasterFor
  uint32_t count;
  int32_t left, top, right, bottom;   // bounds of the pixels, when count > 0
};

// The pixels of character c of font at size 1..10 with origin phase
// 0 <= phase < den. Switching to another font or size drops the rasters
// kept so far.
void GlyphRasterFor(const StrokedFont& font, int size, unsigned char c, int phase, GlyphRaster& raster);

// Drops every raster; the fonts they came from are about to be unloaded.
void ForgetGlyphRasters();
