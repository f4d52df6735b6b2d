// The bevelled 64 x 24 button of the dialogs and the menu.
#pragma once

#include <cstdint>
#include <string_view>

// A colour-3 ring around a face in FaceColour, outlined and bevelled in
// OutlineColour, the caption in TextColour at (x + 6 + d, y + 8) with
// d = Round(|60 - TextWidth(caption)| / 2), halves away from zero, cut at
// the right outline (x + 64) when wider. Does not hide the cursor.
void DrawButton(int16_t x, int16_t y, std::string_view caption);

// Whether (px, py) is in the click zone of the button drawn at (x, y): the
// pixels strictly right of and below its corner, up to x + 59 and y + 19.
bool InButtonZone(int16_t x, int16_t y, uint16_t px, uint16_t py);
