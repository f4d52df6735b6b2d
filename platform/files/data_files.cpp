/*
 * Builds an ordered list of folders from the running executable's location and returns the first
 * path at which a name exists. The location is read anew on each call and kept nowhere; when it
 * cannot be read, the search shrinks to the current folder.
 */
#include "platform/files/data_files.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* CurrentFolder = ".";
constexpr const char* InstalledDataPath = "share/vgadraw";

}   // namespace

namespace {

// The folder that holds the executable, or empty when it cannot be located.
fs::path ExecutableFolder() {
  std::error_code error;
  // The error_code form reports failure as an empty path, which the callers test for, instead of
  // throwing.
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error || !executable.is_absolute()) return {};
  return executable.parent_path();
}

}   // namespace

std::vector<std::string> DataFolders() {
  std::vector<std::string> folders = {CurrentFolder};
  const fs::path bin = ExecutableFolder();
  if (bin.empty()) return folders;
  folders.push_back(InstalledDataFolder());
  folders.push_back(bin.string());
  return folders;
}

std::string InstalledDataFolder() {
  const fs::path bin = ExecutableFolder();
  if (bin.empty()) return {};
  // An executable in /opt/x/bin gives /opt/x/share/vgadraw.
  return (bin.parent_path() / InstalledDataPath).lexically_normal().string();
}

std::string DataFolderList() {
  std::string list;
  for (const std::string& folder : DataFolders()) {
    if (!list.empty()) list += ", ";
    list += folder == CurrentFolder ? "the current folder" : folder;
  }
  return list;
}

std::string FindDataFile(std::string_view name, const std::vector<std::string>& folders) {
  const std::string file(name);
  std::error_code error;
  if (file.find('/') != std::string::npos) {
    return fs::exists(fs::symlink_status(file, error)) ? file : std::string();
  }
  for (const std::string& folder : folders) {
    const std::string path = folder == CurrentFolder ? file : (fs::path(folder) / file).string();
    // symlink_status looks at the link itself, so even a dangling link ends the search here rather
    // than letting a later folder supply the file.
    if (fs::exists(fs::symlink_status(path, error))) return path;
  }
  return {};
}

std::string FindDataFile(std::string_view name) { return FindDataFile(name, DataFolders()); }
