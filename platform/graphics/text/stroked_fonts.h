// The stroked fonts 1..9, each read on its first use from its file (TRIP.CHR,
// LITT.CHR, SANS.CHR, GOTH.CHR, SCRI.CHR, SIMP.CHR, TSCR.CHR, LCOM.CHR,
// EURO.CHR), found where the data files are (platform/files/data_files.h), and
// kept until ForgetLoadedFonts.
// A file that is missing, not a regular file, or not a well-formed font is
// remembered as unavailable too, so it is not read again on every use.
#pragma once

#include "platform/graphics/text/chr_font.h"

constexpr int FirstStrokedFont = 1;
constexpr int LastStrokedFont = 9;

// The file name of stroked font 1..9, or nullptr for any other number.
const char* StrokedFontFileName(int font);

// The font, loading it now if this is its first use; nullptr when the font
// number is not 1..9 or its file could not be read as a font.
const StrokedFont* StrokedFontFor(int font);

// Drops every loaded font and every remembered failure, so that the next use
// reads the files again. InitGraph calls it.
void ForgetLoadedFonts();
