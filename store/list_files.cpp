#include "store/list_files.h"

#include <cerrno>
#include <cstdint>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/files/file_reader.h"
#include "platform/files/file_writer.h"
#include "platform/files/files_in_use.h"
#include "store/object_list.h"
#include "store/record_format.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The bytes of the file of the list: every node from the head on.
Bytes ListBytes(const ObjectList& list) {
  Bytes bytes;
  for (const ObjectNode* node = list.Head; node != nullptr; node = NextInList(list, node)) {
    unsigned char record[RecordBytes];
    EncodeRecord(node->Record, record);
    bytes.insert(bytes.end(), record, record + RecordBytes);
  }
  return bytes;
}

bool WriteAllAt(int descriptor, const unsigned char* data, size_t size, off_t at) {
  while (size > 0) {
    const ssize_t done = pwrite(descriptor, data, size, at);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) {
      if (done == 0) errno = ENOSPC;
      return false;
    }
    data += done;
    size -= static_cast<size_t>(done);
    at += done;
  }
  return true;
}

bool ReadAllAt(int descriptor, unsigned char* data, size_t size) {
  off_t at = 0;
  while (size > 0) {
    const ssize_t got = pread(descriptor, data, size, at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    data += got;
    size -= static_cast<size_t>(got);
    at += got;
  }
  return true;
}

bool NoRoom(int error) { return error == ENOSPC || error == EDQUOT; }

// Reserves the disk space of a file of `length` bytes without changing its
// length or contents. False, with errno set, when the disk has no room;
// true where the file system cannot reserve (the write is then guarded by
// the copy of the old contents alone).
bool ReserveRoom(int descriptor, off_t length) {
#if defined(__linux__) && defined(FALLOC_FL_KEEP_SIZE)
  if (fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, length) == 0) return true;
  return !NoRoom(errno) && errno != EFBIG;
#else
  (void)descriptor;
  (void)length;
  return true;
#endif
}

// Writes the bytes over the regular file open as descriptor, whose old
// contents are old: the file ends as the new bytes, or as the old ones.
FileResult OverwriteRegular(int descriptor, const Bytes& bytes, const Bytes& old) {
  const off_t length = static_cast<off_t>(bytes.size());
  if (bytes.size() > old.size() && !ReserveRoom(descriptor, length)) {
    return NoRoom(errno) ? FileNoRoom : FileWriteFailed;
  }
  bool done = WriteAllAt(descriptor, bytes.data(), bytes.size(), 0) && fsync(descriptor) == 0;
  // Only now is the old tail cut off, when every new byte is on the disk.
  done = done && (bytes.size() >= old.size() || ftruncate(descriptor, length) == 0) &&
         fsync(descriptor) == 0;
  if (done) return FileDone;
  const bool no_room = NoRoom(errno);
  // The old contents go back where they were, which takes no new room.
  WriteAllAt(descriptor, old.data(), old.size(), 0);
  if (ftruncate(descriptor, static_cast<off_t>(old.size())) == 0) fsync(descriptor);
  return no_room ? FileNoRoom : FileWriteFailed;
}

// Whether a special file is one a save sensibly writes into: the null or
// the full device, or a terminal. Told from the device numbers before it is
// opened, since opening some devices does something by itself; a terminal
// is confirmed once open.
bool IsSink(const struct stat& info) {
  if (!S_ISCHR(info.st_mode)) return false;
  for (const char* sink : {"/dev/null", "/dev/full"}) {
    struct stat known;
    if (stat(sink, &known) == 0 && S_ISCHR(known.st_mode) && known.st_rdev == info.st_rdev) {
      return true;
    }
  }
  return false;
}

bool MayBeTerminal(const struct stat& info) {
  if (!S_ISCHR(info.st_mode)) return false;
#ifdef __linux__
  // The terminals' device numbers on Linux: virtual consoles and serial
  // lines, the controlling terminal and console, pseudo-terminals.
  constexpr unsigned TtyMajor = 4, AuxTtyMajor = 5, FirstPtsMajor = 136, LastPtsMajor = 143;
  const unsigned kind = major(info.st_rdev);
  return kind == TtyMajor || kind == AuxTtyMajor || (kind >= FirstPtsMajor && kind <= LastPtsMajor);
#else
  return true;
#endif
}

bool MayOpenSpecial(const struct stat& info) { return IsSink(info) || MayBeTerminal(info); }

bool WritableDevice(int descriptor, const struct stat& info) {
  return IsSink(info) || (MayBeTerminal(info) && isatty(descriptor));
}

// Writes straight into the existing file of that name: a device, or a
// regular file that cannot be replaced by a fresh one. Opening never waits:
// a pipe with no reader, or a device that would, is refused as it is.
FileResult SaveInPlace(const Bytes& bytes, const std::string& target) {
  const int descriptor = open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return errno == ENXIO ? FileNotRegular : FileCannotCreate;
  struct stat info;
  FileResult result = FileCannotCreate;
  if (fstat(descriptor, &info) != 0) {
    result = FileCannotCreate;
  } else if (S_ISREG(info.st_mode)) {
    Bytes old(static_cast<size_t>(info.st_size));
    result = ReadAllAt(descriptor, old.data(), old.size())
                 ? OverwriteRegular(descriptor, bytes, old)
                 : FileWriteFailed;
  } else if (!WritableDevice(descriptor, info)) {
    result = FileNotRegular;
  } else {
    const int flags = fcntl(descriptor, F_GETFL);
    const bool blocking = flags >= 0 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0;
    result = blocking && WriteAllAt(descriptor, bytes.data(), bytes.size(), 0) ? FileDone
                                                                               : FileWriteFailed;
  }
  close(descriptor);
  return result;
}

}   // namespace

const char* FileResultText(FileResult result) {
  switch (result) {
    case FileDone: return "Done";
    case FileNoSuchList: return "No such list";
    case FileNotFound: return "File not found";
    case FileCannotOpen: return "Cannot open file";
    case FileEmpty: return "File is empty";
    case FileBadLength: return "Length not a multiple of 10";
    case FileReadFailed: return "Read error";
    case FileCannotCreate: return "Cannot create file";
    case FileWriteFailed: return "Write error";
    case FileNotRegular: return "Not a regular file";
    case FileNoRoom: return "Disk full";
    case FileInUseByProgram: return "File in use by vgadraw";
  }
  return "Unknown file error";
}

FileResult SaveList(int n, const std::string& name) {
  if (!ValidList(n)) return FileNoSuchList;
  if (name.empty()) return FileCannotCreate;
  // Saving through a symbolic link writes the file it names, never the link.
  std::string target = name;
  if (!FollowLinks(target)) return FileCannotCreate;
  if (FileInUse(target)) return FileInUseByProgram;
  const Bytes bytes = ListBytes(ObjectLists[n]);
  struct stat info;
  const bool exists = stat(target.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) return FileCannotCreate;
  if (exists && !S_ISREG(info.st_mode)) {
    return MayOpenSpecial(info) ? SaveInPlace(bytes, target) : FileNotRegular;
  }
  // A file the user may not write is not replaced, although the folder
  // would allow the rename.
  if (exists && access(target.c_str(), W_OK) != 0) return FileCannotCreate;
  // A rename would part a file from its other names.
  if (exists && info.st_nlink > 1) return SaveInPlace(bytes, target);
  FileWriter file;
  if (!file.Open(target)) {
    // Only a folder that refuses new files is a reason to write in place:
    // with the temporary names taken, a write in place would lose the
    // guarantee of the old file or the new one for nothing.
    if (exists && file.Failure() == WriteFailure::FolderRefuses) return SaveInPlace(bytes, target);
    if (file.Failure() == WriteFailure::NotRegular) return FileNotRegular;
    return FileCannotCreate;
  }
  file.Write(bytes.data(), bytes.size());
  if (file.Commit()) return FileDone;
  return NoRoom(file.Errno()) ? FileNoRoom : FileWriteFailed;
}

FileResult LoadList(int n, const std::string& name) {
  if (!ValidList(n)) return FileNoSuchList;
  Bytes bytes;
  switch (ReadRegularFile(name, bytes)) {
    case ReadResult::Done: break;
    case ReadResult::NotFound:
    case ReadResult::NoFolder: return FileNotFound;
    case ReadResult::NotRegular:
    case ReadResult::CannotOpen: return FileCannotOpen;
    case ReadResult::ReadFailed: return FileReadFailed;
  }
  if (bytes.empty()) return FileEmpty;
  if (bytes.size() % RecordBytes != 0) return FileBadLength;

  ClearList(n);
  ObjectList& list = ObjectLists[n];
  for (size_t at = 0; at < bytes.size(); at += RecordBytes) {
    const ObjectRecord r = DecodeRecord(bytes.data() + at);
    // The first record is the saved list's head, which the list has already.
    const bool head = at == 0 && r.Kind >= KindHead;
    if (!head) AppendRecord(list, r);
  }
  return FileDone;
}
