// The replay state: the settings a replay has applied so far (colour, fill,
// line, font) and the pen a polyline's vertices start from. It carries from
// one replay to the next; the store resets it when it is set up.
#pragma once

#include <cstdint>

struct ReplayStateRecord {
  int16_t Colour;
  int16_t FillPattern;
  int16_t LineStyle;
  int16_t Thickness;
  int16_t Font;
  int16_t CharSize;
  int16_t PenX;   // screen point where the next polyline vertex starts
  int16_t PenY;
};

constexpr ReplayStateRecord ReplayStartState = {1, 1, 0, 1, 1, 1, 0, 0};

extern ReplayStateRecord ReplayState;

// ReplayState := ReplayStartState.
void ResetReplay();
