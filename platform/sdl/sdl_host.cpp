// platform/host.h for the real window. The window opens at the first call
// that polls or presents. Each polling call takes the waiting SDL events and
// presents the framebuffer when it or the cursor changed (at most about 120
// times a second); once the program polls with nothing changing
// (platform/idle_watch.h), the call blocks on the X connection until the
// next event or the next moment something is due, so that a program polling
// in a tight loop costs nothing while it waits and still sees input at once.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/frame_presenter.h"
#include "platform/host.h"
#include "platform/idle_watch.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_screen.h"
#include "platform/sdl/sdl_speaker.h"

namespace {

struct HostState {
  bool open = false;
  bool exit_on_close = true;
  FramePresenter presenter;   // what the window shows
  IdleWatch idle;             // whether the program is waiting
  uint16_t buttons = 0;       // the button word the last read reported
};

HostState Host;

// The pointer in framebuffer pixels; the middle of the screen until the
// first mouse event.
void PointerPosition(uint16_t& x, uint16_t& y) {
  int wx, wy;
  InputPointer(wx, wy);
  if (wx < 0 || wy < 0) {
    x = ScreenWidth / 2;
    y = ScreenHeight / 2;
    return;
  }
  WindowToFramebuffer(ScreenFrame(), wx, wy, x, y);
}

// Opens the window with the program's first frame in it.
void Open() {
  if (Host.open) return;
  uint16_t x, y;
  PointerPosition(x, y);
  const uint8_t* frame =
      ComposeFrame(Host.presenter, MouseCursorShown(), x, y, static_cast<double>(SDL_GetTicks64()));
  if (!ScreenOpen(frame)) {
    std::fprintf(stderr, "vgadraw: cannot open a window: %s\n", SDL_GetError());
    std::exit(1);
  }
  // The window lasts as long as the process: destroying it at exit could
  // race with a wake-up message that SDL sends it from its second X
  // connection while it takes an event, and the X error would end the
  // program with status 1.
  Host.open = true;
}

void HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
        ScreenInvalidate();
        PresenterInvalidate(Host.presenter);
        break;
      default: break;
    }
    return;
  }
  if (InputHandleEvent(event)) IdleNoteChange(Host.idle);
}

void ExitIfClosed() {
  if (Host.exit_on_close && InputQuitRequested()) std::exit(0);
}

// Takes the waiting events (unless told not to) and presents what changed;
// true when the screen is out of date and must be presented soon.
bool Update(bool take_events = true) {
  SDL_Event event;
  while (take_events && SDL_PollEvent(&event)) HandleEvent(event);
  ExitIfClosed();
  uint64_t now = SDL_GetTicks64();
  SpeakerIdle(now);
  uint16_t x, y;
  PointerPosition(x, y);
  bool shown = MouseCursorShown();
  if (!FrameStale(Host.presenter, shown, x, y)) return false;
  if (!PresentDue(Host.presenter, static_cast<double>(now))) return true;
  const uint8_t* frame = ComposeFrame(Host.presenter, shown, x, y, static_cast<double>(now));
  ScreenPresent(frame, Host.presenter.changed);
  return false;
}

// Whole milliseconds from now_ms to the next moment something may change
// without an event, rounded up: the end of a press's moment, the present of
// a stale screen, the speaker's close; -1 when nothing is due.
int MsToNextDue(uint64_t now_ms, bool stale) {
  double due = IdleButtonDueMs(Host.idle, InputNextButtonChangeMs(), static_cast<double>(now_ms));
  if (stale) due = std::min(due, PresentDueAtMs(Host.presenter));
  due = std::min(due, static_cast<double>(SpeakerNextDueMs()));
  if (std::isinf(due) || due >= static_cast<double>(UINT64_MAX)) return -1;
  double left = std::ceil(due - static_cast<double>(now_ms));
  return left <= 0 ? 0 : static_cast<int>(std::min(left, 1e9));
}

// Blocks until the next event or due moment, and takes what came.
void Rest(bool stale) {
  int ms = MsToNextDue(SDL_GetTicks64(), stale);
  SDL_Event event;
  if (ms < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, ms)) HandleEvent(event);
  Update();
}

// One poll of the program: updates, and rests while the program waits. The
// quiet polls before a rest leave the events to it: an event that comes in
// the few microseconds they take is taken at the rest, which looks first.
void Poll() {
  Open();
  bool stale = Update(Host.idle.quiet_polls == 0);
  if (IdleMayRest(Host.idle, FramebufferGeneration(), MouseCursorShown())) Rest(stale);
}

}   // namespace

void MouseDriverRead(uint16_t& buttons, uint16_t& x, uint16_t& y) {
  Poll();
  buttons = InputReadButtons(SDL_GetTicks64());
  if (buttons != Host.buttons) IdleNoteChange(Host.idle);
  Host.buttons = buttons;
  PointerPosition(x, y);
}

uint8_t HostReadKey() {
  for (;;) {
    Poll();
    if (InputKeyWaiting()) {
      IdleNoteChange(Host.idle);
      return InputTakeKey();
    }
  }
}

bool HostKeyPressed() {
  Poll();
  return InputKeyWaiting();
}

void HostSound(uint16_t hz) { SpeakerSound(hz); }

void HostNoSound() { SpeakerNoSound(); }

void HostDelay(uint16_t ms) {
  Open();
  uint64_t frequency = SDL_GetPerformanceFrequency();
  uint64_t end = SDL_GetPerformanceCounter() + frequency * ms / 1000;
  for (;;) {
    bool stale = Update();
    uint64_t now = SDL_GetPerformanceCounter();
    if (now >= end) return;
    // Whole milliseconds left, rounded up; the wait returns early on input
    // and at a present or another moment due before the end.
    int left = static_cast<int>(((end - now) * 1000 + frequency - 1) / frequency);
    int due = MsToNextDue(SDL_GetTicks64(), stale);
    if (due >= 0 && due < left) left = due;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, left)) HandleEvent(event);
  }
}

void HostPresent() {
  Open();
  PresenterForce(Host.presenter);
  Update();
}

bool HostQuitRequested() { return InputQuitRequested(); }

void HostExitOnClose(bool on) { Host.exit_on_close = on; }
