// What every fuzz target shares: the folders it runs in, input cut into the
// files a reader takes, and the program started once per process as the
// program entry starts it, on the script host (no window).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Makes the current folder the run folder of the fuzz build, where the data
// files and the stroked fonts are, so that StartUp and the font loader find
// them there as they do beside the program.
void EnterRunFolder();

// A folder of this process's own for the files it writes (under TMPDIR),
// made on first use; name is a file name in it.
std::string WorkPath(std::string_view name);

// Writes exactly the bytes to the file, replacing it; aborts on failure,
// since a target that cannot write its input tests nothing.
void WriteInputFile(const std::string& path, const uint8_t* data, size_t size);

// Reads a whole file; aborts when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// The input read from its front: a little-endian word, a byte, and the rest.
struct InputReader {
  const uint8_t* data;
  size_t size;
  uint8_t Byte();   // 0 once the input is used up
  uint16_t Word();
  // The next n bytes (fewer at the end).
  std::string_view Take(size_t n);
  std::string_view Rest();
};

// A whole number of 10-byte records: the bytes cut after the last complete
// record.
std::string_view WholeRecords(std::string_view bytes);

// ScriptReset and StartUp once, on the first call: the desktop drawn, the
// store ready, as the program is after its start.
void StartProgramOnce();

// Frees what the program keeps from one input to the next (the store's
// records, the loaded fonts and their rasters). An input that ends holding
// more than it started with is run a second time by libFuzzer to tell a leak
// from a cache, which would double the cost of most inputs.
void ReleaseInputState();

// Stops the process at once with a message (a finding of the target's own
// checks, which libFuzzer reports as a crash).
[[noreturn]] void FuzzFail(const char* what);
