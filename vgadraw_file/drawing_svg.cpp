#include "vgadraw_file/drawing_svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/graphics/graphics.h"
#include "vgadraw_file/canvas_png.h"
#include "vgadraw_file/canvas_svg.h"
#include "vgadraw_file/output_file.h"
#include "vgadraw_file/pixel_region.h"
#include "program/words.h"
#include "store/ellipse_frame.h"
#include "store/object_list.h"
#include "store/replay.h"
#include "store/replay_state.h"
#include "store/replay_walk.h"

namespace {

constexpr int PatternCount = CloseDotFill + 1;
constexpr int ColourCount = 16;
constexpr int PatternCell = 8;
constexpr uint16_t SolidPattern = 0xFFFF;
constexpr int PatternBits = 16;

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

struct SvgDrawing {
  std::string defs;
  std::string body;
  bool pattern_defined[PatternCount][ColourCount];
  uint8_t pattern_rows[PatternCount][PatternCell];   // as the device paints them
  std::vector<TextPiece> pieces;
  int16_t clip_left, clip_top, clip_right, clip_bottom;
};

SvgDrawing Svg;

// A coordinate with at most four decimals, no trailing zeros.
std::string Num(double value) {
  char text[32];
  const std::to_chars_result r =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
  std::string s(text, r.ptr);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::string Hex(uint16_t colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X",
                static_cast<unsigned>(Palette[colour & (ColourCount - 1)]));
  return text;
}

// The twelve fill patterns as the device paints them: each one over the
// top-left 8 x 8 pixels of the screen, which are put back afterwards.
void ReadFillPatterns() {
  int16_t l, t, r, b;
  GetClipWindow(l, t, r, b);
  FillSettingsType fill;
  GetFillSettings(fill);
  std::vector<uint8_t> kept(ImageSize(0, 0, PatternCell - 1, PatternCell - 1));
  GetImage(0, 0, PatternCell - 1, PatternCell - 1, kept.data());
  SetClipWindow(0, 0, ScreenWidth - 1, ScreenHeight - 1);
  for (int p = 0; p < PatternCount; ++p) {
    SetFillStyle(static_cast<uint16_t>(p), ColourCount - 1);
    Bar(0, 0, PatternCell - 1, PatternCell - 1);
    for (int y = 0; y < PatternCell; ++y) {
      uint8_t row = 0;
      for (int x = 0; x < PatternCell; ++x) {
        if (GetPixel(static_cast<int16_t>(x), static_cast<int16_t>(y)) != 0) row |= 0x80 >> x;
      }
      Svg.pattern_rows[p][y] = row;
    }
  }
  PutImage(0, 0, kept.data(), CopyPut);
  SetFillStyle(fill.pattern, fill.colour);
  SetClipWindow(l, t, r, b);
}

// The paint of a fill: a plain colour where the pattern is one, otherwise
// a <pattern> tiling the screen from its origin, as the device anchors it.
std::string FillPaint(uint16_t pattern, uint16_t colour) {
  if (pattern >= PatternCount) pattern = SolidFill;
  colour &= ColourCount - 1;
  bool all = true, none = true;
  for (uint8_t row : Svg.pattern_rows[pattern]) {
    all = all && row == 0xFF;
    none = none && row == 0;
  }
  if (all) return Hex(colour);
  if (none) return Hex(0);
  const std::string id = "fill" + std::to_string(pattern) + "-" + std::to_string(colour);
  if (!Svg.pattern_defined[pattern][colour]) {
    Svg.pattern_defined[pattern][colour] = true;
    std::string d;
    for (int y = 0; y < PatternCell; ++y) {
      const int bits = Svg.pattern_rows[pattern][y];
      for (int x = 0; x < PatternCell;) {
        if (!(bits & (0x80 >> x))) {
          ++x;
          continue;
        }
        int end = x;
        while (end < PatternCell && (bits & (0x80 >> end))) ++end;
        d += "M" + std::to_string(x) + " " + std::to_string(y) + "h" + std::to_string(end - x) +
             "v1h-" + std::to_string(end - x) + "z";
        x = end;
      }
    }
    Svg.defs += "<pattern id=\"" + id +
                "\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"8\" height=\"8\">"
                "<rect width=\"8\" height=\"8\" fill=\"" +
                Hex(0) + "\"/><path d=\"" + d + "\" fill=\"" + Hex(colour) + "\"/></pattern>\n";
  }
  return "url(#" + id + ")";
}

// The stroke-dasharray of a line pattern, one unit a bit from bit 15 on,
// starting with a dash (of length 0 when bit 15 is clear) and of even length
// so that the list repeats every 16 units. Empty for a solid line.
std::string DashArray(uint16_t pattern) {
  if (pattern == SolidPattern) return {};
  std::vector<int> runs;
  bool on = true;
  int length = 0;
  for (int bit = PatternBits - 1; bit >= 0; --bit) {
    const bool set = (pattern >> bit) & 1;
    if (set != on) {
      runs.push_back(length);
      on = set;
      length = 0;
    }
    ++length;
  }
  runs.push_back(length);
  if (runs.size() % 2 != 0) runs.push_back(0);
  std::string s;
  for (int run : runs) s += (s.empty() ? "" : " ") + std::to_string(run);
  return s;
}

int Sign(int32_t v) { return v < 0 ? -1 : 1; }

// The line from (xs, ys) to (xe, ye) as the device draws it: walking the
// major axis from the end with the smaller major coordinate, each pixel on
// the centre line through the two end pixels' centres, rounded across with
// ties towards the far end; `width` pixels across the minor axis; the
// pattern from (xs, ys) on. In a frame sheared along the minor axis the line
// is straight along one axis, one unit a pixel, and a stroke of the width
// covers exactly the pixels across.
void AppendLine(int32_t xs, int32_t ys, int32_t xe, int32_t ye, const LineSettingsType& line,
                uint16_t colour) {
  if (line.pattern == 0) return;
  const bool x_major = std::abs(xe - xs) >= std::abs(ye - ys);
  int32_t as = x_major ? xs : ys, bs = x_major ? ys : xs;
  int32_t ae = x_major ? xe : ye, be = x_major ? ye : xe;
  const bool reversed = as > ae;
  // L is the end with the smaller major coordinate, R the other.
  const int32_t al = reversed ? ae : as, bl = reversed ? be : bs;
  const int32_t ar = reversed ? as : ae, br = reversed ? bs : be;
  const int32_t n = ar - al;
  const double slope = n > 0 ? static_cast<double>(br - bl) / n : 0.0;
  const double offset = bl + 0.5 - slope * (al + 0.5) + Sign(br - bl) * TieNudge(n);
  // From the outer edge of the start pixel to the outer edge of the end one.
  const int32_t u1 = reversed ? ar + 1 : al, u2 = reversed ? al : ar + 1;
  const std::string matrix = x_major ? "1 " + Num(slope) + " 0 1 0 " + Num(offset)
                                     : Num(slope) + " 1 1 0 " + Num(offset) + " 0";
  const int width = line.thickness == ThickWidth ? ThickWidth : NormWidth;
  std::string s = "<line x1=\"" + std::to_string(u1) + "\" y1=\"0\" x2=\"" + std::to_string(u2) +
                  "\" y2=\"0\" transform=\"matrix(" + matrix + ")\" stroke=\"" + Hex(colour) + "\"";
  if (width != 1) s += " stroke-width=\"" + std::to_string(width) + "\"";
  const std::string dashes = DashArray(line.pattern);
  if (!dashes.empty()) s += " stroke-dasharray=\"" + dashes + "\"";
  Svg.body += s + "/>\n";
}

// A straight side of a rectangle: pixels from (x1, y1) to (x2, y2) with the
// pattern from (x1, y1), `width` across; a line of the sheared kind with no
// shear.
void AppendSide(double x1, double y1, double x2, double y2, const LineSettingsType& line,
                uint16_t colour) {
  std::string s = "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) +
                  "\" y2=\"" + Num(y2) + "\" stroke=\"" + Hex(colour) + "\"";
  if (line.thickness == ThickWidth) s += " stroke-width=\"3\"";
  const std::string dashes = DashArray(line.pattern);
  if (!dashes.empty()) s += " stroke-dasharray=\"" + dashes + "\"";
  Svg.body += s + "/>\n";
}

bool PatternBit(uint16_t pattern, int32_t index) { return (pattern >> (15 - (index & 15))) & 1; }

// Rectangle: four sides, each a line of its own starting its pattern afresh
// (the top left to right, the right side down, the bottom right to left, the
// left side up), three pixels wide when thick, with each outer corner square
// filled when its corner pixel is drawn.
void AppendRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const LineSettingsType& line,
                     uint16_t colour) {
  if (line.pattern == 0) return;
  const int32_t left = std::min(x1, x2), right = std::max(x1, x2);
  const int32_t top = std::min(y1, y2), bottom = std::max(y1, y2);
  AppendSide(left, top + 0.5, right + 1, top + 0.5, line, colour);
  AppendSide(right + 0.5, top, right + 0.5, bottom + 1, line, colour);
  AppendSide(right + 1, bottom + 0.5, left, bottom + 0.5, line, colour);
  AppendSide(left + 0.5, bottom + 1, left + 0.5, top, line, colour);
  if (line.thickness != ThickWidth) return;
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
    Svg.body += "<rect x=\"" + std::to_string(c[2]) + "\" y=\"" + std::to_string(c[3]) +
                "\" width=\"1\" height=\"1\" fill=\"" + Hex(colour) + "\"/>\n";
  }
}

void AppendBlock(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const std::string& paint) {
  const int32_t left = std::min(x1, x2), right = std::max(x1, x2);
  const int32_t top = std::min(y1, y2), bottom = std::max(y1, y2);
  Svg.body += "<rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) +
              "\" width=\"" + std::to_string(right - left + 1) + "\" height=\"" +
              std::to_string(bottom - top + 1) + "\" fill=\"" + paint + "\"/>\n";
}

// The rasteriser draws a curve as chords inside it, which drops pixels whose
// centres lie just inside the curve; ellipses and the arcs of their insides
// are drawn this much larger, which keeps most of them and lets in few of
// those just outside.
constexpr double CurveAllowance = 0.02;

// Path data of the ellipse with semi-axes a, b about (x, y), closed.
std::string EllipseOutline(double x, double y, double a, double b) {
  const std::string radii = Num(a) + " " + Num(b);
  return "M" + Num(x + a) + " " + Num(y) + "A" + radii + " 0 1 1 " + Num(x - a) + " " + Num(y) +
         "A" + radii + " 0 1 1 " + Num(x + a) + " " + Num(y) + "Z";
}

// Path data of the pixels of the filled ellipse of radii (rx, ry) about
// pixel (cx, cy) that the device's thin outline of it leaves inside: those
// whose four neighbours all lie in the filled ellipse F. With F's semi-axes
// a = rx + 1/2, b = ry + 1/2 about the centre pixel's middle, that is the
// meeting of F moved one pixel each way, bounded by four arcs of the same
// ellipse: the top one of F moved down, the right one of F moved left, and
// so on. Empty when F is only one pixel wide or high.
std::string EllipseInside(int32_t cx, int32_t cy, int32_t rx, int32_t ry) {
  if (rx < 1 || ry < 1) return {};
  const double a = rx + 0.5 + CurveAllowance, b = ry + 0.5 + CurveAllowance;
  // The corner (x, y), x > 0, y < 0, where the top arc (centre (0, 1)) meets
  // the right one (centre (-1, 0)): on the line where the two agree, found
  // by halving the interval.
  const auto y_of = [&](double x) { return (1 - (2 * x + 1) * b * b / (a * a)) / 2; };
  const auto excess = [&](double x) {
    const double y = y_of(x);
    return (x / a) * (x / a) + ((y - 1) / b) * ((y - 1) / b) - 1;
  };
  double lo = 0, hi = a - 1;
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    (excess(mid) < 0 ? lo : hi) = mid;
  }
  const double x = lo, y = y_of(lo);
  if (y >= 0) return {};
  const double ox = cx + 0.5, oy = cy + 0.5;
  const std::string arc = "A" + Num(a) + " " + Num(b) + " 0 0 0 ";
  const auto at = [&](double px, double py) { return Num(ox + px) + " " + Num(oy + py); };
  return "M" + at(x, y) + arc + at(-x, y) + arc + at(-x, -y) + arc + at(x, -y) + arc + at(x, y) +
         "Z";
}

// An ellipse as the device draws it: filled first when asked, in the fill,
// over F (the pixels (x, y) from the centre with (x / (rx + 1/2))^2 +
// (y / (ry + 1/2))^2 <= 1); then the outline, the pixels of F the inside
// leaves (EllipseInside), or when thick those of F of radii one larger that
// the inside of radii one smaller leaves. A flat one, with no inside, is all
// of its F.
void AppendEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool filled,
                   const LineSettingsType& line, uint16_t colour, const FillSettingsType& fill) {
  const int32_t t = line.thickness == ThickWidth ? 1 : 0;
  const double ox = cx + 0.5, oy = cy + 0.5;
  if (filled) {
    Svg.body += "<path d=\"" +
                EllipseOutline(ox, oy, rx + 0.5 + CurveAllowance, ry + 0.5 + CurveAllowance) +
                "\" fill=\"" + FillPaint(fill.pattern, fill.colour) + "\"/>\n";
  }
  Svg.body += "<path d=\"" +
              EllipseOutline(ox, oy, rx + t + 0.5 + CurveAllowance, ry + t + 0.5 + CurveAllowance) +
              EllipseInside(cx, cy, rx - t, ry - t) + "\" fill-rule=\"evenodd\" fill=\"" +
              Hex(colour) + "\"/>\n";
}

// The polygon of the pixels of a one-pixel stroke from (x1, y1) to (x2, y2)
// stepped from (x1, y1), ties across staying on the start's side.
void AppendStrokeBand(const TextPiece& p, std::string& d) {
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
    d += (i == 0 ? "M" : "L") + Num(corner[i][0]) + " " + Num(corner[i][1]);
  d += "Z";
}

// A text: font 0's blocks as one path (all its edges along the axes), each
// stroke of a stroked font a path of its own, in a group of the text's
// colour. Separate paths, because the rasteriser (cairo without
// antialiasing) mis-sorts the edges of a path of many slanted subpaths and
// fills between them.
void AppendText(int16_t x, int16_t y, std::string_view text, uint16_t colour) {
  uint32_t count = GetTextPieces(x, y, text, nullptr, 0);
  if (count == 0) return;
  Svg.pieces.resize(count);
  count = GetTextPieces(x, y, text, Svg.pieces.data(), count);
  std::string blocks, strokes;
  for (uint32_t i = 0; i < count; ++i) {
    const TextPiece& p = Svg.pieces[i];
    if (p.block) {
      blocks += "M" + std::to_string(p.x1) + " " + std::to_string(p.y1) + "H" +
                std::to_string(p.x2 + 1) + "V" + std::to_string(p.y2 + 1) + "H" +
                std::to_string(p.x1) + "Z";
    } else {
      std::string d;
      AppendStrokeBand(p, d);
      strokes += "<path d=\"" + d + "\"/>";
    }
  }
  Svg.body += "<g fill=\"" + Hex(colour) + "\">";
  if (!blocks.empty()) Svg.body += "<path d=\"" + blocks + "\"/>";
  Svg.body += strokes + "</g>\n";
}

int16_t ScreenX(int16_t x) { return WrapAdd(DrawingOriginX, x); }
int16_t ScreenY(int16_t y) { return WrapAdd(DrawingOriginY, y); }

// The shape of a record about to be carried out, in the settings in force.
void AppendRecord(const ReplayWalkStep& step) {
  const ObjectRecord& r = step.Record;
  LineSettingsType line;
  GetLineSettings(line);
  FillSettingsType fill;
  GetFillSettings(fill);
  const uint16_t colour = GetColor();
  switch (static_cast<ObjectKind>(r.Kind)) {
    case KindLine:
      AppendLine(ScreenX(r.Operand1), ScreenY(r.Operand2), ScreenX(r.Operand3), ScreenY(r.Operand4),
                 line, colour);
      break;
    case KindPolylineVertex:
      AppendLine(ReplayState.PenX, ReplayState.PenY, ScreenX(r.Operand1), ScreenY(r.Operand2), line,
                 colour);
      break;
    case KindRectangle:
      AppendRectangle(ScreenX(r.Operand1), ScreenY(WrapAdd(r.Operand2, r.Operand4)),
                      ScreenX(WrapAdd(r.Operand1, r.Operand3)), ScreenY(r.Operand2), line, colour);
      break;
    case KindBar:
      AppendBlock(ScreenX(r.Operand1), ScreenY(WrapAdd(r.Operand2, r.Operand4)),
                  ScreenX(WrapAdd(r.Operand1, r.Operand3)), ScreenY(r.Operand2),
                  FillPaint(fill.pattern, fill.colour));
      break;
    case KindEllipse:
    case KindFilledEllipse: {
      int16_t cx, cy;
      uint16_t rx, ry;
      EllipseInFrame(ScreenX(r.Operand1), ScreenY(r.Operand2), r.Operand3, r.Operand4, cx, cy, rx,
                     ry);
      AppendEllipse(cx, cy, rx, ry, r.Kind == KindFilledEllipse, line, colour, fill);
      break;
    }
    case KindText:
      AppendText(ScreenX(r.Operand1), ScreenY(r.Operand2),
                 std::string_view(step.Text, static_cast<size_t>(step.TextLength)), colour);
      break;
    // Settings and markers draw nothing; a polyline's start moves the pen,
    // a flood fill is written once it has been carried out, and an icon is
    // written record by record as the walk enters it.
    case KindHead:
    case KindPolylineStart:
    case KindFloodFill:
    case KindColour:
    case KindFillPattern:
    case KindLineStyle:
    case KindFont:
    case KindCharSize:
    case KindTextChunk:
    case KindIconRef1:
    case KindIconRef0:
    case KindNoSelect:
    case KindIconEnd:
      break;
  }
}

// The region the flood fill just carried out painted, as one path in the
// fill it painted: every pixel it reached, even those it gave the colour they
// already had.
void AppendFloodFill(const FillSettingsType& fill) {
  int16_t x1, y1, x2, y2;
  if (!FloodFillReachBox(x1, y1, x2, y2)) return;
  PixelRegion region{x1, y1, x2 - x1 + 1, y2 - y1 + 1, {}};
  region.Cells.resize(static_cast<size_t>(region.Width) * region.Height);
  GetFloodFillReach(region.Cells.data());
  std::string d;
  AppendRegionOutline(region, d);
  const std::string paint = FillPaint(fill.pattern, fill.colour);
  Svg.body.append("<path d=\"").append(d).append("\" fill=\"").append(paint).append("\"/>\n");
}

// The redraw of RedrawDrawing, each record also written as its shape.
void ReplayIntoSvg() {
  ReplayWalk walk;
  RedrawKept kept;
  StartRedraw(walk, kept);
  GetClipWindow(Svg.clip_left, Svg.clip_top, Svg.clip_right, Svg.clip_bottom);
  ReplayWalkStep step;
  while (NextReplayStep(walk, step)) {
    if (step.Kind == StepRecord && step.Record.Kind == KindFloodFill) {
      FillSettingsType fill;
      GetFillSettings(fill);
      CarryOutReplayStep(walk, step);
      AppendFloodFill(fill);
      continue;
    }
    if (step.Kind == StepRecord) AppendRecord(step);
    CarryOutReplayStep(walk, step);
  }
  FinishRedraw(walk, kept);
}

}   // namespace

bool WriteDrawingSvg(const std::string& path, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     int scale, std::string& error) {
  if (x1 < 0 || y1 < 0 || x2 >= ScreenWidth || y2 >= ScreenHeight || x1 > x2 || y1 > y2 ||
      scale < 1 || scale > MaxPngScale) {
    error = "nothing to write";
    return false;
  }
  Svg = SvgDrawing();
  ReadFillPatterns();
  std::string under;
  AppendPixelRects(under, x1, y1, x2, y2, 1, x1, y1);
  ReplayIntoSvg();

  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w * scale) +
         "\" height=\"" + std::to_string(h * scale) + "\" viewBox=\"" + std::to_string(x1) + " " +
         std::to_string(y1) + " " + std::to_string(w) + " " + std::to_string(h) +
         "\" shape-rendering=\"crispEdges\">\n";
  svg += "<defs>\n<clipPath id=\"canvas\"><rect x=\"" + std::to_string(Svg.clip_left) + "\" y=\"" +
         std::to_string(Svg.clip_top) + "\" width=\"" +
         std::to_string(Svg.clip_right - Svg.clip_left + 1) + "\" height=\"" +
         std::to_string(Svg.clip_bottom - Svg.clip_top + 1) + "\"/></clipPath>\n" + Svg.defs +
         "</defs>\n";
  svg.append("<g id=\"screen\">\n").append(under).append("</g>\n");
  svg.append("<g id=\"drawing\" clip-path=\"url(#canvas)\" fill=\"none\">\n").append(Svg.body);
  svg.append("</g>\n</svg>\n");
  Svg = SvgDrawing();   // the shapes' buffers are not needed once the text is made

  OutputFile out;
  if (!OpenOutputFile(path, out, error)) return false;
  const bool written = std::fwrite(svg.data(), 1, svg.size(), out.file) == svg.size();
  return FinishOutputFile(out, written, path, error);
}
