// The desktop's layout file and an icon set, read as start-up reads them,
// then the desktop drawn from them: any positions, sizes and stroke
// programs. Input: the 122 bytes of desktop.inf, then the 4800 bytes of the
// icon set; a shorter input is padded with zero bytes, since a short file
// ends the program with a run-time error by design, which is not what this
// target looks at.
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/desktop_layout.h"
#include "desktop/graphics_start.h"
#include "desktop/layout_files.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr size_t LayoutBytes = 122;
constexpr size_t IconSetBytes = DesktopIconCount * IconPictureWords * 2;

void WritePadded(const std::string& path, InputReader& in, size_t bytes) {
  const std::string_view part = in.Take(bytes);
  std::vector<uint8_t> padded(part.begin(), part.end());
  padded.resize(bytes, 0);
  WriteInputFile(path, padded.data(), padded.size());
}

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterRunFolder();
  StartProgramOnce();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InputReader in{data, size};
  static const std::string layout = WorkPath("desktop.inf");
  static const std::string icons = WorkPath("icons.dat");
  WritePadded(layout, in, LayoutBytes);
  WritePadded(icons, in, IconSetBytes);

  SetLayoutDefaults();
  ReadIconPictures(icons);
  ReadDesktopInf(layout);
  StartGraphics();
  return 0;
}
