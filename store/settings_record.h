// Putting the drawing settings in force into the drawing: after the
// DrawingList has been cleared or replaced, what is drawn next must replay
// with the colour, fill, line, font and size the user has set, not with the
// replay's start values.
#pragma once

// Appends (-50, CurrentColour), (-51, FillPattern), (-52, LineStyle,
// LineThickness), (-53, FontNumber) and (-54, PointSize), the other operands
// 0, to the DrawingList.
void RecordSettingsInForce();
