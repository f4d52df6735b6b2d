// vgadraw-file render on any drawing file, with or without a library, as a
// PNG or an SVG, of the canvas or the whole screen. Input: an option byte
// (file_tool_args.h: the format, --screen, --scale 2, with --library; bit 7:
// the files keep every byte instead of whole records), then the files. Checked besides the sanitizers: a file of whole
// records renders (exit 0) unless it is empty, and leaves a non-empty
// output.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "vgadraw_file/commands.h"
#include "tests/fuzz/file_tool_args.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterRunFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t options;
  ToolFiles files;
  if (!WriteToolInput(data, size, options, files)) return 0;
  const bool raw = (options & RawFileOption) != 0;
  static const std::string png = WorkPath("out.png");
  static const std::string svg = WorkPath("out.svg");
  const std::string& output = (options & RenderSvgBits) != 0 ? svg : png;
  std::remove(output.c_str());
  std::vector<std::string> args = {"render", files.File, "-o", output};
  if ((options & RenderScreenBits) == RenderScreenBits) args.push_back("--screen");
  if ((options & RenderScale2Bit) != 0) args.insert(args.end(), {"--scale", "2"});
  const bool with_library = (options & RenderLibraryBit) != 0 && !files.Library.empty();
  if (with_library) args.insert(args.end(), {"--library", files.Library});
  const int status = RunTool(args);
  ReleaseInputState();

  if (status == ExitDone) {
    std::error_code error;
    if (std::filesystem::file_size(output, error) == 0 || error) FuzzFail("render wrote no output");
    return 0;
  }
  if (status != ExitRefused) FuzzFail("render gave an exit status no file should give");
  // Whole records are refused only as an empty file.
  const bool empty = files.FileBytes == 0 || (with_library && files.LibraryBytes == 0);
  if (!raw && !empty) FuzzFail("render refused a file of whole records");
  return 0;
}
