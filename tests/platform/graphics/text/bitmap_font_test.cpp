// Font 0 against the console font it was converted from, decoded here on its
// own: every glyph the file has for a code page 437 character, as drawn by
// OutTextXY, and each size as size 1 scaled up.
#include <iconv.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <map>
#include <string>

#include "platform/graphics/graphics.h"
#include "platform/graphics/text/bitmap_font.h"
#include "tests/platform/graphics/text/text_fixture.h"

namespace {

using Glyph = std::array<uint8_t, 8>;

// A PSF version 1 font of 8 x 8 glyphs with a Unicode table, decoded into
// code point -> glyph.
std::map<uint32_t, Glyph> DecodePsf1(const std::string& path) {
  std::map<uint32_t, Glyph> glyphs;
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) return glyphs;
  std::vector<uint8_t> b;
  uint8_t chunk[4096];
  int n;
  while ((n = gzread(file, chunk, sizeof chunk)) > 0) b.insert(b.end(), chunk, chunk + n);
  gzclose(file);
  if (b.size() < 4 || b[0] != 0x36 || b[1] != 0x04 || b[3] != 8 || !(b[2] & 2)) return glyphs;
  size_t count = b[2] & 1 ? 512 : 256;
  size_t p = 4 + count * 8;
  size_t glyph = 0;
  bool sequence = false;
  for (; p + 1 < b.size() && glyph < count; p += 2) {
    uint32_t u = b[p] | b[p + 1] << 8;
    if (u == 0xFFFF) {
      ++glyph;
      sequence = false;
    } else if (u == 0xFFFE) {
      sequence = true;
    } else if (!sequence && !glyphs.count(u)) {
      Glyph g;
      std::memcpy(g.data(), &b[4 + glyph * 8], 8);
      glyphs[u] = g;
    }
  }
  return glyphs;
}

// Unicode of the printable code page 437 characters: ASCII, the upper half
// through the C library's converter, and a few graphic control codes.
std::map<int, uint32_t> Cp437() {
  std::map<int, uint32_t> map;
  for (int c = 0x20; c < 0x7F; ++c) map[c] = c;
  iconv_t cd = iconv_open("UTF-32LE", "CP437");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int c = 0x80; c <= 0xFF && cd != reinterpret_cast<iconv_t>(-1); ++c) {
    char in = static_cast<char>(c);
    uint32_t out = 0;
    char* inp = &in;
    char* outp = reinterpret_cast<char*>(&out);
    size_t inleft = 1, outleft = 4;
    if (iconv(cd, &inp, &inleft, &outp, &outleft) != static_cast<size_t>(-1)) map[c] = out;
  }
  if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  map[0x01] = 0x263A;   // white smiling face
  map[0x03] = 0x2665;   // heart
  map[0x0F] = 0x263C;   // sun
  map[0x10] = 0x25B6;   // right-pointing triangle, the font's name for it
  map[0x18] = 0x2191;   // up arrow
  map[0x1A] = 0x2192;   // right arrow
  map[0x7F] = 0x2302;   // house
  return map;
}

// The 8 x 8 cell at (x, y) of the screen.
Glyph Cell(int x, int y) {
  Glyph g{};
  const uint8_t* fb = FramebufferPixels();
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      if (fb[(y + r) * ScreenWidth + x + c]) g[r] |= 0x80 >> c;
    }
  }
  return g;
}

std::string Show(const Glyph& g) {
  std::string s;
  for (uint8_t row : g) {
    s += '\n';
    for (int c = 0; c < 8; ++c) s += row & (0x80 >> c) ? '#' : '.';
  }
  return s;
}

using BitmapFontTest = TextTest;

TEST_F(BitmapFontTest, ComesFromTheConsoleFontCoveringMostOfTheCharacterSet) {
  EXPECT_NE(std::string(BitmapFontSource).find("Uni2-VGA8.psf.gz"), std::string::npos)
      << BitmapFontSource;
}

TEST_F(BitmapFontTest, GlyphsMatchTheConsoleFont) {
  std::map<uint32_t, Glyph> psf = DecodePsf1(BitmapFontSource);
  ASSERT_GT(psf.size(), 200u) << BitmapFontSource;
  std::map<int, uint32_t> cp437 = Cp437();
  ASSERT_EQ(cp437[0xC9], 0x2554u) << "the C library's code page 437";
  SetColor(14);
  std::vector<int> missing;
  for (const auto& [code, unicode] : cp437) {
    auto it = psf.find(unicode);
    char c = static_cast<char>(code);
    if (it == psf.end()) {
      // Lacking from every 8 x 8 console font: taken from the 8 x 16 one.
      missing.push_back(code);
      OutTextXY(100, 100, std::string_view(&c, 1));
      EXPECT_FALSE(TakePixels().empty()) << "code " << code;
      continue;
    }
    OutTextXY(100, 100, std::string_view(&c, 1));
    Glyph drawn = Cell(100, 100);
    std::vector<Pixel> pixels = TakePixels();
    EXPECT_EQ(Show(drawn), Show(it->second)) << "code " << code;
    for (const Pixel& p : pixels) {
      ASSERT_EQ(p.colour, 14);
      ASSERT_TRUE(p.x >= 100 && p.x < 108 && p.y >= 100 && p.y < 108) << "code " << code;
    }
  }
  EXPECT_EQ(missing, (std::vector<int>{0x9E, 0xA9, 0xEC, 0xEF, 0xF0}));
}

TEST_F(BitmapFontTest, KnownShapes) {
  struct Case {
    uint8_t code;
    int min_ink, max_ink;   // set pixels of the 64
  } cases[] = {
      {0x00, 0, 0},     // blank
      {0x20, 0, 0},     // space
      {0xDB, 64, 64},   // full block
      {0xC4, 8, 16},    // horizontal box line
      {0xB3, 8, 16},    // vertical box line
      {'A', 12, 30},
  };
  for (const Case& c : cases) {
    char ch = static_cast<char>(c.code);
    OutTextXY(0, 0, std::string_view(&ch, 1));
    int ink = static_cast<int>(TakePixels().size());
    EXPECT_GE(ink, c.min_ink) << int{c.code};
    EXPECT_LE(ink, c.max_ink) << int{c.code};
  }
  // The box lines run through the whole cell, so they join up.
  OutTextXY(0, 0, "\xC4");
  Glyph horizontal = Cell(0, 0);
  TakePixels();
  OutTextXY(0, 0, "\xB3");
  Glyph vertical = Cell(0, 0);
  EXPECT_NE(vertical[0], 0);
  for (int r = 1; r < 8; ++r) EXPECT_EQ(vertical[r], vertical[0]) << "row " << r;
  bool full_row = false;
  for (uint8_t row : horizontal) full_row |= row == 0xFF;
  EXPECT_TRUE(full_row);
}

TEST_F(BitmapFontTest, EverySizeIsSizeOneScaledUp) {
  const uint8_t codes[] = {'A', 'g', '@', 0x01, 0xC9, 0xB1, 0xDB, 0xE0};
  SetColor(9);
  for (uint8_t code : codes) {
    char c = static_cast<char>(code);
    SetTextStyle(0, HorizDir, 1);
    OutTextXY(0, 0, std::string_view(&c, 1));
    Glyph one = Cell(0, 0);
    TakePixels();
    for (int size = 2; size <= 10; ++size) {
      SetTextStyle(0, HorizDir, static_cast<uint16_t>(size));
      OutTextXY(20, 30, std::string_view(&c, 1));
      std::vector<Pixel> pixels = TakePixels();
      size_t expected = 0;
      for (uint8_t row : one) expected += __builtin_popcount(row) * size * size;
      EXPECT_EQ(pixels.size(), expected) << "code " << int{code} << " size " << size;
      for (const Pixel& p : pixels) {
        int cx = (p.x - 20) / size, cy = (p.y - 30) / size;
        ASSERT_TRUE(p.x >= 20 && p.y >= 30 && cx < 8 && cy < 8);
        ASSERT_TRUE(one[cy] & (0x80 >> cx)) << "code " << int{code} << " size " << size;
      }
    }
  }
}

TEST_F(BitmapFontTest, CharactersFollowEachOtherEightTimesTheSizeApart) {
  SetTextStyle(0, HorizDir, 3);
  OutTextXY(10, 10, "A");
  std::vector<Pixel> single = TakePixels();
  OutTextXY(10, 10, std::string("\0\0A", 3));
  std::vector<Pixel> shifted = TakePixels();
  ASSERT_EQ(single.size(), shifted.size());
  for (size_t i = 0; i < single.size(); ++i) {
    EXPECT_EQ(shifted[i].x, single[i].x + 48);
    EXPECT_EQ(shifted[i].y, single[i].y);
  }
}

}   // namespace
