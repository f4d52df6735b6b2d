/*
 * Opening records a per-process temporary name in the OutputFile, which finishing then renames or
 * removes.
 */
#include "vgadraw_file/output_file.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

bool OpenOutputFile(const std::string& path, OutputFile& out, std::string& error) {
  out.temporary = path + ".~" + std::to_string(getpid());
  // The x makes the open fail if that name already exists, so a leftover file is not overwritten.
  out.file = std::fopen(out.temporary.c_str(), "wbx");
  if (out.file == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

bool FinishOutputFile(OutputFile& out, bool written, const std::string& path, std::string& error) {
  // Buffered bytes can still fail to be written here; fclose runs even after a failed flush.
  const bool flushed = std::fflush(out.file) == 0;
  const bool closed = std::fclose(out.file) == 0;
  out.file = nullptr;
  if (!written || !flushed || !closed) {
    std::remove(out.temporary.c_str());
    error = "write error";
    return false;
  }
  if (std::rename(out.temporary.c_str(), path.c_str()) != 0) {
    error = std::strerror(errno);
    std::remove(out.temporary.c_str());
    return false;
  }
  return true;
}
