// The browser host's input. Event handlers on the page's canvas (and, for
// moves and releases, on the whole document, so that a drag that leaves the
// canvas still ends) only record: the pointer in framebuffer pixels, the
// buttons, the keys as character codes. The polling calls read the record.
//
// The buttons go through the hosts' press latch (platform/press_latch.h), so
// that a quick click is seen as a held button; the keys through their key
// queue (platform/key_queue.h).
#pragma once

#include <cstdint>

// Registers the handlers on the canvas "#screen" once; later calls do nothing.
void InputInstall();

// The button word (1 left, 2 right, 4 middle) as a read at now_ms sees it
// (LatchRead).
uint16_t InputReadButtons(double now_ms);

// When reads would next see another button word with no event in between
// (LatchNextChangeMs); infinity when only an event can change it.
double InputNextButtonChangeMs();

// The pointer in framebuffer pixels, clamped to the screen; the middle of
// the screen until the first mouse event.
void InputPointer(uint16_t& x, uint16_t& y);

bool InputKeyWaiting();
// The next character code; 0 when none is waiting.
uint8_t InputTakeKey();

// How many input events have come since the start or the last InputReset.
uint64_t InputEventCount();

// No button down, no key waiting, the pointer in the middle.
void InputReset();
