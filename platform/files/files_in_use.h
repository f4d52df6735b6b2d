// The files the running program uses: its own executable, every data file
// it has read, and every file of the installed data folder (share/vgadraw/,
// which holds nothing but the program's data, read yet or not). A file is
// known by its device and inode, not by its name, so that no other name for
// it (a link, another path) lets a save replace it.
#pragma once

#include <string>

#include <sys/types.h>

// Remembers a file the program has read, by the device and inode its open
// descriptor reported.
void NoteFileInUse(dev_t device, ino_t inode);

// Whether the file the path names (following symbolic links) is the
// program's executable, a data file it has read or a file of the installed
// data folder (or of the folder given). False when nothing is there yet.
bool FileInUse(const std::string& path);
bool FileInUse(const std::string& path, const std::string& installed_data_folder);

// Forgets the data files noted; the executable stays in use.
void ForgetFilesInUse();
