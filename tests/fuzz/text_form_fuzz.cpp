// The text form of drawing files (vgadraw-file text and build): the input
// read as a text, and the input taken as a file's bytes and written as text.
// Checked besides the sanitizers: a text the reader accepts gives bytes whose
// own text reads back to the same bytes; a refused text's error names a line
// of the text and a column from 1; any bytes come back from their text byte
// for byte.
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_support.h"
#include "vgadraw_file/text_reader.h"
#include "vgadraw_file/text_writer.h"

namespace {

// The bytes the text of bytes reads back to; fails the input when it is refused.
std::string ReadBack(std::string_view bytes) {
  std::string back;
  TextError error;
  if (!ReadFileText(FileText(bytes), back, error))
    FuzzFail("the text of a file is refused by the reader");
  return back;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string bytes;
  TextError error;
  if (ReadFileText(input, bytes, error)) {
    if (ReadBack(bytes) != bytes) FuzzFail("a built file's text builds another file");
  } else {
    size_t lines = 1;
    for (char c : input) lines += c == '\n';
    if (error.Line < 1 || static_cast<size_t>(error.Line) > lines || error.Column < 1 ||
        error.Message.empty()) {
      FuzzFail("an error outside the text");
    }
  }
  if (ReadBack(input) != input) FuzzFail("a file's text builds another file");
  return 0;
}
