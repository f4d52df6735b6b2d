/*
 * Gives each text test a temporary folder as its current directory and a screen set up by
 * InitGraph, and returns to the old directory afterwards. Fonts are copied from VGADRAW_RUN_DIR
 * under relative names, so they land in that folder. Drawing is checked by reading the framebuffer
 * into a list of pixels, which Bounds then reduces to a box.
 */
#include "tests/platform/graphics/text/text_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/graphics/graphics.h"
#include "platform/graphics/text/stroked_fonts.h"

namespace fs = std::filesystem;

void TextTest::SetUp() {
  old_dir_ = fs::current_path().string();
  std::string pattern = (fs::temp_directory_path() / "text_test.XXXXXX").string();
  // mkdtemp fills in the X's in place, so pattern holds the real folder name only after this call.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  dir_ = pattern;
  fs::current_path(dir_);
  int driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
}

void TextTest::TearDown() {
  ForgetLoadedFonts();
  // Leave the folder before deleting it; the error_code overload keeps a failed removal from
  // throwing.
  fs::current_path(old_dir_);
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

void TextTest::CopyFonts() {
  for (int f = FirstStrokedFont; f <= LastStrokedFont; ++f) {
    fs::copy_file(fs::path(VGADRAW_RUN_DIR) / StrokedFontFileName(f), StrokedFontFileName(f),
                  fs::copy_options::overwrite_existing);
  }
}

void TextTest::WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << name;
}

std::vector<uint8_t> ReadGeneratedFont(int font) {
  std::ifstream in(fs::path(VGADRAW_RUN_DIR) / StrokedFontFileName(font), std::ios::binary);
  EXPECT_TRUE(in.good()) << StrokedFontFileName(font) << " was not generated";
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<Pixel> TakePixels() {
  std::vector<Pixel> pixels;
  const uint8_t* fb = FramebufferPixels();
  // Row by row, so the list is ordered by y, then x, and two drawings can be compared index by
  // index. Ink of colour 0 goes unseen.
  for (int32_t y = 0; y < ScreenHeight; ++y) {
    for (int32_t x = 0; x < ScreenWidth; ++x) {
      if (fb[y * ScreenWidth + x]) pixels.push_back({x, y, fb[y * ScreenWidth + x]});
    }
  }
  for (const Pixel& p : pixels) PutPixel(static_cast<int16_t>(p.x), static_cast<int16_t>(p.y), 0);
  return pixels;
}

Box Bounds(const std::vector<Pixel>& pixels) {
  // Starts empty (left 1 > right 0); the first pixel replaces the box whole, so these values never
  // enter the min and max.
  Box box{1, 1, 0, 0};
  for (const Pixel& p : pixels) {
    if (box.Empty()) {
      box = {p.x, p.y, p.x, p.y};
      continue;
    }
    box.left = std::min(box.left, p.x);
    box.right = std::max(box.right, p.x);
    box.top = std::min(box.top, p.y);
    box.bottom = std::max(box.bottom, p.y);
  }
  return box;
}
