#include "platform/web/web_input.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "platform/host.h"
#include "platform/web/web_keys.h"

namespace {

constexpr const char* CanvasTarget = "#screen";

struct ButtonState {
  bool down = false;      // between its press and release events
  bool latched = false;   // pressed, and not yet reported long enough
  double pressed_ms = 0;
};

// As the PC's keyboard buffer, but roomier; keys beyond it are dropped.
constexpr int KeyQueueSize = 64;

struct InputState {
  ButtonState buttons[3];   // bit 0 left, bit 1 right, bit 2 middle
  uint16_t x = ScreenWidth / 2, y = ScreenHeight / 2;
  uint8_t keys[KeyQueueSize];
  int key_head = 0, key_count = 0;
  double last_event_ms = 0;
};

InputState Input;
bool Installed = false;

// The canvas's box on the page in CSS pixels: left, top, width, height.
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
  Input.last_event_ms = emscripten_get_now();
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
  int index = ButtonIndex(event->button);
  if (index >= 0) Input.buttons[index] = {true, true, emscripten_get_now()};
  Noted();
  return EM_TRUE;   // no text selection, no drag of the picture
}

EM_BOOL OnMouseUp(int, const EmscriptenMouseEvent* event, void*) {
  MapPointer(event->clientX, event->clientY);
  int index = ButtonIndex(event->button);
  if (index >= 0) Input.buttons[index].down = false;
  Noted();
  return EM_FALSE;
}

EM_BOOL OnMouseMove(int, const EmscriptenMouseEvent* event, void*) {
  MapPointer(event->clientX, event->clientY);
  Noted();
  return EM_FALSE;
}

void PushKey(uint8_t code) {
  if (Input.key_count == KeyQueueSize) return;
  Input.keys[(Input.key_head + Input.key_count) % KeyQueueSize] = code;
  ++Input.key_count;
}

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* event, void*) {
  if (event->altKey || event->metaKey) return EM_FALSE;   // the browser's and the desktop's
  uint8_t codes[2];
  int n = KeyCodes(event->key, event->ctrlKey, codes);
  if (n == 0) return EM_FALSE;
  if (Input.key_count > KeyQueueSize - n) return EM_TRUE;
  for (int i = 0; i < n; ++i) PushKey(codes[i]);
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
  Input.last_event_ms = emscripten_get_now();
}

uint16_t InputReadButtons(double now_ms) {
  uint16_t word = 0;
  for (int i = 0; i < 3; ++i) {
    ButtonState& b = Input.buttons[i];
    if (!b.down && !b.latched) continue;
    word = static_cast<uint16_t>(word | (1u << i));
    // This read has seen the press; once it is old enough the button is
    // reported as it is.
    if (now_ms >= b.pressed_ms + MinimumClickMs) b.latched = false;
  }
  return word;
}

void InputPointer(uint16_t& x, uint16_t& y) {
  x = Input.x;
  y = Input.y;
}

bool InputKeyWaiting() { return Input.key_count > 0; }

uint8_t InputTakeKey() {
  if (Input.key_count == 0) return 0;
  uint8_t code = Input.keys[Input.key_head];
  Input.key_head = (Input.key_head + 1) % KeyQueueSize;
  --Input.key_count;
  return code;
}

double InputLastEventMs() { return Input.last_event_ms; }

void InputReset() {
  Input = InputState();
  Input.last_event_ms = emscripten_get_now();
}
