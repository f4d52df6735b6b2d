/*
 * Plays a short rising sweep, holding the caller for about 40 ms when sound is on.
 */
#include "dialogs/beep.h"

#include "devices/speaker.h"
#include "program/drawing_settings.h"

void Beep() {
  if (!DrawingSettings.SoundOn) return;
  for (int i = 0; i < BeepTones; ++i) {
    Sound(static_cast<uint16_t>(BeepFirstHz + BeepStepHz * i));
    Delay(BeepToneMs);
    NoSound();
  }
}
