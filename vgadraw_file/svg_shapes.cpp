#include "vgadraw_file/svg_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/graphics/line_raster.h"

namespace {

// A line's pixels lie on its centre line rounded across the minor axis; where
// the centre falls exactly between two pixels the device takes one of them.
// The shapes are moved towards that pixel by TieNudge(n) for a line of n
// major steps: less than the distance 1 / 2n of any other pixel centre from
// the line where that allows, yet more than the error of the rasteriser's
// fixed-point coordinates (1/256 of a pixel, more where it solves a
// slanted edge for a row).
double TieNudge(int32_t n) {
  constexpr double Most = 1.0 / 50, Least = 1.0 / 200;
  const double nudge = n != 0 ? 1.0 / (4.0 * std::abs(n)) : Most;
  return nudge > Most ? Most : nudge < Least ? Least : nudge;
}

int Sign(int32_t v) { return v < 0 ? -1 : 1; }

// A line's slope and offset are written to this many decimals: across the
// screen's 640 pixels their rounding then moves the line by well under the
// least nudge.
constexpr int SlopeDecimals = 6;

// The rasteriser draws a curve as chords inside it, which drops pixels whose
// centres lie just inside the curve; ellipses and the arcs of their insides
// are drawn this much larger, which keeps most of them and lets in few of
// those just outside.
constexpr double CurveAllowance = 0.02;

PixelBox BoxOf(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t margin) {
  return {std::min(x1, x2) - margin, std::min(y1, y2) - margin, std::max(x1, x2) + margin,
          std::max(y1, y2) + margin};
}

// Path data of the ellipse with semi-axes a, b about (x, y), closed.
void EllipseOutline(SvgWriter& out, double x, double y, double a, double b) {
  out.Put('M').Num(x + a).Put(' ').Num(y);
  for (const double end : {x - a, x + a}) {
    out.Put('A').Num(a).Put(' ').Num(b).Put(" 0 1 1 ").Num(end).Put(' ').Num(y);
  }
  out.Put('Z');
}

// Path data of the pixels of the filled ellipse of radii (rx, ry) about
// pixel (cx, cy) that the device's thin outline of it leaves inside: those
// whose four neighbours all lie in the filled ellipse F. With F's semi-axes
// a = rx + 1/2, b = ry + 1/2 about the centre pixel's middle, that is the
// meeting of F moved one pixel each way, bounded by four arcs of the same
// ellipse: the top one of F moved down, the right one of F moved left, and
// so on. Nothing when F is only one pixel wide or high.
void EllipseInside(SvgWriter& out, int32_t cx, int32_t cy, int32_t rx, int32_t ry) {
  if (rx < 1 || ry < 1) return;
  const double a = rx + 0.5 + CurveAllowance, b = ry + 0.5 + CurveAllowance;
  // The corner (x, y), x > 0, y < 0, where the top arc (centre (0, 1)) meets
  // the right one (centre (-1, 0)): on the line where the two agree,
  // y = (1 - (2x + 1) k) / 2 with k = b^2 / a^2, which put into the right
  // arc's equation leaves A x^2 + B x + C = 0; its larger root, no further
  // out than a - 1.
  const double k = b * b / (a * a);
  const double qa = 1 / (a * a) + k * k / (b * b);
  const double qb = (1 + k) * k / (b * b);
  const double qc = (1 + k) * (1 + k) / (4 * b * b) - 1;
  const double x =
      qc >= 0 ? 0 : std::min((-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa), a - 1);
  const double y = (1 - (2 * x + 1) * k) / 2;
  if (y >= 0) return;
  const double ox = cx + 0.5, oy = cy + 0.5;
  const auto at = [&](double px, double py) { out.Num(ox + px).Put(' ').Num(oy + py); };
  out.Put('M');
  at(x, y);
  const double corners[4][2] = {{-x, y}, {-x, -y}, {x, -y}, {x, y}};
  for (const auto& c : corners) {
    out.Put('A').Num(a).Put(' ').Num(b).Put(" 0 0 0 ");
    at(c[0], c[1]);
  }
  out.Put('Z');
}

}   // namespace

PixelBox Intersect(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}

PixelBox Union(const PixelBox& a, const PixelBox& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

// The ids of shapes drawn by reference: this prefix and their number.
constexpr std::string_view SymbolIdPrefix = "s";

void SvgShapeWriter::Id(uint32_t id) { out_.Put(" id=\"").Put(SymbolIdPrefix).Int(id).Put('"'); }

template <class Define>
void SvgShapeWriter::Reference(int32_t x, int32_t y, Define define) {
  uint32_t id = symbols_.Find(key_);
  if (id == 0) {
    id = symbols_.Add(key_);
    out_.Put("<defs>");
    define(id);
    out_.Put("</defs>");
  }
  out_.Put("<use xlink:href=\"#")
      .Put(SymbolIdPrefix)
      .Int(id)
      .Put("\" x=\"")
      .Int(x)
      .Put("\" y=\"")
      .Int(y)
      .Put('"');
}

// The line from (xs, ys) to (xe, ye) as the device draws it: walking the
// major axis from the end with the smaller major coordinate, each pixel on
// the centre line through the two end pixels' centres, rounded across with
// ties towards the far end; `width` pixels across the minor axis; the
// pattern from (xs, ys) on. In a frame sheared along the minor axis the line
// is straight along one axis, one unit a pixel, and a stroke of the width
// covers exactly the pixels across.
PixelBox SvgShapeWriter::Line(int32_t xs, int32_t ys, int32_t xe, int32_t ye,
                              const LineSettingsType& line, uint16_t colour) {
  const int width = line.thickness == ThickWidth ? ThickWidth : NormWidth;
  const PixelBox box = Intersect(BoxOf(xs, ys, xe, ye, width / 2), clip_);
  if (line.pattern == 0 || box.Empty()) return {0, 0, -1, -1};
  // L is the end with the smaller major coordinate, R the other.
  const LineAxes axes = AxesOf(xs, ys, xe, ye);
  const bool x_major = axes.x_major, reversed = axes.reversed;
  const int32_t al = axes.a1, bl = axes.b1, ar = axes.a2, br = axes.b2;
  const int32_t n = ar - al;
  const double slope = n > 0 ? static_cast<double>(br - bl) / n : 0.0;
  const double offset = bl + 0.5 - slope * (al + 0.5) + Sign(br - bl) * TieNudge(n);
  // From the outer edge of the start pixel to the outer edge of the end one.
  const int32_t u1 = reversed ? ar + 1 : al, u2 = reversed ? al : ar + 1;
  // y1 and y2 are 0, as SVG takes them when left out.
  out_.Put("<line x1=\"").Int(u1).Put("\" x2=\"").Int(u2).Put("\" transform=\"matrix(");
  if (x_major) {
    out_.Put("1 ").Num(slope, SlopeDecimals).Put(" 0 1 0 ").Num(offset, SlopeDecimals);
  } else {
    out_.Num(slope, SlopeDecimals).Put(" 1 1 0 ").Num(offset, SlopeDecimals).Put(" 0");
  }
  out_.Put(")\" stroke=\"").Colour(colour).Put('"');
  if (width != 1) out_.Put(" stroke-width=\"").Int(width).Put('"');
  const std::string& dashes = paints_.DashArray(line.pattern);
  if (!dashes.empty()) out_.Put(" stroke-dasharray=\"").Put(dashes).Put('"');
  out_.Put("/>\n");
  return box;
}

// A straight side of a rectangle: pixels from (x1, y1) to (x2, y2) with the
// pattern from (x1, y1), `width` across; a line of the sheared kind with no
// shear.
void SvgShapeWriter::Side(double x1, double y1, double x2, double y2, const LineSettingsType& line,
                          uint16_t colour) {
  out_.Put("<line x1=\"")
      .Num(x1)
      .Put("\" y1=\"")
      .Num(y1)
      .Put("\" x2=\"")
      .Num(x2)
      .Put("\" y2=\"")
      .Num(y2);
  out_.Put("\" stroke=\"").Colour(colour).Put('"');
  if (line.thickness == ThickWidth) out_.Put(" stroke-width=\"3\"");
  const std::string& dashes = paints_.DashArray(line.pattern);
  if (!dashes.empty()) out_.Put(" stroke-dasharray=\"").Put(dashes).Put('"');
  out_.Put("/>\n");
}

// Rectangle: four sides, each a line of its own starting its pattern afresh
// (the top left to right, the right side down, the bottom right to left, the
// left side up), three pixels wide when thick, with each outer corner square
// filled when its corner pixel is drawn. A solid one with an inside is the
// same pixels as one stroked <rect> through the sides' centres, its mitred
// corners filling the corner squares.
PixelBox SvgShapeWriter::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                   const LineSettingsType& line, uint16_t colour) {
  const bool thick = line.thickness == ThickWidth;
  const PixelBox box = Intersect(BoxOf(x1, y1, x2, y2, thick ? 1 : 0), clip_);
  if (line.pattern == 0 || box.Empty()) return {0, 0, -1, -1};
  const int32_t left = std::min(x1, x2), right = std::max(x1, x2);
  const int32_t top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (line.pattern == SolidLinePattern && right > left && bottom > top) {
    out_.Put("<rect x=\"").Num(left + 0.5).Put("\" y=\"").Num(top + 0.5);
    out_.Put("\" width=\"").Int(right - left).Put("\" height=\"").Int(bottom - top);
    out_.Put("\" stroke=\"").Colour(colour).Put('"');
    if (thick) out_.Put(" stroke-width=\"3\"");
    out_.Put("/>\n");
    return box;
  }
  Side(left, top + 0.5, right + 1, top + 0.5, line, colour);
  Side(right + 0.5, top, right + 0.5, bottom + 1, line, colour);
  Side(right + 1, bottom + 0.5, left, bottom + 0.5, line, colour);
  Side(left + 0.5, bottom + 1, left + 0.5, top, line, colour);
  if (!thick) return box;
  const uint16_t p = line.pattern;
  // Whether any side draws the corner pixel (x, y).
  const auto covered = [&](int32_t x, int32_t y) {
    return (y == top && PatternBit(p, x - left)) || (y == bottom && PatternBit(p, right - x)) ||
           (x == right && PatternBit(p, y - top)) || (x == left && PatternBit(p, bottom - y));
  };
  const int32_t corners[4][4] = {{left, top, left - 1, top - 1},
                                 {right, top, right + 1, top - 1},
                                 {right, bottom, right + 1, bottom + 1},
                                 {left, bottom, left - 1, bottom + 1}};
  for (const auto& c : corners) {
    if (!covered(c[0], c[1])) continue;
    out_.Put("<rect x=\"")
        .Int(c[2])
        .Put("\" y=\"")
        .Int(c[3])
        .Put("\" width=\"1\" height=\"1\" fill=\"");
    out_.Colour(colour).Put("\"/>\n");
  }
  return box;
}

PixelBox SvgShapeWriter::Bar(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                             const FillSettingsType& fill) {
  const PixelBox box = Intersect(BoxOf(x1, y1, x2, y2, 0), clip_);
  if (box.Empty()) return box;
  const int32_t left = std::min(x1, x2), right = std::max(x1, x2);
  const int32_t top = std::min(y1, y2), bottom = std::max(y1, y2);
  paints_.Prepare(out_, fill.pattern, fill.colour);
  out_.Put("<rect x=\"").Int(left).Put("\" y=\"").Int(top).Put("\" width=\"").Int(right - left + 1);
  out_.Put("\" height=\"").Int(bottom - top + 1).Put("\" fill=\"");
  paints_.Write(out_, fill.pattern, fill.colour);
  out_.Put("\"/>\n");
  return box;
}

// An ellipse as the device draws it: filled first when asked, in the fill,
// over F (the pixels (x, y) from the centre with (x / (rx + 1/2))^2 +
// (y / (ry + 1/2))^2 <= 1); then the outline, the pixels of F the inside
// leaves (EllipseInside), or when thick those of F of radii one larger that
// the inside of radii one smaller leaves. A flat one, with no inside, is all
// of its F. Both are shapes about the centre pixel, defined once for each
// size and placed by reference; a fill in a pattern is written in place,
// since the pattern keeps to the screen.
PixelBox SvgShapeWriter::Ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool filled,
                                 const LineSettingsType& line, uint16_t colour,
                                 const FillSettingsType& fill) {
  const int32_t t = line.thickness == ThickWidth ? 1 : 0;
  const PixelBox box =
      Intersect({cx - rx - t - 1, cy - ry - t - 1, cx + rx + t + 1, cy + ry + t + 1}, clip_);
  if (box.Empty()) return box;
  if (filled) {
    paints_.Prepare(out_, fill.pattern, fill.colour);
    const double a = rx + 0.5 + CurveAllowance, b = ry + 0.5 + CurveAllowance;
    if (paints_.Plain(fill.pattern)) {
      StartKey('F');
      KeyInt(rx);
      KeyInt(ry);
      Reference(cx, cy, [&](uint32_t id) {
        out_.Put("<path");
        Id(id);
        out_.Put(" d=\"");
        EllipseOutline(out_, 0.5, 0.5, a, b);
        out_.Put("\"/>");
      });
    } else {
      out_.Put("<path d=\"");
      EllipseOutline(out_, cx + 0.5, cy + 0.5, a, b);
      out_.Put('"');
    }
    out_.Put(" fill=\"");
    paints_.Write(out_, fill.pattern, fill.colour);
    out_.Put("\"/>\n");
  }
  StartKey('E');
  KeyInt(rx);
  KeyInt(ry);
  KeyInt(t);
  Reference(cx, cy, [&](uint32_t id) {
    out_.Put("<path");
    Id(id);
    out_.Put(" d=\"");
    EllipseOutline(out_, 0.5, 0.5, rx + t + 0.5 + CurveAllowance, ry + t + 0.5 + CurveAllowance);
    EllipseInside(out_, 0, 0, rx - t, ry - t);
    out_.Put("\" fill-rule=\"evenodd\"/>");
  });
  out_.Put(" fill=\"").Colour(colour).Put("\"/>\n");
  return box;
}

// The polygon of the pixels of a one-pixel stroke from (x1, y1) to (x2, y2)
// stepped from (x1, y1), ties across staying on the start's side.
void SvgShapeWriter::StrokeBand(const TextPiece& p) {
  const bool x_major = std::abs(p.x2 - p.x1) >= std::abs(p.y2 - p.y1);
  const int32_t as = x_major ? p.x1 : p.y1, bs = x_major ? p.y1 : p.x1;
  const int32_t ae = x_major ? p.x2 : p.y2, be = x_major ? p.y2 : p.x2;
  const int32_t n = ae - as;
  const double slope = n != 0 ? static_cast<double>(be - bs) / n : 0.0;
  const int sa = Sign(n);
  // The outer edges of the end pixels along the major axis, and the centre
  // line across there.
  const double a1 = as + 0.5 - 0.5 * sa, a2 = ae + 0.5 + 0.5 * sa;
  const double nudge = -Sign(be - bs) * TieNudge(n);
  const double b1 = bs + 0.5 + (a1 - as - 0.5) * slope + nudge;
  const double b2 = bs + 0.5 + (a2 - as - 0.5) * slope + nudge;
  double corner[4][2] = {{a1, b1 - 0.5}, {a2, b2 - 0.5}, {a2, b2 + 0.5}, {a1, b1 + 0.5}};
  for (double(&c)[2] : corner) {
    if (!x_major) std::swap(c[0], c[1]);
  }
  for (int i = 0; i < 4; ++i)
    out_.Put(i == 0 ? 'M' : 'L').Num(corner[i][0]).Put(' ').Num(corner[i][1]);
  out_.Put('Z');
}

// A block of pixels as a closed subpath from the pen, in small relative
// numbers; the pen is left at the block's corner, where its path closes.
void SvgShapeWriter::Block(const TextPiece& p, int32_t& pen_x, int32_t& pen_y) {
  if (p.x1 != pen_x || p.y1 != pen_y) out_.Put('m').Int(p.x1 - pen_x).Put(' ').Int(p.y1 - pen_y);
  pen_x = p.x1;
  pen_y = p.y1;
  out_.Put('h').Int(p.x2 + 1 - p.x1).Put('v').Int(p.y2 + 1 - p.y1).Put('h').Int(p.x1 - p.x2 - 1);
  out_.Put('z');
}

// The definition of a character about its first piece: font 0's blocks as
// one path, a stroked font's strokes as a group of paths.
void SvgShapeWriter::GlyphDefinition(uint32_t id, const Glyph& glyph) {
  const TextPiece& first = blocks_[glyph.first];
  if (first.block) {
    out_.Put("<path");
    Id(id);
    out_.Put(" d=\"M0 0");
    int32_t pen_x = first.x1, pen_y = first.y1;
    for (size_t i = glyph.first; i < glyph.first + glyph.count; ++i)
      Block(blocks_[i], pen_x, pen_y);
    out_.Put("\"/>");
    return;
  }
  out_.Put("<g");
  Id(id);
  out_.Put('>');
  for (size_t i = glyph.first; i < glyph.first + glyph.count; ++i) {
    TextPiece p = blocks_[i];
    p.x1 -= first.x1;
    p.x2 -= first.x1;
    p.y1 -= first.y1;
    p.y2 -= first.y1;
    out_.Put("<path d=\"");
    StrokeBand(p);
    out_.Put("\"/>");
  }
  out_.Put("</g>");
}

// A text, in a group of its colour: each character that lies wholly inside
// the clip window defined once (font 0's blocks as one path, each stroke of
// a stroked font a path of its own) and drawn by reference wherever it
// recurs. Written out in place instead, without the pieces wholly outside
// the window: characters that the window cuts, and font 0's characters of a
// few blocks, shorter so than referred to; font 0's blocks all in one path,
// each stroke a path of its own, because the rasteriser (cairo without
// antialiasing) mis-sorts the edges of a path of many slanted subpaths and
// fills between them. Characters wholly outside the window are left out.
PixelBox SvgShapeWriter::Text(int16_t x, int16_t y, std::string_view text, uint16_t colour) {
  constexpr size_t FirstPieces = 1024;
  // Blocks written out take about 14 bytes, a reference about 45.
  constexpr size_t WrittenOutBlocks = 3;
  if (pieces_.size() < FirstPieces) pieces_.resize(FirstPieces);
  uint32_t count = GetTextPieces(x, y, text, pieces_.data(), static_cast<uint32_t>(pieces_.size()));
  if (count > pieces_.size()) {
    pieces_.resize(count);
    count = GetTextPieces(x, y, text, pieces_.data(), count);
  }
  PixelBox painted = {0, 0, -1, -1};
  // Character by character, font 0's blocks one row high merged with the
  // same block of the row above: the union of the pixels is the same, in far
  // fewer rectangles.
  blocks_.clear();
  glyphs_.clear();
  for (uint32_t i = 0; i < count;) {
    Glyph glyph{blocks_.size(), 0, {0, 0, -1, -1}, true};
    const uint16_t place = pieces_[i].glyph;
    for (; i < count && pieces_[i].glyph == place; ++i) {
      const TextPiece& p = pieces_[i];
      const PixelBox box = BoxOf(p.x1, p.y1, p.x2, p.y2, 0);
      const PixelBox inside = Intersect(box, clip_);
      glyph.box = Union(glyph.box, inside);
      glyph.whole = glyph.whole && !inside.Empty() && inside.Left == box.Left &&
                    inside.Top == box.Top && inside.Right == box.Right &&
                    inside.Bottom == box.Bottom;
      constexpr size_t Looked = 8;   // the blocks of the row above, mostly
      bool merged = false;
      for (size_t k = blocks_.size(); p.block && k > glyph.first && blocks_.size() - k < Looked;
           --k) {
        TextPiece& above = blocks_[k - 1];
        if (above.x1 == p.x1 && above.x2 == p.x2 && above.y2 + 1 == p.y1) {
          above.y2 = p.y2;
          merged = true;
          break;
        }
      }
      if (!merged) blocks_.push_back(p);
    }
    glyph.count = blocks_.size() - glyph.first;
    if (glyph.box.Empty()) {
      blocks_.resize(glyph.first);
      continue;
    }
    painted = Union(painted, glyph.box);
    glyphs_.push_back(glyph);
  }
  if (painted.Empty()) return painted;
  const auto written_out = [&](const Glyph& g) {
    return !g.whole || (blocks_[g.first].block && g.count <= WrittenOutBlocks);
  };
  const auto outside = [&](const TextPiece& p) {
    return Intersect(BoxOf(p.x1, p.y1, p.x2, p.y2, 0), clip_).Empty();
  };
  out_.Put("<g fill=\"").Colour(colour).Put("\">");
  bool any_block = false;
  int32_t pen_x = 0, pen_y = 0;
  for (const Glyph& g : glyphs_) {
    if (!written_out(g) || !blocks_[g.first].block) continue;
    for (size_t i = g.first; i < g.first + g.count; ++i) {
      const TextPiece& p = blocks_[i];
      if (outside(p)) continue;
      if (!any_block) {
        out_.Put("<path d=\"M").Int(p.x1).Put(' ').Int(p.y1);
        pen_x = p.x1;
        pen_y = p.y1;
      }
      any_block = true;
      Block(p, pen_x, pen_y);
    }
  }
  if (any_block) out_.Put("\"/>");
  for (const Glyph& g : glyphs_) {
    if (!written_out(g) || blocks_[g.first].block) continue;
    for (size_t i = g.first; i < g.first + g.count; ++i) {
      if (outside(blocks_[i])) continue;
      out_.Put("<path d=\"");
      StrokeBand(blocks_[i]);
      out_.Put("\"/>");
    }
  }
  for (const Glyph& g : glyphs_) {
    if (written_out(g)) continue;
    const TextPiece& first = blocks_[g.first];
    StartKey('T');
    for (size_t i = g.first; i < g.first + g.count; ++i) {
      const TextPiece& p = blocks_[i];
      for (const int32_t v : {p.x1 - first.x1, p.y1 - first.y1, p.x2 - first.x1, p.y2 - first.y1})
        KeyInt(v);
      KeyInt(p.block);
    }
    Reference(first.x1, first.y1, [&](uint32_t id) { GlyphDefinition(id, g); });
    out_.Put("/>");
  }
  out_.Put("</g>\n");
  return painted;
}

PixelBox SvgShapeWriter::Region(const PixelRegion& region, const FillSettingsType& fill) {
  const PixelBox box = Intersect(
      {region.Left, region.Top, region.Left + region.Width - 1, region.Top + region.Height - 1},
      clip_);
  if (box.Empty()) return box;
  path_.clear();
  AppendRegionOutline(region, path_);
  if (path_.empty()) return {0, 0, -1, -1};
  paints_.Prepare(out_, fill.pattern, fill.colour);
  out_.Put("<path d=\"").Put(path_).Put("\" fill=\"");
  paints_.Write(out_, fill.pattern, fill.colour);
  out_.Put("\"/>\n");
  return box;
}
