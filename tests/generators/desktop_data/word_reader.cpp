/*
 * Loads a whole file as bytes and pairs bytes into signed words, so tests can compare generated
 * data.
 */
#include "tests/generators/desktop_data/word_reader.h"

#include <fstream>
#include <iterator>

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

std::vector<int16_t> WordsOf(const std::vector<uint8_t>& bytes) {
  std::vector<int16_t> words;
  // FE FF combines to 0xFFFE, which the cast turns into -2.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    words.push_back(static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8)));
  return words;
}
