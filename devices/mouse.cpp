/*
 * Forwards cursor and pointer requests to the mouse driver; the single-value queries do a full
 * read and drop the rest.
 */
#include "devices/mouse.h"

#include "platform/host.h"

void MouseShow(bool visible) {
  if (visible) {
    MouseDriverShowCursor();
  } else {
    MouseDriverHideCursor();
  }
}

void MouseState(uint16_t& buttons, uint16_t& x, uint16_t& y) { MouseDriverRead(buttons, x, y); }

uint16_t MouseX() {
  uint16_t buttons, x, y;
  MouseState(buttons, x, y);
  return x;
}

uint16_t MouseY() {
  uint16_t buttons, x, y;
  MouseState(buttons, x, y);
  return y;
}

uint16_t MouseButtons() {
  uint16_t buttons, x, y;
  MouseState(buttons, x, y);
  return buttons;
}

// The whole word is compared, so both buttons down (3) gives false.
bool RightButtonAlone() { return MouseButtons() == RightButton; }
