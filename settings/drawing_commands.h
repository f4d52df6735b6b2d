// The two menu commands that change the drawing itself, each after an "are
// you sure" question: undoing the last record, and clearing the drawing.
#pragma once

// On "ok": the last record of the DrawingList (a whole text, one polyline
// vertex, one setting) is removed and the canvas repainted without it.
void UndoCommand();

// On "ok": the DrawingList is emptied, then the settings in force (colour,
// fill pattern, line style and thickness, font and size) are recorded as
// its first records, so that what is drawn next, on the canvas and in a
// saved file, replays with them; then the canvas is repainted, empty.
void ClearScreenCommand();
