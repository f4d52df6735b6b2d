// Runs vgadraw-file's command entry in the fuzz targets on files made from
// the input.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The input after its option byte: a word giving the library's number of
// records, the library, then the file, each cut to whole records unless raw
// is set (then the file keeps every byte, so that short and odd lengths are
// read too).
struct ToolFiles {
  std::string File;      // path of the drawing or icons file
  std::string Library;   // path of the library, empty when there is none
  size_t FileBytes;
  size_t LibraryBytes;
};
ToolFiles WriteToolFiles(std::string_view input, bool raw);

// RunFileTool with these arguments (the program's name is put first).
int RunTool(const std::vector<std::string>& args);
