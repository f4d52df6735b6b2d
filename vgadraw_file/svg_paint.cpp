/*
 * Learns the fill patterns by painting each on the device and reading the pixels back as rows of
 * bits. KindOf sorts a pattern by those bits into one plain colour, all clear, or a true pattern.
 * For a true pattern Prepare must run before Write, since Write only refers to the id that Prepare
 * defines; both limit pattern and colour in the same way, so their ids agree. Dash arrays are
 * worked out separately from the line pattern, and the last one is kept.
 */
#include "vgadraw_file/svg_paint.h"

#include <vector>

#include "platform/graphics/graphics.h"

namespace {

constexpr int PatternBits = 16;

// Out-of-range patterns become SolidFill, which keeps the indexing of rows_ and defined_ within
// bounds.
uint16_t PatternIndex(uint16_t pattern) { return pattern >= SvgPatternCount ? SolidFill : pattern; }

}   // namespace

SvgPaints::SvgPaints() {
  int16_t l, t, r, b;
  GetClipWindow(l, t, r, b);
  FillSettingsType fill;
  GetFillSettings(fill);
  std::vector<uint8_t> kept(ImageSize(0, 0, SvgPatternCell - 1, SvgPatternCell - 1));
  GetImage(0, 0, SvgPatternCell - 1, SvgPatternCell - 1, kept.data());
  // Opened to the full screen so that a narrower clip window cannot keep the bars off the cell;
  // the former window is put back last.
  SetClipWindow(0, 0, ScreenWidth - 1, ScreenHeight - 1);
  for (int p = 0; p < SvgPatternCount; ++p) {
    SetFillStyle(static_cast<uint16_t>(p), SvgColourCount - 1);
    Bar(0, 0, SvgPatternCell - 1, SvgPatternCell - 1);
    for (int y = 0; y < SvgPatternCell; ++y) {
      uint8_t row = 0;
      for (int x = 0; x < SvgPatternCell; ++x) {
        // The leftmost pixel goes to the top bit: x = 0 sets 0x80 and x = 7 sets 0x01.
        if (GetPixel(static_cast<int16_t>(x), static_cast<int16_t>(y)) != 0) row |= 0x80 >> x;
      }
      rows_[p][y] = row;
    }
  }
  PutImage(0, 0, kept.data(), CopyPut);
  SetFillStyle(fill.pattern, fill.colour);
  SetClipWindow(l, t, r, b);
}

SvgPaints::Kind SvgPaints::KindOf(uint16_t pattern) const {
  bool all = true, none = true;
  for (uint8_t row : rows_[PatternIndex(pattern)]) {
    all = all && row == 0xFF;
    none = none && row == 0;
  }
  return all ? Kind::Solid : none ? Kind::Clear : Kind::Pattern;
}

void SvgPaints::Prepare(SvgWriter& out, uint16_t pattern, uint16_t colour) {
  pattern = PatternIndex(pattern);
  colour &= SvgColourCount - 1;
  if (KindOf(pattern) != Kind::Pattern || defined_[pattern][colour]) return;
  defined_[pattern][colour] = true;
  // Made aside: it goes before the shapes of the record being written.
  std::string d;
  for (int y = 0; y < SvgPatternCell; ++y) {
    const int bits = rows_[pattern][y];
    for (int x = 0; x < SvgPatternCell;) {
      if (!(bits & (0x80 >> x))) {
        ++x;
        continue;
      }
      // Each run of set bits becomes one rectangle a pixel high: 0x3C in row 0 runs from 2 to 6
      // and gives "M2 0h4v1h-4z".
      int end = x;
      while (end < SvgPatternCell && (bits & (0x80 >> end))) ++end;
      d += "M" + std::to_string(x) + " " + std::to_string(y) + "h" + std::to_string(end - x) +
           "v1h-" + std::to_string(end - x) + "z";
      x = end;
    }
  }
  static constexpr char Digits[] = "0123456789ABCDEF";
  const auto hex = [](uint16_t c) {
    std::string s = "#";
    // Takes the six hex digits from the highest down, shifting by 20, 16 and so on to 0.
    for (int i = 0; i < 6; ++i) s += Digits[(Palette[c] >> (20 - 4 * i)) & 0xF];
    return s;
  };
  out.PutBeforeHeld(
      "<defs><pattern id=\"fill" + std::to_string(pattern) + "-" + std::to_string(colour) +
      "\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"8\" height=\"8\">"
      "<rect width=\"8\" height=\"8\" fill=\"" +
      hex(0) + "\"/><path d=\"" + d + "\" fill=\"" + hex(colour) + "\"/></pattern></defs>\n");
}

void SvgPaints::Write(SvgWriter& out, uint16_t pattern, uint16_t colour) const {
  pattern = PatternIndex(pattern);
  colour &= SvgColourCount - 1;
  switch (KindOf(pattern)) {
    case Kind::Solid: out.Colour(colour); return;
    // No bit is set, so the fill's own colour never shows and colour 0 is painted.
    case Kind::Clear: out.Colour(0); return;
    case Kind::Pattern: out.Put("url(#fill").Int(pattern).Put('-').Int(colour).Put(')'); return;
  }
}

// One unit a bit from bit 15 on, starting with a dash (of length 0 when bit
// 15 is clear) and of even length, so that the list repeats every 16 units.
const std::string& SvgPaints::DashArray(uint16_t pattern) {
  // The initial members already hold the solid pattern and its empty text. The returned reference
  // is to the kept text, so a call with another pattern changes it.
  if (pattern == dash_pattern_) return dash_text_;
  dash_pattern_ = pattern;
  dash_text_.clear();
  if (pattern == SolidLinePattern) return dash_text_;
  // For 0x0FFF the runs are 0, 4 and 12, and the evening out below makes them "0 4 12 0".
  std::vector<int> runs;
  bool on = true;
  int length = 0;
  for (int bit = PatternBits - 1; bit >= 0; --bit) {
    const bool set = (pattern >> bit) & 1;
    if (set != on) {
      runs.push_back(length);
      on = set;
      length = 0;
    }
    ++length;
  }
  runs.push_back(length);
  // SVG doubles a list of odd length, which would swap dashes and gaps on every second pass.
  if (runs.size() % 2 != 0) runs.push_back(0);
  for (int run : runs) {
    if (!dash_text_.empty()) dash_text_ += ' ';
    dash_text_ += std::to_string(run);
  }
  return dash_text_;
}
