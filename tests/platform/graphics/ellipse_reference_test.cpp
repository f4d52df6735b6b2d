// Ellipse and FillEllipse against a plain reference drawing: every pixel the
// device paints, and no other, over a table of centres (on the screen, near
// and beyond its edges), radii (0 and 1 among them, up to the largest),
// thicknesses, arcs and clip windows. The reference solves every row on its
// own in 128-bit arithmetic and paints span by span, pixel by pixel.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/graphics/device_state.h"
#include "tests/platform/graphics/clip_windows.h"
#include "tests/platform/graphics/graphics_fixture.h"

namespace {

using Wide = unsigned __int128;

// Whether x fits on the row with (2x)^2 B^2 <= rhs.
bool Fits(int64_t x, int64_t b_squared, Wide rhs) {
  return static_cast<Wide>(4 * x * x) * static_cast<Wide>(b_squared) <= rhs;
}

// Largest x >= 0 inside the filled ellipse (rx, ry), which holds
// (x / (rx + 1/2))^2 + (d / (ry + 1/2))^2 <= 1, on the row d away from the
// centre, or -1 when the row misses it.
int64_t HalfWidth(int64_t rx, int64_t ry, int64_t d) {
  if (rx < 0 || ry < 0 || d > ry) return -1;
  const int64_t a = 2 * rx + 1, b = 2 * ry + 1, two_d = 2 * d;
  const int64_t b_squared = b * b;
  const Wide rhs = static_cast<Wide>(a * a) * static_cast<Wide>(b_squared - two_d * two_d);
  int64_t x = static_cast<int64_t>(static_cast<double>(a) *
                                   std::sqrt(static_cast<double>(b_squared - two_d * two_d)) /
                                   (2.0 * static_cast<double>(b)));
  while (x > 0 && !Fits(x, b_squared, rhs)) --x;
  while (Fits(x + 1, b_squared, rhs)) ++x;
  return x;
}

struct ReferenceArc {
  bool full;
  double start, end;   // start <= end < start + 360
  int64_t rx, ry;
};

// Whether the pixel dx, dy from the centre lies on the arc, by the ellipse's
// parameter angle counter-clockwise from three o'clock.
bool OnArc(const ReferenceArc& arc, int64_t dx, int64_t dy) {
  if (arc.full) return true;
  double angle = arc.rx > 0 && arc.ry > 0
                     ? std::atan2(-static_cast<double>(dy) * static_cast<double>(arc.rx),
                                  static_cast<double>(dx) * static_cast<double>(arc.ry))
                     : std::atan2(-static_cast<double>(dy), static_cast<double>(dx));
  angle *= 180.0 / std::numbers::pi;
  if (angle < 0) angle += 360;
  return (angle >= arc.start && angle <= arc.end) || angle + 360 <= arc.end;
}

struct Drawing {
  int32_t cx, cy, rx, ry;
  bool thick, filled;
  uint16_t start, end;
  uint8_t colour, fill_pattern, fill_colour;
};

// The screen s after the drawing, clipped to the window w: on every row the
// outline is the span from the outer half width in to the hole, whose half
// width is the smaller of the inner width and the next row's plus one; a
// filled ellipse paints the hole's inside in the fill pattern first.
void ReferenceEllipse(Screen& s, const Drawing& e, const WindowBox& w) {
  if (w.Empty()) return;
  ReferenceArc arc{e.end >= e.start && e.end - e.start >= 360, double(e.start % 360),
                   double(e.end % 360), e.rx, e.ry};
  if (arc.end < arc.start) arc.end += 360;
  const int64_t grow = e.thick ? 1 : 0;
  auto paint = [&](int64_t y, int64_t x1, int64_t x2) {
    for (int64_t x = x1; x <= x2; ++x)
      if (w.Holds(static_cast<int32_t>(x), static_cast<int32_t>(y)) &&
          OnArc(arc, x - e.cx, y - e.cy))
        At(s, static_cast<int32_t>(x), static_cast<int32_t>(y)) = e.colour;
  };
  for (int64_t y = std::max<int64_t>(w.top, e.cy - e.ry - grow);
       y <= std::min<int64_t>(w.bottom, e.cy + e.ry + grow); ++y) {
    const int64_t d = std::abs(y - e.cy);
    const int64_t inner = HalfWidth(e.rx - grow, e.ry - grow, d);
    const int64_t next = HalfWidth(e.rx - grow, e.ry - grow, d + 1);
    const int64_t outer = e.thick ? HalfWidth(e.rx + 1, e.ry + 1, d) : inner;
    const int64_t hole = inner < 0 ? 0 : std::min(next + 1, inner);
    if (outer < 0) continue;
    if (e.filled)
      for (int64_t x = std::max<int64_t>(w.left, e.cx - hole + 1);
           x <= std::min<int64_t>(w.right, e.cx + hole - 1); ++x)
        At(s, static_cast<int32_t>(x), static_cast<int32_t>(y)) =
            FillPatternBit(e.fill_pattern, static_cast<int32_t>(x), static_cast<int32_t>(y))
                ? e.fill_colour
                : 0;
    // Clipped to the screen before the pixel walk, as the spans can be long.
    const int64_t left = std::max<int64_t>(e.cx - outer, -1);
    const int64_t right = std::min<int64_t>(e.cx + outer, ScreenWidth);
    if (hole == 0) {
      paint(y, left, right);
    } else {
      paint(y, left, std::min<int64_t>(e.cx - hole, ScreenWidth));
      paint(y, std::max<int64_t>(e.cx + hole, -1), right);
    }
  }
}

struct RadiiCase {
  int32_t rx, ry;
};

struct Centre {
  int32_t x, y;
};
const Centre Centres[] = {{320, 240}, {3, 4},     {636, 477}, {-40, 200},
                          {300, 530}, {700, -60}, {0, 479}};

const RadiiCase RadiiTable[] = {
    {0, 0}, {0, 1},   {1, 0},   {1, 1},     {2, 1},     {1, 3},    {0, 9},       {12, 0},
    {7, 5}, {45, 28}, {28, 45}, {100, 100}, {319, 239}, {700, 20}, {20000, 300}, {65535, 65535}};

struct ArcCase {
  uint16_t start, end;
};
const ArcCase Arcs[] = {{0, 360}, {0, 90}, {45, 200}, {350, 10}, {90, 90}, {30, 1000}};

const WindowBox Windows[] = {{0, 0, ScreenWidth - 1, ScreenHeight - 1},
                             {100, 80, 400, 300},
                             {0, 240, ScreenWidth - 1, 240},
                             {330, 0, 330, ScreenHeight - 1}};

using EllipseReferenceTest = VgaTest;

// The background every case draws on: random colours none of the drawings
// use, so that every pixel they paint shows.
Screen Background() {
  PaintBackground(5);
  return Snapshot();
}

void Put(const Screen& s) { std::memcpy(Vga.pixels, s.data(), s.size()); }

void CheckAgainstReference(const Drawing& e, const WindowBox& w, const Screen& background) {
  SCOPED_TRACE(::testing::Message()
               << "centre " << e.cx << "," << e.cy << " radii " << e.rx << "," << e.ry << " arc "
               << e.start << "-" << e.end << (e.thick ? " thick" : " thin")
               << (e.filled ? " filled" : "") << " window " << w.left << "," << w.top << "-"
               << w.right << "," << w.bottom);
  Put(background);
  SetClipWindow(static_cast<int16_t>(w.left), static_cast<int16_t>(w.top),
                static_cast<int16_t>(w.right), static_cast<int16_t>(w.bottom));
  SetLineStyle(SolidLn, 0, e.thick ? ThickWidth : NormWidth);
  SetColor(e.colour);
  SetFillStyle(e.fill_pattern, e.fill_colour);
  if (e.filled)
    FillEllipse(static_cast<int16_t>(e.cx), static_cast<int16_t>(e.cy), static_cast<uint16_t>(e.rx),
                static_cast<uint16_t>(e.ry));
  else
    Ellipse(static_cast<int16_t>(e.cx), static_cast<int16_t>(e.cy), e.start, e.end,
            static_cast<uint16_t>(e.rx), static_cast<uint16_t>(e.ry));
  Screen expected = background;
  ReferenceEllipse(expected, e, w);
  ASSERT_TRUE(SameScreen(Snapshot(), expected));
}

TEST_F(EllipseReferenceTest, OutlinesAndArcsMatchTheReference) {
  const Screen background = Background();
  for (const WindowBox& w : Windows)
    for (const Centre& c : Centres)
      for (const RadiiCase& r : RadiiTable)
        for (bool thick : {false, true})
          for (const ArcCase& a : Arcs) {
            // Arcs test each pixel's angle: the largest ellipses take the
            // full outline only.
            if (r.rx > 1000 && a.end - a.start != 360) continue;
            CheckAgainstReference({c.x, c.y, r.rx, r.ry, thick, false, a.start, a.end, 14, 0, 0}, w,
                                  background);
            if (HasFatalFailure()) return;
          }
}

TEST_F(EllipseReferenceTest, FilledEllipsesMatchTheReference) {
  const Screen background = Background();
  for (const WindowBox& w : Windows)
    for (const Centre& c : Centres)
      for (const RadiiCase& r : RadiiTable)
        for (bool thick : {false, true})
          for (uint8_t pattern : {uint8_t{SolidFill}, uint8_t{EmptyFill}, uint8_t{HatchFill}}) {
            CheckAgainstReference({c.x, c.y, r.rx, r.ry, thick, true, 0, 360, 14, pattern, 11}, w,
                                  background);
            if (HasFatalFailure()) return;
          }
}

}   // namespace
