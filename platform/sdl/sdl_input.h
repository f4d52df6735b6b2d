// The real host's input, from SDL events: the pointer in window coordinates,
// the mouse buttons, the keyboard's queue of character codes and the close
// request.
//
// A press is remembered from its event: the button is reported down from the
// first read that sees it for at least MinimumClickMs, however soon the
// release came, so that a quick click is seen as a held button by loops
// that read the buttons several times for one press; after that moment a
// released button is reported up, however long no read came.
#pragma once

#include <SDL.h>

#include <cstdint>

constexpr uint64_t MinimumClickMs = 60;

// Takes one event; true when it was input or a close request.
bool InputHandleEvent(const SDL_Event& event);

// The button word (1 left, 2 right, 4 middle) as a read at now_ms sees it;
// the read counts as having seen the buttons it reports.
uint16_t InputReadButtons(uint64_t now_ms);

// The pointer where the last event put it, in window coordinates.
void InputPointer(int& x, int& y);

bool InputKeyWaiting();
// The next character code; 0 when none is waiting.
uint8_t InputTakeKey();

bool InputQuitRequested();

// No button down, no key waiting, no close request, the pointer unknown.
void InputReset();
