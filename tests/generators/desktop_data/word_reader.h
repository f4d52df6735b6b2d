// Reading a generated data file back as 16-bit little-endian words, for the
// tests; independent of the program's own layout reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The file's bytes; false when it cannot be opened.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes);

// The bytes as words, low byte first; an odd last byte is dropped.
std::vector<int16_t> WordsOf(const std::vector<uint8_t>& bytes);
