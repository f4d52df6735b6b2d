#include "platform/frame_presenter.h"

#include <cstring>

#include "platform/arrow_cursor.h"

bool FrameStale(const FramePresenter& presenter, bool cursor_shown, uint16_t x, uint16_t y) {
  return !presenter.presented || presenter.generation != FramebufferGeneration() ||
         presenter.cursor_shown != cursor_shown ||
         (cursor_shown && (presenter.cursor_x != x || presenter.cursor_y != y));
}

bool PresentDue(const FramePresenter& presenter, double now_ms) {
  return now_ms >= PresentDueAtMs(presenter);
}

double PresentDueAtMs(const FramePresenter& presenter) {
  if (!presenter.presented || presenter.forced) return 0;
  return presenter.presented_ms + PresentIntervalMs;
}

const uint8_t* ComposeFrame(FramePresenter& presenter, bool cursor_shown, uint16_t x, uint16_t y,
                            double now_ms) {
  presenter.generation = FramebufferGeneration();
  std::memcpy(presenter.frame, FramebufferPixels(), sizeof presenter.frame);
  if (cursor_shown) DrawArrowCursor(presenter.frame, x, y);
  presenter.presented = true;
  presenter.forced = false;
  presenter.cursor_shown = cursor_shown;
  presenter.cursor_x = x;
  presenter.cursor_y = y;
  presenter.presented_ms = now_ms;
  return presenter.frame;
}

void PresenterInvalidate(FramePresenter& presenter) { presenter.presented = false; }

void PresenterForce(FramePresenter& presenter) { presenter.forced = true; }
