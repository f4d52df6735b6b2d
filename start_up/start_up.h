// Start-up: the one place that brings the program from nothing to the empty
// desktop with its canvas, the drawing store ready and the first two setting
// records in the DrawingList. The program entry runs it once; tests and
// benchmarks run it before each case. Running it again in the same process
// leaves the same state as the first time and leaks nothing.
#pragma once

// The canvas and the drawing defaults, the layout files read (ending the
// program if one is missing or short), the graphics started with the
// desktop drawn and the cursor shown, sound on, the empty canvas panel,
// MaxColour, the five empty lists, the drawing origin at the canvas's
// top-left corner, then the records (-50, 15, 1, 0, 0) and (-52, 0, 1, 0, 0).
void StartUp();
