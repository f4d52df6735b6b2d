#include "platform/graphics/text/stroked_fonts.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/data_files.h"
#include "platform/files/file_reader.h"
#include "platform/files/files_in_use.h"
#include "platform/graphics/text/glyph_raster.h"

namespace {

constexpr const char* FileNames[LastStrokedFont + 1] = {
    nullptr,    "TRIP.CHR", "LITT.CHR", "SANS.CHR", "GOTH.CHR",
    "SCRI.CHR", "SIMP.CHR", "TSCR.CHR", "LCOM.CHR", "EURO.CHR",
};

// A font file holds at most a 16-bit header size plus 16-bit data size;
// whatever lies beyond is never looked at, so it is not read.
constexpr size_t MaxFontFileBytes = 2 * 65535;

struct FontCache {
  bool tried[LastStrokedFont + 1];
  bool loaded[LastStrokedFont + 1];
  StrokedFont font[LastStrokedFont + 1];
};

FontCache Cache;

// Reads up to MaxFontFileBytes of a regular file, found where the data
// files are, and notes it as one the program uses. Opened without blocking,
// so a FIFO or device under a font's name cannot stall the program.
bool ReadFontFile(const char* name, std::vector<uint8_t>& bytes) {
  const std::string path = FindDataFile(name);
  if (path.empty()) return false;
  ReadDetails details;
  if (ReadRegularFile(path, bytes, MaxFontFileBytes, &details) != ReadResult::Done) return false;
  NoteFileInUse(details.Device, details.Inode);
  return true;
}

}   // namespace

const char* StrokedFontFileName(int font) {
  return font >= FirstStrokedFont && font <= LastStrokedFont ? FileNames[font] : nullptr;
}

const StrokedFont* StrokedFontFor(int font) {
  if (font < FirstStrokedFont || font > LastStrokedFont) return nullptr;
  if (!Cache.tried[font]) {
    Cache.tried[font] = true;
    std::vector<uint8_t> bytes;
    Cache.loaded[font] = ReadFontFile(FileNames[font], bytes) &&
                         ParseChrFont(bytes.data(), bytes.size(), Cache.font[font]);
  }
  return Cache.loaded[font] ? &Cache.font[font] : nullptr;
}

void ForgetLoadedFonts() {
  ForgetGlyphRasters();
  for (int f = FirstStrokedFont; f <= LastStrokedFont; ++f) {
    Cache.tried[f] = false;
    Cache.loaded[f] = false;
    Cache.font[f].points = std::vector<StrokePoint>();
  }
}
