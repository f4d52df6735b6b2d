// The replay state: the settings a replay has applied so far (colour, fill,
// line, font) and the pen a polyline's vertices start from. Every redraw of
// the drawing starts from the start state, which agrees with the drawing
// settings at start-up; an icon replayed inside a drawing inherits the state
// the drawing has reached.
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

// Colour 15, solid fill, solid thin line, font 0 at size 1, the pen at (0, 0).
constexpr ReplayStateRecord ReplayStartState = {15, 1, 0, 1, 0, 1, 0, 0};

extern ReplayStateRecord ReplayState;

// ReplayState := ReplayStartState.
void ResetReplay();

// ResetReplay, and the device's colour, fill, line and text style set to the
// start state.
void ApplyReplayStart();
