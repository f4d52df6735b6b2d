// The text style (SetTextStyle, GetTextSettings) and the text measurements
// (TextWidth, TextHeight) of platform/graphics/graphics.h, and the one rule both they and
// OutTextXY use to tell which font and size the current style draws with.
//
// SetTextStyle keeps the direction it is given (text is always drawn
// horizontally) and clamps the size into 1..10 (0 becomes 1, above 10 becomes
// 10). Font 0 is the 8 x 8 bitmap font. Fonts 1..9 are loaded there and then;
// when a font's file cannot be used, and for any other font number, the style
// becomes font 0 at size 1, and GetTextSettings reports exactly that.
//
// Measurements: font 0 takes 8 x size pixels per character (code 0 and
// undefined codes included) and is 8 x size high. A stroked font's width is
// its advance widths summed in font units, then scaled once by the size's
// factor; its height is the scaled distance from the top of the capitals to
// the baseline. Everything OutTextXY draws lies within x .. x + TextWidth and
// y .. y + TextHeight + Round(TextHeight / 4) of its (x, y) (font 0: within
// x .. x + TextWidth - 1 and y .. y + TextHeight - 1). Results above 65535
// are given as 65535.
#pragma once

#include <cstdint>

#include "platform/graphics/text/chr_font.h"

constexpr int MinCharSize = 1;
constexpr int MaxCharSize = 10;
constexpr int BitmapCell = 8;   // font 0's cell, pixels at size 1

// What the current style draws with: a stroked font, or nullptr for the
// bitmap font, and the size (1..10). A stroked style whose font has been
// forgotten since is loaded again; if that fails, font 0 at size 1.
void ActiveTextFont(const StrokedFont*& font, int& size);
