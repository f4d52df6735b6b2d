/*
 * Opens a file, checks the open descriptor and reads it block by block into a string or byte
 * vector, both through one template. A failure comes back as a result code, with the system's
 * error number in the details where one was recorded.
 */
#include "platform/files/file_reader.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t Block = 1 << 16;

// Reads into any byte container; the container is left with what was read.
template <typename Container>
ReadResult ReadInto(const std::string& path, Container& out, size_t max_bytes,
                    ReadDetails* details) {
  out.clear();
  ReadDetails ignored;
  ReadDetails& found = details != nullptr ? *details : ignored;
  found = ReadDetails();
  // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before the type check
  // could refuse it.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    const int code = errno;
    found.Error = code;
    if (code == ENOENT) return ReadResult::NotFound;
    if (code == ENOTDIR) return ReadResult::NoFolder;
    if (code == ENXIO || code == EISDIR) return ReadResult::NotRegular;
    return ReadResult::CannotOpen;
  }
  struct stat info;
  // The check is made on the descriptor, not the name, so the file checked is the one read even if
  // the name is replaced meanwhile.
  if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(descriptor);
    return ReadResult::NotRegular;
  }
  found.Device = info.st_dev;
  found.Inode = info.st_ino;
  const size_t size = static_cast<size_t>(info.st_size);
  // The size only guides the reservation; the loop reads to the end of the file or the limit, even
  // if the file has grown.
  out.reserve(size < max_bytes ? size : max_bytes);
  ReadResult result = ReadResult::Done;
  while (out.size() < max_bytes) {
    const size_t before = out.size();
    // With a limit of 70000 the first block asks for 65536 bytes and, if that is filled, the
    // second for 4464.
    const size_t want = max_bytes - before < Block ? max_bytes - before : Block;
    out.resize(before + want);
    const ssize_t got = read(descriptor, &out[before], want);
    if (got < 0 && errno == EINTR) {
      out.resize(before);
      continue;
    }
    if (got <= 0) {
      out.resize(before);
      if (got < 0) {
        found.Error = errno;
        result = ReadResult::ReadFailed;
      }
      break;
    }
    out.resize(before + static_cast<size_t>(got));
  }
  close(descriptor);
  // A read that fails midway leaves the container empty, not holding a partial file.
  if (result != ReadResult::Done) out.clear();
  return result;
}

}   // namespace

ReadResult ReadRegularFile(const std::string& path, std::vector<unsigned char>& bytes,
                           size_t max_bytes, ReadDetails* details) {
  return ReadInto(path, bytes, max_bytes, details);
}

ReadResult ReadRegularFile(const std::string& path, std::string& text, size_t max_bytes,
                           ReadDetails* details) {
  return ReadInto(path, text, max_bytes, details);
}
