// "Colour & fill": a sample panel with a row of 16 colour cells above a row
// of 16 fill-pattern cells. One press picks a colour or a pattern: it becomes
// the drawing setting and is recorded in the DrawingList, so that the replay
// applies it at the same place in the drawing.
#pragma once

#include <cstdint>

// Shows the panel (colour cells only up to MaxColour, every pattern cell),
// waits for a new press and, if it lies in a row's height, picks from that
// row; any other press changes and records nothing. The screen is put back.
void ColourFillCommand();

// CurrentColour := the cell under mx, (mx - px - 40) div 20 when
// px + 40 < mx < px + 360, a cell's shared right border belonging to the
// next cell, else unchanged; at most MaxColour. Then (-50, CurrentColour)
// is recorded.
void PickColour(uint16_t mx);

// FillPattern := the cell under mx by the same mapping, with no upper bound
// (patterns the device refuses are set and recorded too); then
// (-51, FillPattern) is recorded.
void PickFillPattern(uint16_t mx);
