#include "platform/files/files_in_use.h"

#include <sys/stat.h>

#include <algorithm>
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

}  // namespace

void NoteFileInUse(dev_t device, ino_t inode) {
  const FileIdentity identity = {device, inode};
  if (std::find(Noted.begin(), Noted.end(), identity) == Noted.end()) Noted.push_back(identity);
}

bool FileInUse(const std::string& path) {
  FileIdentity target;
  if (!IdentityOf(path.c_str(), target)) return false;
  FileIdentity executable;
  if (IdentityOf("/proc/self/exe", executable) && executable == target) return true;
  return std::find(Noted.begin(), Noted.end(), target) != Noted.end();
}

void ForgetFilesInUse() { Noted.clear(); }
