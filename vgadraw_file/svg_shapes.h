// The records' shapes in SVG, as the device draws them, with the device's
// settings in force:
//   lines, polyline segments and rectangle sides as <line>s with their
//     width and line style, the dash pattern in the device's pixels: the
//     line's frame is sheared so that it steps along its major axis as the
//     device does, one pattern bit a pixel from the line's start, and a
//     thick line is three pixels across its minor axis;
//   bars, filled ellipses and flood-filled regions in the fill patterns;
//   ellipses as <ellipse>-like paths through the pixel centres of their
//     extremes;
//   texts as the strokes of their font (font 0 as its 8 x 8 cells).
// A shape, or a text's character, that lies wholly outside the clip window
// is left out: it paints nothing. Ellipses in a plain paint and the
// characters of texts are defined once and then drawn by reference where
// they recur (vgadraw_file/svg_symbols.h); Settle must follow each record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics.h"
#include "vgadraw_file/pixel_region.h"
#include "vgadraw_file/svg_paint.h"
#include "vgadraw_file/svg_symbols.h"
#include "vgadraw_file/svg_writer.h"

// A box of screen pixels, corners included; empty when Left > Right.
struct PixelBox {
  int32_t Left, Top, Right, Bottom;
  bool Empty() const { return Left > Right || Top > Bottom; }
};

PixelBox Intersect(const PixelBox& a, const PixelBox& b);
PixelBox Union(const PixelBox& a, const PixelBox& b);

class SvgShapeWriter {
 public:
  SvgShapeWriter(SvgWriter& out, SvgPaints& paints, const PixelBox& clip)
      : out_(out), paints_(paints), clip_(clip) {}

  // Each writes the shape and returns the box of pixels it may paint, within
  // the clip window (empty: nothing written).
  PixelBox Line(int32_t xs, int32_t ys, int32_t xe, int32_t ye, const LineSettingsType& line,
                uint16_t colour);
  PixelBox Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const LineSettingsType& line,
                     uint16_t colour);
  PixelBox Bar(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const FillSettingsType& fill);
  PixelBox Ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool filled,
                   const LineSettingsType& line, uint16_t colour, const FillSettingsType& fill);
  PixelBox Text(int16_t x, int16_t y, std::string_view text, uint16_t colour);
  // The set of pixels as one path in the fill.
  PixelBox Region(const PixelRegion& region, const FillSettingsType& fill);

  // Whether the record's shapes just written were kept or dropped.
  void Settle(bool kept) { symbols_.Settle(kept); }

 private:
  // A text's character: its pieces (font 0's blocks merged) in blocks_, the
  // box of them within the clip window, whether they lie wholly inside it.
  struct Glyph {
    size_t first, count;
    PixelBox box;
    bool whole;
  };

  void Side(double x1, double y1, double x2, double y2, const LineSettingsType& line,
            uint16_t colour);
  void StrokeBand(const TextPiece& p);
  void Block(const TextPiece& p, int32_t& pen_x, int32_t& pen_y);
  void GlyphDefinition(uint32_t id, const Glyph& glyph);
  // The key of the shape about to be written is made in key_.
  void StartKey(char kind) { key_.assign(1, kind); }
  void KeyInt(int32_t value) { key_.append(reinterpret_cast<const char*>(&value), sizeof value); }
  // The id attribute of the shape defined as number id.
  void Id(uint32_t id);
  // Opens a <use> of the shape of key_ at (x, y), first writing its
  // definition by define(id) when it has none; the caller ends the <use>.
  template <class Define>
  void Reference(int32_t x, int32_t y, Define define);

  SvgWriter& out_;
  SvgPaints& paints_;
  PixelBox clip_;
  SvgSymbols symbols_;
  std::string key_;
  std::vector<TextPiece> pieces_;   // kept from text to text
  std::vector<TextPiece> blocks_;
  std::vector<Glyph> glyphs_;
  std::string path_;   // kept from region to region
};
