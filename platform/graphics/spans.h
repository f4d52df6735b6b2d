// Horizontal spans, the unit every filled shape is painted with: a run of one
// row in a single colour or in the current fill style, clipped to the clip
// window. It also keeps the fill style expanded into eight screen-wide rows
// (one per pattern row), rebuilt only when the fill pattern or colour
// changes, so a patterned span is a single memcpy.
#pragma once

#include <cstdint>

#include "platform/graphics/device_state.h"

// The clip window's edges, inclusive, taken once per operation and passed by
// value, so that they stay in registers while the spans are stored.
struct WindowEdges {
  int32_t left, top, right, bottom;
};

inline WindowEdges ClipWindowEdges() {
  return {Vga.clip_left, Vga.clip_top, Vga.clip_right, Vga.clip_bottom};
}

// Clamps [lo, hi] to the window's columns or rows; false when nothing is
// left (always so in the empty window).
inline bool ClipColumns(WindowEdges w, int32_t& lo, int32_t& hi) {
  if (lo < w.left) lo = w.left;
  if (hi > w.right) hi = w.right;
  return lo <= hi;
}
inline bool ClipRows(WindowEdges w, int32_t& lo, int32_t& hi) {
  if (lo < w.top) lo = w.top;
  if (hi > w.bottom) hi = w.bottom;
  return lo <= hi;
}

// Pixels x1..x2 (inclusive, x1 <= x2 expected) of row y in colour, clipped
// to the window w.
void SolidSpan(WindowEdges w, int32_t y, int32_t x1, int32_t x2, uint8_t colour);

// Pixels x1..x2 of row y in the fill pattern and fill colour, clipped to w.
void FillSpan(WindowEdges w, int32_t y, int32_t x1, int32_t x2);

// Row y's fill colours for every x of the screen (y taken mod 8).
const uint8_t* FillRow(int32_t y);

// Clamps [lo, hi] to [0, limit - 1]; false when nothing is left.
bool ClipRange(int32_t& lo, int32_t& hi, int32_t limit);
