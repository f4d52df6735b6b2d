// Reading a regular file whole (or its start). The file is opened without
// blocking and checked to be a regular file before anything is read, so
// that a pipe or device under the name can neither stall the program nor
// stand in for a file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <sys/types.h>

enum class ReadResult {
  Done,
  NotFound,     // no such file
  NoFolder,     // a folder on the way is missing or is a file
  NotRegular,   // a folder, pipe, socket or device
  CannotOpen,   // exists but may not be read
  ReadFailed,   // a read failed
};

// What a read found besides the bytes.
struct ReadDetails {
  int Error = 0;      // the system's error number of a failure
  dev_t Device = 0;   // the file read, as its open descriptor reports it
  ino_t Inode = 0;
};

// At most max_bytes of the file from its start into bytes; the result says
// why nothing was read.
ReadResult ReadRegularFile(const std::string& path, std::vector<unsigned char>& bytes,
                           size_t max_bytes = static_cast<size_t>(-1),
                           ReadDetails* details = nullptr);

// The same, as text.
ReadResult ReadRegularFile(const std::string& path, std::string& text,
                           size_t max_bytes = static_cast<size_t>(-1),
                           ReadDetails* details = nullptr);
