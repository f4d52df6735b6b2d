// Pointer input on the canvas, for the drawing tools, icon mode and the datum
// edge: the in-canvas test, waits on the pointer and the buttons, the XOR
// crosshair and TrackPointer, which reads the pointer, snaps it to the grid
// and keeps the crosshair under it. Every test polls the mouse afresh; the
// only state is the crosshair's three fields of the DrawingSettings.
//
// While CrosshairOn is true the crosshair is on the screen at (CrosshairX,
// CrosshairY); the tools that turn it on keep that true.
#pragma once

#include <cstdint>

#include "devices/mouse.h"

// The pointer is strictly inside the canvas frame lines. Four fresh reads,
// x against the right and then the left line, y against the top and then
// the bottom; false at the first that fails.
bool InCanvas();

// Polls until InCanvas holds; draws nothing.
void WaitInCanvas();

// The button word is exactly 1 (left alone) or 2 (right alone); the right
// one is the mouse unit's RightButtonAlone under the name the tools use.
bool LeftButtonOnly();
inline bool RightButtonOnly() { return RightButtonAlone(); }

// Polls until neither LeftButtonOnly nor RightButtonOnly holds; returns at
// once with both buttons down.
void WaitButtonsUp();

// XOR-draws the crosshair through (x, y): a line along row y from the left
// to the right frame line and one along column x from the top to the bottom
// frame line, in colour 1, solid and thin, with the cursor hidden meanwhile.
// It leaves colour 1, the solid thin line, XOR mode and the position
// (x, CanvasBottom) set.
void DrawCrosshair(int16_t x, int16_t y);

// The pointer position, snapped when GridSnap is set and GridSize is not 0:
// each coordinate rounded down to a multiple of GridSize, plus 16. With
// CrosshairOn set, a changed position moves the crosshair there.
void TrackPointer(uint16_t& x, uint16_t& y);

// TrackPointer, and whether the pointer position it read lies strictly
// inside the canvas frame lines, tested on that position (no fresh read):
// the snapped position may lie elsewhere.
bool TrackPointerInCanvas(uint16_t& x, uint16_t& y);
