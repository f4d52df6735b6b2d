// The scale factors of the stroked fonts' character sizes 1..10 and the one
// rounding every stroked measurement and coordinate goes through, so that
// what OutTextXY draws, TextWidth and TextHeight agree. Header-only: the
// font converter in generators/fonts/ fits its glyphs with the same
// arithmetic.
#pragma once

#include <cstdint>

struct StrokeScale {
  int32_t num;
  int32_t den;
};

// Size 4 draws the font's own units one to one.
inline constexpr StrokeScale StrokeScales[10] = {
    {3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3}, {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1},
};

// The factor of a character size; sizes outside 1..10 are clamped into it.
inline constexpr StrokeScale StrokeScaleFor(int size) {
  return StrokeScales[size < 1 ? 0 : size > 10 ? 9 : size - 1];
}

// units * num / den rounded to the nearest integer, halves away from zero.
inline constexpr int64_t ScaleUnits(int64_t units, StrokeScale scale) {
  int64_t n = units * scale.num;
  int64_t q = (2 * (n < 0 ? -n : n) + scale.den) / (2 * scale.den);
  return n < 0 ? -q : q;
}

// Halves away from zero, as the program rounds a quarter of a text height.
inline constexpr int64_t RoundQuarter(int64_t value) { return ScaleUnits(value, {1, 4}); }
