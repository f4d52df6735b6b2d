/*
 * Gives the fuzz targets their files, their input cutting and the program's state. Trouble with
 * the surroundings, such as a folder that cannot be made, ends in FuzzFail just as a failed check
 * does. EnterRunFolder has to come before StartProgramOnce, and the work folder and the started
 * flag last as long as the process.
 */
#include "tests/fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "platform/graphics/text/stroked_fonts.h"
#include "platform/script/script_host.h"
#include "start_up/start_up.h"
#include "store/object_list.h"

namespace fs = std::filesystem;

namespace {
constexpr size_t RecordBytes = 10;
}

void FuzzFail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

void EnterRunFolder() {
  if (chdir(VGADRAW_FUZZ_RUN_DIR) != 0)
    FuzzFail("cannot enter the run folder " VGADRAW_FUZZ_RUN_DIR);
}

std::string WorkPath(std::string_view name) {
  static std::string folder;
  if (folder.empty()) {
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error) base = "/tmp";
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string.
    std::string pattern = (base / "vgadraw-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) FuzzFail("cannot make a work folder");
    folder = pattern;
  }
  return folder + "/" + std::string(name);
}

void WriteInputFile(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) FuzzFail("cannot create an input file");
  const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
  // Closing comes first in the test: it flushes buffered bytes, which can fail too, and must
  // happen even after a short write.
  if (std::fclose(file) != 0 || !written) FuzzFail("cannot write an input file");
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) FuzzFail("cannot read a file");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint8_t InputReader::Byte() {
  if (size == 0) return 0;
  const uint8_t b = *data;
  ++data;
  --size;
  return b;
}

uint16_t InputReader::Word() {
  // Read in its own statement because the operands of | have no fixed order; a lone last byte 0x34
  // gives 0x0034.
  const uint16_t low = Byte();
  return static_cast<uint16_t>(low | Byte() << 8);
}

std::string_view InputReader::Take(size_t n) {
  if (n > size) n = size;
  std::string_view taken(reinterpret_cast<const char*>(data), n);
  data += n;
  size -= n;
  return taken;
}

std::string_view InputReader::Rest() { return Take(size); }

std::string_view WholeRecords(std::string_view bytes) {
  // 25 bytes give 20, and fewer than 10 give none.
  return bytes.substr(0, bytes.size() - bytes.size() % RecordBytes);
}

void StartProgramOnce() {
  static bool started = false;
  if (started) return;
  // Set before the start, so a call from within it would return at once.
  started = true;
  ScriptReset();
  StartUp();
}

void ReleaseInputState() {
  SetUpStore();
  ForgetLoadedFonts();
}
