// Keeping the drawing settings in force and the drawing's setting records
// in step, so that what is drawn next replays as it is drawn: after the
// DrawingList has been cleared or replaced, the settings the user has set
// are recorded (not the replay's start values) where the drawing does not
// already end in them; after records have been taken out, the settings
// follow the drawing. Both run right after a redraw of the drawing, whose
// ReplayState is where the replay of the list ends.
#pragma once

#include <cstdint>

// Appends to the DrawingList, in this order, each of (-50, CurrentColour),
// (-51, FillPattern), (-52, LineStyle, LineThickness), (-53, FontNumber) and
// (-54, PointSize), the other operands 0 and the font and the size as
// RecordedTextSetting gives, whose operands differ from what the latest
// redraw ended in. A drawing that already ends in the settings in force
// gets nothing, so loading a file and saving it gives the same file.
void RecordSettingsNotInReplay();

// The operand that records a font number or a character size. The replay
// passes over a record whose operand lies outside its range limits, so such
// a value (a font or a size typed past 15999, or below -99 as a signed word)
// is recorded as 15999 instead, which the device takes as it takes the typed
// value: no font of that number, a size past its largest. Any other value is
// recorded as it is.
int16_t RecordedTextSetting(uint16_t setting);

// The other way round, after records have been taken out of the DrawingList
// (an undo, a deletion, which may take a setting record with them): the
// colour, fill, line style and thickness, font and size in force become
// those the latest redraw of the drawing ended in, so that what is drawn
// next looks as it will replay. A setting whose recorded form is what the
// redraw ended in is kept as it is (a font typed past 15999 stays what was
// typed). Run right after the redraw.
void TakeSettingsOfReplay();
