// Reading stroked fonts in the .CHR format: a text header ending in 0x1A,
// then the header size, the 4-letter font name, the size of the font data and
// the version; at the header size the font data: a 16-byte font header ('+',
// character count, first character, offset of the strokes, distances from the
// origin to the top of the capitals, the baseline and the bottom of the
// descenders), the stroke offset table, the width table and the strokes,
// two bytes each: op1 and a 7-bit signed x, op2 and a 7-bit signed y
// (y up); (1,0) moves, (1,1) draws, (0,0) ends the character, (0,1) is
// ignored.
//
// ParseChrFont checks every offset, count and length against the bytes it is
// given and refuses anything that does not fit; it never reads outside them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One stroke command, already decoded: draw = true draws a line from the
// previous point, false moves there.
struct StrokePoint {
  int8_t x;
  int8_t y;
  bool draw;
};

struct StrokedFont {
  char name[5];   // the 4-letter name from the file header, NUL-ended
  uint8_t first_char;
  uint16_t char_count;
  int8_t cap;         // origin to the top of the capitals, in font units, y up
  int8_t baseline;    // origin to the baseline
  int8_t descender;   // origin to the bottom of the descenders
  // Indexed by character code; characters the font does not define, and
  // code 0, have width 0 and no points.
  uint8_t width[256];
  uint32_t first_point[256];
  uint16_t point_count[256];
  std::vector<StrokePoint> points;
};

// A single character may hold at most this many stroke commands.
constexpr int MaxStrokesPerChar = 2048;

// Fills font from the whole file in data[0..size). False, with font
// emptied, when the file is not a well-formed stroked font: no "PK" start,
// no 0x1A in the first 256 bytes, a header or data block beyond the end, a
// signature other than '+', no characters or more than fit in codes 0..255,
// tables or strokes outside the data block, a character whose strokes run off
// the end or past MaxStrokesPerChar, or the top of the capitals not above the
// baseline.
bool ParseChrFont(const uint8_t* data, size_t size, StrokedFont& font);
