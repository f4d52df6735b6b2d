// The keyboard line editor of the form dialog.
#pragma once

#include <cstdint>
#include <string>

// Empties value and edits it until Enter, in a field at (x, y) that shows
// its last w characters followed by the mark "*" while editing goes on.
// Printable codes 32..126 are added up to 255 characters, 8 removes the last
// one, anything else only repaints the field; a key of two codes, 0 and a
// scan code (the cursor, edit and function keys), adds nothing.
// The cursor is hidden meanwhile.
void EditLine(int16_t x, int16_t y, int16_t w, std::string& value);
