#include "vgadraw_file/text_commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "vgadraw_file/commands.h"
#include "vgadraw_file/output_file.h"
#include "vgadraw_file/text_reader.h"
#include "vgadraw_file/text_writer.h"

namespace {

constexpr const char* ToolName = "vgadraw-file";

int Fail(int status, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", ToolName, message.c_str());
  return status;
}

// The whole of a regular file; false with the reason in error. Opened
// without waiting, so that a pipe with no writer is refused, not waited on.
bool ReadRegularFile(const std::string& name, std::string& bytes, std::string& error) {
  const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    error = "not a regular file";
    return false;
  }
  std::FILE* in = fdopen(fd, "rb");
  if (in == nullptr) {
    error = std::strerror(errno);
    close(fd);
    return false;
  }
  bytes.clear();
  char block[1 << 16];
  size_t got;
  while ((got = std::fread(block, 1, sizeof block, in)) > 0) bytes.append(block, got);
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) error = "read error";
  return !failed;
}

// Whether output names the input file itself, which writing would lose.
bool IsInput(const std::string& input, const std::string& output) {
  std::error_code unknown;
  return !output.empty() && std::filesystem::equivalent(input, output, unknown);
}

int OutputIsInput(const std::string& output) {
  return Fail(ExitUsage, output + ": is the input; the output goes to another file");
}

// The bytes into output, replacing it only once all are written.
int Write(const std::string& output, const std::string& bytes) {
  OutputFile out;
  std::string error;
  if (!OpenOutputFile(output, out, error)) {
    return Fail(ExitNotWritten, output + ": cannot be written: " + error);
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out.file) == bytes.size();
  if (!FinishOutputFile(out, written, output, error)) {
    return Fail(ExitNotWritten, output + ": cannot be written: " + error);
  }
  return ExitDone;
}

}  // namespace

int TextCommand(const std::string& file, const std::string& output) {
  if (IsInput(file, output)) return OutputIsInput(output);
  std::string bytes;
  std::string error;
  if (!ReadRegularFile(file, bytes, error)) return Fail(ExitRefused, file + ": " + error);
  const std::string text = FileText(bytes);
  if (!output.empty()) return Write(output, text);
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    return Fail(ExitNotWritten, "standard output: write error");
  }
  return ExitDone;
}

int BuildCommand(const std::string& text_file, const std::string& output) {
  if (IsInput(text_file, output)) return OutputIsInput(output);
  std::string text;
  std::string error;
  if (!ReadRegularFile(text_file, text, error)) return Fail(ExitRefused, text_file + ": " + error);
  std::string bytes;
  TextError at;
  if (!ReadFileText(text, bytes, at)) {
    return Fail(ExitRefused, text_file + ":" + std::to_string(at.Line) + ":" +
                                 std::to_string(at.Column) + ": " + at.Message);
  }
  return Write(output, bytes);
}
