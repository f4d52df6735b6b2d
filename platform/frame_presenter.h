// What a window host last presented, and the decision to present again: the
// screen is stale when the framebuffer changed (FramebufferGeneration), the
// cursor was shown or hidden, or the shown cursor moved; a stale screen is
// presented at most once every PresentIntervalMs. The presented frame is the
// framebuffer with the arrow cursor (platform/arrow_cursor.h) drawn over it,
// with the box of its pixels that differ from the frame presented before, so
// that a host may put only that part on its screen. Each host puts the frame
// on its own screen. Times are plain milliseconds.
#pragma once

#include <cstdint>

#include "platform/host.h"

constexpr double PresentIntervalMs = 8;   // about 120 presents a second

// A box of framebuffer pixels: columns x0 <= x < x1, rows y0 <= y < y1;
// empty when x0 >= x1.
struct FrameBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct FramePresenter {
  bool presented = false;   // false: the screen shows nothing known
  bool forced = false;      // the next present need not wait for the interval
  uint64_t generation = 0;
  bool cursor_shown = false;
  uint16_t cursor_x = 0, cursor_y = 0;
  double presented_ms = 0;
  // The frame last composed, frames[current], and the one before it.
  uint8_t frames[2][ScreenWidth * ScreenHeight];
  int current = 0;
  // Where frames[current] differs from the frame composed before it: the
  // whole screen when nothing known was presented before.
  FrameBox changed;
};

// True when the screen differs from the framebuffer with the cursor shown
// (or not) at (x, y).
bool FrameStale(const FramePresenter& presenter, bool cursor_shown, uint16_t x, uint16_t y);

// True when a stale screen may be presented at now_ms: nothing presented yet,
// a present forced, or the interval since the last one over.
bool PresentDue(const FramePresenter& presenter, double now_ms);

// The first moment at which PresentDue is true: 0 when it is at once.
double PresentDueAtMs(const FramePresenter& presenter);

// Composes the frame to present (the framebuffer, the cursor over it when
// shown) and records it as presented at now_ms, with presenter.changed; the
// host shows the frame, or at least its changed box.
const uint8_t* ComposeFrame(FramePresenter& presenter, bool cursor_shown, uint16_t x, uint16_t y,
                            double now_ms);

// The screen's content is lost (a window exposed, say): present afresh.
void PresenterInvalidate(FramePresenter& presenter);

// The next stale screen is presented at once, whatever the interval.
void PresenterForce(FramePresenter& presenter);
