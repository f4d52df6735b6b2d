// Icon mode's "Set datum edge": the user points with the crosshair and left
// clicks; once "Datum edge set" has been acknowledged, the drawing moves so
// that the point becomes its reference corner (store/datum_edge.h) and the
// canvas is repainted.
#pragma once

// Waits for the buttons up and the pointer in the canvas, then follows the
// pointer with the crosshair (snapped to the grid when snapping is on) until
// a left press, wherever the pointer is then. Ends with the crosshair gone,
// CrosshairOn false, copy mode and the canvas repainted.
void DatumEdgeCommand();
