// The browser host's PC speaker: a square-wave WebAudio oscillator. The page
// makes the audio context at the first user gesture, as browsers require;
// until then every tone is silent. Tone changes are placed in the audio
// clock at the moments they were made, a little late, so that tones of a
// few milliseconds keep their lengths.
#pragma once

#include <cstdint>

void SpeakerSound(uint16_t hz);
void SpeakerNoSound();
