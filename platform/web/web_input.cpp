#include "platform/web/web_input.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "platform/host.h"
#include "platform/key_queue.h"
#include "platform/press_latch.h"
#include "platform/web/web_keys.h"

namespace {

constexpr const char* CanvasTarget = "#screen";

struct InputState {
  PressLatch buttons;
  uint16_t x = ScreenWidth / 2, y = ScreenHeight / 2;
  KeyQueue keys;
  uint64_t events = 0;
};

InputState Input;
bool Installed = false;

// The canvas's box on the page in CSS pixels: left, top, width, height.
// The EM_JS bodies from here on are JavaScript, which clang-format would
// rewrite as C++ (it splits "!==").
// clang-format off
EM_JS(void, WebCanvasBox, (double* box), {
  var r = document.getElementById('screen').getBoundingClientRect();
  HEAPF64[box >> 3] = r.left;
  HEAPF64[(box >> 3) + 1] = r.top;
  HEAPF64[(box >> 3) + 2] = r.width;
  HEAPF64[(box >> 3) + 3] = r.height;
});

// Counts the event and ends the host's rest at once when it waits for
// input (see web_host.cpp).
EM_JS(void, WebWake, (), {
  Module.vgInputs = (Module.vgInputs || 0) + 1;
  if (Module.vgWake) Module.vgWake();
});

void Noted() {
  ++Input.events;
  WebWake();
}

// The framebuffer pixel under a point of the page.
void MapPointer(long client_x, long client_y) {
  double box[4];
  WebCanvasBox(box);
  if (box[2] <= 0 || box[3] <= 0) return;
  double fx = std::floor((client_x - box[0]) * ScreenWidth / box[2]);
  double fy = std::floor((client_y - box[1]) * ScreenHeight / box[3]);
  Input.x = static_cast<uint16_t>(std::clamp(fx, 0.0, double{ScreenWidth - 1}));
  Input.y = static_cast<uint16_t>(std::clamp(fy, 0.0, double{ScreenHeight - 1}));
}

// DOM buttons: 0 left, 1 middle, 2 right.
int ButtonIndex(unsigned short dom_button) {
  switch (dom_button) {
    case 0: return 0;
    case 2: return 1;
    case 1: return 2;
    default: return -1;
  }
}

EM_BOOL OnMouseDown(int, const EmscriptenMouseEvent* event, void*) {
  MapPointer(event->clientX, event->clientY);
  LatchPress(Input.buttons, ButtonIndex(event->button));
  Noted();
  return EM_TRUE;   // no text selection, no drag of the picture
}

EM_BOOL OnMouseUp(int, const EmscriptenMouseEvent* event, void*) {
  MapPointer(event->clientX, event->clientY);
  LatchRelease(Input.buttons, ButtonIndex(event->button));
  Noted();
  return EM_FALSE;
}

EM_BOOL OnMouseMove(int, const EmscriptenMouseEvent* event, void*) {
  MapPointer(event->clientX, event->clientY);
  Noted();
  return EM_FALSE;
}

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* event, void*) {
  if (event->altKey || event->metaKey) return EM_FALSE;   // the browser's and the desktop's
  uint8_t codes[2];
  int n = KeyCodes(event->key, event->ctrlKey, codes);
  if (n == 0) return EM_FALSE;
  if (!KeyQueuePush(Input.keys, codes, n)) return EM_TRUE;   // full: the key is dropped
  Noted();
  return EM_TRUE;   // Tab, Backspace and the F keys stay the program's
}

}  // namespace

void InputInstall() {
  if (Installed) return;
  Installed = true;
  emscripten_set_mousedown_callback(CanvasTarget, nullptr, EM_TRUE, OnMouseDown);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, OnMouseUp);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE,
                                    OnMouseMove);
  emscripten_set_keydown_callback(CanvasTarget, nullptr, EM_TRUE, OnKeyDown);
}

uint16_t InputReadButtons(double now_ms) { return LatchRead(Input.buttons, now_ms); }

double InputNextButtonChangeMs() { return LatchNextChangeMs(Input.buttons); }

void InputPointer(uint16_t& x, uint16_t& y) {
  x = Input.x;
  y = Input.y;
}

bool InputKeyWaiting() { return KeyQueueWaiting(Input.keys); }

uint8_t InputTakeKey() { return KeyQueueTake(Input.keys); }

uint64_t InputEventCount() { return Input.events; }

void InputReset() { Input = InputState(); }
// clang-format on
