// platform/host.h for the real window. The window opens at the first call
// that polls or presents. Each polling call takes the waiting SDL events,
// presents the framebuffer when it or the cursor changed (at most about 120
// times a second) and, once nothing has happened for a moment, waits for
// the next event for a short while, so that a program polling in a tight
// loop rests the machine and still sees input at once.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/host.h"
#include "platform/frame_presenter.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_screen.h"
#include "platform/sdl/sdl_speaker.h"

namespace {

constexpr uint64_t IdleAfterMs = 100;       // quiet for this long: start resting
constexpr int RestMs = 50;                  // longest wait of one resting poll

struct HostState {
  bool open = false;
  bool exit_on_close = true;
  FramePresenter presenter;   // what the window shows
  uint64_t activity_ms = 0;   // last input, change or present
};

HostState Host;

void Open() {
  if (Host.open) return;
  if (!ScreenOpen()) {
    std::fprintf(stderr, "vgadraw: cannot open a window: %s\n", SDL_GetError());
    std::exit(1);
  }
  // The window lasts as long as the process: destroying it at exit could
  // race with a wake-up message that SDL sends it from its second X
  // connection while it takes an event, and the X error would end the
  // program with status 1.
  Host.open = true;
  Host.activity_ms = SDL_GetTicks64();
}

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
      default:
        break;
    }
    Host.activity_ms = SDL_GetTicks64();
    return;
  }
  if (InputHandleEvent(event)) Host.activity_ms = SDL_GetTicks64();
}

void ExitIfClosed() {
  if (Host.exit_on_close && InputQuitRequested()) std::exit(0);
}

// Takes the waiting events and presents what changed; true when the screen
// is out of date and must be presented soon.
bool Update() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  ExitIfClosed();
  uint64_t now = SDL_GetTicks64();
  SpeakerIdle(now);
  uint16_t x, y;
  PointerPosition(x, y);
  bool shown = MouseCursorShown();
  if (!FrameStale(Host.presenter, shown, x, y)) return false;
  Host.activity_ms = now;
  if (!PresentDue(Host.presenter, static_cast<double>(now))) return true;
  ScreenPresent(ComposeFrame(Host.presenter, shown, x, y, static_cast<double>(now)));
  return false;
}

// One poll of the program: updates, and rests when the program has been
// polling with nothing to do for a moment.
void Poll() {
  Open();
  if (Update()) return;
  if (SDL_GetTicks64() - Host.activity_ms < IdleAfterMs) return;
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, RestMs)) {
    HandleEvent(event);
    Update();
  }
}

}  // namespace

void MouseDriverRead(uint16_t& buttons, uint16_t& x, uint16_t& y) {
  Poll();
  buttons = InputReadButtons(SDL_GetTicks64());
  PointerPosition(x, y);
}

uint8_t HostReadKey() {
  for (;;) {
    Poll();
    if (InputKeyWaiting()) return InputTakeKey();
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
    Update();
    uint64_t now = SDL_GetPerformanceCounter();
    if (now >= end) return;
    // Whole milliseconds left, rounded up; the wait returns early on input.
    int left = static_cast<int>(((end - now) * 1000 + frequency - 1) / frequency);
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
