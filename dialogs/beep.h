// The closing sound of dialogs, the menu and a chosen icon.
#pragma once

#include <cstdint>

constexpr int BeepTones = 20;
constexpr uint16_t BeepFirstHz = 400;
constexpr uint16_t BeepStepHz = 10;
constexpr uint16_t BeepToneMs = 2;

// With SoundOn: 20 tones of 400, 410, ... 590 Hz, 2 ms each. Without it
// returns at once.
void Beep();
