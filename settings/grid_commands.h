// The grid: "Set grid" asks for the grid size and switches snapping to it on
// for good; "Show grid" draws the grid as dotted lines over the canvas, or
// clears them away. The grid lines are not part of the drawing: any repaint
// of the canvas removes them.
#pragma once

#include <string>

// "current grid size " and GridSize as an unsigned decimal number.
std::string GridTitle();

// Asks for "Grid pixels: " under GridTitle(). On "ok": GridSize := the typed
// number (0 for nothing or no number), the canvas repainted, GridSnap on.
// "abort" changes nothing.
void SetGridCommand();

// Asks whether to show the grid: "ok" draws the grid lines, "cancel"
// repaints the canvas without them. Leaves solid thin lines.
void ShowGridCommand();

// With the cursor hidden meanwhile, dotted thin lines in the current colour:
// vertical ones from x = CanvasLeft in steps of GridSize while x is below
// (CanvasRight div GridSize) * GridSize, horizontal ones likewise from
// CanvasTop, the first of each always drawn. A GridSize of 0 is no grid and
// draws nothing. Leaves solid thin lines.
void DrawGridLines();
