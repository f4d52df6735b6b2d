// Turning Hershey glyphs into a stroked font file in the .CHR format that
// platform/graphics/text/chr_font.h reads (the layout is described there).
//
// The glyphs are scaled so that Hershey's capitals (y -12 to 9) become the
// font's cap height, with the baseline at y = 0 and y up; horizontally they
// are scaled by that factor times the stretch. A glyph's advance is its
// strokes' width plus a share of Hershey's side bearings (the room between
// the strokes and the margins) or a given least gap, and no less than a
// given least advance; the room beside the strokes is split between the two
// sides as Hershey's bearings are. A glyph without strokes (the space) keeps
// its margins whole, so that words stay apart. Every glyph's strokes lie
// within 0 .. its advance.
//
// Text is drawn with its top-left corner at the top of the
// capitals, and whatever it draws must stay in the box of TextHeight plus a
// quarter below it; so what reaches below the baseline is compressed into
// DescentLimit(cap), and a glyph reaching above the capitals (brackets, the
// dot of an i) has its part above the baseline compressed to the cap height.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generators/fonts/jhf_font.h"

struct ChrFontParams {
  const char* name;          // 4 letters, stored in both headers
  std::string description;   // text header, after "BGI Stroked Font V1.1 - "
  int cap;                   // height of the capitals in font units, 1..63
  int stretch_num;           // horizontal stretch, 1/1 for none
  int stretch_den;
  int first_char;   // the code of glyphs[0]
  int last_char;    // glyphs past it are left out
  int bearing_percent =
      100;               // share of the side bearings kept, after the stretch; over 100 widens
  int min_gap = 0;       // least side bearings of a glyph with strokes, both sides together
  int min_advance = 0;   // least advance of any glyph
};

// The deepest descent, in font units below the baseline, whose pixels stay
// within y + TextHeight + Round(TextHeight / 4) at every size 1..10.
int DescentLimit(int cap);

// The whole .CHR file. False, with a message, when the parameters are out of
// range, there are fewer glyphs than they ask for, or a scaled glyph does not
// fit the 7-bit coordinates.
bool BuildChrFont(const std::vector<HersheyGlyph>& glyphs, const ChrFontParams& params,
                  std::vector<uint8_t>& file, std::string& error);
