/*
 * Hands tones and delays to the host; a tone's length comes from the Delay between Sound and
 * NoSound.
 */
#include "devices/speaker.h"

#include "platform/host.h"

void Sound(uint16_t hz) { HostSound(hz); }

void NoSound() { HostNoSound(); }

void Delay(uint16_t ms) { HostDelay(ms); }
