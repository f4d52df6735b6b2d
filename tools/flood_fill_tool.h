// The flood fill tool: the crosshair follows the pointer over the canvas and
// each left click fills the area around the clicked point in the fill style
// in force when the tool started, bounded by the colour the row meets first
// on the right of the point, and records the fill. Leaving the canvas ends
// the tool. The mouse cursor stays hidden while it runs.
#pragma once

#include <cstdint>

// Runs the tool until the pointer leaves the canvas. Every fill stays inside
// the canvas frame, whatever its border colour encloses. Ends with the
// crosshair removed, CrosshairOn false, copy mode and the cursor shown.
void FloodFillTool();

// The colour of the first pixel right of (x, y) on row y whose colour differs
// from that of (x, y). The scan ends at the screen's right edge; a row that
// keeps the colour of (x, y) that far gives that colour.
uint16_t FindBorderColour(int16_t x, int16_t y);
