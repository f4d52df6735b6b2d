// The PC speaker: a tone that sounds from Sound until NoSound, and Delay to
// time it. Without a sound device the tones are silent; the delays still
// take their time.
#pragma once

#include <cstdint>

// Starts a square-wave tone of hz hertz (0 is silence).
void Sound(uint16_t hz);
void NoSound();
// Waits ms milliseconds.
void Delay(uint16_t ms);
