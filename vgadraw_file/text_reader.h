// Reads the text form of vgadraw_file/text_grammar.h back into a file's bytes:
// each statement gives its records, ten bytes each, in the order of the
// lines. The first error stops it: its line, its column (both from 1, the
// column counted in bytes) and what was expected there.
#pragma once

#include <string>
#include <string_view>

struct TextError {
  int Line = 0;
  int Column = 0;
  std::string Message;
};

// The bytes the text stands for; false, with bytes empty, on an error.
bool ReadFileText(std::string_view text, std::string& bytes, TextError& error);
