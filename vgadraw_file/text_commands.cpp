/*
 * Runs the two conversions of a file: to its text, and from a text back to records. Each command
 * first refuses an output that is the input, then reads the whole input and converts it in memory,
 * and writes last, so a failed read or a bad text leaves the output alone. Failures end in Fail,
 * whose status becomes the command's result.
 */
#include "vgadraw_file/text_commands.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/files/file_reader.h"
#include "platform/files/file_writer.h"
#include "vgadraw_file/commands.h"
#include "vgadraw_file/text_reader.h"
#include "vgadraw_file/text_writer.h"

namespace {

constexpr const char* ToolName = "vgadraw-file";

int Fail(int status, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", ToolName, message.c_str());
  return status;
}

// The whole of a regular file (platform/files/file_reader.h); false with
// the reason in error.
bool ReadWholeFile(const std::string& name, std::string& bytes, std::string& error) {
  ReadDetails details;
  switch (ReadRegularFile(name, bytes, static_cast<size_t>(-1), &details)) {
    case ReadResult::Done: return true;
    case ReadResult::NotRegular: error = "not a regular file"; return false;
    case ReadResult::ReadFailed: error = "read error"; return false;
    case ReadResult::NotFound:
    case ReadResult::NoFolder:
    case ReadResult::CannotOpen: error = std::strerror(details.Error); return false;
  }
  return false;
}

// Whether output names the input file itself, which writing would lose.
bool IsInput(const std::string& input, const std::string& output) {
  std::error_code unknown;
  // With an error code given, equivalent does not throw; for an output that does not exist yet it
  // yields false, so a new file passes.
  return !output.empty() && std::filesystem::equivalent(input, output, unknown);
}

int OutputIsInput(const std::string& output) {
  return Fail(ExitUsage, output + ": is the input; the output goes to another file");
}

// The bytes into output, as the safe writer replaces a file
// (platform/files/file_writer.h).
int Write(const std::string& output, const std::string& bytes) {
  FileWriter out;
  // The steps stop at the first that fails, so Commit is reached only after a full write, and out
  // is still there to give the reason.
  if (!out.Open(output) || !out.Write(bytes) || !out.Commit()) {
    return Fail(ExitNotWritten, output + ": cannot be written: " + WriteFailureText(out));
  }
  return ExitDone;
}

}   // namespace

int TextCommand(const std::string& file, const std::string& output) {
  if (IsInput(file, output)) return OutputIsInput(output);
  std::string bytes;
  std::string error;
  if (!ReadWholeFile(file, bytes, error)) return Fail(ExitRefused, file + ": " + error);
  const std::string text = FileText(bytes);
  if (!output.empty()) return Write(output, text);
  // The flush brings out errors that buffered output would hide until exit, when the status could
  // no longer tell of them.
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    return Fail(ExitNotWritten, "standard output: write error");
  }
  return ExitDone;
}

int BuildCommand(const std::string& text_file, const std::string& output) {
  if (IsInput(text_file, output)) return OutputIsInput(output);
  std::string text;
  std::string error;
  if (!ReadWholeFile(text_file, text, error)) return Fail(ExitRefused, text_file + ": " + error);
  std::string bytes;
  TextError at;
  if (!ReadFileText(text, bytes, at)) {
    // Gives the place as file:line:column, both counted from 1.
    return Fail(ExitRefused, text_file + ":" + std::to_string(at.Line) + ":" +
                                 std::to_string(at.Column) + ": " + at.Message);
  }
  return Write(output, bytes);
}
