// The mouse buttons as the window hosts report them to the driver's reads:
// each button's press and release events, and the button word a read at a
// given moment sees.
//
// A press is remembered from its event: the button is reported down from the
// first read that sees it for at least MinimumClickMs, however soon the
// release came, so that a quick click is seen as a held button by loops
// that read the buttons several times for one press; after that moment a
// released button is reported up, however long no read came, so that a
// click one loop took does not reach a later one that reads the mouse only
// after a pause. Times are plain milliseconds on any clock that does not go
// back.
#pragma once

#include <cstdint>

constexpr double MinimumClickMs = 60;

// Left, right, middle: bits 0, 1 and 2 of the button word.
constexpr int LatchedButtonCount = 3;

struct ButtonLatch {
  bool down = false;      // between its press and release events
  bool latched = false;   // pressed, and not yet reported long enough
  bool seen = false;      // a read has reported the latest press
  double seen_ms = 0;     // when the first read reported it
};

struct PressLatch {
  ButtonLatch buttons[LatchedButtonCount];
};

// The press and release events of button index (0 left, 1 right, 2 middle);
// other indices are ignored.
void LatchPress(PressLatch& latch, int index);
void LatchRelease(PressLatch& latch, int index);

// The button word (1 left, 2 right, 4 middle) as a read at now_ms sees it;
// the read counts as having seen the buttons it reports.
uint16_t LatchRead(PressLatch& latch, double now_ms);

// The first moment from which reads see another word than the last read saw,
// with no event in between: the end of a released button's moment; infinity
// when only an event can change the word. A host that rests wakes by then.
double LatchNextChangeMs(const PressLatch& latch);
