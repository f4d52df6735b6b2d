// The pop-up "MENU": a 200-wide panel at the press that opened it, listing
// the rows of MenuItems in use, one chosen with the left button.
#pragma once

#include <cstdint>

// Opens the menu with its top-left corner at (x, y) and waits for a press of
// the left button alone: inside the item band it sets chosen to the item's
// number from 1 (count + 1 in the band's last 8 rows), anywhere else it
// leaves -1. Right presses are ignored. Beeps, puts the screen back and
// returns once no button is held, so the press does not reach what follows.
// Items are cut at the panel's right frame line (24 characters). Draws in
// copy mode with solid thin lines and puts the caller's ones back.
void PopupMenu(int16_t x, int16_t y, int16_t& chosen);
