/*
 * Converts Hershey stroke glyphs into the bytes of a BGI stroked font. BuildChrFont checks the
 * parameters, derives one scale and one descent factor for the whole font, and has ConvertGlyph
 * turn each glyph into integer points and a width. It then lays out the text header, font header,
 * tables and strokes, filling in the data size last. A failure can leave file partly built, so its
 * content counts only when the result is true.
 */
#include "generators/fonts/chr_writer.h"

#include <cmath>
#include <cstring>

#include "platform/graphics/text/stroke_scale.h"

namespace {

// Hershey's capitals run from y = -12 to the baseline at y = 9 (y down).
constexpr int HersheyCapTop = -12;
constexpr int HersheyBaseline = 9;
// 9 - (-12) = 21 units, so a cap of 42 would give a scale of 2.
constexpr double HersheyCapHeight = HersheyBaseline - HersheyCapTop;

constexpr int HeaderSize = 0x100;
constexpr int FontHeaderSize = 16;
// The range of a signed 7-bit number, which is what a stroke byte has left beside its flag bit.
constexpr int MaxCoordinate = 63;
constexpr int MinCoordinate = -64;

struct ChrPoint {
  int x;
  int y;
  // False moves the pen to the point, true draws a line to it.
  bool draw;
};

struct ChrGlyph {
  int width;
  std::vector<ChrPoint> points;
};

void PutWord(std::vector<uint8_t>& b, size_t at, int value) {
  b[at] = static_cast<uint8_t>(value & 0xFF);
  b[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

// Makes the width from the scaled ink plus the share of the side bearings that is kept, then
// places the points inside it. Fails when the width passes 63.
bool ConvertGlyph(const HersheyGlyph& g, const ChrFontParams& params, double scale,
                  double descent_factor, int descent_limit, ChrGlyph& out, std::string& error) {
  double sx = scale * params.stretch_num / params.stretch_den;
  double kept = params.bearing_percent / 100.0;
  bool inked = false;
  int ink_left = 0, ink_right = 0;
  for (const auto& stroke : g.strokes) {
    for (const HersheyPoint& p : stroke) {
      if (!inked || p.x < ink_left) ink_left = p.x;
      if (!inked || p.x > ink_right) ink_right = p.x;
      inked = true;
    }
  }
  // Strokes beyond a margin leave no bearing on that side.
  int left_bearing = inked && ink_left > g.left ? ink_left - g.left : 0;
  int right_bearing = inked && ink_right < g.right ? g.right - ink_right : 0;
  double ink = (ink_right - ink_left) * sx;
  // A glyph without ink, such as a space, keeps its full margins. For an inked one, bearings of 4
  // and 4 at sx = 1 and 50 percent leave 4.
  double bearings = inked ? (left_bearing + right_bearing) * sx * kept : (g.right - g.left) * sx;
  if (inked && bearings < params.min_gap) bearings = params.min_gap;
  out.width = Round(ink + bearings);
  if (out.width < params.min_advance) out.width = params.min_advance;
  out.points.clear();
  if (out.width > MaxCoordinate) {
    error = "a glyph is too wide for the 7-bit coordinates";
    return false;
  }
  // The space around the ink, including what min_gap or min_advance added, is split in the ratio
  // of the original bearings: 2 and 6 put a quarter on the left. Without bearings it is halved.
  double left_share = left_bearing + right_bearing > 0
                          ? double(left_bearing) / (left_bearing + right_bearing)
                          : 0.5;
  double offset = (out.width - ink) * left_share;
  // Heights above (positive) and below (negative) the baseline, descents
  // compressed first; then the part above the baseline of a glyph that
  // reaches over the capitals.
  std::vector<std::vector<double>> heights;
  double top = 0;
  for (const auto& stroke : g.strokes) {
    heights.emplace_back();
    for (const HersheyPoint& p : stroke) {
      double v = (HersheyBaseline - p.y) * scale;
      if (v < 0) v *= descent_factor;
      if (v > top) top = v;
      heights.back().push_back(v);
    }
  }
  // Worked out for each glyph, unlike the descent factor: with a cap of 40, a top of 50 gives 0.8
  // and squeezes this glyph alone, while its baseline and descent stay put.
  double above_factor = top > params.cap ? params.cap / top : 1.0;
  for (size_t s = 0; s < g.strokes.size(); ++s) {
    for (size_t i = 0; i < g.strokes[s].size(); ++i) {
      double v = heights[s][i];
      if (v > 0) v *= above_factor;
      int y = Round(v);
      if (y > params.cap) y = params.cap;
      if (y < -descent_limit) y = -descent_limit;
      int x = Round(offset + (g.strokes[s][i].x - ink_left) * sx);
      if (x < 0) x = 0;
      if (x > out.width) x = out.width;
      // The first point of each stroke is a pen move, so separate strokes are not joined.
      out.points.push_back({x, y, i > 0});
    }
  }
  return true;
}

}   // namespace

// Raises the descent from 0 and returns the last value before some stroke scale makes cap + d
// taller than the scaled cap plus RoundQuarter of it. The loop bound of 63 - (-64) = 127 is the
// largest span that 7-bit coordinates cover.
int DescentLimit(int cap) {
  int best = 0;
  for (int d = 0; cap + d <= MaxCoordinate - MinCoordinate; ++d) {
    for (const StrokeScale& s : StrokeScales) {
      int64_t height = ScaleUnits(cap, s);
      if (ScaleUnits(cap + d, s) > height + RoundQuarter(height)) return best;
    }
    best = d;
  }
  return best;
}

bool BuildChrFont(const std::vector<HersheyGlyph>& glyphs, const ChrFontParams& params,
                  std::vector<uint8_t>& file, std::string& error) {
  file.clear();
  // The name must have exactly four characters because four bytes are copied from it twice below,
  // without a terminator.
  if (std::strlen(params.name) != 4 || params.cap < 1 || params.cap > MaxCoordinate ||
      params.stretch_num < 1 || params.stretch_den < 1 || params.bearing_percent < 0 ||
      params.min_gap < 0 || params.min_advance < 0 || params.first_char < 1 ||
      params.last_char > 255 || params.first_char > params.last_char) {
    error = "font parameters out of range";
    return false;
  }
  int count = params.last_char - params.first_char + 1;
  if (glyphs.size() < static_cast<size_t>(count)) {
    error = "fewer glyphs than characters " + std::to_string(params.first_char) + ".." +
            std::to_string(params.last_char);
    return false;
  }
  double scale = params.cap / HersheyCapHeight;
  int descent_limit = DescentLimit(params.cap);
  double deepest = 0;
  for (int i = 0; i < count; ++i) {
    for (const auto& stroke : glyphs[i].strokes) {
      for (const HersheyPoint& p : stroke) {
        double below = (p.y - HersheyBaseline) * scale;
        if (below > deepest) deepest = below;
      }
    }
  }
  // One factor for the whole font, so descenders keep their proportions to each other: a deepest
  // point of 15 against a limit of 10 scales them all by 2/3.
  double descent_factor = deepest > descent_limit ? descent_limit / deepest : 1.0;

  std::vector<ChrGlyph> chr(count);
  for (int i = 0; i < count; ++i) {
    if (!ConvertGlyph(glyphs[i], params, scale, descent_factor, descent_limit, chr[i], error)) {
      error = "character " + std::to_string(params.first_char + i) + ": " + error;
      return false;
    }
  }

  // Text header: signature, description, 0x1A, then the header fields.
  std::string text =
      "PK\x08\x08"
      "BGI Stroked Font V1.1 - " +
      params.description;
  // The text, the 0x1A end mark and 12 bytes of fields must fit in 256 bytes; a 0x1A inside the
  // text would be taken for the end mark.
  if (text.size() + 1 + 12 > HeaderSize || text.find('\x1A') != std::string::npos) {
    error = "description too long";
    return false;
  }
  file.assign(HeaderSize, 0);
  std::memcpy(file.data(), text.data(), text.size());
  size_t f = text.size();
  file[f++] = 0x1A;
  PutWord(file, f, HeaderSize);
  std::memcpy(&file[f + 2], params.name, 4);
  // Filled in at the end, once the strokes have been appended and the size is known.
  size_t data_size_field = f + 6;
  file[f + 8] = 1;   // format version 1.0
  file[f + 9] = 0;
  PutWord(file, f + 10, 0x0100);

  // Font header, offset table, width table, strokes.
  size_t fd = file.size();
  // Each character takes two bytes in the offset table and one in the width table: 95 characters
  // give 16 + 285 = 301.
  int stroke_offset = FontHeaderSize + 3 * count;
  file.resize(fd + stroke_offset, 0);
  file[fd] = '+';
  PutWord(file, fd + 1, count);
  file[fd + 4] = static_cast<uint8_t>(params.first_char);
  PutWord(file, fd + 5, stroke_offset);
  file[fd + 8] = static_cast<uint8_t>(params.cap);
  file[fd + 9] = 0;
  // Stored as a two's complement byte, so a limit of 10 becomes 0xF6.
  file[fd + 10] = static_cast<uint8_t>(static_cast<int8_t>(-descent_limit));
  std::memcpy(&file[fd + 11], params.name, 4);
  size_t strokes = fd + stroke_offset;
  for (int i = 0; i < count; ++i) {
    // Counted from the start of the strokes, not of the file, and limited by the table's 16-bit
    // words.
    size_t offset = file.size() - strokes;
    if (offset > 0xFFFF) {
      error = "strokes exceed 64 KiB";
      return false;
    }
    PutWord(file, fd + FontHeaderSize + 2 * i, static_cast<int>(offset));
    file[fd + FontHeaderSize + 2 * count + i] = static_cast<uint8_t>(chr[i].width);
    for (const ChrPoint& p : chr[i].points) {
      // The top bits of the two bytes are the operation: 1 and 0 move, 1 and 1 draw. The low seven
      // bits hold the coordinate in two's complement, so y = -3 is stored as 0x7D.
      file.push_back(static_cast<uint8_t>(0x80 | (p.x & 0x7F)));
      file.push_back(static_cast<uint8_t>((p.draw ? 0x80 : 0) | (p.y & 0x7F)));
    }
    // Two zero bytes end the glyph, also one without points. A move to (0, 0) stays distinct
    // because its first byte is 0x80.
    file.push_back(0);
    file.push_back(0);
  }
  // Counts from the font header on, leaving out the 256 bytes of the text header.
  size_t data_size = file.size() - fd;
  if (data_size > 0xFFFF) {
    error = "font data exceed 64 KiB";
    return false;
  }
  PutWord(file, data_size_field, static_cast<int>(data_size));
  return true;
}
