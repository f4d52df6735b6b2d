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
// A shape, or a text's stroke, that lies wholly outside the clip window is
// left out: it paints nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics.h"
#include "vgadraw_file/pixel_region.h"
#include "vgadraw_file/svg_paint.h"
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

 private:
  void Side(double x1, double y1, double x2, double y2, const LineSettingsType& line,
            uint16_t colour);
  void StrokeBand(const TextPiece& p);

  SvgWriter& out_;
  SvgPaints& paints_;
  PixelBox clip_;
  std::vector<TextPiece> pieces_;   // kept from text to text
  std::vector<TextPiece> blocks_;
  std::string path_;   // kept from region to region
};
