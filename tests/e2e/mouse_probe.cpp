// mouse_probe LOG: a window of the real host that paints a known picture,
// shows the cursor and polls the mouse in a tight loop as the program does,
// appending each new reading to LOG as "x y buttons pixel", where pixel is
// the framebuffer's colour under the pointer, and each character code read
// from the keyboard as "key code". Closing the window ends it.
//
// The picture: colour 3 everywhere, a colour-14 frame along the screen's
// edges and one colour-12 pixel at (100, 50). Once its window is open, it
// plays a beep of 20 tones of 2 ms, 400 to 590 Hz, before it logs.
#include <cstdio>

#include "devices/keyboard.h"
#include "devices/mouse.h"
#include "devices/speaker.h"
#include "platform/graphics/graphics.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::FILE* log = std::fopen(argv[1], "w");
  if (!log) return 1;
  int driver = Detect, mode = 1;
  InitGraph(driver, mode, "");
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      bool edge = x == 0 || y == 0 || x == ScreenWidth - 1 || y == ScreenHeight - 1;
      PutPixel(x, y, edge ? 14 : 3);
    }
  }
  PutPixel(100, 50, 12);
  MouseButtons();   // the window opens at the first poll
  for (uint16_t hz = 400; hz < 600; hz += 10) {
    Sound(hz);
    Delay(2);
    NoSound();
  }
  MouseShow(true);
  uint16_t last_buttons = 0xFFFF, last_x = 0xFFFF, last_y = 0xFFFF;
  for (;;) {
    while (KeyPressed()) {
      std::fprintf(log, "key %u\n", ReadKey());
      std::fflush(log);
    }
    uint16_t buttons, x, y;
    MouseState(buttons, x, y);
    if (buttons == last_buttons && x == last_x && y == last_y) continue;
    std::fprintf(log, "%u %u %u %u\n", x, y, buttons, GetPixel(x, y));
    std::fflush(log);
    last_buttons = buttons;
    last_x = x;
    last_y = y;
  }
}
