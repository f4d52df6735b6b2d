// platform/host.h in a browser tab. The program's loops poll without pause;
// in a browser the page only lives while the program gives the event loop
// its turn, so the polling calls yield (the program's stack unwound and
// rewound by Asyncify) at least every YieldIntervalMs, and once the program
// polls with nothing changing (platform/idle_watch.h) they rest until the
// next input event or the next moment something is due, with no timer at
// all when nothing is. Each polling call presents the framebuffer when it or
// the cursor changed, at most about 120 times a second. The page shows no
// close request: closing the tab ends everything.
#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/frame_presenter.h"
#include "platform/host.h"
#include "platform/idle_watch.h"
#include "platform/web/web_input.h"
#include "platform/web/web_screen.h"
#include "platform/web/web_speaker.h"

namespace {

constexpr double YieldIntervalMs = 16;   // the browser's turn at least this often
// Delays at least this long wait on a timer; shorter ones, like the beep's
// tones of 2 ms, are timed on the clock, as a timer may run late by more.
constexpr double TimerDelayMs = 20;

struct HostState {
  FramePresenter presenter;   // what the canvas shows
  IdleWatch idle;             // whether the program is waiting
  uint64_t events = 0;        // InputEventCount at the last poll
  uint16_t buttons = 0;       // the button word the last read reported
  double yielded_ms = 0;
};

HostState Host;

// Gives the event loop its turn: for ms milliseconds (0: just the turn; less
// than 0: until the next input event), ended early by the next input event
// when wake_on_input. A turn without a
// timer goes through a message channel, which browsers do not slow down as
// they do chained zero timeouts.
// The EM_JS bodies from here on are JavaScript, which clang-format would
// rewrite as C++ (it splits "!==").
// clang-format off
EM_ASYNC_JS(void, WebWait, (int ms, int wake_on_input), {
  await new Promise(function(resolve) {
    var timer = 0;
    function done() {
      if (timer) clearTimeout(timer);
      if (Module.vgWake === done) Module.vgWake = null;
      Module.vgRestInputs = -1;
      // The turns the program's loop has taken, for the page's tests.
      Module.vgTurns = (Module.vgTurns || 0) + 1;
      resolve();
    }
    // While the host rests with nothing due, vgRestInputs is the count of
    // input events (vgInputs, web_input.cpp) it had seen: the page's tests
    // wait for such a rest after their last event to know that the program
    // has taken it. A rest until a moment due (a press's moment, a frame)
    // is not one: the program has more to do at that moment.
    if (wake_on_input) {
      Module.vgWake = done;
      if (ms < 0) Module.vgRestInputs = Module.vgInputs || 0;
    }
    if (ms > 0) {
      timer = setTimeout(done, ms);
    } else if (ms == 0) {
      if (!Module.vgChannel) Module.vgChannel = new MessageChannel();
      Module.vgChannel.port1.onmessage = done;
      Module.vgChannel.port2.postMessage(0);
    }
  });
});

void Wait(int ms, bool wake_on_input) {
  WebWait(ms, wake_on_input ? 1 : 0);
  Host.yielded_ms = emscripten_get_now();
}

// Presents what changed; true when the screen is out of date and must be
// presented soon.
bool Update() {
  InputInstall();
  double now = emscripten_get_now();
  uint16_t x, y;
  InputPointer(x, y);
  bool shown = MouseCursorShown();
  if (InputEventCount() != Host.events) IdleNoteChange(Host.idle);
  Host.events = InputEventCount();
  if (!FrameStale(Host.presenter, shown, x, y)) return false;
  if (!PresentDue(Host.presenter, now)) return true;
  ScreenPresent(ComposeFrame(Host.presenter, shown, x, y, now));
  return false;
}

// Whole milliseconds from now_ms to the next moment something may change
// without an event, rounded up and at least 1 (a timer's least): the end of
// a press's moment, the present of a stale screen; -1 when nothing is due.
int MsToNextDue(double now_ms, bool stale) {
  double due = IdleButtonDueMs(Host.idle, InputNextButtonChangeMs(), now_ms);
  if (stale) due = std::min(due, PresentDueAtMs(Host.presenter));
  if (std::isinf(due)) return -1;
  return static_cast<int>(std::clamp(std::ceil(due - now_ms), 1.0, 1e9));
}

// One poll of the program: updates, yields when the browser's turn is due,
// and rests while the program waits.
void Poll() {
  bool stale = Update();
  double now = emscripten_get_now();
  if (IdleMayRest(Host.idle, FramebufferGeneration(), MouseCursorShown())) {
    Wait(MsToNextDue(now, stale), true);
    Update();
  } else if (now - Host.yielded_ms >= YieldIntervalMs) {
    Wait(0, false);
  }
}

}  // namespace

void MouseDriverRead(uint16_t& buttons, uint16_t& x, uint16_t& y) {
  Poll();
  buttons = InputReadButtons(emscripten_get_now());
  if (buttons != Host.buttons) IdleNoteChange(Host.idle);
  Host.buttons = buttons;
  InputPointer(x, y);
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
  double end = emscripten_get_now() + ms;
  if (ms >= TimerDelayMs) {
    Update();
    Wait(static_cast<int>(ms), false);
  }
  for (;;) {
    Update();
    double now = emscripten_get_now();
    if (now >= end) return;
    if (now - Host.yielded_ms >= YieldIntervalMs) Wait(0, false);
  }
}

void HostPresent() {
  PresenterForce(Host.presenter);
  Update();
}

bool HostQuitRequested() { return false; }

void HostExitOnClose(bool) {}

// Called by the page before it starts the program again: no input left from
// the last run, and the screen presented afresh.
extern "C" EMSCRIPTEN_KEEPALIVE void WebHostReset() {
  InputReset();
  SpeakerNoSound();
  PresenterInvalidate(Host.presenter);
  IdleNoteChange(Host.idle);
}
// clang-format on
