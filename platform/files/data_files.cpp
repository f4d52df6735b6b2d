#include "platform/files/data_files.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* CurrentFolder = ".";
constexpr const char* InstalledDataFolder = "share/vgadraw";

}  // namespace

std::vector<std::string> DataFolders() {
  std::vector<std::string> folders = {CurrentFolder};
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error || !executable.is_absolute()) return folders;
  const fs::path bin = executable.parent_path();
  folders.push_back((bin.parent_path() / InstalledDataFolder).lexically_normal().string());
  folders.push_back(bin.string());
  return folders;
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
    if (fs::exists(fs::symlink_status(path, error))) return path;
  }
  return {};
}

std::string FindDataFile(std::string_view name) { return FindDataFile(name, DataFolders()); }
