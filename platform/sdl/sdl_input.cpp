/*
 * Turns SDL events into state that the program polls. InputHandleEvent sorts each event into the
 * one Input object, and the read functions look only there, never at SDL, so a click or key is
 * seen only after its event has been passed in. Keys reach the queue by two routes that do not
 * overlap: key-down events give editing, cursor, function and Control-letter codes, text events
 * give printable ASCII.
 */
#include "platform/sdl/sdl_input.h"

#include "platform/host.h"
#include "platform/key_queue.h"
#include "platform/press_latch.h"

namespace {

struct InputState {
  PressLatch buttons;
  // Negative until the first event says where the pointer is.
  int pointer_x = -1, pointer_y = -1;
  KeyQueue keys;
  bool quit = false;
};

InputState Input;

void PushKey(uint8_t code) { KeyQueuePush(Input.keys, &code, 1); }

// Queues both bytes in one call, the 0 first, so a reader that takes a 0 knows the next code is a
// scan code and not a character.
void PushScan(uint8_t scan) {
  const uint8_t codes[2] = {0, scan};
  KeyQueuePush(Input.keys, codes, 2);
}

// The index is a bit position in the button word: 0, 1, 2 stand for 1, 2, 4. SDL numbers the
// middle button before the right one, so its numbers cannot be used directly.
int ButtonIndex(uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// The PC scan code of a key that has no character, or 0.
uint8_t ScanCode(SDL_Keycode key, uint16_t modifiers) {
  // With Num Lock off the keypad is the cursor block.
  bool keypad_moves = (modifiers & KMOD_NUM) == 0;
  // With Num Lock on, the keypad cases give 0 and the digit comes through HandleText instead.
  switch (key) {
    case SDLK_UP: return ScanUp;
    case SDLK_DOWN: return ScanDown;
    case SDLK_LEFT: return ScanLeft;
    case SDLK_RIGHT: return ScanRight;
    case SDLK_HOME: return ScanHome;
    case SDLK_END: return ScanEnd;
    case SDLK_PAGEUP: return ScanPageUp;
    case SDLK_PAGEDOWN: return ScanPageDown;
    case SDLK_INSERT: return ScanInsert;
    case SDLK_DELETE: return ScanDelete;
    case SDLK_KP_8: return keypad_moves ? ScanUp : 0;
    case SDLK_KP_2: return keypad_moves ? ScanDown : 0;
    case SDLK_KP_4: return keypad_moves ? ScanLeft : 0;
    case SDLK_KP_6: return keypad_moves ? ScanRight : 0;
    case SDLK_KP_7: return keypad_moves ? ScanHome : 0;
    case SDLK_KP_1: return keypad_moves ? ScanEnd : 0;
    case SDLK_KP_9: return keypad_moves ? ScanPageUp : 0;
    case SDLK_KP_3: return keypad_moves ? ScanPageDown : 0;
    case SDLK_KP_0: return keypad_moves ? ScanInsert : 0;
    case SDLK_KP_PERIOD: return keypad_moves ? ScanDelete : 0;
    default: break;
  }
  // The offset below needs both ranges to run in step: F3 gives ScanF1 + 2.
  static_assert(ScanF10 - ScanF1 == SDLK_F10 - SDLK_F1);
  if (key >= SDLK_F1 && key <= SDLK_F10) return static_cast<uint8_t>(ScanF1 + (key - SDLK_F1));
  return 0;
}

void HandleKeyDown(const SDL_KeyboardEvent& event) {
  SDL_Keycode key = event.keysym.sym;
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: PushKey(KeyEnter); return;
    case SDLK_BACKSPACE: PushKey(KeyBackspace); return;
    case SDLK_ESCAPE: PushKey(KeyEscape); return;
    case SDLK_TAB: PushKey(KeyTab); return;
    default: break;
  }
  if (uint8_t scan = ScanCode(key, event.keysym.mod)) {
    PushScan(scan);
    return;
  }
  // Control with a letter gives its control code, as on the PC; printable
  // characters arrive as text input.
  if ((event.keysym.mod & KMOD_CTRL) && key >= SDLK_a && key <= SDLK_z) {
    // Control with C gives 3.
    PushKey(static_cast<uint8_t>(key - SDLK_a + 1));
  }
}

void HandleText(const char* text) {
  for (const char* c = text; *c != '\0'; ++c) {
    auto code = static_cast<uint8_t>(*c);
    // Bytes of a multi-byte UTF-8 character are all 128 or more, so it is dropped whole.
    if (code >= 32 && code < 127) PushKey(code);
  }
}

}   // namespace

bool InputHandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      Input.pointer_x = event.motion.x;
      Input.pointer_y = event.motion.y;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // A click also moves the pointer, so its place is right even with no motion event before it.
      Input.pointer_x = event.button.x;
      Input.pointer_y = event.button.y;
      int index = ButtonIndex(event.button.button);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        LatchPress(Input.buttons, index);
      } else {
        LatchRelease(Input.buttons, index);
      }
      return true;
    }
    case SDL_KEYDOWN: HandleKeyDown(event.key); return true;
    case SDL_TEXTINPUT: HandleText(event.text.text); return true;
    case SDL_QUIT: Input.quit = true; return true;
    default: return false;
  }
}

uint16_t InputReadButtons(uint64_t now_ms) {
  return LatchRead(Input.buttons, static_cast<double>(now_ms));
}

double InputNextButtonChangeMs() { return LatchNextChangeMs(Input.buttons); }

void InputPointer(int& x, int& y) {
  x = Input.pointer_x;
  y = Input.pointer_y;
}

bool InputKeyWaiting() { return KeyQueueWaiting(Input.keys); }

// A 0 is also the first half of a scan code pair, so ask InputKeyWaiting first to tell it from an
// empty queue.
uint8_t InputTakeKey() { return KeyQueueTake(Input.keys); }

bool InputQuitRequested() { return Input.quit; }

void InputReset() { Input = InputState(); }
