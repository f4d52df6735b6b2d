/*
 * Maps an XWD screen dump and picks single pixels out of it. ScreenFileRgb needs a ScreenFile for
 * which MapScreenFile returned true, since only then is pixels set.
 */
#include "tests/e2e/screen_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

uint32_t BigEndianWord(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}   // namespace

bool MapScreenFile(const char* path, ScreenFile& screen) {
  int fd = open(path, O_RDONLY);
  if (fd < 0) return false;
  struct stat info;
  // The header words read below end at byte 80, so this minimum keeps them inside the file.
  if (fstat(fd, &info) != 0 || info.st_size < 100) {
    close(fd);
    return false;
  }
  // Shared, so what the server draws later shows through pixels without mapping again.
  void* map = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_SHARED, fd, 0);
  close(fd);
  if (map == MAP_FAILED) return false;
  // The XWD header: big-endian words, the pixels after it and the colours.
  const auto* header = static_cast<const uint8_t*>(map);
  const uint32_t header_size = BigEndianWord(header), colours = BigEndianWord(header + 76);
  screen.w = static_cast<int>(BigEndianWord(header + 16));
  screen.h = static_cast<int>(BigEndianWord(header + 20));
  screen.bytes_per_line = BigEndianWord(header + 48);
  if (BigEndianWord(header + 44) != 32) return false;
  // Each colour entry takes 12 bytes: a 160-byte header with 256 colours puts the pixels at 160 +
  // 3072 = 3232.
  const size_t offset = header_size + size_t{colours} * 12;
  if (static_cast<size_t>(info.st_size) < offset + screen.bytes_per_line * screen.h) return false;
  screen.pixels = header + offset;
  return true;
}

uint32_t ScreenFileRgb(const ScreenFile& screen, int x, int y) {
  // No real pixel equals this value, as its top byte is zero.
  if (x < 0 || y < 0 || x >= screen.w || y >= screen.h) return 0xFFFFFFFF;
  const uint8_t* p = screen.pixels + static_cast<size_t>(y) * screen.bytes_per_line + x * 4;
  return (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
}
