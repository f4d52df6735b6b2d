// The paints of the SVG shapes as the device paints: the twelve 8 x 8 fill
// patterns (read from the device itself, anchored to the screen's origin,
// clear bits in colour 0) as <pattern>s defined where first used, and the
// line styles as dash arrays.
#pragma once

#include <cstdint>
#include <string>

#include "platform/graphics/graphics.h"
#include "vgadraw_file/svg_writer.h"

constexpr int SvgPatternCount = CloseDotFill + 1;
constexpr int SvgColourCount = 16;
constexpr int SvgPatternCell = 8;

class SvgPaints {
 public:
  // Reads the patterns from the device: each painted over the top-left 8 x 8
  // pixels of the screen, which are put back afterwards.
  SvgPaints();

  // Defines the fill's <pattern> before the held shapes when it is not
  // defined yet; call before writing a shape in that fill.
  void Prepare(SvgWriter& out, uint16_t pattern, uint16_t colour);
  // The fill's paint: a plain colour where the pattern is one, else the
  // pattern that Prepare defined.
  void Write(SvgWriter& out, uint16_t pattern, uint16_t colour) const;
  // Whether the fill paints one colour (no pattern tied to the screen).
  bool Plain(uint16_t pattern) const { return KindOf(pattern) != Kind::Pattern; }

  // The stroke-dasharray of a line pattern: empty for a solid line.
  const std::string& DashArray(uint16_t pattern);

 private:
  enum class Kind : uint8_t { Solid, Clear, Pattern };
  Kind KindOf(uint16_t pattern) const;

  uint8_t rows_[SvgPatternCount][SvgPatternCell];
  bool defined_[SvgPatternCount][SvgColourCount] = {};
  uint16_t dash_pattern_ = SolidLinePattern;
  std::string dash_text_;
};
