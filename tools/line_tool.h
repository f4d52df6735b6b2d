// The line and polyline tool. The crosshair follows the pointer and the
// cursor stays hidden while it runs. A right click picks a start point, an
// XOR rubber band in colour 4 then joins the anchor to the pointer, and each
// left click draws the band's line for good in the current colour, line
// style and thickness, records it and moves the anchor to its end. Line mode
// records every line (KindLine) and takes a right click as a new start
// point; polyline mode records the start point (KindPolylineStart) and each
// vertex (KindPolylineVertex) and ends at a right click. Leaving the canvas
// ends the tool in both modes.
#pragma once

// Runs until the pointer leaves the canvas or, with polyline set, until a
// right click ends the polyline. Leaves no band and no crosshair on the
// screen, CrosshairOn false, solid thin lines, copy mode and the cursor shown.
void LineTool(bool polyline);
