/*
 * Splits a fuzz input into an option byte, a library and a main file, writes the last two into the
 * work folder, and runs the tool's entry inside this process on arguments the caller builds.
 */
#include "tests/fuzz/file_tool_args.h"

#include "tests/fuzz/fuzz_support.h"
#include "vgadraw_file/commands.h"

namespace {
constexpr size_t RecordBytes = 10;

void Write(const std::string& path, std::string_view bytes) {
  WriteInputFile(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}
}   // namespace

bool WriteToolInput(const uint8_t* data, size_t size, uint8_t& options, ToolFiles& files) {
  if (size == 0) return false;
  options = data[0];
  files = WriteToolFiles(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1),
                         (options & RawFileOption) != 0);
  return true;
}

ToolFiles WriteToolFiles(std::string_view input, bool raw) {
  InputReader in{reinterpret_cast<const uint8_t*>(input.data()), input.size()};
  const size_t library_records = in.Word();
  // A count larger than the input leaves the file empty: 3 records with 25 bytes left take all 25,
  // cut to 20 unless raw.
  std::string_view library = in.Take(library_records * RecordBytes);
  std::string_view file = in.Rest();
  if (!raw) {
    library = WholeRecords(library);
    file = WholeRecords(file);
  }
  ToolFiles files;
  files.FileBytes = file.size();
  files.LibraryBytes = library.size();
  files.File = WorkPath("file");
  Write(files.File, file);
  // Tests the count, not the bytes, so a count with nothing after it still gives an empty library
  // file.
  if (library_records != 0) {
    files.Library = WorkPath("library");
    Write(files.Library, library);
  }
  return files;
}

int RunTool(const std::vector<std::string>& args) {
  std::vector<std::string> words = {"vgadraw-file"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers reach into words, which must not grow from here on.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return RunFileTool(static_cast<int>(words.size()), argv.data());
}
