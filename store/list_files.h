// Drawing files and icons files: any of the five lists written to and read
// from a file of 10-byte records (kind and four operands, each a signed
// 16-bit little-endian word), the list's head first, with no header or
// trailer. A failed save or load leaves the list and any existing file as
// they were and says why.
#pragma once

#include <string>

enum FileResult {
  FileDone,
  FileNoSuchList,       // list number outside 0..4; nothing was done
  FileNotFound,
  FileCannotOpen,       // exists but cannot be opened, or is not a regular file
  FileEmpty,
  FileBadLength,        // length not a multiple of 10
  FileReadFailed,
  FileCannotCreate,     // the folder is missing or cannot be written, the file may not be
                        // written, or the name is a folder or a loop of links
  FileWriteFailed,      // a write, the flush, the close or the final rename failed
};

// A short message for the user, e.g. "File not found".
const char* FileResultText(FileResult result);

// Writes list n to the file, one record per node from the head on. A regular
// file is written under a temporary name in the same folder and renamed over
// the name only when everything was written, keeping the old file's
// permissions; a file the user may not write is refused (FileCannotCreate).
// A device is written in place. A symbolic link is followed, also when the
// file it names does not exist yet, and stays a link.
FileResult SaveList(int n, const std::string& name);

// Reads and checks the whole file first; only then empties list n and
// appends the records of negative kind (those of kind 0 or above are
// dropped). On failure the list is unchanged.
FileResult LoadList(int n, const std::string& name);
