// A drawing file and an icons file, loaded as icon mode loads them, then the
// canvas repaired from them: any records, any coordinates, icon references
// of any depth. Input: a word giving the library's number of records, the
// library's records, then the drawing's records (cut to whole records).
// Checked besides the sanitizers: nothing is painted outside the canvas.
#include <cstdint>
#include <cstring>
#include <vector>

#include "desktop_commands/canvas_repaint.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "store/list_files.h"
#include "store/object_list.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr size_t RecordBytes = 10;

void LoadPart(int list, const char* name, std::string_view bytes) {
  if (bytes.empty()) return;
  const std::string path = WorkPath(name);
  WriteInputFile(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (LoadList(list, path) != FileDone) FuzzFail("a file of whole records was refused");
}

// Whether any pixel outside the canvas rectangle (frame included) differs.
bool PaintedOutsideCanvas(const uint8_t* before, const uint8_t* after) {
  for (int y = 0; y < ScreenHeight; ++y) {
    const size_t row = static_cast<size_t>(y) * ScreenWidth;
    if (y < Canvas.CanvasTop || y > Canvas.CanvasBottom) {
      if (std::memcmp(before + row, after + row, ScreenWidth) != 0) return true;
      continue;
    }
    const size_t left = static_cast<size_t>(Canvas.CanvasLeft);
    const size_t right = static_cast<size_t>(Canvas.CanvasRight) + 1;
    if (std::memcmp(before + row, after + row, left) != 0 ||
        std::memcmp(before + row + right, after + row + right, ScreenWidth - right) != 0) {
      return true;
    }
  }
  return false;
}

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterRunFolder();
  StartProgramOnce();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InputReader in{data, size};
  const size_t library_records = in.Word();
  const std::string_view library = WholeRecords(in.Take(library_records * RecordBytes));
  const std::string_view drawing = WholeRecords(in.Rest());

  SetUpStore();
  DrawingOriginX = Canvas.CanvasLeft;
  DrawingOriginY = Canvas.CanvasTop;
  LoadPart(IconLibraryList, "library", library);
  LoadPart(DrawingListNumber, "drawing", drawing);

  static std::vector<uint8_t> before(ScreenWidth * ScreenHeight);
  std::memcpy(before.data(), FramebufferPixels(), before.size());
  RepaintCanvas();
  if (PaintedOutsideCanvas(before.data(), FramebufferPixels())) {
    FuzzFail("a replay painted outside the canvas");
  }
  return 0;
}
