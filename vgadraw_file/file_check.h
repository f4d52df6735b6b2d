// Checking a drawing or an icon library before vgadraw loads it: what its
// replay would pass over or treat otherwise than as recorded. It follows the
// replay's own walk (store/replay_walk.h) step by step without drawing:
// records outside the range limits, unknown kinds, texts cut short, an icon
// end that stops the drawing, references to missing icons, recursion and
// nesting passed over, and the bound on one replay's icon work.
#pragma once

#include <string>
#include <vector>

#include "vgadraw_file/file_records.h"

// The findings for the DrawingList loaded from drawing, with list 0 loaded
// from library (null: list 0 empty, as vgadraw starts). One line each, in
// the order the replay meets them; none when vgadraw draws it all as recorded.
std::vector<std::string> CheckDrawing(const FileRecords& drawing, const FileRecords* library);

// The findings for list 0 loaded from library, each icon walked as a
// reference to it would replay it.
std::vector<std::string> CheckLibrary(const FileRecords& library);
