// Start-up: the one place that brings the program from nothing to the empty
// desktop with its canvas, the drawing store ready and the first two setting
// records in the DrawingList. The program entry runs it once; tests and
// benchmarks run it before each case. Running it again in the same process
// leaves the same state as the first time and leaks nothing.
#pragma once

// Afterwards: the canvas and drawing settings at their defaults, with sound
// on and MaxColour the device's; the layout as the data files give it (a
// missing or short one has ended the program); the graphics started, the
// desktop drawn with the empty canvas panel and the cursor shown; the five
// lists empty, the drawing origin at the canvas's top-left corner, and the
// DrawingList holding the records (-50, 15, 1, 0, 0) and (-52, 0, 1, 0, 0).
void StartUp();
