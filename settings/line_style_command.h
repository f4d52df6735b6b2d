// "Line style": a sample panel of the four line styles, each in normal width
// (upper half) and thick (lower half). One press at a sample's height picks
// its style and thickness, sets them and records them in the DrawingList.
#pragma once

#include <cstdint>

// Shows the panel, waits for a new press and picks the style when the press
// lies strictly between the panel's top and bottom frame lines, whatever
// its x; any other press changes and records nothing. The screen is put
// back and the line style left solid and thin.
void LineStyleCommand();

// Band k := (my - py - 10) div 10, truncating toward zero: bands 0 to 3 set
// that style in normal width, bands 4 and up style k - 4 thick (band 8,
// below the last sample, is the user pattern style, which draws nothing).
// Then (-52, LineStyle, LineThickness) is recorded.
void PickLineStyle(uint16_t my);
