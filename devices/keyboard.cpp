/*
 * Passes key reads and the waiting-key test straight to the host.
 */
#include "devices/keyboard.h"

#include "platform/host.h"

uint8_t ReadKey() { return HostReadKey(); }

bool KeyPressed() { return HostKeyPressed(); }
