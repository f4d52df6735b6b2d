// Stroked font files that are missing, malformed or odd: each gives font 0 at
// size 1 for its font number, never a crash or a read outside the file; and
// the fonts are read once, on first use.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/graphics/text/chr_font.h"
#include "platform/graphics/text/stroked_fonts.h"
#include "tests/platform/graphics/text/text_fixture.h"

namespace {

// The tests write and remove SIMP.CHR by name, so this must stay the font number that reads that
// file.
constexpr int Simplex = 6;
const std::string Sample = "Ag Wq";

// Where the fields of a generated font file lie.
struct Layout {
  size_t fields;        // just after the 0x1A
  size_t header_size;   // start of the font data
  // In an undamaged font this runs from header_size to the last byte of the file;
  // MalformedFilesAreRefused asserts it before relying on it.
  size_t data_size;
};

// Finds the first 0x1A and reads two little-endian words after it: the header size at once, the
// data size 6 bytes on. With no 0x1A it records a failure and returns zeros.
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

// Stores the low 16 bits, low byte first: 300 becomes 0x2C, 0x01. It overwrites in place, so at +
// 1 must lie inside the vector.
void PutWord(std::vector<uint8_t>& b, size_t at, int value) {
  b[at] = static_cast<uint8_t>(value & 0xFF);
  b[at + 1] = static_cast<uint8_t>(value >> 8 & 0xFF);
}

// What font 0 at size 1 draws for the sample.
std::vector<Pixel> BitmapSample() {
  // This leaves font 0 selected, so a caller that wants a stroked font afterwards has to set its
  // style again.
  SetTextStyle(0, HorizDir, 1);
  OutTextXY(30, 40, Sample);
  return TakePixels();
}

class ChrFontTest : public TextTest {
 protected:
  // Font number f uses the file now in the folder; it must behave as font 0
  // at size 1 (every size asked for) when the file is not usable.
  void ExpectFallback(int f, const std::string& what) {
    // Drawn at the same place as the text under test, so the pixels can be compared one by one
    // without an offset.
    std::vector<Pixel> reference = BitmapSample();
    // A font number's result is remembered, even a failed one; without this the file just put in
    // the folder would not be read.
    ForgetLoadedFonts();
    // Size 6 differs from the expected size 1, so the check below shows that the size was reset
    // along with the font.
    SetTextStyle(static_cast<uint16_t>(f), HorizDir, 6);
    TextSettingsType s;
    GetTextSettings(s);
    EXPECT_EQ(s.font, 0) << what;
    EXPECT_EQ(s.char_size, 1) << what;
    // Five characters of 8 pixels each: 40.
    EXPECT_EQ(TextWidth(Sample), 8 * Sample.size()) << what;
    EXPECT_EQ(TextHeight(Sample), 8) << what;
    OutTextXY(30, 40, Sample);
    std::vector<Pixel> drawn = TakePixels();
    // Stops here on a mismatch, since the loop indexes reference by positions in drawn.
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

// A new value needs a case in Damaged and a row in MalformedFilesAreRefused; without the row it is
// not tried.
enum class Damage {
  Empty,
  JustPK,
  WrongFileSignature,
  NoEndOfTextHeader,
  TruncatedTextHeader,
  TruncatedFontHeader,
  HeaderSizeBeyondFile,
  HeaderSizeInsideItsFields,
  DataSizeBeyondFile,
  DataSizeBelowFontHeader,
  WrongFontSignature,
  NoCharacters,
  MoreCharactersThanCodes,
  AbsurdCharacterCount,
  CharactersPastCode255,
  TablesLongerThanData,
  StrokeOffsetBeyondFile,
  StrokeOffsetAtEndOfData,
  CharacterOffsetBeyondFile,
  StrokesRunningOffTheEnd,
  StrokesNeverEnding,
  CapitalsNotAboveBaseline,
};

// Works on its own copy, so the caller's good bytes serve for every kind of damage. The layout is
// read before anything changes, so the offsets below are those of the good file.
std::vector<uint8_t> Damaged(std::vector<uint8_t> b, Damage damage) {
  const Layout l = LayoutOf(b);
  const size_t fd = l.header_size;
  switch (damage) {
    case Damage::Empty: return {};
    case Damage::JustPK: return {'P', 'K'};
    case Damage::WrongFileSignature:
      b[0] = 'M';
      b[1] = 'Z';
      break;
    case Damage::NoEndOfTextHeader:
      for (size_t i = 0; i < 256 && i < b.size(); ++i) {
        if (b[i] == 0x1A) b[i] = ' ';
      }
      break;
    // Keeps four bytes after the 0x1A, so the file ends before the data size field at offset 6.
    case Damage::TruncatedTextHeader: b.resize(l.fields + 4); break;
    // Leaves 8 of the font header's 16 bytes; the offset table starts at fd + 16.
    case Damage::TruncatedFontHeader: b.resize(fd + 8); break;
    case Damage::HeaderSizeBeyondFile: PutWord(b, l.fields, 0xFFF0); break;
    case Damage::HeaderSizeInsideItsFields: PutWord(b, l.fields, 4); break;
    case Damage::DataSizeBeyondFile:
      // One byte more than the file holds, the smallest excess there is.
      PutWord(b, l.fields + 6, static_cast<int>(l.data_size + 1));
      break;
    case Damage::DataSizeBelowFontHeader: PutWord(b, l.fields + 6, 8); break;
    case Damage::WrongFontSignature: b[fd] = '-'; break;
    case Damage::NoCharacters: PutWord(b, fd + 1, 0); break;
    case Damage::MoreCharactersThanCodes: PutWord(b, fd + 1, 300); break;
    case Damage::AbsurdCharacterCount: PutWord(b, fd + 1, 0xFFFF); break;
    // Byte 4 is the first character's code. Codes 200 to 255 leave room for 56 characters, so a
    // larger count runs past the end.
    case Damage::CharactersPastCode255: b[fd + 4] = 200; break;
    case Damage::TablesLongerThanData:   // 224 characters' tables in 316 bytes
      // Each character takes a two-byte offset and a one-byte width, so 224 need 672 bytes where
      // 300 remain. The data size is lowered to match the cut, so the file and its size field
      // still agree.
      PutWord(b, fd + 1, 224);
      b.resize(fd + 16 + 3 * 100);
      PutWord(b, l.fields + 6, 16 + 3 * 100);
      break;
    case Damage::StrokeOffsetBeyondFile: PutWord(b, fd + 5, 0xFFFF); break;
    // Stroke offsets count from fd, so data_size is the first offset past the data: the boundary
    // case.
    case Damage::StrokeOffsetAtEndOfData: PutWord(b, fd + 5, static_cast<int>(l.data_size)); break;
    // Entry 33, counted from zero, of the two-byte offsets that follow the font header.
    case Damage::CharacterOffsetBeyondFile: PutWord(b, fd + 16 + 2 * 33, 0xFFF0); break;
    case Damage::StrokesRunningOffTheEnd:   // the last character's end command cut off
      b.resize(b.size() - 2);
      // Lowered with the file; otherwise the data size would exceed the file and the missing end
      // command would not be what is tested.
      PutWord(b, l.fields + 6, static_cast<int>(l.data_size - 2));
      break;
    case Damage::StrokesNeverEnding:   // every end command made a move
      // Starts at the stroke offset stored at fd + 5 and steps by whole two-byte commands, setting
      // the top bit of each first byte so that none reads as an end.
      for (size_t i = fd + (b[fd + 5] | b[fd + 6] << 8); i + 1 < b.size(); i += 2) b[i] |= 0x80;
      break;
    case Damage::CapitalsNotAboveBaseline: b[fd + 8] = 0; break;
  }
  return b;
}

TEST_F(ChrFontTest, MalformedFilesAreRefused) {
  const std::vector<uint8_t> good = ReadGeneratedFont(Simplex);
  StrokedFont font;
  // The undamaged font has to parse, or the refusals below would prove nothing about the damage.
  ASSERT_TRUE(ParseChrFont(good.data(), good.size(), font));
  const Layout l = LayoutOf(good);
  ASSERT_EQ(good.size(), l.header_size + l.data_size);

  struct Case {
    const char* what;
    Damage damage;
  } cases[] = {
      {"empty", Damage::Empty},
      {"just PK", Damage::JustPK},
      {"wrong file signature", Damage::WrongFileSignature},
      {"no end of the text header", Damage::NoEndOfTextHeader},
      {"truncated text header", Damage::TruncatedTextHeader},
      {"truncated font header", Damage::TruncatedFontHeader},
      {"header size beyond the file", Damage::HeaderSizeBeyondFile},
      {"header size inside its own fields", Damage::HeaderSizeInsideItsFields},
      {"data size beyond the file", Damage::DataSizeBeyondFile},
      {"data size smaller than the font header", Damage::DataSizeBelowFontHeader},
      {"wrong font signature", Damage::WrongFontSignature},
      {"no characters", Damage::NoCharacters},
      {"more characters than codes", Damage::MoreCharactersThanCodes},
      {"absurd character count", Damage::AbsurdCharacterCount},
      {"characters past code 255", Damage::CharactersPastCode255},
      {"tables longer than the data", Damage::TablesLongerThanData},
      {"stroke offset beyond the file", Damage::StrokeOffsetBeyondFile},
      {"stroke offset at the end of the data", Damage::StrokeOffsetAtEndOfData},
      {"character offset beyond the file", Damage::CharacterOffsetBeyondFile},
      {"stroke data running off the end", Damage::StrokesRunningOffTheEnd},
      {"strokes never ending", Damage::StrokesNeverEnding},
      {"capitals not above the baseline", Damage::CapitalsNotAboveBaseline},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = Damaged(good, c.damage);
    // Fresh for each case, so empty points show that the refused parse left nothing behind.
    StrokedFont parsed;
    EXPECT_FALSE(ParseChrFont(bytes.data(), bytes.size(), parsed)) << c.what;
    EXPECT_TRUE(parsed.points.empty()) << c.what;
    WriteFile("SIMP.CHR", bytes);
    ExpectFallback(Simplex, c.what);
  }
}

TEST_F(ChrFontTest, EveryTruncationIsRefused) {
  const std::vector<uint8_t> good = ReadGeneratedFont(Simplex);
  StrokedFont font;
  // Stops one byte short of the full length, which is the good file; n = 0 covers empty input.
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
  // The fixed seed repeats the same damage on each run, so a failing round can be reproduced.
  std::mt19937 random(1234);
  int loaded = 0;
  for (int round = 0; round < 400; ++round) {
    std::vector<uint8_t> b = good;
    // The first 200 rounds hit the first 300 bytes of the font data, where the header and tables
    // begin; the others hit anything after the 0x1A.
    size_t at =
        round < 200 ? l.header_size + random() % 300 : l.fields + random() % (b.size() - l.fields);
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
  // The directory has to go first, because the FIFO takes the same name.
  ASSERT_EQ(rmdir("SIMP.CHR"), 0);
  ASSERT_EQ(mkfifo("SIMP.CHR", 0600), 0);   // opening it for reading would block
  ExpectFallback(Simplex, "a FIFO");
}

TEST_F(ChrFontTest, FontsAreReadOnceOnFirstUse) {
  CopyFonts();
  SetTextStyle(Simplex, HorizDir, 4);
  OutTextXY(30, 40, Sample);
  std::vector<Pixel> stroked = TakePixels();
  // The pixel counts must differ, or the count compared after the replacement could not tell the
  // stroked font from font 0.
  ASSERT_NE(stroked.size(), BitmapSample().size());

  // Replaced after its first use: the loaded font stays.
  WriteFile("SIMP.CHR", {'P', 'K', 0x1A});
  // BitmapSample switched to font 0, so the style is set again; this also asks for the font while
  // the file on disk is bad.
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
  // Good files are now present, yet the remembered failure still decides until ForgetLoadedFonts.
  CopyFonts();
  SetTextStyle(Simplex, HorizDir, 4);
  GetTextSettings(s);
  EXPECT_EQ(s.font, 0);
  ForgetLoadedFonts();
  SetTextStyle(Simplex, HorizDir, 4);
  GetTextSettings(s);
  EXPECT_EQ(s.font, Simplex);
}

TEST_F(ChrFontTest, InitGraphReadsTheFontFilesAfresh) {
  SetTextStyle(Simplex, HorizDir, 4);
  TextSettingsType s;
  GetTextSettings(s);
  ASSERT_EQ(s.font, 0);
  CopyFonts();
  int driver = Detect, mode = 0;
  // Stands in the place of ForgetLoadedFonts: the earlier failure must be dropped by InitGraph
  // alone.
  InitGraph(driver, mode, "");
  SetTextStyle(Simplex, HorizDir, 4);
  GetTextSettings(s);
  EXPECT_EQ(s.font, Simplex);
}

TEST_F(ChrFontTest, AForgottenStyleIsLoadedAgainWhenDrawn) {
  CopyFonts();
  SetTextStyle(Simplex, HorizDir, 4);
  uint16_t width = TextWidth(Sample);
  ForgetLoadedFonts();
  // No SetTextStyle in between: measuring the text has to reload the font for the style still in
  // force.
  EXPECT_EQ(TextWidth(Sample), width);
  std::remove("SIMP.CHR");
  // Without this the font loaded by the previous TextWidth would outlive its removed file.
  ForgetLoadedFonts();
  EXPECT_EQ(TextWidth(Sample), 8 * Sample.size()) << "gone: font 0 at size 1";
}

}   // namespace
