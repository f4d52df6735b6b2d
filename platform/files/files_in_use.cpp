/*
 * Answers whether a path leads to a file the running program depends on, comparing its device and
 * inode with those of the executable, the noted files and the data folder's entries in turn.
 */
#include "platform/files/files_in_use.h"

#include "platform/files/data_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace {

using FileIdentity = std::pair<dev_t, ino_t>;

std::vector<FileIdentity> Noted;

bool IdentityOf(const char* path, FileIdentity& identity) {
  struct stat info;
  if (stat(path, &info) != 0) return false;
  identity = {info.st_dev, info.st_ino};
  return true;
}

}   // namespace

void NoteFileInUse(dev_t device, ino_t inode) {
  const FileIdentity identity = {device, inode};
  if (std::find(Noted.begin(), Noted.end(), identity) == Noted.end()) Noted.push_back(identity);
}

bool FileInUse(const std::string& path, const std::string& installed_data_folder) {
  FileIdentity target;
  if (!IdentityOf(path.c_str(), target)) return false;
  FileIdentity executable;
  // The kernel's link leads stat to the running binary itself, whatever name it was started under.
  if (IdentityOf("/proc/self/exe", executable) && executable == target) return true;
  if (std::find(Noted.begin(), Noted.end(), target) != Noted.end()) return true;
  if (installed_data_folder.empty()) return false;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(installed_data_folder, error)) {
    FileIdentity data;
    if (IdentityOf(entry.path().c_str(), data) && data == target) return true;
  }
  return false;
}

bool FileInUse(const std::string& path) { return FileInUse(path, InstalledDataFolder()); }

void ForgetFilesInUse() { Noted.clear(); }
