// The browser's keys as the PC keyboard's character codes (platform/host.h):
// a DOM KeyboardEvent.key value and the Control key held give the codes the
// program reads. Pure, so that it is tested without a browser.
#pragma once

#include <cstdint>

// Writes the codes of the key into codes (none, one, or 0 and a scan code)
// and returns how many; 0 for a key the program has no code for, which the
// page leaves to the browser.
int KeyCodes(const char* key, bool control, uint8_t codes[2]);
