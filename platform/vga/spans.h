// Horizontal spans, the unit every filled shape is painted with: a run of one
// row in a single colour or in the current fill style, clipped to the screen.
// It also keeps the fill style expanded into eight screen-wide rows (one per
// pattern row), rebuilt only when the fill pattern or colour changes, so a
// patterned span is a single memcpy.
#pragma once

#include <cstdint>

// Pixels x1..x2 (inclusive, x1 <= x2 expected) of row y in colour, clipped.
void SolidSpan(int32_t y, int32_t x1, int32_t x2, uint8_t colour);

// Pixels x1..x2 of row y in the fill pattern and fill colour, clipped.
void FillSpan(int32_t y, int32_t x1, int32_t x2);

// Row y's fill colours for every x of the screen (y taken mod 8).
const uint8_t* FillRow(int32_t y);

// Clamps [lo, hi] to [0, limit - 1]; false when nothing is left.
bool ClipRange(int32_t& lo, int32_t& hi, int32_t limit);
