// The keyboard as the line editor reads it: one character code at a time.
// Printable characters come as their ASCII codes, Enter as 13, Backspace 8,
// Esc 27, Tab 9; a key without a character comes as 0 followed by its PC
// scan code (the names of the codes are in platform/host.h).
#pragma once

#include <cstdint>

#include "platform/host.h"   // the key and scan codes

// Waits for the next character code and takes it.
uint8_t ReadKey();

// A character code is waiting to be read.
bool KeyPressed();
