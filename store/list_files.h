// Drawing files and icons files: any of the five lists written to and read
// from a file of 10-byte records (kind and four operands, each a signed
// 16-bit little-endian word), the list's head first, with no header or
// trailer. A failed save or load leaves the list and any existing file as
// they were and says why.
#pragma once

#include <string>

enum FileResult {
  FileDone,
  FileNoSuchList,   // list number outside 0..4; nothing was done
  FileNotFound,
  FileCannotOpen,   // exists but cannot be opened, or is not a regular file
  FileEmpty,
  FileBadLength,   // length not a multiple of 10
  FileReadFailed,
  FileCannotCreate,     // the folder is missing or cannot be written, the file may not be
                        // written, or the name is a folder or a loop of links
  FileWriteFailed,      // a write, the flush, the close or the final rename failed
  FileNotRegular,       // a pipe, socket or device other than a terminal, /dev/null or /dev/full
  FileNoRoom,           // the disk has no room for a drawing written in place
  FileInUseByProgram,   // the program's own executable or a data file it has read
};

// A short message for the user, e.g. "File not found", short enough for a
// line of the message box that shows it (29 characters).
const char* FileResultText(FileResult result);

// Writes list n to the file, one record per node from the head on. A regular
// file is replaced as platform/files/file_writer.h replaces a file: written
// under a temporary name in the same folder, flushed to the disk and renamed
// over the name only when everything was written, through symbolic links and
// keeping the old file's permissions; a file the user may not write is
// refused (FileCannotCreate), and so is one whose every temporary name is
// taken. An existing file is written in place instead when the folder
// refuses the temporary file, or when it has other names (hard links), which
// a rename would part from it. In place, the room for a longer drawing is
// reserved on the disk first (refused with FileNoRoom when there is none),
// the old contents are kept in memory, and the file is cut to the new length
// only once every byte is written and flushed; a failure writes the old
// contents back, so that the file is the old one or the new one. A terminal,
// /dev/null and /dev/full are written in place; any other pipe, socket or
// device is refused (FileNotRegular) without waiting on it. A file the
// running program uses (platform/files/files_in_use.h) is never written:
// FileInUseByProgram.
FileResult SaveList(int n, const std::string& name);

// Reads and checks the whole file first; only then empties list n and
// appends the file's records in order, all but the first when its kind is 0
// or above: that is the saved list's head (every head has kind 0), and the
// list keeps its own. A first record of negative kind, which only a file made
// elsewhere holds, is kept. Every other record is kept whatever its kind:
// the headers of icons of identity 0 or more and the copies of the drawing's
// head inside icons and drawings, so that any saved list loads back equal.
// On failure the list is unchanged.
FileResult LoadList(int n, const std::string& name);
