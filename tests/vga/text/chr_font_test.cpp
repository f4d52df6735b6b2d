// Stroked font files that are missing, malformed or odd: each gives font 0 at
// size 1 for its font number, never a crash or a read outside the file; and
// the fonts are read once, on first use.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/vga/text/chr_font.h"
#include "platform/vga/text/stroked_fonts.h"
#include "tests/vga/text/text_fixture.h"

namespace {

// Damaged copies of one generated font are built in memory, then handed to ParseChrFont directly
// or written as SIMP.CHR and used through the text calls, as a drawing program would.
// ExpectFallback compares both the reported settings and the drawn pixels with those of font 0.
// What has been loaded, or has failed to load, is shared state that outlives a SetTextStyle call,
// so a test that changes the file must call ForgetLoadedFonts before the change can show.
constexpr int Simplex = 6;
const std::string Sample = "Ag Wq";

// Where the fields of a generated font file lie.
struct Layout {
  size_t fields;        // just after the 0x1A
  size_t header_size;   // start of the font data
  size_t data_size;
};

// Searches for the first 0x1A and reads two words behind it, low byte first: the header size at
// once, the data size six bytes on. Bytes 0x80 0x00 give 128. Without a 0x1A the expectation fails
// and the layout stays all zero; with one, at least eight bytes must follow it.
Layout LayoutOf(const std::vector<uint8_t>& b) {
  Layout l{};
  const void* eof = std::memchr(b.data(), 0x1A, b.size());
  EXPECT_NE(eof, nullptr);
  if (!eof) return l;
  l.fields = static_cast<const uint8_t*>(eof) - b.data() + 1;
  l.header_size = b[l.fields] | b[l.fields + 1] << 8;
  l.data_size = b[l.fields + 6] | b[l.fields + 7] << 8;
  return l;
}

// Stores the low 16 bits, low byte first: 300 is 0x012C, so 0x2C goes to at and 0x01 to at + 1.
// The vector does not grow, so both places must already exist.
void PutWord(std::vector<uint8_t>& b, size_t at, int value) {
  b[at] = static_cast<uint8_t>(value & 0xFF);
  b[at + 1] = static_cast<uint8_t>(value >> 8 & 0xFF);
}

// What font 0 at size 1 draws for the sample.
std::vector<Pixel> BitmapSample() {
  // This leaves font 0 at size 1 as the current style, so a caller testing another font must set
  // it afterwards.
  SetTextStyle(0, HorizDir, 1);
  OutTextXY(30, 40, Sample);
  return TakePixels();
}

class ChrFontTest : public TextTest {
 protected:
  // Font number f uses the file now in the folder; it must behave as font 0
  // at size 1 (every size asked for) when the file is not usable.
  void ExpectFallback(int f, const std::string& what) {
    // Drawn before the font under test is chosen, as BitmapSample changes the style that the
    // checks below read.
    std::vector<Pixel> reference = BitmapSample();
    ForgetLoadedFonts();
    // Size 6 is asked for so that a fallback which kept the size would show: the five characters
    // of the sample must be 40 wide, not 240.
    SetTextStyle(static_cast<uint16_t>(f), HorizDir, 6);
    TextSettingsType s;
    GetTextSettings(s);
    EXPECT_EQ(s.font, 0) << what;
    EXPECT_EQ(s.char_size, 1) << what;
    EXPECT_EQ(TextWidth(Sample), 8 * Sample.size()) << what;
    EXPECT_EQ(TextHeight(Sample), 8) << what;
    OutTextXY(30, 40, Sample);
    std::vector<Pixel> drawn = TakePixels();
    // The loop indexes both lists by the length of drawn, so unequal lengths must end the check
    // here.
    ASSERT_EQ(drawn.size(), reference.size()) << what;
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].x, reference[i].x) << what;
      EXPECT_EQ(drawn[i].y, reference[i].y) << what;
    }
  }
};

TEST_F(ChrFontTest, MissingFilesFallBackToTheBitmapFont) {
  for (int f = 1; f <= 9; ++f) ExpectFallback(f, StrokedFontFileName(f));
}

TEST_F(ChrFontTest, MalformedFilesAreRefused) {
  const std::vector<uint8_t> good = ReadGeneratedFont(Simplex);
  StrokedFont font;
  // If the undamaged font did not parse, the refusals below would prove nothing.
  ASSERT_TRUE(ParseChrFont(good.data(), good.size(), font));
  const Layout l = LayoutOf(good);
  const size_t fd = l.header_size;
  // The two sizes fill the file exactly, so a data size one larger already points past its end.
  ASSERT_EQ(good.size(), l.header_size + l.data_size);

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  // Each change works on its own copy of the good font, so faults do not add up from case to case.
  auto with = [&](const char* what, auto change) {
    std::vector<uint8_t> b = good;
    change(b);
    cases.push_back({what, b});
  };
  cases.push_back({"empty", {}});
  cases.push_back({"just PK", {'P', 'K'}});
  with("wrong file signature", [](auto& b) { b[0] = 'M'; b[1] = 'Z'; });
  with("no end of the text header", [&](auto& b) {
    // Every 0x1A in the first 256 bytes is replaced, not just the first; one further on, in the
    // font data, may remain.
    for (size_t i = 0; i < 256 && i < b.size(); ++i) {
      if (b[i] == 0x1A) b[i] = ' ';
    }
  });
  // The header size can still be read, but the data size, six bytes into the fields, is cut off.
  with("truncated text header", [&](auto& b) { b.resize(l.fields + 4); });
  with("truncated font header", [&](auto& b) { b.resize(fd + 8); });
  with("header size beyond the file", [&](auto& b) { PutWord(b, l.fields, 0xFFF0); });
  with("header size inside its own fields", [&](auto& b) { PutWord(b, l.fields, 4); });
  with("data size beyond the file", [&](auto& b) { PutWord(b, l.fields + 6, l.data_size + 1); });
  with("data size smaller than the font header", [&](auto& b) { PutWord(b, l.fields + 6, 8); });
  with("wrong font signature", [&](auto& b) { b[fd] = '-'; });
  with("no characters", [&](auto& b) { PutWord(b, fd + 1, 0); });
  with("more characters than codes", [&](auto& b) { PutWord(b, fd + 1, 300); });
  with("absurd character count", [&](auto& b) { PutWord(b, fd + 1, 0xFFFF); });
  with("characters past code 255", [&](auto& b) { b[fd + 4] = 200; });
  // 224 characters from code 32 end exactly at 255, so count and first code are acceptable. The
  // tables need 16 + 3 * 224 = 688 bytes, though, and only 316 are there; the data size is set to
  // match, leaving the table length as the only fault.
  with("tables longer than the data", [&](auto& b) {
    PutWord(b, fd + 1, 224);
    b[fd + 4] = 32;
    b.resize(fd + 16 + 3 * 100);
    PutWord(b, l.fields + 6, 16 + 3 * 100);
  });
  with("stroke offset beyond the file", [&](auto& b) { PutWord(b, fd + 5, 0xFFFF); });
  with("stroke offset at the end of the data", [&](auto& b) { PutWord(b, fd + 5, l.data_size); });
  with("character offset beyond the file", [&](auto& b) { PutWord(b, fd + 16 + 2 * 33, 0xFFF0); });
  // The declared size shrinks with the file, so the size check passes and the missing end command
  // has to be noticed.
  with("stroke data running off the end", [&](auto& b) {
    b.resize(b.size() - 2);   // the last character's end command
    PutWord(b, l.fields + 6, l.data_size - 2);
  });
  // Commands are two bytes long, and a set high bit in the first byte means the command is not an
  // end. The start of the strokes is stored relative to the font data, hence the added fd.
  with("strokes never ending", [&](auto& b) {
    size_t strokes = fd + (b[fd + 5] | b[fd + 6] << 8);
    for (size_t i = strokes; i + 1 < b.size(); i += 2) b[i] |= 0x80;
  });
  with("capitals not above the baseline", [&](auto& b) { b[fd + 8] = 0; });

  for (const Case& c : cases) {
    StrokedFont parsed;
    EXPECT_FALSE(ParseChrFont(c.bytes.data(), c.bytes.size(), parsed)) << c.what;
    // A refused file must not leave a half-filled font behind.
    EXPECT_TRUE(parsed.points.empty()) << c.what;
    WriteFile("SIMP.CHR", c.bytes);
    ExpectFallback(Simplex, c.what);
  }
}

TEST_F(ChrFontTest, EveryTruncationIsRefused) {
  const std::vector<uint8_t> good = ReadGeneratedFont(Simplex);
  StrokedFont font;
  for (size_t n = 0; n < good.size(); ++n) {
    EXPECT_FALSE(ParseChrFont(good.data(), n, font)) << n << " of " << good.size() << " bytes";
  }
}

// Damaged headers, tables and strokes: whatever loads must draw without
// touching memory it should not (the sanitizer build checks).
TEST_F(ChrFontTest, DamagedFilesNeverBreakDrawing) {
  const std::vector<uint8_t> good = ReadGeneratedFont(Simplex);
  const Layout l = LayoutOf(good);
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  // The fixed seed repeats the same damage on every run, so a failing round can be found again.
  std::mt19937 random(1234);
  int loaded = 0;
  for (int round = 0; round < 400; ++round) {
    std::vector<uint8_t> b = good;
    // The first 200 rounds aim at the first 300 bytes of font data, where header and tables begin;
    // the others hit any byte after the 0x1A, strokes included.
    size_t at = round < 200 ? l.header_size + random() % 300 : l.fields + random() % (b.size() - l.fields);
    b[at] = static_cast<uint8_t>(random());
    WriteFile("SIMP.CHR", b);
    ForgetLoadedFonts();
    SetTextStyle(Simplex, HorizDir, round % 2 ? 10 : 1);
    TextSettingsType s;
    GetTextSettings(s);
    loaded += s.font == Simplex;
    // x runs from -100 to 140 in steps of 40, so some rounds start left of the screen.
    OutTextXY(static_cast<int16_t>(round % 7 * 40 - 100), 100, all);
    TextWidth(all);
    TextHeight(all);
  }
  EXPECT_GT(loaded, 0) << "no damage was harmless: the test exercised only refusals";
}

TEST_F(ChrFontTest, UnreadableEntriesFallBackWithoutHanging) {
  ASSERT_EQ(mkdir("SIMP.CHR", 0700), 0);
  ExpectFallback(Simplex, "a directory");
  // The name must be free again, or mkfifo would fail.
  ASSERT_EQ(rmdir("SIMP.CHR"), 0);
  ASSERT_EQ(mkfifo("SIMP.CHR", 0600), 0);   // opening it for reading would block
  ExpectFallback(Simplex, "a FIFO");
}

TEST_F(ChrFontTest, FontsAreReadOnceOnFirstUse) {
  CopyFonts();
  SetTextStyle(Simplex, HorizDir, 4);
  OutTextXY(30, 40, Sample);
  std::vector<Pixel> stroked = TakePixels();
  // Later only pixel counts are compared, so the stroked count has to differ from the bitmap one.
  ASSERT_NE(stroked.size(), BitmapSample().size());

  // Replaced after its first use: the loaded font stays.
  WriteFile("SIMP.CHR", {'P', 'K', 0x1A});
  SetTextStyle(Simplex, HorizDir, 4);
  OutTextXY(30, 40, Sample);
  EXPECT_EQ(TakePixels().size(), stroked.size());

  // Forgotten: read again, and now refused.
  ExpectFallback(Simplex, "replaced, then forgotten");
}

TEST_F(ChrFontTest, AFailedFontIsNotReadAgainUntilForgotten) {
  SetTextStyle(Simplex, HorizDir, 4);
  TextSettingsType s;
  GetTextSettings(s);
  ASSERT_EQ(s.font, 0);
  // Good files are now in place, yet the earlier failure must still hold until the fonts are
  // forgotten.
  CopyFonts();
  SetTextStyle(Simplex, HorizDir, 4);
  GetTextSettings(s);
  EXPECT_EQ(s.font, 0);
  ForgetLoadedFonts();
  SetTextStyle(Simplex, HorizDir, 4);
  GetTextSettings(s);
  EXPECT_EQ(s.font, Simplex);
}

TEST_F(ChrFontTest, AForgottenStyleIsLoadedAgainWhenDrawn) {
  CopyFonts();
  SetTextStyle(Simplex, HorizDir, 4);
  uint16_t width = TextWidth(Sample);
  ForgetLoadedFonts();
  // No SetTextStyle comes between: measuring alone has to bring the font back at size 4.
  EXPECT_EQ(TextWidth(Sample), width);
  std::remove("SIMP.CHR");
  ForgetLoadedFonts();
  EXPECT_EQ(TextWidth(Sample), 8 * Sample.size()) << "gone: font 0 at size 1";
}

}  // namespace
