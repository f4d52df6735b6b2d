// Lines and rectangles in the current colour, line style, thickness and write
// mode.
//
// A line is the Bresenham line between its end points: walking the major axis
// from the end point with the smaller major coordinate, pixel i lies
// floor((2 i m + n) / 2n) steps along the minor axis, where n and m are the
// major and minor extents (a tie steps towards the far end). The pixels are
// thus the same whichever end the line starts from; the pattern runs from the
// start, bit 15 first, one bit per major step. A line is clipped to the clip
// window: it starts its walk at the first step inside it with that step's
// error term and pattern phase, so clipping never moves a pixel and costs
// only the visible steps. Rectangles are clipped pixel by pixel, row by row
// within the window.
#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "platform/graphics/device_state.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/line_raster.h"

namespace {

// Ceiling of a / b for b > 0.
int64_t CeilDiv(int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

void Plot(int32_t x, int32_t y, uint8_t colour, bool xor_mode) {
  uint8_t& pixel = Vga.pixels[y][x];
  pixel = xor_mode ? pixel ^ colour : colour;
}

void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const uint16_t pattern = Vga.line_pattern;
  if (pattern == 0) return;
  const int32_t half = Vga.thickness == ThickWidth ? 1 : 0;
  const uint8_t colour = Vga.colour;
  const bool xor_mode = Vga.write_mode == XORPut;

  // (a, b) are the major and minor coordinates, (a1, b1) the end the walk
  // starts from.
  const LineAxes axes = AxesOf(x1, y1, x2, y2);
  const bool x_major = axes.x_major;
  const int32_t a1 = axes.a1, b1 = axes.b1, a2 = axes.a2, b2 = axes.b2;
  // The window's first and last major and minor coordinates.
  const int32_t a_first = x_major ? Vga.clip_left : Vga.clip_top;
  const int32_t a_last = x_major ? Vga.clip_right : Vga.clip_bottom;
  const int32_t b_first = x_major ? Vga.clip_top : Vga.clip_left;
  const int32_t b_last = x_major ? Vga.clip_bottom : Vga.clip_right;
  const bool reversed = axes.reversed;
  const int64_t n = a2 - a1;
  const int64_t m = std::abs(b2 - b1);
  const int32_t sb = b2 >= b1 ? 1 : -1;

  // Steps whose major coordinate is in the window (none when it is empty).
  int64_t i0 = std::max<int64_t>(0, a_first - a1);
  int64_t i1 = std::min<int64_t>(n, a_last - a1);
  if (i0 > i1) return;
  // Steps whose minor coordinate lies within half a thickness of the window:
  // lo <= minor steps taken <= hi.
  if (m == 0) {
    if (b1 < b_first - half || b1 > b_last + half) return;
  } else {
    int64_t lo = sb > 0 ? b_first - half - b1 : b1 - (b_last + half);
    int64_t hi = sb > 0 ? b_last + half - b1 : b1 - (b_first - half);
    if (hi < 0) return;
    if (lo > 0) i0 = std::max(i0, CeilDiv((2 * lo - 1) * n, 2 * m));
    if (hi < m) i1 = std::min(i1, CeilDiv((2 * hi + 1) * n, 2 * m) - 1);
    if (i0 > i1) return;
  }

  const int64_t two_n = n > 0 ? 2 * n : 1, two_m = 2 * m;
  // Step i0 lies floor(q / 2n) along the minor axis with error q mod 2n.
  const int64_t q = 2 * i0 * m + n;
  const int64_t minor_steps = i0 == 0 ? 0 : q / two_n;
  int32_t a = static_cast<int32_t>(a1 + i0);
  int32_t b = static_cast<int32_t>(b1 + sb * minor_steps);
  int64_t error = q - minor_steps * two_n;
  int64_t count = i1 - i0 + 1;

  if (pattern == SolidLinePattern && half == 0 && !xor_mode) {
    // Solid thin copy: walk an offset into the framebuffer (an integer, so
    // stepping past the last pixel is harmless).
    const std::ptrdiff_t major_step = x_major ? 1 : ScreenWidth;
    const std::ptrdiff_t minor_step = x_major ? sb * ScreenWidth : sb;
    uint8_t* const pixels = &Vga.pixels[0][0];
    std::ptrdiff_t at = x_major ? b * ScreenWidth + a : a * ScreenWidth + b;
    for (; count > 0; --count) {
      pixels[at] = colour;
      at += major_step;
      error += two_m;
      if (error >= two_n) {
        error -= two_n;
        at += minor_step;
      }
    }
    return;
  }

  int64_t index = reversed ? n - i0 : i0;
  const int64_t index_step = reversed ? -1 : 1;
  for (; count > 0; --count) {
    if (PatternBit(pattern, index)) {
      if (half == 0) {
        if (x_major)
          Plot(a, b, colour, xor_mode);
        else
          Plot(b, a, colour, xor_mode);
      } else {
        // The major coordinate is in the window; the three across are cut
        // to its minor edges.
        for (int32_t k = b - 1; k <= b + 1; ++k) {
          if (k < b_first || k > b_last) continue;
          if (x_major)
            Plot(a, k, colour, xor_mode);
          else
            Plot(k, a, colour, xor_mode);
        }
      }
    }
    ++a;
    index += index_step;
    error += two_m;
    if (error >= two_n) {
      error -= two_n;
      b += sb;
    }
  }
}

// Whether the outline of the rectangle left..right, top..bottom covers
// (x, y). Each side is a line of its own: the top runs left to right, the
// right side down, the bottom right to left and the left side up, each
// starting its pattern afresh. With thickness 3 the sides are three pixels
// wide and each outer corner is filled when its corner pixel is drawn.
struct RectOutline {
  int32_t left, top, right, bottom, half;
  uint16_t pattern;
};

bool CoversSides(const RectOutline& r, int32_t x, int32_t y) {
  bool on = false;
  if (x >= r.left && x <= r.right) {
    if (std::abs(y - r.top) <= r.half) on = on || PatternBit(r.pattern, x - r.left);
    if (std::abs(y - r.bottom) <= r.half) on = on || PatternBit(r.pattern, r.right - x);
  }
  if (y >= r.top && y <= r.bottom) {
    if (std::abs(x - r.right) <= r.half) on = on || PatternBit(r.pattern, y - r.top);
    if (std::abs(x - r.left) <= r.half) on = on || PatternBit(r.pattern, r.bottom - y);
  }
  return on;
}

bool Covers(const RectOutline& r, int32_t x, int32_t y) {
  bool outside_x = x < r.left || x > r.right, outside_y = y < r.top || y > r.bottom;
  if (outside_x && outside_y) {
    int32_t cx = x < r.left ? r.left : r.right, cy = y < r.top ? r.top : r.bottom;
    if (std::abs(x - cx) > r.half || std::abs(y - cy) > r.half) return false;
    return CoversSides(r, cx, cy);
  }
  return CoversSides(r, x, y);
}

void PlotCovered(const RectOutline& r, int32_t y, int32_t x1, int32_t x2, bool xor_mode) {
  x1 = std::max<int32_t>(x1, Vga.clip_left);
  x2 = std::min<int32_t>(x2, Vga.clip_right);
  for (int32_t x = x1; x <= x2; ++x)
    if (Covers(r, x, y)) Plot(x, y, Vga.colour, xor_mode);
}

}   // namespace

void LineTo(int16_t x, int16_t y) {
  DrawLine(Vga.x, Vga.y, x, y);
  MarkChanged();
  MoveTo(x, y);
}

void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  DrawLine(x1, y1, x2, y2);
  MarkChanged();
}

// Visits each candidate pixel of the outline once, row by row, so that every
// covered pixel is plotted exactly once even where sides meet or overlap.
void Rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  MarkChanged();
  if (Vga.line_pattern == 0) return;
  RectOutline r{std::min(x1, x2),
                std::min(y1, y2),
                std::max(x1, x2),
                std::max(y1, y2),
                Vga.thickness == ThickWidth ? 1 : 0,
                Vga.line_pattern};
  const bool xor_mode = Vga.write_mode == XORPut;
  const int32_t h = r.half;
  const int32_t y_first = std::max<int32_t>(r.top - h, Vga.clip_top);
  const int32_t y_last = std::min<int32_t>(r.bottom + h, Vga.clip_bottom);
  for (int32_t y = y_first; y <= y_last; ++y) {
    bool band = y <= r.top + h || y >= r.bottom - h;
    if (band || r.left + h >= r.right - h - 1) {
      PlotCovered(r, y, r.left - h, r.right + h, xor_mode);
    } else {
      PlotCovered(r, y, r.left - h, r.left + h, xor_mode);
      PlotCovered(r, y, r.right - h, r.right + h, xor_mode);
    }
  }
}
