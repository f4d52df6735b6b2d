// make_desktop_data icons SOURCE OUTPUT
// make_desktop_data layout SOURCE OUTPUT
//
// Writes an icon set (4800 bytes: eight pictures of 300 words) or the
// desktop layout (61 words) from its text source, every word as 16 bits,
// least significant byte first. A source error is reported as
// "FILE:LINE: message" and ends with status 1, writing nothing.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "generators/desktop_data/icon_source.h"
#include "generators/desktop_data/layout_source.h"
#include "generators/generator_files.h"

namespace {

void AppendWord(std::vector<uint8_t>& bytes, int16_t word) {
  uint16_t bits = static_cast<uint16_t>(word);
  bytes.push_back(static_cast<uint8_t>(bits & 0xFF));
  bytes.push_back(static_cast<uint8_t>(bits >> 8));
}

}   // namespace

int main(int argc, char** argv) {
  std::string kind = argc == 4 ? argv[1] : "";
  if (kind != "icons" && kind != "layout") {
    std::fprintf(stderr, "usage: make_desktop_data icons|layout SOURCE OUTPUT\n");
    return 2;
  }
  std::string source = argv[2];
  std::string output = argv[3];
  std::string text, error;
  if (!ReadSourceText(source, text)) {
    std::fprintf(stderr, "%s: cannot be read\n", source.c_str());
    return 1;
  }
  std::vector<uint8_t> bytes;
  if (kind == "icons") {
    IconSetWordArray pictures;
    if (!ParseIconSet(text, source, pictures, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    for (const PictureWordArray& picture : pictures)
      for (int16_t word : picture) AppendWord(bytes, word);
  } else {
    LayoutFileWords words;
    if (!ParseLayout(text, source, words, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    for (int16_t word : words) AppendWord(bytes, word);
  }
  if (!WriteGeneratedFile(output, bytes)) {
    std::fprintf(stderr, "%s: cannot be written\n", output.c_str());
    return 1;
  }
  return 0;
}
