// vgadraw-file render on any drawing file, with or without a library, as a
// PNG or an SVG, of the canvas or the whole screen. Input: an option byte
// (file_tool_args.h: the format, --screen, --scale 2, with --library; bit 7:
// the files keep every byte instead of whole records), then the files.
// Checked besides the sanitizers: a file of whole records renders (exit 0)
// unless it is empty, and leaves a non-empty output; an SVG of the shapes
// stays within its bound (vgadraw_file/drawing_svg.h): the --pixels SVGs of
// the empty picture and of the finished one, RecordShapesLimit bytes for
// each record of the files, and the fill patterns' definitions. A drawing
// whose shapes cost many times its size is a finding.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/fuzz/file_tool_args.h"
#include "tests/fuzz/fuzz_support.h"
#include "vgadraw_file/commands.h"
#include "vgadraw_file/drawing_svg.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterRunFolder();
  return 0;
}

namespace {

constexpr uintmax_t RecordBytes = 10;
constexpr uintmax_t PatternDefinitions = 12 * 16 * 600;

uintmax_t SizeOf(const std::string& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

// The size of the --pixels SVG of the picture that these render options
// give of the file.
uintmax_t PixelsSvgSize(const std::string& file, const std::vector<std::string>& options) {
  static const std::string pixels = WorkPath("pixels.svg");
  std::vector<std::string> args = {"render", file, "-o", pixels, "--pixels"};
  args.insert(args.end(), options.begin(), options.end());
  if (RunTool(args) != ExitDone) FuzzFail("render --pixels failed where render did not");
  return SizeOf(pixels);
}

// The same for the empty drawing, once for each set of options.
uintmax_t EmptyPixelsSvgSize(const std::vector<std::string>& options) {
  static std::map<std::vector<std::string>, uintmax_t> known;
  const auto found = known.find(options);
  if (found != known.end()) return found->second;
  static const std::string empty = WorkPath("empty.drw");
  const uint8_t head[RecordBytes] = {0, 0, 0x80, 0x3E, 0x80, 0x3E, 0, 0, 0, 0};
  WriteInputFile(empty, head, sizeof head);
  return known[options] = PixelsSvgSize(empty, options);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t options;
  ToolFiles files;
  if (!WriteToolInput(data, size, options, files)) return 0;
  const bool raw = (options & RawFileOption) != 0;
  static const std::string png = WorkPath("out.png");
  static const std::string svg = WorkPath("out.svg");
  const std::string& output = (options & RenderSvgBits) != 0 ? svg : png;
  std::remove(output.c_str());
  std::vector<std::string> frame;   // the options that choose the rectangle and scale
  if ((options & RenderScreenBits) == RenderScreenBits) frame.push_back("--screen");
  if ((options & RenderScale2Bit) != 0) frame.insert(frame.end(), {"--scale", "2"});
  std::vector<std::string> picture = frame;
  const bool with_library = (options & RenderLibraryBit) != 0 && !files.Library.empty();
  if (with_library) picture.insert(picture.end(), {"--library", files.Library});
  std::vector<std::string> args = {"render", files.File, "-o", output};
  args.insert(args.end(), picture.begin(), picture.end());
  const int status = RunTool(args);
  ReleaseInputState();

  if (status == ExitDone) {
    const uintmax_t written = SizeOf(output);
    if (written == 0) FuzzFail("render wrote no output");
    if (&output == &svg) {
      const uintmax_t records = (files.FileBytes + files.LibraryBytes) / RecordBytes;
      const uintmax_t bound = EmptyPixelsSvgSize(frame) + PixelsSvgSize(files.File, picture) +
                              RecordShapesLimit * records + PatternDefinitions;
      ReleaseInputState();
      if (written > bound) FuzzFail("the SVG is larger than its bound");
    }
    return 0;
  }
  if (status != ExitRefused) FuzzFail("render gave an exit status no file should give");
  // Whole records are refused only as an empty file.
  const bool empty = files.FileBytes == 0 || (with_library && files.LibraryBytes == 0);
  if (!raw && !empty) FuzzFail("render refused a file of whole records");
  return 0;
}
