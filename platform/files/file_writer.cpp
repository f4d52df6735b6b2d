/*
 * Replaces a file by way of a temporary one. Open resolves links, checks the target and creates
 * the temporary; Write gathers bytes in a buffer that Flush hands to the descriptor; Commit syncs,
 * closes and renames. The first failure sticks and makes later writes refuse until the next Open.
 * An open descriptor and a non-empty temporary name stand for unfinished work, which Abandon
 * clears away, also from the destructor.
 */
#include "platform/files/file_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int TemporaryAttempts = 100;
constexpr mode_t PermissionBits = 0777;
constexpr mode_t NewFileMode = 0666;   // before the creation mask

// One write call may take only part of the data, so the loop goes on from where it stopped. A
// return of zero sets no error number, so EIO is filled in for callers that report errno.
bool WriteAll(int descriptor, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t done = write(descriptor, data, size);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) {
      if (done == 0) errno = EIO;
      return false;
    }
    data += done;
    size -= static_cast<size_t>(done);
  }
  return true;
}

}   // namespace

// The path is changed only on success. A link /a/b that holds "c" leads to /a/c. A chain of 39
// links still resolves; the fortieth uses up the last turn and counts as a loop.
bool FollowLinks(std::string& path) {
  constexpr int MaxLinks = 40;
  fs::path target = path;
  for (int followed = 0; followed < MaxLinks; ++followed) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(target, error))) {
      path = target.string();
      return true;
    }
    const fs::path next = fs::read_symlink(target, error);
    if (error) return false;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return false;
}

bool SyncFolderOf(const std::string& path) {
  const fs::path target = path;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return true;
  const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
  close(descriptor);
  return synced;
}

FileWriter::~FileWriter() { Abandon(); }

// Keeps the first failure, since later ones usually follow from it, and returns false so that
// callers can record and return in one statement.
bool FileWriter::SetFailure(WriteFailure failure, int error) {
  if (failure_ == WriteFailure::None) {
    failure_ = failure;
    errno_ = error;
  }
  return false;
}

bool FileWriter::Open(const std::string& path) {
  // A writer may be opened again: the temporary file of an uncommitted earlier use is removed
  // before its state is reset.
  Abandon();
  failure_ = WriteFailure::None;
  errno_ = 0;
  written_ = 0;
  buffered_ = 0;
  write_back_from_ = 0;
  if (path.empty()) return SetFailure(WriteFailure::NoName, 0);
  target_ = path;
  if (!FollowLinks(target_)) return SetFailure(WriteFailure::LinkLoop, ELOOP);
  struct stat info;
  // Stays -1 when there is no file to replace; the new file then keeps the mode that creation gave
  // it.
  int mode = -1;
  if (stat(target_.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return SetFailure(WriteFailure::IsFolder, EISDIR);
    if (!S_ISREG(info.st_mode)) return SetFailure(WriteFailure::NotRegular, 0);
    if (access(target_.c_str(), W_OK) != 0) return SetFailure(WriteFailure::NotWritable, errno);
    mode = static_cast<int>(info.st_mode & PermissionBits);
  } else if (errno != ENOENT) {
    return SetFailure(WriteFailure::FolderRefuses, errno);
  }
  // Names taken already (by files of others, or left by writes that were
  // killed) are never touched.
  for (int attempt = 0; attempt < TemporaryAttempts; ++attempt) {
    // The temporary sits in the target's own folder because rename cannot cross file systems. For
    // a target "a.dat" the first try is "a.dat.~0".
    temporary_ = target_ + ".~" + std::to_string(attempt);
    // O_EXCL makes the test for a free name and its creation one step, so two writers cannot claim
    // the same temporary.
    descriptor_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
    if (descriptor_ >= 0) break;
    if (errno != EEXIST) {
      temporary_.clear();
      return SetFailure(WriteFailure::FolderRefuses, errno);
    }
  }
  if (descriptor_ < 0) {
    // The last name tried belongs to someone else; left in place, it would be deleted by the next
    // Abandon.
    temporary_.clear();
    return SetFailure(WriteFailure::NamesTaken, EEXIST);
  }
  // Set after creation because the creation mask would strip bits from a mode passed to open.
  if (mode >= 0 && fchmod(descriptor_, static_cast<mode_t>(mode)) != 0) {
    // Recorded before Abandon, whose close and remove may overwrite errno.
    SetFailure(WriteFailure::WriteFailed, errno);
    Abandon();
    return false;
  }
  return true;
}

bool FileWriter::Flush() {
  if (failure_ != WriteFailure::None || descriptor_ < 0) return false;
  if (buffered_ > 0 && !WriteAll(descriptor_, buffer_, buffered_)) {
    return SetFailure(WriteFailure::WriteFailed, errno);
  }
  buffered_ = 0;
  StartWriteBack();
  return true;
}

// Starts the disk writing what has been written since the last start, once
// there is enough of it, so that the flush of a large file at the end has
// little left to wait for. Only a hint: nothing waits for it here.
void FileWriter::StartWriteBack() {
#if defined(__linux__) && defined(SYNC_FILE_RANGE_WRITE)
  constexpr size_t WriteBackStep = 4 << 20;
  // Bytes still in the buffer have not reached the descriptor, so they are not counted as ready
  // for the disk.
  const size_t on_disk_from = written_ - buffered_;
  if (on_disk_from - write_back_from_ < WriteBackStep) return;
  sync_file_range(descriptor_, static_cast<off_t>(write_back_from_),
                  static_cast<off_t>(on_disk_from - write_back_from_), SYNC_FILE_RANGE_WRITE);
  write_back_from_ = on_disk_from;
#endif
}

bool FileWriter::Write(const void* data, size_t size) {
  if (failure_ != WriteFailure::None || descriptor_ < 0) return false;
  const char* bytes = static_cast<const char*>(data);
  // A large piece goes to the file as it is: copied into the buffer first it
  // would cost a copy and save no call.
  constexpr size_t LargePiece = BufferSize / 4;
  // The buffer is flushed first in both cases, which keeps the bytes in order. With 60000 bytes
  // buffered, a piece of 10000 flushes and is then buffered; one of 20000 flushes and is written
  // directly.
  if (buffered_ + size > BufferSize || size >= LargePiece) {
    if (!Flush()) return false;
    if (size >= LargePiece) {
      if (!WriteAll(descriptor_, bytes, size)) return SetFailure(WriteFailure::WriteFailed, errno);
      written_ += size;
      StartWriteBack();
      return true;
    }
  }
  // The piece fits: it is below a quarter of the buffer, and the buffer was emptied if there was
  // too little room.
  std::memcpy(buffer_ + buffered_, bytes, size);
  buffered_ += size;
  written_ += size;
  return true;
}

// Commit then fails at its Flush and removes the temporary. With error number 0, the message is
// the plain "write error".
void FileWriter::Fail() { SetFailure(WriteFailure::WriteFailed, 0); }

bool FileWriter::Commit() {
  // After a failed Open this still returns false, but the reason Open recorded is kept.
  if (descriptor_ < 0) return SetFailure(WriteFailure::WriteFailed, EBADF);
  bool done = Flush();
  // The data must be on the disk before the rename; otherwise a power loss could leave the name
  // pointing at an incomplete file.
  if (done && fsync(descriptor_) != 0) done = SetFailure(WriteFailure::WriteFailed, errno);
  const int descriptor = descriptor_;
  // Cleared before the close so that a later Abandon cannot close the same number again, which may
  // by then belong to another file.
  descriptor_ = -1;
  if (close(descriptor) != 0 && done) done = SetFailure(WriteFailure::WriteFailed, errno);
  if (done && std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    done = SetFailure(WriteFailure::WriteFailed, errno);
  }
  if (!done) {
    std::remove(temporary_.c_str());
    temporary_.clear();
    return false;
  }
  // The temporary name no longer exists after the rename; forgetting it leaves the destructor
  // nothing to remove.
  temporary_.clear();
  return SyncFolderOf(target_) || SetFailure(WriteFailure::WriteFailed, errno);
}

// Does nothing to the disk when no work is pending, and leaves the recorded failure readable
// afterwards.
void FileWriter::Abandon() {
  if (descriptor_ >= 0) {
    close(descriptor_);
    descriptor_ = -1;
  }
  if (!temporary_.empty()) {
    std::remove(temporary_.c_str());
    temporary_.clear();
  }
  buffered_ = 0;
}

// Only the last two failures depend on the system's error number; the others have a fixed wording.
std::string WriteFailureText(const FileWriter& writer) {
  switch (writer.Failure()) {
    case WriteFailure::None: return "written";
    case WriteFailure::NoName: return "no file name";
    case WriteFailure::LinkLoop: return "a loop of symbolic links";
    case WriteFailure::IsFolder: return "it is a folder";
    case WriteFailure::NotRegular: return "not a regular file";
    case WriteFailure::NotWritable: return "the file may not be written";
    case WriteFailure::NamesTaken: return "every temporary name beside it is taken";
    case WriteFailure::FolderRefuses:
    case WriteFailure::WriteFailed:
      return writer.Errno() != 0 ? std::strerror(writer.Errno()) : "write error";
  }
  return "write error";
}
