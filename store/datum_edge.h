// The datum edge: moves the whole drawing so that a chosen screen point
// becomes its reference corner. Every geometric record of the DrawingList
// (the head and text records included) is moved in place; settings, text
// chunks and icon references stay. The command that picks the point with
// the crosshair is built on top of this.
#pragma once

#include <cstdint>

// Moves every geometric record across by -dx or +dx, as the point's offset dx
// from the drawing origin (read unsigned) is below or above the drawing's
// smallest stored x, and likewise down; an offset equal to the minimum moves
// nothing. Draws nothing.
void SetDatumEdge(int16_t x, int16_t y);
