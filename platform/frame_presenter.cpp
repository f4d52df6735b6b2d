#include "platform/frame_presenter.h"

#include <algorithm>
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

namespace {

// The box of pixels where two frames differ.
FrameBox Difference(const uint8_t* before, const uint8_t* after) {
  FrameBox box{ScreenWidth, ScreenHeight, 0, 0};
  for (int y = 0; y < ScreenHeight; ++y) {
    const uint8_t* a = before + y * ScreenWidth;
    const uint8_t* b = after + y * ScreenWidth;
    if (std::memcmp(a, b, ScreenWidth) == 0) continue;
    int left = 0, right = ScreenWidth;
    while (a[left] == b[left]) ++left;
    while (a[right - 1] == b[right - 1]) --right;
    box.x0 = std::min(box.x0, left);
    box.x1 = std::max(box.x1, right);
    box.y0 = std::min(box.y0, y);
    box.y1 = y + 1;
  }
  if (box.x0 >= box.x1) return FrameBox{};
  return box;
}

}  // namespace

const uint8_t* ComposeFrame(FramePresenter& presenter, bool cursor_shown, uint16_t x, uint16_t y,
                            double now_ms) {
  const uint8_t* before = presenter.frames[presenter.current];
  presenter.current = 1 - presenter.current;
  uint8_t* frame = presenter.frames[presenter.current];
  std::memcpy(frame, FramebufferPixels(), sizeof presenter.frames[0]);
  if (cursor_shown) DrawArrowCursor(frame, x, y);
  presenter.changed = presenter.presented ? Difference(before, frame)
                                          : FrameBox{0, 0, ScreenWidth, ScreenHeight};
  presenter.generation = FramebufferGeneration();
  presenter.presented = true;
  presenter.forced = false;
  presenter.cursor_shown = cursor_shown;
  presenter.cursor_x = x;
  presenter.cursor_y = y;
  presenter.presented_ms = now_ms;
  return frame;
}

void PresenterInvalidate(FramePresenter& presenter) { presenter.presented = false; }

void PresenterForce(FramePresenter& presenter) { presenter.forced = true; }
