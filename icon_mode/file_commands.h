// Icon mode's file commands: the drawing (list 2) or the icon library
// (list 0) saved to or loaded from a file whose name the user types. A name
// is used as typed, up to 11 characters; a longer one is refused with
// "Invalid filename". A file operation that fails shows why in a message
// box and changes nothing.
#pragma once

#include <cstddef>
#include <string>

// The longest file name the commands take.
constexpr size_t MaxFileNameLength = 11;

// Asks "Filename :" under "Save icons file" (library) or "Save current
// icon" (drawing) and saves the list on "ok". A name that is too long is
// refused whichever button closed the dialog; a failed save shows "Cannot
// save file", the name and the reason.
void SaveFileCommand(bool library);

// Asks "Filename :" under "Load icons file" (library) or "Load icon into
// buffer" (drawing); without "ok" nothing more happens. A loaded drawing
// gets the settings in force recorded after it, so that what is drawn next
// replays as the user sees it; after any successful load the canvas is
// repainted. A failed load shows "Cannot load file", the name and the
// reason, and leaves the lists and the canvas as they were.
void LoadFileCommand(bool library);

// The drawing file of that name (a path of any length, as given on the
// command line) loaded as the load command loads a name it has taken: a
// failed load shows "Cannot load file", the name and the reason, and
// changes nothing.
void LoadDrawingFile(const std::string& name);
