/*
 * Feeds hand-made SDL events to InputHandleEvent and checks what the program then reads: key
 * codes, button word, pointer position and close request. Keys reach the queue by two paths,
 * key-down events for control, cursor and function keys and text events for printable characters,
 * so that one keystroke is not taken twice. The input state is shared by the whole process, so it
 * is reset before each test.
 */
#include "platform/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class SdlInputTest : public testing::Test {
 protected:
  void SetUp() override { InputReset(); }

  static void Key(SDL_Keycode key, uint16_t modifiers = 0) {
    SDL_Event event = {};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    InputHandleEvent(event);
  }

  static void Text(const char* text) {
    SDL_Event event = {};
    event.type = SDL_TEXTINPUT;
    // The event was zeroed and the last byte is left alone, so the text ends in a zero even when
    // it is cut short.
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    InputHandleEvent(event);
  }

  static void Button(uint32_t type, uint8_t button, int x = 0, int y = 0) {
    SDL_Event event = {};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    InputHandleEvent(event);
  }

  static std::vector<uint8_t> TakeKeys() {
    std::vector<uint8_t> codes;
    while (InputKeyWaiting()) codes.push_back(InputTakeKey());
    return codes;
  }
};

TEST_F(SdlInputTest, KeysGiveCharacterCodesOrZeroAndAScanCode) {
  struct Case {
    SDL_Keycode key;
    uint16_t modifiers;
    std::vector<uint8_t> codes;
  };
  const Case cases[] = {
      {SDLK_RETURN, 0, {13}},
      {SDLK_KP_ENTER, 0, {13}},
      {SDLK_BACKSPACE, 0, {8}},
      {SDLK_ESCAPE, 0, {27}},
      {SDLK_TAB, 0, {9}},
      {SDLK_UP, 0, {0, 72}},
      {SDLK_LEFT, 0, {0, 75}},
      {SDLK_RIGHT, 0, {0, 77}},
      {SDLK_DOWN, 0, {0, 80}},
      {SDLK_HOME, 0, {0, 71}},
      {SDLK_END, 0, {0, 79}},
      {SDLK_PAGEUP, 0, {0, 73}},
      {SDLK_PAGEDOWN, 0, {0, 81}},
      {SDLK_INSERT, 0, {0, 82}},
      {SDLK_DELETE, 0, {0, 83}},
      {SDLK_F1, 0, {0, 59}},
      {SDLK_F5, 0, {0, 63}},
      {SDLK_F10, 0, {0, 68}},
      {SDLK_F11, 0, {}},
      // The keypad moves with Num Lock off; with it on its digits come as text.
      {SDLK_KP_8, 0, {0, 72}},
      {SDLK_KP_8, KMOD_NUM, {}},
      {SDLK_KP_PERIOD, 0, {0, 83}},
      // Printable keys give nothing on their own: their text does.
      {SDLK_a, 0, {}},
      {SDLK_c, KMOD_LCTRL, {3}},
  };
  // Each case empties the queue, so codes left by one key cannot be counted for the next. An empty
  // list means that the key-down event alone gives nothing.
  for (const Case& c : cases) {
    Key(c.key, c.modifiers);
    EXPECT_EQ(TakeKeys(), c.codes) << "key " << SDL_GetKeyName(c.key) << " mod " << c.modifiers;
  }
}

TEST_F(SdlInputTest, TextGivesItsPrintableAsciiCharacters) {
  Text("aZ 1~");
  Text("\xc3\xa9");   // a non-ASCII character has no code here
  EXPECT_EQ(TakeKeys(), (std::vector<uint8_t>{'a', 'Z', ' ', '1', '~'}));
  // An empty queue gives 0, which is also the first code of a cursor key, so a caller has to ask
  // InputKeyWaiting to tell them apart.
  EXPECT_EQ(InputTakeKey(), 0);
}

TEST_F(SdlInputTest, AFullKeyQueueDropsNewKeysButNeverHalfAScanCode) {
  for (int i = 0; i < 63; ++i) Text("x");
  Key(SDLK_UP);   // one place left: no room for 0 and 72
  Text("y");      // takes the last place
  Text("z");      // dropped
  std::vector<uint8_t> codes = TakeKeys();
  ASSERT_EQ(codes.size(), 64u);
  EXPECT_EQ(codes[62], 'x');
  EXPECT_EQ(codes[63], 'y');
}

TEST_F(SdlInputTest, ButtonsMakeTheDriversButtonWord) {
  // The reads lie a second apart, so the moment for which a press stays visible after its first
  // read is over by the next one. Left is 1 and right is 2, giving 3; once both are released, only
  // middle's 4 is left.
  uint64_t t = SDL_GetTicks64();
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
  EXPECT_EQ(InputReadButtons(t + 1000), 3);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
  EXPECT_EQ(InputReadButtons(t + 2000), 4);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1);   // no bit of its own
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE);
  EXPECT_EQ(InputReadButtons(t + 3000), 0);
}

TEST_F(SdlInputTest, PointerFollowsMotionAndButtonEvents) {
  int x = 0, y = 0;
  InputPointer(x, y);
  EXPECT_LT(x, 0) << "unknown before the first event";
  SDL_Event motion = {};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 123;
  motion.motion.y = 45;
  InputHandleEvent(motion);
  InputPointer(x, y);
  EXPECT_EQ(x, 123);
  EXPECT_EQ(y, 45);
  // A button event brings its own position, so the pointer moves with no motion event before it.
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 200);
  InputPointer(x, y);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 200);
}

TEST_F(SdlInputTest, QuitEventIsACloseRequest) {
  EXPECT_FALSE(InputQuitRequested());
  SDL_Event quit = {};
  quit.type = SDL_QUIT;
  InputHandleEvent(quit);
  EXPECT_TRUE(InputQuitRequested());
}

}   // namespace
