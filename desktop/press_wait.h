// The two press waits of the desktop, the dialogs, the menu and the panels.
// Both poll the mouse without pause.
#pragma once

#include <cstdint>

// Polls until a button is down, then reads MouseX and MouseY, in that
// order. Returns at once while a button is still held.
void WaitClick(uint16_t& x, uint16_t& y);

// Polls until no button is down, then until one is, then reads MouseX and
// MouseY.
void WaitNewClick(uint16_t& x, uint16_t& y);

// Polls until no button is down. Every dialog, panel and the menu end with
// it, so that the press that answered them, whichever button it was, does
// not reach the desktop's wait (where a held right press opens the menu).
void WaitButtonsReleased();
