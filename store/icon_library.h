// Icon libraries: lists 0, 1, 3 and 4 hold icons, each a header (kind =
// identity, operand 1 = number), a copy of a whole drawing from its head on,
// and a KindIconEnd marker. Nothing marks a header as one: every search takes
// the first node whose kind and operand 1 equal the keys.
#pragma once

#include <cstdint>

// Removes the first icon with these keys from library list (0, 1, 3, 4):
// from the matching node up to its end marker or the list's tail. Whether one
// was found.
bool DeleteIcon(int list, int16_t identity, int16_t number);

// DeleteIcon, then appends a copy of the whole DrawingList as the icon
// (identity, number) at the library's end. Whether an icon was replaced.
// Lists 0, 1, 3 and 4; the drawing is not changed.
bool CreateIcon(int list, int16_t identity, int16_t number);

// When library list (0, 1 or 3) holds the icon (identity, number), the
// DrawingList is emptied and filled with a copy of the icon's records, and
// the result is true; otherwise nothing changes. Draws nothing.
bool InsertIcon(int list, int16_t identity, int16_t number);
