#include "platform/press_latch.h"

#include <limits>

namespace {

bool Valid(int index) { return index >= 0 && index < LatchedButtonCount; }

}   // namespace

void LatchPress(PressLatch& latch, int index) {
  if (Valid(index)) latch.buttons[index] = {true, true, false, 0};
}

void LatchRelease(PressLatch& latch, int index) {
  if (Valid(index)) latch.buttons[index].down = false;
}

// A click released before its first read at 1000 ms is reported until 1060, when the latch drops
// and the bit stays clear.
uint16_t LatchRead(PressLatch& latch, double now_ms) {
  uint16_t word = 0;
  for (int i = 0; i < LatchedButtonCount; ++i) {
    ButtonLatch& b = latch.buttons[i];
    // Reported from the first read that sees the press for MinimumClickMs,
    // and no longer.
    if (b.latched && b.seen && now_ms >= b.seen_ms + MinimumClickMs) b.latched = false;
    if (!b.down && !b.latched) continue;
    word = static_cast<uint16_t>(word | (1u << i));
    if (!b.seen) b.seen_ms = now_ms;
    b.seen = true;
  }
  return word;
}

double LatchNextChangeMs(const PressLatch& latch) {
  double next = std::numeric_limits<double>::infinity();
  for (const ButtonLatch& b : latch.buttons) {
    // A held button's moment may end unnoticed: it is still down after it.
    if (b.latched && b.seen && !b.down && b.seen_ms + MinimumClickMs < next) {
      next = b.seen_ms + MinimumClickMs;
    }
  }
  return next;
}
