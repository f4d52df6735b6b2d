// Reading Linux console fonts in the PSF formats (version 1 and 2, plain or
// gzip-compressed) together with their Unicode tables, for the build-time
// conversion of font 0. Only fonts 8 pixels wide are accepted.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct PsfFont {
  int height;   // rows per glyph
  int glyph_count;
  std::vector<uint8_t> rows;   // glyph_count x height rows, bit 7 leftmost
  // (code point, glyph) for every single code point of the Unicode table;
  // multi-character sequences are left out.
  std::vector<std::pair<uint32_t, int>> code_points;
};

// False, with a message in error, when the file cannot be read or is not an
// 8-pixel-wide PSF font with a Unicode table.
bool ReadPsfFont(const std::string& path, PsfFont& font, std::string& error);

// The glyph of a code point as 8 rows of 8 pixels: a font 8 rows high gives
// its rows, one 16 rows high is halved, each pair of rows merged into one.
// False when the font has no glyph for it, or another height.
bool PsfGlyph8x8(const PsfFont& font, uint32_t code_point, uint8_t rows[8]);
