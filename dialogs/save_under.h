// The one save-under slot (SaveUnderSize and SaveUnderImage of the desktop
// layout): every dialog, panel and menu saves the screen under it and puts it
// back when it closes, one at a time. Callers hide the cursor first.
#pragma once

#include <cstdint>

// Saves the on-screen part of (x1, y1)-(x2, y2) into the slot. A slot still
// held is freed first. When the image cannot be allocated the program ends
// with run-time error 203.
void SaveUnder(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// Puts the saved image back with its top-left corner at (x, y), the corner
// that was saved, and empties the slot. An empty slot does nothing.
void RestoreUnder(int16_t x, int16_t y);
