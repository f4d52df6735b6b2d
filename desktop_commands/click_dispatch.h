// What a press on the desktop means, and the wait for the next command. A
// right press alone on an icon chooses it (with the beep); any other press on
// an icon moves it, or resizes it in the strip along its bottom edge; a right
// press alone elsewhere opens the pop-up menu, unless it is within 100 pixels
// of the right edge or 50 of the bottom.
#pragma once

#include <cstdint>

// The height of an icon's resize strip: Round(size / 10) + 4, halves away
// from zero (size 25 gives 7, 100 gives 14, 200 gives 24).
int16_t ResizeZone(int16_t size);

// Carries out one press at (x, y). chosen_icon is set to -1, then to the
// chosen icon; chosen_item keeps its value unless the menu opens. Returns
// whether the desktop must be repainted (an icon moved or resized, or the
// menu opened).
bool DispatchClick(uint16_t x, uint16_t y, int16_t& chosen_icon, int16_t& chosen_item);

// Solid thin lines, both results -1, then presses are dispatched (and the
// desktop repainted after each that changed it) until an icon or a menu item
// is chosen: exactly one of the two is then other than -1.
void WaitForCommand(int16_t& chosen_icon, int16_t& chosen_item);
