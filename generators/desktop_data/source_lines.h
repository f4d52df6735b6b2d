// Splitting a data source into numbered lines of words, comments ('#' to the
// end of the line) and blank lines dropped, and reading whole numbers from
// them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct SourceLine {
  int number;                       // 1-based line number in the file
  std::vector<std::string> words;   // never empty
};

std::vector<SourceLine> SplitSourceLines(std::string_view text);

// The whole decimal number in word (an optional '-' and digits only).
bool ParseWholeNumber(const std::string& word, long& value);

// "FILE:LINE: message", the form of every error of the data sources.
std::string SourceError(const std::string& file_name, int line, const std::string& message);
