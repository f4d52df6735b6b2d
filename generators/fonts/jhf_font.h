// Reading Hershey fonts in the .jhf text format: one record per glyph, a
// 5-column glyph number, a 3-column count of coordinate pairs, then the
// pairs, each two characters whose codes minus 'R' give x and y (y down). The
// first pair is the glyph's left and right margin; the pair " R" lifts the
// pen. A record may continue over several lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct HersheyPoint {
  int x;
  int y;
};

struct HersheyGlyph {
  int left;
  int right;
  std::vector<std::vector<HersheyPoint>> strokes;   // each a polyline
};

// The glyphs in the order of the file. False, with a message naming the
// record, when a record is cut short or holds a character outside the
// coordinate range.
bool ParseJhf(std::string_view text, std::vector<HersheyGlyph>& glyphs, std::string& error);
