// The files vgadraw-file writes: opened under a temporary name beside the
// output and renamed over it only when everything was written, so that a
// failed run never leaves a half-written picture.
#pragma once

#include <cstdio>
#include <string>

struct OutputFile {
  std::FILE* file = nullptr;
  std::string temporary;
};

// Opens the temporary file for path; false with the reason in error.
bool OpenOutputFile(const std::string& path, OutputFile& out, std::string& error);

// Flushes and closes the file, then renames it over path when written and
// all that succeeded; otherwise removes it. False with the reason in error.
bool FinishOutputFile(OutputFile& out, bool written, const std::string& path, std::string& error);
