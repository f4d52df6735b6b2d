// platform/host.h in a browser tab. The program's loops poll without pause;
// in a browser the page only lives while the program gives the event loop
// its turn, so the polling calls yield (the program's stack unwound and
// rewound by Asyncify) at least every YieldIntervalMs, and once nothing has
// happened for IdleAfterMs they rest until the next input event or for at
// most RestMs. Each polling call presents the framebuffer when it or the
// cursor changed, at most about 120 times a second. The page shows no close
// request: closing the tab ends everything.
#include <emscripten.h>

#include "platform/host.h"
#include "platform/frame_presenter.h"
#include "platform/web/web_input.h"
#include "platform/web/web_screen.h"
#include "platform/web/web_speaker.h"

namespace {

constexpr double YieldIntervalMs = 16;    // the browser's turn at least this often
constexpr double IdleAfterMs = 100;       // quiet for this long: start resting
constexpr int RestMs = 500;               // longest rest; input ends it at once
// Delays at least this long wait on a timer; shorter ones, like the beep's
// tones of 2 ms, are timed on the clock, as a timer may run late by more.
constexpr double TimerDelayMs = 20;

struct HostState {
  FramePresenter presenter;   // what the canvas shows
  double activity_ms = 0;     // last change or present
  double yielded_ms = 0;
};

HostState Host;

// Gives the event loop its turn: for ms milliseconds (0: just the turn),
// ended early by the next input event when wake_on_input. A turn without a
// timer goes through a message channel, which browsers do not slow down as
// they do chained zero timeouts.
EM_ASYNC_JS(void, WebWait, (int ms, int wake_on_input), {
  await new Promise(function(resolve) {
    var timer = 0;
    function done() {
      if (timer) clearTimeout(timer);
      if (Module.vgWake === done) Module.vgWake = null;
      Module.vgRestInputs = -1;
      resolve();
    }
    // While the host rests, vgRestInputs is the count of input events
    // (vgInputs, web_input.cpp) it had seen: the page's tests wait for a
    // rest after their last event to know that the program has taken it.
    if (wake_on_input) {
      Module.vgWake = done;
      Module.vgRestInputs = Module.vgInputs || 0;
    }
    if (ms > 0) {
      timer = setTimeout(done, ms);
    } else {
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
  if (!FrameStale(Host.presenter, shown, x, y)) return false;
  Host.activity_ms = now;
  if (!PresentDue(Host.presenter, now)) return true;
  ScreenPresent(ComposeFrame(Host.presenter, shown, x, y, now));
  return false;
}

// One poll of the program: updates, yields when the browser's turn is due,
// and rests once the program has been polling with nothing to do for a
// moment.
void Poll() {
  bool stale = Update();
  double now = emscripten_get_now();
  double quiet_since = InputLastEventMs() > Host.activity_ms ? InputLastEventMs() : Host.activity_ms;
  if (!stale && now - quiet_since >= IdleAfterMs) {
    Wait(RestMs, true);
    Update();
  } else if (now - Host.yielded_ms >= YieldIntervalMs) {
    Wait(0, false);
  }
}

}  // namespace

void MouseDriverRead(uint16_t& buttons, uint16_t& x, uint16_t& y) {
  Poll();
  buttons = InputReadButtons(emscripten_get_now());
  InputPointer(x, y);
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
  Host.activity_ms = emscripten_get_now();
}
