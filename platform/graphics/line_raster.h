// The conventions of the line raster (lines.cpp), for whoever draws the same
// lines by other means (vgadraw-file's vector pictures): which axis a line
// walks along, from which end, and which of its steps the line pattern
// draws. A line walks its major axis, x when |dx| >= |dy|, from the end with
// the smaller major coordinate; pixel i lies floor((2 i m + n) / 2n) steps
// across (n, m the major and minor extents).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <utility>

// Whether step index of a line (counted from the line's start, the first
// point given, whichever end the walk begins at) is drawn by pattern: bit 15
// first, one bit per step, every 16 steps again.
inline bool PatternBit(uint16_t pattern, int64_t index) {
  return (pattern >> (15 - (index & 15))) & 1;
}

// A line in its major (a) and minor (b) coordinates, its ends in walking
// order: a1 <= a2. reversed: the walk begins at the line's second point.
struct LineAxes {
  bool x_major;
  bool reversed;
  int32_t a1, b1, a2, b2;
};

inline LineAxes AxesOf(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  LineAxes l;
  l.x_major = std::abs(x2 - x1) >= std::abs(y2 - y1);
  l.a1 = l.x_major ? x1 : y1;
  l.b1 = l.x_major ? y1 : x1;
  l.a2 = l.x_major ? x2 : y2;
  l.b2 = l.x_major ? y2 : x2;
  l.reversed = l.a1 > l.a2;
  if (l.reversed) {
    std::swap(l.a1, l.a2);
    std::swap(l.b1, l.b2);
  }
  return l;
}
