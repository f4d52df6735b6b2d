// The mouse unit: every showing and hiding of the mouse cursor and every read
// of the pointer and buttons goes through here, straight to the mouse driver.
// It keeps nothing: each query is a fresh driver call, so two queries made one
// after the other may report two different moments.
#pragma once

#include <cstdint>

// Button words as the driver reports them, compared as a whole.
constexpr uint16_t NoButton = 0;
constexpr uint16_t LeftButton = 1;    // the left button alone
constexpr uint16_t RightButton = 2;   // the right button alone
constexpr uint16_t BothButtons = 3;

// Shows (true) or hides (false) the cursor; hides nest, see platform/host.h.
void MouseShow(bool visible);

// The button word and the pointer position in screen pixels.
void MouseState(uint16_t& buttons, uint16_t& x, uint16_t& y);

uint16_t MouseX();
uint16_t MouseY();
uint16_t MouseButtons();

// The right button alone is down (button word 2).
bool RightButtonAlone();
