// The real host's input, from SDL events: the pointer in window coordinates,
// the mouse buttons, the keyboard's queue of character codes and the close
// request.
//
// The buttons go through the hosts' press latch (platform/press_latch.h), so
// that a quick click is seen as a held button; the keys through their key
// queue (platform/key_queue.h).
#pragma once

#include <SDL.h>

#include <cstdint>

// Takes one event; true when it was input or a close request.
bool InputHandleEvent(const SDL_Event& event);

// The button word (1 left, 2 right, 4 middle) as a read at now_ms sees it
// (LatchRead).
uint16_t InputReadButtons(uint64_t now_ms);

// When reads would next see another button word with no event in between
// (LatchNextChangeMs); infinity when only an event can change it.
double InputNextButtonChangeMs();

// The pointer where the last event put it, in window coordinates.
void InputPointer(int& x, int& y);

bool InputKeyWaiting();
// The next character code; 0 when none is waiting.
uint8_t InputTakeKey();

bool InputQuitRequested();

// No button down, no key waiting, no close request, the pointer unknown.
void InputReset();
