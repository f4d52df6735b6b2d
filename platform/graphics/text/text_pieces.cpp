// GetTextPieces: the shapes OutTextXY paints, placed as text_output.cpp
// places them: font 0 cell by cell, a stroked font with the pen advancing in
// whole pixels and a phase, each character's strokes from glyph_raster.h.
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/graphics/text/bitmap_font.h"
#include "platform/graphics/text/glyph_raster.h"
#include "platform/graphics/text/stroke_scale.h"
#include "platform/graphics/text/text_style.h"

namespace {

struct PieceSink {
  TextPiece* pieces;
  uint32_t capacity;
  uint32_t count;
};

void Put(PieceSink& sink, const TextPiece& piece) {
  // Pieces beyond capacity are dropped but still counted, so the count can exceed what was
  // written. With capacity 0 the pieces pointer is never touched.
  if (sink.count < sink.capacity) sink.pieces[sink.count] = piece;
  ++sink.count;
}

void BitmapPieces(int32_t x, int32_t y, std::string_view text, int size, PieceSink& sink) {
  uint16_t place = 0;
  for (unsigned char c : text) {
    const uint8_t* glyph = BitmapFont[c];
    for (int r = 0; r < BitmapCell; ++r) {
      const int bits = glyph[r];
      for (int col = 0; col < BitmapCell;) {
        if (!(bits & (0x80 >> col))) {
          ++col;
          continue;
        }
        int end = col;
        while (end < BitmapCell && (bits & (0x80 >> end))) ++end;
        // Each run of set bits gives one filled rectangle with inclusive corners, hence the - 1.
        // At x = 10 and size 2, columns 3 to 5 (end = 6) span pixels 16 to 21.
        Put(sink, {x + col * size, y + r * size, x + end * size - 1, y + (r + 1) * size - 1, true,
                   place});
        col = end;
      }
    }
    x += BitmapCell * size;
    // Blank characters advance place too, so it stays an index into the text.
    ++place;
  }
}

void StrokedPieces(int32_t x, int32_t y, std::string_view text, const StrokedFont& font, int size,
                   PieceSink& sink) {
  const StrokeScale scale = StrokeScaleFor(size);
  const GlyphAdvance* advance = GlyphAdvancesFor(font, size);
  std::vector<GlyphSegment> segments;
  int64_t origin = x;
  int32_t phase = 0;
  uint16_t place = 0;
  for (unsigned char c : text) {
    const int32_t ox = static_cast<int32_t>(origin);
    // AppendGlyphSegments only appends, so the previous character's strokes must go first.
    segments.clear();
    if (font.point_count[c]) AppendGlyphSegments(font, size, c, phase, segments);
    for (const GlyphSegment& s : segments)
      Put(sink, {ox + s.x1, y + s.y1, ox + s.x2, y + s.y2, false, place});
    origin += advance[c].whole;
    phase += advance[c].part;
    // phase and part are both below den, so one carry is enough. At size 1 (3/5) a width of 8
    // units is 24/5, 4 whole and part 4. After two such characters phase 8 becomes 3 and origin
    // has moved 9, exactly 48/5.
    if (phase >= scale.den) {
      phase -= scale.den;
      ++origin;
    }
    ++place;
  }
}

}   // namespace

uint32_t GetTextPieces(int16_t x, int16_t y, std::string_view text, TextPiece* pieces,
                       uint32_t capacity) {
  const StrokedFont* font;
  int size;
  ActiveTextFont(font, size);
  PieceSink sink{pieces, capacity, 0};
  if (font) {
    StrokedPieces(x, y, text, *font, size, sink);
  } else {
    BitmapPieces(x, y, text, size, sink);
  }
  // A result above capacity tells the caller how many pieces the whole text needs.
  return sink.count;
}
