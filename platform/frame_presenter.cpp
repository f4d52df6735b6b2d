#include "platform/frame_presenter.h"

#include <algorithm>
#include <cstring>

#include "platform/arrow_cursor.h"

bool FrameStale(const FramePresenter& presenter, bool cursor_shown, uint16_t x, uint16_t y) {
  // The position counts only while the cursor is shown, so moving a hidden pointer makes nothing
  // stale.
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

constexpr FrameBox WholeScreen{0, 0, ScreenWidth, ScreenHeight};

bool Empty(const FrameBox& box) { return box.x0 >= box.x1 || box.y0 >= box.y1; }

FrameBox Union(const FrameBox& a, const FrameBox& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// The box of pixels within area where two frames differ.
FrameBox Difference(const uint8_t* before, const uint8_t* after, const FrameBox& area) {
  FrameBox box{area.x1, area.y1, area.x0, area.y0};
  const size_t width = static_cast<size_t>(area.x1 - area.x0);
  for (int y = area.y0; y < area.y1; ++y) {
    const uint8_t* a = before + y * ScreenWidth;
    const uint8_t* b = after + y * ScreenWidth;
    if (std::memcmp(a + area.x0, b + area.x0, width) == 0) continue;
    int left = area.x0, right = area.x1;
    while (a[left] == b[left]) ++left;
    while (a[right - 1] == b[right - 1]) --right;
    box.x0 = std::min(box.x0, left);
    box.x1 = std::max(box.x1, right);
    box.y0 = std::min(box.y0, y);
    box.y1 = y + 1;
  }
  return Empty(box) ? FrameBox{} : box;
}

// The arrow's box with its tip at (x, y), clipped to the screen; empty when
// the cursor is not shown.
FrameBox CursorBox(bool shown, int x, int y) {
  if (!shown) return FrameBox{};
  FrameBox box{std::max(x, 0), std::max(y, 0), std::min(x + ArrowCursorWidth, ScreenWidth),
               std::min(y + ArrowCursorHeight, ScreenHeight)};
  return Empty(box) ? FrameBox{} : box;
}

void CopyBox(uint8_t* to, const uint8_t* from, const FrameBox& box) {
  for (int y = box.y0; y < box.y1; ++y) {
    std::memcpy(to + y * ScreenWidth + box.x0, from + y * ScreenWidth + box.x0,
                static_cast<size_t>(box.x1 - box.x0));
  }
}

// The framebuffer has not changed since the last frame: only the cursor
// may have. The frame is put right in place, in the old cursor's box and
// the new one's, whose pixels as they were are kept in the other frame to
// find what changed.
void MoveCursor(FramePresenter& presenter, bool shown, uint16_t x, uint16_t y) {
  uint8_t* frame = presenter.frames[presenter.current];
  uint8_t* before = presenter.frames[1 - presenter.current];
  const FrameBox old_box =
      CursorBox(presenter.cursor_shown, presenter.cursor_x, presenter.cursor_y);
  const FrameBox new_box = CursorBox(shown, x, y);
  CopyBox(before, frame, old_box);
  CopyBox(before, frame, new_box);
  CopyBox(frame, FramebufferPixels(), old_box);
  if (shown) DrawArrowCursor(frame, x, y);
  FrameBox changed = FrameBox{};
  if (!Empty(old_box)) changed = Difference(before, frame, old_box);
  if (!Empty(new_box)) changed = Union(changed, Difference(before, frame, new_box));
  presenter.changed = changed;
}

// The whole frame composed afresh, in the other frame.
void ComposeAll(FramePresenter& presenter, bool shown, uint16_t x, uint16_t y) {
  const uint8_t* before = presenter.frames[presenter.current];
  presenter.current = 1 - presenter.current;
  uint8_t* frame = presenter.frames[presenter.current];
  std::memcpy(frame, FramebufferPixels(), sizeof presenter.frames[0]);
  if (shown) DrawArrowCursor(frame, x, y);
  presenter.changed = presenter.presented ? Difference(before, frame, WholeScreen) : WholeScreen;
}

}   // namespace

const uint8_t* ComposeFrame(FramePresenter& presenter, bool cursor_shown, uint16_t x, uint16_t y,
                            double now_ms) {
  const uint64_t generation = FramebufferGeneration();
  if (presenter.presented && generation == presenter.generation) {
    MoveCursor(presenter, cursor_shown, x, y);
  } else {
    ComposeAll(presenter, cursor_shown, x, y);
  }
  presenter.generation = generation;
  presenter.presented = true;
  presenter.forced = false;
  presenter.cursor_shown = cursor_shown;
  presenter.cursor_x = x;
  presenter.cursor_y = y;
  presenter.presented_ms = now_ms;
  return presenter.frames[presenter.current];
}

// Clearing this makes both tests true, whereas forced lifts only the wait.
void PresenterInvalidate(FramePresenter& presenter) { presenter.presented = false; }

void PresenterForce(FramePresenter& presenter) { presenter.forced = true; }
