#include "store/list_files.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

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

// Writes the list to the file and closes it; false when anything failed.
bool WriteAndClose(std::FILE* file, const ObjectList& list) {
  std::setvbuf(file, nullptr, _IOFBF, StreamBuffer);
  const bool written = WriteRecords(file, list);
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

// Writes straight into a device or other special file of that name.
FileResult SaveInPlace(const ObjectList& list, const fs::path& target) {
  std::FILE* file = std::fopen(target.c_str(), "wb");
  if (file == nullptr) return FileCannotCreate;
  return WriteAndClose(file, list) ? FileDone : FileWriteFailed;
}

// Writes a fresh file next to the target and renames it over the target.
// The fresh file takes the replaced file's read, write and execute bits
// (mode < 0: no file is replaced); set-id bits are not carried over, since
// the new file's owner is whoever saves.
FileResult SaveReplacing(const ObjectList& list, const fs::path& target, int mode) {
  std::string temporary;
  std::FILE* file = nullptr;
  for (int attempt = 0; attempt < 100 && file == nullptr; ++attempt) {
    temporary = target.string() + ".~" + std::to_string(attempt);
    file = std::fopen(temporary.c_str(), "wbx");
    if (file == nullptr && errno != EEXIST) return FileCannotCreate;
  }
  if (file == nullptr) return FileCannotCreate;
  if (mode >= 0 && fchmod(fileno(file), static_cast<mode_t>(mode)) != 0) {
    std::fclose(file);
    std::remove(temporary.c_str());
    return FileWriteFailed;
  }
  if (!WriteAndClose(file, list) || std::rename(temporary.c_str(), target.c_str()) != 0) {
    std::remove(temporary.c_str());
    return FileWriteFailed;
  }
  return FileDone;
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
    case FileBadLength: return "File length not a multiple of 10";
    case FileReadFailed: return "Read error";
    case FileCannotCreate: return "Cannot create file";
    case FileWriteFailed: return "Write error";
  }
  return "Unknown file error";
}

FileResult SaveList(int n, const std::string& name) {
  if (!ValidList(n)) return FileNoSuchList;
  if (name.empty()) return FileCannotCreate;
  // Saving through a symbolic link writes the file it names, never the link.
  fs::path target = name;
  if (!FollowLinks(target)) return FileCannotCreate;
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  if (fs::is_directory(status)) return FileCannotCreate;
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    return SaveInPlace(ObjectLists[n], target);
  }
  if (!fs::is_regular_file(status)) return SaveReplacing(ObjectLists[n], target, -1);
  // A file the user may not write is not replaced, although the folder
  // would allow the rename.
  if (access(target.c_str(), W_OK) != 0) return FileCannotCreate;
  const int mode = static_cast<int>(status.permissions() & fs::perms::all);
  return SaveReplacing(ObjectLists[n], target, mode);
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
    if (r.Kind < 0) AppendRecord(list, r);
  }
  return FileDone;
}
