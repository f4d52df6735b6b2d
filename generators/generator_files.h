// The files of the build-time generators (fonts, data files): reading a
// source whole, and writing a generated file with the safe writer of
// platform/files/ (under a temporary name beside it, renamed over it only
// when every byte was written), so that a failed run never leaves a
// half-written file for the program to read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The whole file as text; false when it cannot be read.
bool ReadSourceText(const std::string& path, std::string& text);

// Whether the whole file was written and put in place.
bool WriteGeneratedFile(const std::string& path, const std::vector<uint8_t>& bytes);
