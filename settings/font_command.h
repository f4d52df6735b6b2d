// "Set font": asks for the text tool's font and point size and records both
// in the DrawingList, so that the replay draws later texts with them.
#pragma once

#include <string>

// "Current - Font: " FontNumber " Point:" PointSize, both unsigned decimal.
std::string FontTitle();

// Asks for "Font : " and "Point: " under FontTitle(). On "ok": FontNumber and
// PointSize := the typed numbers (0 for nothing or no number), taken as
// they come, then (-53, FontNumber) and (-54, PointSize) are recorded, also
// when nothing changed. "abort" changes and records nothing.
void SetFontCommand();
