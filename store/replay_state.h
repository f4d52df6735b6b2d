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

// Sets the device's fill for a drawing's fill pattern and colour, the same
// way where the tools draw and where the replay draws again. A pattern
// number past the device's last (12 to 15 can be picked on the fill panel,
// whose cells show them solid) fills solid: the device refuses such a
// number and keeps whatever fill was set before, which differs between the
// moment of drawing and any later replay.
void SetDrawingFill(uint16_t pattern, uint16_t colour);

// ResetReplay, and the device's colour, fill, line and text style set to the
// start state.
void ApplyReplayStart();
