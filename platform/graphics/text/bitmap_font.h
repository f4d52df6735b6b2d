// Font 0: the 8 x 8 bitmap font of the classic PC character set (code page
// 437). The table is generated at build time by generators/fonts/
// make_bitmap_font from the packaged console fonts; code 0 is blank.
#pragma once

#include <cstdint>

// Row r (top first) of character c; bit 7 is the leftmost pixel.
extern const uint8_t BitmapFont[256][8];

// The console font file that covers most of the character set and gave every
// glyph it has; the few it lacks come from fallback files or stay blank.
extern const char BitmapFontSource[];
