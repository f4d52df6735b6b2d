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
#include <cstring>
#include <numbers>

#include "platform/graphics/device_state.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/spans.h"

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
  int64_t x = static_cast<int64_t>(static_cast<double>(a) *
                                   std::sqrt(static_cast<double>(b_squared - two_d * two_d)) /
                                   (2.0 * static_cast<double>(b)));
  while (x > 0 && !Fits(x, b_squared, rhs)) --x;
  while (Fits(x + 1, b_squared, rhs)) ++x;
  return static_cast<int32_t>(x);
}

// The half widths of the filled ellipse (rx, ry) on the rows first ..
// first + count - 1 from the centre, into width. Row d holds x when
// 4 x^2 b^2 <= a^2 (b^2 - 4 d^2), with a and b the diameters; below
// SmallRadius that test fits in 64 bits. Going out from the centre the width
// only shrinks: on the steep sides by at most one a row, which one exact test
// on a running remainder settles; where it shrinks faster, near the ends, the
// row is solved from floor(a sqrt(b^2 - 4 d^2) / 2b), good to within one and
// mended by an exact step each way. Larger ellipses are solved row by row in
// 128 bits.
constexpr int64_t SmallRadius = 16384;

void HalfWidths(int64_t rx, int64_t ry, int32_t first, int32_t count, int32_t* width) {
  if (rx < 0 || ry < 0 || rx >= SmallRadius || ry >= SmallRadius) {
    for (int32_t k = 0; k < count; ++k) width[k] = HalfWidth(rx, ry, first + k);
    return;
  }
  const int64_t a = 2 * rx + 1, b = 2 * ry + 1;
  const int64_t four_b_squared = 4 * b * b, a_squared = a * a, b_squared = b * b;
  const double scale = static_cast<double>(a) / (2.0 * static_cast<double>(b));
  const int32_t inside = static_cast<int32_t>(std::clamp<int64_t>(ry - first + 1, 0, count));
  // excess = 4 x^2 b^2 - a^2 (b^2 - 4 d^2), kept up to date as x and d move:
  // x fits row d while it is <= 0.
  int64_t x = rx, d = first;
  int64_t excess = four_b_squared * x * x - a_squared * (b_squared - 4 * d * d);
  int64_t excess_growth = 4 * a_squared * (2 * d + 1);   // from row d to d + 1
  for (int32_t k = 0; k < inside; ++k, ++d) {
    if (x > 0 && excess > 0) {
      --x;
      excess -= four_b_squared * (2 * x + 1);
    }
    if (x > 0 && excess > 0) {
      const int64_t room = a_squared * (b_squared - 4 * d * d);
      x = static_cast<int64_t>(scale * std::sqrt(static_cast<double>(b_squared - 4 * d * d)));
      x -= x > 0 && four_b_squared * x * x > room;
      x += four_b_squared * (x + 1) * (x + 1) <= room;
      excess = four_b_squared * x * x - room;
    }
    width[k] = static_cast<int32_t>(x);
    excess += excess_growth;
    excess_growth += 8 * a_squared;
  }
  for (int32_t k = inside; k < count; ++k) width[k] = -1;
}

// The rows of one ellipse for row distances first .. first + count - 1 from
// the centre: outer[k] is the half width of the outline (-1: nothing on the
// row) and Hole(rows.inner, k) the half width of the interior, which holds
// |x| < the hole.
struct EllipseRows {
  int32_t first, count;
  const int32_t* outer;   // inner, or wide when thick
  int32_t inner[MaxRows + 1];
  int32_t wide[MaxRows];
};

void ComputeRows(int64_t rx, int64_t ry, bool thick, EllipseRows& rows) {
  HalfWidths(thick ? rx - 1 : rx, thick ? ry - 1 : ry, rows.first, rows.count + 1, rows.inner);
  if (thick) HalfWidths(rx + 1, ry + 1, rows.first, rows.count, rows.wide);
  rows.outer = thick ? rows.wide : rows.inner;
}

inline int32_t Hole(const int32_t* inner, int32_t k) {
  return inner[k] < 0 ? 0 : std::min(inner[k + 1] + 1, inner[k]);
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

// The arc's pixels among x1..x2 of row y, clipped to the window w.
void ArcSpan(WindowEdges w, int32_t y, int32_t x1, int32_t x2, int32_t cx, int32_t cy,
             const Arc& arc) {
  if (y < w.top || y > w.bottom || !ClipColumns(w, x1, x2)) return;
  for (int32_t x = x1; x <= x2; ++x)
    if (OnArc(arc, x - cx, y - cy)) Vga.pixels[y][x] = Vga.colour;
}

// A run of length last + 1 at each of p[0 .. n - 1] in colour. Most runs of
// an outline are a few pixels long: they take one or two overlapping stores
// each instead of a call, and the runs that share a length share the choice.
template <int n>
inline void StoreRuns(uint8_t* const (&p)[n], int32_t last, uint8_t colour) {
  if (last == 0) {
    for (uint8_t* q : p) *q = colour;
  } else if (last < 3) {
    const uint16_t two = static_cast<uint16_t>(colour * 0x0101u);
    for (uint8_t* q : p) {
      std::memcpy(q, &two, 2);
      std::memcpy(q + last - 1, &two, 2);
    }
  } else if (last < 8) {
    const uint32_t four = colour * 0x01010101u;
    for (uint8_t* q : p) {
      std::memcpy(q, &four, 4);
      std::memcpy(q + last - 3, &four, 4);
    }
  } else if (last < 16) {
    const uint64_t eight = colour * 0x0101010101010101u;
    for (uint8_t* q : p) {
      std::memcpy(q, &eight, 8);
      std::memcpy(q + last - 7, &eight, 8);
    }
  } else if (last < 32) {
    uint8_t sixteen[16];
    std::memset(sixteen, colour, 16);
    for (uint8_t* q : p) {
      std::memcpy(q, sixteen, 16);
      std::memcpy(q + last - 15, sixteen, 16);
    }
  } else {
    const size_t length = std::min<size_t>(static_cast<size_t>(last) + 1, ScreenWidth);
    for (uint8_t* q : p) std::memset(q, colour, length);
  }
}

// Pixels x1..x2 of row in colour, nothing when x1 > x2.
inline void StoreRun(uint8_t* row, int32_t x1, int32_t x2, uint8_t colour) {
  if (x1 > x2) return;
  uint8_t* const p[1] = {row + x1};
  StoreRuns(p, x2 - x1, colour);
}

// Where the runs of a row outside the window go, so that the rows above and
// below the centre take the same stores whether or not both are visible.
uint8_t HiddenRow[ScreenWidth];

// The outline on the rows y_first .. y_last (in the window w) when its
// columns lie inside the window: the four runs of the rows d above and below
// the centre are mirror images, all of one length (the centre row, and a
// hidden row, take them twice). A row without a hole is the two halves
// -outer..0 and 0..outer.
void DrawUncutOutline(const EllipseRows& rows, int32_t cx, int32_t cy, int32_t y_first,
                      int32_t y_last) {
  const uint8_t colour = Vga.colour;
  // Locals, as the byte stores might otherwise be taken to change them.
  const int32_t* const outers = rows.outer;
  const int32_t* const inner = rows.inner;
  const int32_t first = rows.first, count = rows.count;
  for (int32_t k = 0; k < count; ++k) {
    const int32_t outer = outers[k], hole = Hole(inner, k);
    if (outer < 0) break;
    const int32_t d = first + k;
    uint8_t* const above = cy - d >= y_first ? Vga.pixels[cy - d] : HiddenRow;
    uint8_t* const below = cy + d <= y_last ? Vga.pixels[cy + d] : HiddenRow;
    uint8_t* const p[4] = {above + cx - outer, above + cx + hole, below + cx - outer,
                           below + cx + hole};
    StoreRuns(p, outer - hole, colour);
  }
}

// The whole outline on the rows y_first .. y_last (all in the window w). The
// two rows d above and below the centre have the same runs, worked out once.
void DrawOutline(WindowEdges w, const EllipseRows& rows, int32_t cx, int32_t cy, int32_t y_first,
                 int32_t y_last) {
  const uint8_t colour = Vga.colour;
  // Locals, as the byte stores might otherwise be taken to change them.
  const int32_t* const outers = rows.outer;
  const int32_t* const inner = rows.inner;
  const int32_t first = rows.first, count = rows.count;
  for (int32_t k = 0; k < count; ++k) {
    const int32_t outer = outers[k], hole = Hole(inner, k);
    if (outer < 0) break;   // the rows beyond miss the ellipse too
    const int32_t d = first + k;
    const int32_t left = std::max(cx - outer, w.left), right = std::min(cx + outer, w.right);
    // Two runs, the first of them the whole row's run when there is no hole.
    const int32_t run1_last = hole == 0 ? right : std::min(cx - hole, w.right);
    const int32_t run2_first = hole == 0 ? right + 1 : std::max(cx + hole, w.left);
    if (cy - d >= y_first && cy - d <= y_last) {
      uint8_t* row = Vga.pixels[cy - d];
      StoreRun(row, left, run1_last, colour);
      StoreRun(row, run2_first, right, colour);
    }
    if (d > 0 && cy + d >= y_first && cy + d <= y_last) {
      uint8_t* row = Vga.pixels[cy + d];
      StoreRun(row, left, run1_last, colour);
      StoreRun(row, run2_first, right, colour);
    }
  }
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

  if (arc.full) {
    if (filled)
      for (int32_t y = y_first; y <= y_last; ++y) {
        const int32_t hole = Hole(rows.inner, std::abs(y - cy) - rows.first);
        if (hole > 0) FillSpan(w, y, cx - hole + 1, cx + hole - 1);
      }
    const int32_t reach_x = rx + (thick ? 1 : 0);
    if (cx - reach_x >= w.left && cx + reach_x <= w.right)
      DrawUncutOutline(rows, cx, cy, y_first, y_last);
    else
      DrawOutline(w, rows, cx, cy, y_first, y_last);
    return;
  }
  for (int32_t y = y_first; y <= y_last; ++y) {
    const int32_t k = std::abs(y - cy) - rows.first;
    const int32_t outer = rows.outer[k], hole = Hole(rows.inner, k);
    if (outer < 0) continue;
    if (hole == 0) {
      ArcSpan(w, y, cx - outer, cx + outer, cx, cy, arc);
    } else {
      ArcSpan(w, y, cx - outer, cx - hole, cx, cy, arc);
      ArcSpan(w, y, cx + hole, cx + outer, cx, cy, arc);
    }
  }
}

}   // namespace

void Ellipse(int16_t x, int16_t y, uint16_t start_angle, uint16_t end_angle, uint16_t x_radius,
             uint16_t y_radius) {
  DrawEllipse(x, y, x_radius, y_radius, false, MakeArc(start_angle, end_angle, x_radius, y_radius));
  MarkChanged();
}

void FillEllipse(int16_t x, int16_t y, uint16_t x_radius, uint16_t y_radius) {
  DrawEllipse(x, y, x_radius, y_radius, true, MakeArc(0, 360, x_radius, y_radius));
  MarkChanged();
}
