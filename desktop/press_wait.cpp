/*
 * Spins on MouseButtons for a press or release; WaitNewClick lets a held press end before awaiting
 * the next.
 */
#include "desktop/press_wait.h"

#include "devices/mouse.h"

void WaitClick(uint16_t& x, uint16_t& y) {
  while (MouseButtons() == NoButton) {
  }
  x = MouseX();
  y = MouseY();
}

void WaitNewClick(uint16_t& x, uint16_t& y) {
  WaitButtonsReleased();
  WaitClick(x, y);
}

void WaitButtonsReleased() {
  while (MouseButtons() != NoButton) {
  }
}
