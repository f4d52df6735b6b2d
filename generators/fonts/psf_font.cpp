/*
 * Loads a console font into a PsfFont and looks up single glyphs in it. ReadPsfFont takes the
 * whole file into memory, tells the version by its magic bytes, checks the header and the bitmap's
 * extent, copies the bitmap and then lets the version's table reader append (code point, glyph)
 * pairs. Those readers stop at glyph_count, so every stored index lies within rows. PsfGlyph8x8
 * relies on that and needs a font that ReadPsfFont has filled.
 */
#include "generators/fonts/psf_font.h"

#include <zlib.h>

namespace {

constexpr uint8_t Psf1Magic[2] = {0x36, 0x04};
constexpr uint8_t Psf1Mode512 = 0x01;
constexpr uint8_t Psf1ModeHasTable = 0x02;
constexpr uint8_t Psf2Magic[4] = {0x72, 0xB5, 0x4A, 0x86};
constexpr uint32_t Psf2HasTable = 0x01;

// A console font is a few kilobytes; anything past this is not one.
constexpr size_t MaxFileBytes = 4 << 20;

bool ReadAll(const std::string& path, std::vector<uint8_t>& bytes) {
  gzFile file = gzopen(path.c_str(), "rb");   // reads plain files as they are
  if (!file) return false;
  uint8_t buffer[16384];
  bool ok = true;
  for (;;) {
    int n = gzread(file, buffer, sizeof buffer);
    if (n < 0) ok = false;
    if (n <= 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
    // The limit counts bytes after decompression, so a small compressed file that expands past 4
    // MiB is refused too.
    if (bytes.size() > MaxFileBytes) {
      ok = false;
      break;
    }
  }
  gzclose(file);
  return ok;
}

uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Version 1: 16-bit code points per glyph, 0xFFFE starts the sequences,
// 0xFFFF ends the glyph's entry.
void ReadPsf1Table(const std::vector<uint8_t>& b, size_t p, PsfFont& font) {
  int glyph = 0;
  bool in_sequences = false;
  for (; p + 2 <= b.size() && glyph < font.glyph_count; p += 2) {
    uint32_t v = b[p] | b[p + 1] << 8;
    if (v == 0xFFFF) {
      ++glyph;
      in_sequences = false;
    } else if (v == 0xFFFE) {
      // Everything from here to the entry's end mark belongs to sequences and is passed over; the
      // flag falls again with the next glyph.
      in_sequences = true;
    } else if (!in_sequences) {
      font.code_points.push_back({v, glyph});
    }
  }
}

// Version 2: UTF-8 code points per glyph, 0xFE starts the sequences, 0xFF
// ends the glyph's entry.
void ReadPsf2Table(const std::vector<uint8_t>& b, size_t p, PsfFont& font) {
  int glyph = 0;
  bool in_sequences = false;
  while (p < b.size() && glyph < font.glyph_count) {
    uint8_t c = b[p];
    // The two marks are tested before decoding because neither byte can occur in UTF-8 text.
    if (c == 0xFF) {
      ++glyph;
      in_sequences = false;
      ++p;
      continue;
    }
    if (c == 0xFE) {
      in_sequences = true;
      ++p;
      continue;
    }
    int extra = c < 0x80 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0 || p + 1 + extra > b.size()) {
      ++p;   // a stray byte: skip it
      continue;
    }
    // The lead byte's length bits are masked off, then each further byte adds six bits: E2 82 AC
    // has extra 2 and mask 0x0F, giving 2, then 0x82, then 0x20AC.
    uint32_t v = extra == 0 ? c : c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) v = v << 6 | (b[p + i] & 0x3F);
    if (!in_sequences) font.code_points.push_back({v, glyph});
    p += 1 + extra;
  }
}

}   // namespace

bool ReadPsfFont(const std::string& path, PsfFont& font, std::string& error) {
  // The table readers only append, so pairs from an earlier font must go first.
  font = PsfFont{};
  std::vector<uint8_t> b;
  if (!ReadAll(path, b)) {
    error = path + ": cannot be read";
    return false;
  }
  size_t glyphs_at;
  size_t glyph_bytes;
  bool has_table;
  int version;
  if (b.size() >= 4 && b[0] == Psf1Magic[0] && b[1] == Psf1Magic[1]) {
    version = 1;
    font.glyph_count = b[2] & Psf1Mode512 ? 512 : 256;
    has_table = b[2] & Psf1ModeHasTable;
    font.height = b[3];
    glyph_bytes = b[3];
    glyphs_at = 4;
  } else if (b.size() >= 32 && b[0] == Psf2Magic[0] && b[1] == Psf2Magic[1] &&
             b[2] == Psf2Magic[2] && b[3] == Psf2Magic[3]) {
    version = 2;
    glyphs_at = Le32(&b[8]);
    has_table = Le32(&b[12]) & Psf2HasTable;
    uint32_t count = Le32(&b[16]);
    glyph_bytes = Le32(&b[20]);
    uint32_t height = Le32(&b[24]);
    uint32_t width = Le32(&b[28]);
    // At 8 pixels wide a row is one byte, so a glyph has as many bytes as rows.
    if (width != 8 || count > 65536 || height > 64 || glyph_bytes != height) {
      error = path + ": not an 8-pixel-wide font";
      return false;
    }
    font.glyph_count = static_cast<int>(count);
    font.height = static_cast<int>(height);
  } else {
    error = path + ": not a PSF font";
    return false;
  }
  // The table follows the bitmap directly: in version 1, 256 glyphs of 16 rows put it at 4 + 4096
  // = 4100.
  size_t table_at = glyphs_at + glyph_bytes * font.glyph_count;
  if (font.height == 0 || glyphs_at > b.size() || table_at > b.size()) {
    error = path + ": truncated";
    return false;
  }
  if (!has_table) {
    error = path + ": has no Unicode table";
    return false;
  }
  font.rows.assign(b.begin() + glyphs_at, b.begin() + table_at);
  if (version == 1) {
    ReadPsf1Table(b, table_at, font);
  } else {
    ReadPsf2Table(b, table_at, font);
  }
  return true;
}

// Searches the pairs in table order, and the first match wins; rows is left untouched on failure.
bool PsfGlyph8x8(const PsfFont& font, uint32_t code_point, uint8_t rows[8]) {
  if (font.height != 8 && font.height != 16) return false;
  for (const auto& [cp, glyph] : font.code_points) {
    if (cp != code_point) continue;
    const uint8_t* g = &font.rows[static_cast<size_t>(glyph) * font.height];
    for (int r = 0; r < 8; ++r) {
      // OR keeps a pixel set in either row, so thin horizontal strokes survive halving: 0x18 and
      // 0x24 give 0x3C.
      rows[r] = font.height == 8 ? g[r] : static_cast<uint8_t>(g[2 * r] | g[2 * r + 1]);
    }
    return true;
  }
  return false;
}
