// Ellipse outlines and filled ellipses, built row by row from spans.
//
// The filled ellipse of radii (rx, ry) holds the pixels (x, y), relative to
// the centre, with (x / (rx + 1/2))^2 + (y / (ry + 1/2))^2 <= 1: exactly
// -rx..rx wide and -ry..ry high. Its outline is, on each row, the pixels
// whose outer vertical neighbour lies outside it, plus the row's end pixel,
// which makes an 8-connected closed curve, symmetric in both axes, that a
// 4-connected fill cannot cross. Thickness 3 draws the ring from the outline
// of (rx - 1, ry - 1) out to the filled ellipse of (rx + 1, ry + 1): three
// pixels wide, centred on the thin outline. Outlines ignore the line pattern
// and the write mode. Work is per visible row and visible span, so the radii
// do not matter. Everything is clipped to the clip window.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "devices/graph.h"
#include "platform/vga/spans.h"
#include "platform/vga/vga_state.h"

namespace {

using Wide = unsigned __int128;

constexpr int32_t MaxRows = ScreenHeight + 2;

// Whether x fits on the row with (2x)^2 B^2 <= rhs.
bool Fits(int64_t x, int64_t b_squared, Wide rhs) {
  return static_cast<Wide>(4 * x * x) * static_cast<Wide>(b_squared) <= rhs;
}

// Largest x >= 0 inside the filled ellipse (rx, ry) on the row d away from
// the centre, or -1 when the row misses it.
int32_t HalfWidth(int64_t rx, int64_t ry, int64_t d) {
  if (rx < 0 || ry < 0 || d > ry) return -1;
  const int64_t a = 2 * rx + 1, b = 2 * ry + 1, two_d = 2 * d;
  const int64_t b_squared = b * b;
  const Wide rhs = static_cast<Wide>(a * a) * static_cast<Wide>(b_squared - two_d * two_d);
  int64_t x = static_cast<int64_t>(
      static_cast<double>(a) * std::sqrt(static_cast<double>(b_squared - two_d * two_d)) /
      (2.0 * static_cast<double>(b)));
  while (x > 0 && !Fits(x, b_squared, rhs)) --x;
  while (Fits(x + 1, b_squared, rhs)) ++x;
  return static_cast<int32_t>(x);
}

// The rows of one ellipse for row distances first .. first + count - 1 from
// the centre: outer[k] is the half width of the outline (-1: nothing on the
// row) and hole[k] the half width of the interior, which holds |x| < hole[k].
struct EllipseRows {
  int32_t first, count;
  int32_t outer[MaxRows];
  int32_t hole[MaxRows];
};

void ComputeRows(int64_t rx, int64_t ry, bool thick, EllipseRows& rows) {
  int32_t inner[MaxRows + 1];
  const int64_t inner_rx = thick ? rx - 1 : rx, inner_ry = thick ? ry - 1 : ry;
  const int64_t outer_rx = thick ? rx + 1 : rx, outer_ry = thick ? ry + 1 : ry;
  for (int32_t k = 0; k <= rows.count; ++k)
    inner[k] = HalfWidth(inner_rx, inner_ry, rows.first + k);
  for (int32_t k = 0; k < rows.count; ++k) {
    rows.outer[k] = thick ? HalfWidth(outer_rx, outer_ry, rows.first + k) : inner[k];
    rows.hole[k] = inner[k] < 0 ? 0 : std::min(inner[k + 1] + 1, inner[k]);
  }
}

// Angles of an arc in degrees, counter-clockwise from three o'clock.
struct Arc {
  bool full;
  double start, end;   // start <= end < start + 360
  int64_t rx, ry;
};

Arc MakeArc(uint16_t start_angle, uint16_t end_angle, int64_t rx, int64_t ry) {
  Arc arc{end_angle >= start_angle && end_angle - start_angle >= 360, 0, 0, rx, ry};
  arc.start = start_angle % 360;
  arc.end = end_angle % 360;
  if (arc.end < arc.start) arc.end += 360;
  return arc;
}

// Whether the pixel dx, dy from the centre (screen axes) lies on the arc; the
// angle is the ellipse's parameter angle, so 45 degrees is (rx, ry) / sqrt 2.
bool OnArc(const Arc& arc, int32_t dx, int32_t dy) {
  double angle = arc.rx > 0 && arc.ry > 0
                     ? std::atan2(-static_cast<double>(dy) * static_cast<double>(arc.rx),
                                  static_cast<double>(dx) * static_cast<double>(arc.ry))
                     : std::atan2(-static_cast<double>(dy), static_cast<double>(dx));
  angle *= 180.0 / std::numbers::pi;
  if (angle < 0) angle += 360;
  return (angle >= arc.start && angle <= arc.end) || angle + 360 <= arc.end;
}

void OutlineSpan(WindowEdges w, int32_t y, int32_t x1, int32_t x2, int32_t cx, int32_t cy,
                 const Arc& arc) {
  if (arc.full) {
    SolidSpan(w, y, x1, x2, Vga.colour);
    return;
  }
  if (!ClipColumns(w, x1, x2)) return;
  for (int32_t x = x1; x <= x2; ++x)
    if (OnArc(arc, x - cx, y - cy)) Vga.pixels[y][x] = Vga.colour;
}

void DrawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, bool filled, const Arc& arc) {
  const bool thick = Vga.thickness == ThickWidth;
  const int32_t reach = ry + (thick ? 1 : 0);
  int32_t y_first = cy - reach, y_last = cy + reach;
  const WindowEdges w = ClipWindowEdges();
  if (!ClipRows(w, y_first, y_last)) return;

  EllipseRows rows;
  const int32_t d1 = std::abs(y_first - cy), d2 = std::abs(y_last - cy);
  rows.first = cy >= y_first && cy <= y_last ? 0 : std::min(d1, d2);
  rows.count = std::max(d1, d2) - rows.first + 1;
  ComputeRows(rx, ry, thick, rows);

  for (int32_t y = y_first; y <= y_last; ++y) {
    const int32_t k = std::abs(y - cy) - rows.first;
    const int32_t outer = rows.outer[k], hole = rows.hole[k];
    if (outer < 0) continue;
    if (filled && hole > 0) FillSpan(w, y, cx - hole + 1, cx + hole - 1);
    if (hole == 0) {
      OutlineSpan(w, y, cx - outer, cx + outer, cx, cy, arc);
    } else {
      OutlineSpan(w, y, cx - outer, cx - hole, cx, cy, arc);
      OutlineSpan(w, y, cx + hole, cx + outer, cx, cy, arc);
    }
  }
}

}  // namespace

void Ellipse(int16_t x, int16_t y, uint16_t start_angle, uint16_t end_angle, uint16_t x_radius,
             uint16_t y_radius) {
  DrawEllipse(x, y, x_radius, y_radius, false, MakeArc(start_angle, end_angle, x_radius, y_radius));
  MarkChanged();
}

void FillEllipse(int16_t x, int16_t y, uint16_t x_radius, uint16_t y_radius) {
  DrawEllipse(x, y, x_radius, y_radius, true, MakeArc(0, 360, x_radius, y_radius));
  MarkChanged();
}
