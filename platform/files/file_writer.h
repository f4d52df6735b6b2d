// Writing a file so that a failure never leaves it half written: the bytes
// go to a fresh file under a temporary name beside it, which is flushed to
// the disk and renamed over the name only when every byte was written, and
// the folder is flushed after the rename, so that a failure, a kill or a
// power loss leaves the old file or the new one. The rules are those of an
// editor's save: a symbolic link is written through (also one whose file
// does not exist yet) and stays a link; a file the user may not write is
// refused, although the folder would allow the rename; the new file keeps
// the replaced file's read, write and execute bits (set-id bits are not
// carried over, since the new file's owner is whoever writes it).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Why a file could not be written.
enum class WriteFailure {
  None,
  NoName,     // the name is empty
  LinkLoop,   // a loop of symbolic links, or one that cannot be read
  IsFolder,
  NotRegular,      // an existing pipe, socket or device: never replaced
  NotWritable,     // an existing file the user may not write
  FolderRefuses,   // the folder refuses a new file (missing, read-only, full)
  NamesTaken,      // every temporary name is taken by files that are left alone
  WriteFailed,     // a write, the flush, the close or the rename failed
};

// Follows symbolic links one at a time, each relative link read against the
// folder of the link, so that a link whose file does not exist yet still
// names where the file goes. False for a loop of links or an unreadable link.
bool FollowLinks(std::string& path);

// Flushes the entries of the folder that holds path to the disk, so that a
// rename in it lasts. A folder that cannot be opened for reading, or a file
// system that cannot flush folders, counts as flushed.
bool SyncFolderOf(const std::string& path);

class FileWriter {
 public:
  FileWriter() = default;
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  ~FileWriter();   // an unfinished file is abandoned

  // Makes ready to replace the file at path (links followed): false, with
  // the reason in Failure(), when it may not or cannot be written.
  bool Open(const std::string& path);

  // Appends bytes, buffered; false once anything has failed.
  bool Write(const void* data, size_t size);
  bool Write(std::string_view text) { return Write(text.data(), text.size()); }

  // Puts the written file in place of the old one; false, with nothing
  // replaced and the temporary file removed, when that fails.
  bool Commit();

  // Removes the unfinished file; the old one stays as it was.
  void Abandon();

  // Marks the file as failed (say, the data could not be made): nothing is
  // replaced.
  void Fail();

  bool IsOpen() const { return descriptor_ >= 0; }
  WriteFailure Failure() const { return failure_; }
  int Errno() const { return errno_; }   // the system's error number of the failure, or 0
  const std::string& Target() const { return target_; }   // the file replaced, links followed
  size_t BytesWritten() const { return written_; }

 private:
  bool Flush();
  void StartWriteBack();
  bool SetFailure(WriteFailure failure, int error);

  static constexpr size_t BufferSize = 1 << 16;
  int descriptor_ = -1;
  std::string target_;
  std::string temporary_;
  WriteFailure failure_ = WriteFailure::None;
  int errno_ = 0;
  size_t written_ = 0;
  size_t buffered_ = 0;
  size_t write_back_from_ = 0;   // the disk was asked to write what lies before
  char buffer_[BufferSize];
};

// A short description of a failure for a message, e.g. "permission denied".
std::string WriteFailureText(const FileWriter& writer);
