#include "store/list_files.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/files_in_use.h"
#include "store/object_list.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t RecordBytes = 10;
constexpr size_t StreamBuffer = 1 << 16;

void PutWord(unsigned char* out, int16_t value) {
  const uint16_t word = static_cast<uint16_t>(value);
  out[0] = static_cast<unsigned char>(word & 0xFF);
  out[1] = static_cast<unsigned char>(word >> 8);
}

int16_t GetWord(const unsigned char* in) {
  return static_cast<int16_t>(static_cast<uint16_t>(in[0] | (in[1] << 8)));
}

// Writes every node of the list and flushes; false at the first failure.
bool WriteRecords(std::FILE* file, const ObjectList& list) {
  for (const ObjectNode* node = list.Head; node != nullptr; node = NextInList(list, node)) {
    const ObjectRecord& r = node->Record;
    unsigned char bytes[RecordBytes];
    PutWord(bytes + 0, r.Kind);
    PutWord(bytes + 2, r.Operand1);
    PutWord(bytes + 4, r.Operand2);
    PutWord(bytes + 6, r.Operand3);
    PutWord(bytes + 8, r.Operand4);
    if (std::fwrite(bytes, 1, RecordBytes, file) != RecordBytes) return false;
  }
  return std::fflush(file) == 0;
}

// Writes the list to the file and closes it; false when anything failed. A
// regular file is cut to what was written and flushed to the disk first.
bool WriteAndClose(std::FILE* file, const ObjectList& list, bool regular) {
  std::setvbuf(file, nullptr, _IOFBF, StreamBuffer);
  bool written = WriteRecords(file, list);
  if (written && regular) {
    const long size = std::ftell(file);
    written = size >= 0 && ftruncate(fileno(file), size) == 0 && fsync(fileno(file)) == 0;
  }
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

// Writes straight into the file of that name: a device or other special
// file, or a regular file that cannot be replaced by a fresh one. A regular
// file is not truncated before the write, so a drawing no longer than the
// old file needs no new space on the disk.
FileResult SaveInPlace(const ObjectList& list, const fs::path& target, bool regular) {
  const int descriptor = open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (descriptor < 0) return FileCannotCreate;
  std::FILE* file = fdopen(descriptor, "wb");
  if (file == nullptr) {
    close(descriptor);
    return FileCannotCreate;
  }
  return WriteAndClose(file, list, regular) ? FileDone : FileWriteFailed;
}

// A fresh file under a temporary name next to the target, or null: refused
// tells whether the folder refuses a new file, rather than every temporary
// name being taken already (by files of others, or left by saves that were
// killed), which are never touched.
std::FILE* CreateTemporary(const fs::path& target, std::string& temporary, bool& refused) {
  constexpr int Attempts = 100;
  refused = false;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    temporary = target.string() + ".~" + std::to_string(attempt);
    std::FILE* file = std::fopen(temporary.c_str(), "wbx");
    if (file != nullptr) return file;
    if (errno != EEXIST) {
      refused = true;
      return nullptr;
    }
  }
  return nullptr;
}

// Flushes the folder's entries to the disk, so that a rename in it lasts. A
// folder that cannot be opened for reading, or a file system that cannot
// flush folders, is left as it is.
bool SyncFolder(const fs::path& target) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return true;
  const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
  close(descriptor);
  return synced;
}

// Writes the list into the fresh temporary file, flushes it to the disk and
// renames it over the target, then flushes the folder: a power loss leaves
// either the old file or the new one. The fresh file takes the replaced
// file's read, write and execute bits (mode < 0: no file is replaced);
// set-id bits are not carried over, since the new file's owner is whoever
// saves.
FileResult SaveReplacing(const ObjectList& list, const fs::path& target, int mode, std::FILE* file,
                         const std::string& temporary) {
  if (mode >= 0 && fchmod(fileno(file), static_cast<mode_t>(mode)) != 0) {
    std::fclose(file);
    std::remove(temporary.c_str());
    return FileWriteFailed;
  }
  if (!WriteAndClose(file, list, true) || std::rename(temporary.c_str(), target.c_str()) != 0) {
    std::remove(temporary.c_str());
    return FileWriteFailed;
  }
  return SyncFolder(target) ? FileDone : FileWriteFailed;
}

// Follows symbolic links one at a time, each relative link read against the
// folder of the link, so that a link whose file does not exist yet still
// names where the file goes. False for a loop of links or an unreadable link.
bool FollowLinks(fs::path& target) {
  constexpr int MaxLinks = 40;
  for (int followed = 0; followed < MaxLinks; ++followed) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(target, error))) return true;
    const fs::path next = fs::read_symlink(target, error);
    if (error) return false;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return false;
}

// The whole content of a regular file, or the reason it cannot be had.
FileResult ReadWholeFile(const std::string& name, std::vector<unsigned char>& bytes) {
  std::error_code error;
  const fs::file_status status = fs::status(name, error);
  if (status.type() == fs::file_type::not_found) return FileNotFound;
  if (!fs::is_regular_file(status)) return FileCannotOpen;

  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) return errno == ENOENT ? FileNotFound : FileCannotOpen;
  bytes.clear();
  const uintmax_t size = fs::file_size(name, error);
  if (!error) bytes.reserve(static_cast<size_t>(size));
  unsigned char block[StreamBuffer];
  size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) {
    bytes.insert(bytes.end(), block, block + got);
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return failed ? FileReadFailed : FileDone;
}

}  // namespace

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
    case FileInUseByProgram: return "File in use by vgadraw";
  }
  return "Unknown file error";
}

FileResult SaveList(int n, const std::string& name) {
  if (!ValidList(n)) return FileNoSuchList;
  if (name.empty()) return FileCannotCreate;
  // Saving through a symbolic link writes the file it names, never the link.
  fs::path target = name;
  if (!FollowLinks(target)) return FileCannotCreate;
  if (FileInUse(target.string())) return FileInUseByProgram;
  const ObjectList& list = ObjectLists[n];
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  if (fs::is_directory(status)) return FileCannotCreate;
  if (fs::exists(status) && !fs::is_regular_file(status)) return SaveInPlace(list, target, false);
  std::string temporary;
  bool refused = false;
  if (!fs::is_regular_file(status)) {
    std::FILE* file = CreateTemporary(target, temporary, refused);
    if (file == nullptr) return FileCannotCreate;
    return SaveReplacing(list, target, -1, file, temporary);
  }
  // A file the user may not write is not replaced, although the folder
  // would allow the rename.
  if (access(target.c_str(), W_OK) != 0) return FileCannotCreate;
  // A rename would part a file from its other names.
  struct stat info;
  if (stat(target.c_str(), &info) != 0) return FileCannotCreate;
  if (info.st_nlink > 1) return SaveInPlace(list, target, true);
  std::FILE* file = CreateTemporary(target, temporary, refused);
  // Only a folder that refuses new files is a reason to write in place: with
  // the temporary names taken, a write in place would lose the guarantee of
  // the old file or the new one for nothing.
  if (file == nullptr) return refused ? SaveInPlace(list, target, true) : FileCannotCreate;
  return SaveReplacing(list, target, static_cast<int>(info.st_mode & 0777), file, temporary);
}

FileResult LoadList(int n, const std::string& name) {
  if (!ValidList(n)) return FileNoSuchList;
  std::vector<unsigned char> bytes;
  const FileResult read = ReadWholeFile(name, bytes);
  if (read != FileDone) return read;
  if (bytes.empty()) return FileEmpty;
  if (bytes.size() % RecordBytes != 0) return FileBadLength;

  ClearList(n);
  ObjectList& list = ObjectLists[n];
  for (size_t at = 0; at < bytes.size(); at += RecordBytes) {
    const unsigned char* in = bytes.data() + at;
    const ObjectRecord r = {GetWord(in), GetWord(in + 2), GetWord(in + 4), GetWord(in + 6),
                            GetWord(in + 8)};
    // The first record is the saved list's head, which the list has already.
    const bool head = at == 0 && r.Kind >= KindHead;
    if (!head) AppendRecord(list, r);
  }
  return FileDone;
}
