/*
 * Turns the bytes of a stroked font file into a StrokedFont, or leaves it empty when a check
 * fails. Parse walks the text header, then the font data header, testing each size before reading
 * what it covers, and hands every character to DecodeChar. The decoded points of all characters
 * share one vector, in which first_point and point_count mark each character's slice.
 */
#include "platform/graphics/text/chr_font.h"

#include <cstring>

namespace {

// Where the font header's fields lie, from the start of the font data.
constexpr size_t FontHeaderSize = 16;
constexpr size_t CountField = 1;
constexpr size_t FirstCharField = 4;
constexpr size_t StrokeOffsetField = 5;
constexpr size_t CapField = 8;
constexpr size_t BaselineField = 9;
constexpr size_t DescenderField = 10;

// The 0x1A that ends the text header lies within the first 256 bytes.
constexpr size_t TextHeaderLimit = 256;

// Low byte first, read bytewise so p needs no alignment: 0x34, 0x12 gives 0x1234.
uint16_t Word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Drops bit 7, which carries the command, and sign-extends the other seven: 0x3F gives 63, 0x40
// gives -64, 0x7F gives -1.
int8_t Signed7(uint8_t byte) {
  int value = byte & 0x7F;
  return static_cast<int8_t>(value & 0x40 ? value - 128 : value);
}

void Clear(StrokedFont& font) {
  std::memset(font.name, 0, sizeof font.name);
  font.first_char = 0;
  font.char_count = 0;
  font.cap = font.baseline = font.descender = 0;
  std::memset(font.width, 0, sizeof font.width);
  std::memset(font.first_point, 0, sizeof font.first_point);
  std::memset(font.point_count, 0, sizeof font.point_count);
  font.points.clear();
}

// Decodes one character's strokes from data[start..end) onto font.points.
bool DecodeChar(const uint8_t* data, size_t start, size_t end, StrokedFont& font, int code) {
  font.first_point[code] = static_cast<uint32_t>(font.points.size());
  int count = 0;
  for (size_t p = start;; p += 2) {
    if (p + 2 > end) return false;   // no end command before the data ends
    bool op1 = data[p] & 0x80;
    bool op2 = data[p + 1] & 0x80;
    if (!op1 && !op2) break;
    if (!op1) continue;   // the unused scan command
    if (++count > MaxStrokesPerChar) return false;
    font.points.push_back({Signed7(data[p]), Signed7(data[p + 1]), op2});
  }
  font.point_count[code] = static_cast<uint16_t>(count);
  return true;
}

bool Parse(const uint8_t* data, size_t size, StrokedFont& font) {
  if (size < 2 || data[0] != 'P' || data[1] != 'K') return false;
  size_t limit = size < TextHeaderLimit ? size : TextHeaderLimit;
  const void* eof = std::memchr(data, 0x1A, limit);
  if (!eof) return false;
  // Offset of the first byte after the 0x1A; the fields read from here take 2 + 4 + 2 + 2 bytes.
  size_t fields = static_cast<size_t>(static_cast<const uint8_t*>(eof) - data) + 1;
  // Header size, name, data size, major and minor version.
  if (fields + 10 > size) return false;
  size_t header_size = Word(data + fields);
  size_t data_size = Word(data + fields + 6);
  if (header_size < fields + 10 || data_size < FontHeaderSize) return false;
  // The first test keeps size - header_size from wrapping below zero in the second.
  if (header_size > size || data_size > size - header_size) return false;
  std::memcpy(font.name, data + fields + 2, 4);
  for (char& c : font.name) {
    if (static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) > '~') c = '?';
  }
  font.name[4] = 0;

  const uint8_t* fd = data + header_size;   // font data, data_size bytes
  if (fd[0] != '+') return false;
  size_t count = Word(fd + CountField);
  size_t first = fd[FirstCharField];
  size_t strokes = Word(fd + StrokeOffsetField);
  // Keeps every code within 0..255, the range of the per-character tables: first 32 allows at most
  // 224 characters.
  if (count == 0 || first + count > 256) return false;
  // Each character takes a two-byte stroke offset and a one-byte width, the offsets all coming
  // before the widths.
  if (FontHeaderSize + 3 * count > data_size || strokes >= data_size) return false;
  font.cap = static_cast<int8_t>(fd[CapField]);
  font.baseline = static_cast<int8_t>(fd[BaselineField]);
  font.descender = static_cast<int8_t>(fd[DescenderField]);
  if (font.cap <= font.baseline) return false;
  font.first_char = static_cast<uint8_t>(first);
  font.char_count = static_cast<uint16_t>(count);

  const uint8_t* offsets = fd + FontHeaderSize;
  const uint8_t* widths = offsets + 2 * count;
  for (size_t i = 0; i < count; ++i) {
    size_t start = strokes + Word(offsets + 2 * i);
    int code = static_cast<int>(first + i);
    if (start >= data_size || !DecodeChar(fd, start, data_size, font, code)) return false;
    font.width[code] = widths[i];
  }
  // Code 0 pads the program's texts and never draws or takes room.
  font.width[0] = 0;
  // Its points stay in the vector, so the other characters' first_point values still hold.
  font.point_count[0] = 0;
  return true;
}

}   // namespace

bool ParseChrFont(const uint8_t* data, size_t size, StrokedFont& font) {
  Clear(font);
  if (!data || !Parse(data, size, font)) {
    Clear(font);
    font.points.shrink_to_fit();
    return false;
  }
  return true;
}
