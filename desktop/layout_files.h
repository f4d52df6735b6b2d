// The layout and picture files the desktop is read from at start-up:
// "desktop.inf" (61 little-endian words: five ignored, then for each of the
// eight entries a text window's x, y, width, height and an icon's x, y and
// size) and the icon sets "icons.dat" and "icons2.dat" (4800 bytes: eight
// pictures of 300 little-endian words). Every word is taken as it is; bytes
// after those read are ignored. Each file is looked for where the data files
// are (platform/files/data_files.h). A file that is missing, cannot be opened, is
// not a regular file or is too short ends the program with a run-time error
// report (2 for a missing file, naming the folders looked in, 5 for one that
// may not be read, 100 for a short one or a failed read) naming the
// operation and the file.
#pragma once

#include <string_view>

constexpr std::string_view MainIconSetFile = "icons.dat";
constexpr std::string_view IconModeIconSetFile = "icons2.dat";
constexpr std::string_view DesktopLayoutFile = "desktop.inf";

// Afterwards the layout is the defaults with desktop.inf's windows and
// icons over them, IconPictures holds the main icon set (icons.dat) and
// sound is off. Draws nothing.
void LoadDesktopLayout();

// Reads one icon set into IconPictures. Draws nothing.
void ReadIconPictures(std::string_view file_name);

// Reads the layout file into the icon and window tables.
void ReadDesktopInf(std::string_view file_name);
