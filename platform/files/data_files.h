// Where the program's data files (desktop.inf, icons.dat, icons2.dat, the
// .CHR fonts) are found: in the folder the program runs in, so that a
// user's own desktop files there win; then in the installed data folder,
// share/vgadraw/ beside the bin/ folder that holds the executable; then in
// the executable's own folder, as in the build tree. Both folders are found
// from the executable's location at run time, so an installed tree moved to
// another prefix still finds its data.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The folders looked in, in order: "." first, then the installed data
// folder and the executable's folder when the executable can be located.
std::vector<std::string> DataFolders();

// The installed data folder, share/vgadraw/ beside the executable's bin/
// folder; empty when the executable cannot be located.
std::string InstalledDataFolder();

// The folders of DataFolders, separated by ", ", for messages: "the current
// folder, /usr/share/vgadraw, /usr/bin".
std::string DataFolderList();

// The path of the named file in the first folder that holds an entry of that
// name (of any kind: what is there is then read or refused as it is), or
// empty when none does. A name in the current folder stays as given; a name
// that holds a '/' is taken as a path of its own and not looked up.
std::string FindDataFile(std::string_view name, const std::vector<std::string>& folders);
std::string FindDataFile(std::string_view name);
