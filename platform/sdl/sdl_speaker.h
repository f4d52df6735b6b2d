// The real host's PC speaker: a square wave through SDL audio. The device is
// opened at the first tone and closed again after a few seconds of silence,
// so an idle program keeps no audio thread busy. Tone changes are placed in
// the sample stream at the moments they were made, one audio buffer late,
// so that tones of a few milliseconds keep their lengths. Without an audio
// device every tone is silent.
#pragma once

#include <cstdint>

void SpeakerSound(uint16_t hz);
void SpeakerNoSound();

// Called now and then from the polling calls: closes a device that has been
// silent for a while.
void SpeakerIdle(uint64_t now_ms);

// When SpeakerIdle will next close the device, in SDL_GetTicks64
// milliseconds; UINT64_MAX when it has nothing to close.
uint64_t SpeakerNextDueMs();

// Stops the tone and closes the device; also done at the program's end.
void SpeakerClose();
