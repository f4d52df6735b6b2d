/*
 * Breaks a source text into lines of words and reads decimal numbers strictly. Dropped lines still
 * advance the count, so the numbers kept match the file.
 */
#include "generators/desktop_data/source_lines.h"

#include <cctype>

std::vector<SourceLine> SplitSourceLines(std::string_view text) {
  std::vector<SourceLine> lines;
  int number = 0;
  size_t start = 0;
  // With <=, an empty text or the piece after a final newline gets one pass too; it has no words
  // and is dropped.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    ++number;
    size_t hash = line.find('#');
    if (hash != std::string_view::npos) line = line.substr(0, hash);
    SourceLine parsed{number, {}};
    size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
      size_t word_start = i;
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
      if (i > word_start) parsed.words.emplace_back(line.substr(word_start, i - word_start));
    }
    if (!parsed.words.empty()) lines.push_back(std::move(parsed));
    start = end + 1;
  }
  return lines;
}

// At most nine digits are accepted, so the sum cannot overflow even a 32-bit long. An empty word
// or a lone '-' fails, and value is left untouched on failure.
bool ParseWholeNumber(const std::string& word, long& value) {
  size_t i = word.size() > 0 && word[0] == '-' ? 1 : 0;
  if (i == word.size() || word.size() - i > 9) return false;
  long magnitude = 0;
  for (; i < word.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(word[i]))) return false;
    magnitude = magnitude * 10 + (word[i] - '0');
  }
  value = word[0] == '-' ? -magnitude : magnitude;
  return true;
}

std::string SourceError(const std::string& file_name, int line, const std::string& message) {
  return file_name + ":" + std::to_string(line) + ": " + message;
}
