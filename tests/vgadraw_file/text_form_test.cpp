// The text form of drawing files: the writer's lines for each kind of record,
// a hand-written text read into its records, the reader's errors, and the
// round trip, bytes to text to bytes, over random and damaged files and over
// the fuzz targets' seed files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "store/object_list.h"
#include "store/record_format.h"
#include "store/record_kinds.h"
#include "vgadraw_file/text_grammar.h"
#include "vgadraw_file/text_reader.h"
#include "vgadraw_file/text_writer.h"

namespace fs = std::filesystem;

namespace {

using Records = std::vector<ObjectRecord>;

// The records follow one another with nothing before or between them, as a file holds them, so no
// records give an empty string.
std::string Encode(const Records& records) {
  std::string bytes;
  for (const ObjectRecord& r : records) {
    unsigned char record[RecordBytes];
    EncodeRecord(r, record);
    bytes.append(reinterpret_cast<const char*>(record), RecordBytes);
  }
  return bytes;
}

// The text's bytes, or a failure naming the reader's error.
std::string Read(const std::string& text) {
  std::string bytes;
  TextError error;
  if (!ReadFileText(text, bytes, error)) {
    // A failure that does not stop the test is used because the ASSERT macros cannot return from a
    // function that gives a value. The caller goes on with whatever bytes holds.
    ADD_FAILURE() << error.Line << ":" << error.Column << ": " << error.Message << "\nin:\n"
                  << text;
  }
  return bytes;
}

// Whether the bytes come back from their text; the text on failure.
testing::AssertionResult RoundTrips(const std::string& bytes) {
  // The outcome is returned rather than reported, so that the caller can add the file's name or
  // stop after a few failures.
  const std::string text = FileText(bytes);
  std::string back;
  TextError error;
  if (!ReadFileText(text, back, error)) {
    return testing::AssertionFailure()
           << error.Line << ":" << error.Column << ": " << error.Message << "\nin:\n"
           << text;
  }
  if (back != bytes) {
    return testing::AssertionFailure()
           << "other bytes (" << back.size() << " for " << bytes.size() << ") from:\n"
           << text;
  }
  return testing::AssertionSuccess();
}

constexpr ObjectRecord Head = HeadRecord;
// Only an end without operands closes an icon as '}'. The case library_with_odd_end shows that one
// with an operand makes the whole file be written record by record.
constexpr ObjectRecord End = {KindIconEnd, 0, 0, 0, 0};

// The lines after the first, the comment that says what the file is.
std::string Body(const std::string& text) { return text.substr(text.find('\n') + 1); }

// One case serves both directions: records and tail encode to the bytes, which must give the text,
// which must give the bytes again.
struct WriteCase {
  const char* name;
  Records records;
  std::string tail;   // bytes after the records
  const char* text;   // the lines after the first
};

// A kind's usual operands are written even when 0, the further ones only up to the last that is
// not 0. So colour 4 0 0 0 is "colour 4", but colour 0 0 0 1 needs all four numbers. A bare "head"
// stands for HeadRecord alone; a head with zero operands is "head 0 0".
const WriteCase WriteCases[] = {
    {"start",
     {Head, {KindColour, 15, 1, 0, 0}, {KindLineStyle, 0, 1, 0, 0}},
     "",
     "head\ncolour 15 1\nline-style 0 1\n"},
    {"shapes",
     {{KindLine, 10, 10, 200, 100},
      {KindBar, 300, 200, 80, 60},
      {KindRectangle, 0, 0, 0, 0},
      {KindEllipse, -5, 6, 7, -8},
      {KindFilledEllipse, 1, 2, 3, 4}},
     "",
     "line 10 10 200 100\nbar 300 200 80 60\nrectangle 0 0 0 0\nellipse -5 6 7 -8\n"
     "filled-ellipse 1 2 3 4\n"},
    {"polyline",
     {{KindPolylineStart, 3, 4, 0, 0}, {KindPolylineVertex, -32768, 32767, 0, 9}},
     "",
     "polyline-start 3 4\npolyline-point -32768 32767 0 9\n"},
    {"settings",
     {{KindColour, 4, 0, 0, 0},
      {KindFillPattern, 7, 0, 0, 0},
      {KindFont, 3, 0, 0, 0},
      {KindCharSize, 10, 0, 0, 0},
      {KindFloodFill, 60, 40, 15, 0},
      {KindColour, 0, 0, 0, 1}},
     "",
     "colour 4\nfill-pattern 7\nfont 3\ncharacter-size 10\nflood-fill 60 40 15\ncolour 0 0 0 1\n"},
    {"marks",
     {{KindIconRef0, 400, 300, -20, 3},
      {KindIconRef1, 1, 2, 3, 4},
      {KindNoSelect, 0, 0, 0, 0},
      {KindIconEnd, 0, 0, 0, 0},
      {KindNoSelect, 1, 2, 3, 4}},
     "",
     "icon-ref-0 400 300 -20 3\nicon-ref-1 1 2 3 4\nno-select\nicon-end\nno-select 1 2 3 4\n"},
    {"heads",
     {Head, {KindHead, 0, 0, 0, 0}, {KindHead, 16000, 16000, 0, 5}},
     "",
     "head\nhead 0 0\nhead 16000 16000 0 5\n"},
    {"unknown_kinds",
     {{-99, 1, 2, 3, 4}, {12, 0, 0, 0, 0}, {-1001, 0, 0, 0, 0}},
     "",
     "record -99 1 2 3 4\nrecord 12 0 0 0 0\nrecord -1001 0 0 0 0\n"},
    {"text",
     {{KindText, 60, 300, 11, 0},
      {KindTextChunk, 'H', 'e', 'l', 'l'},
      {KindTextChunk, 'o', ',', ' ', 'f'},
      {KindTextChunk, 'i', 'l', 'e', 0},
      {KindTextChunk, 0, 0, 0, 0}},
     "",
     "text 60 300 \"Hello, file\"\n"},
    {"text_of_four_and_of_none",
     {{KindText, 1, 2, 4, 0},
      {KindTextChunk, '"', '\\', 0, 255},
      {KindTextChunk, 0, 0, 0, 0},
      {KindText, 3, 4, 0, 0},
      {KindTextChunk, 0, 0, 0, 0}},
     "",
     "text 1 2 \"\\\"\\\\\\x00\\xFF\"\ntext 3 4 \"\"\n"},
    // Texts vgadraw would not make: written record by record.
    {"text_missing_its_last_chunk",
     {{KindText, 1, 2, 2, 0}, {KindTextChunk, 'a', 'b', 0, 0}},
     "",
     "record -10 1 2 2 0  # a text record without the chunks vgadraw makes for it\n"
     "text-chunk 97 98 0 0  # \"ab\\x00\\x00\"\n"},
    {"text_padded_oddly",
     {{KindText, 1, 2, 1, 0}, {KindTextChunk, 'a', 'b', 0, 0}, {KindTextChunk, 0, 0, 0, 0}},
     "",
     "record -10 1 2 1 0  # a text record without the chunks vgadraw makes for it\n"
     "text-chunk 97 98 0 0  # \"ab\\x00\\x00\"\ntext-chunk 0 0 0 0  # \"\\x00\\x00\\x00\\x00\"\n"},
    {"text_of_wide_codes_and_stray_chunk",
     {{KindText, 1, 2, 1, 0},
      {KindTextChunk, 256, 0, 0, 0},
      {KindTextChunk, 0, 0, 0, 0},
      {KindTextChunk, -1, 0, 0, 0}},
     "",
     "record -10 1 2 1 0  # a text record without the chunks vgadraw makes for it\n"
     "text-chunk 256 0 0 0\ntext-chunk 0 0 0 0  # \"\\x00\\x00\\x00\\x00\"\ntext-chunk -1 0 0 0\n"},
    {"text_with_fifth_operand_or_bad_length",
     {{KindText, 1, 2, 0, 7},
      {KindTextChunk, 0, 0, 0, 0},
      {KindText, 1, 2, -1, 0},
      {KindText, 0, 0, 256, 0}},
     "",
     "record -10 1 2 0 7  # a text record without the chunks vgadraw makes for it\n"
     "text-chunk 0 0 0 0  # \"\\x00\\x00\\x00\\x00\"\n"
     "record -10 1 2 -1 0  # a text record without the chunks vgadraw makes for it\n"
     "record -10 0 0 256 0  # a text record without the chunks vgadraw makes for it\n"},
    {"tail",
     {{KindLine, 1, 2, 3, 4}},
     std::string("\x00\xFF\x07", 3),
     "line 1 2 3 4\nbytes 0 255 7  # after the last whole record\n"},
    {"library",
     {Head,
      {-5, 1, 0, 0, 0},
      Head,
      {KindColour, 15, 1, 0, 0},
      {KindText, 2, 3, 1, 0},
      {KindTextChunk, 'a', 0, 0, 0},
      {KindTextChunk, 0, 0, 0, 0},
      End,
      {7, 2, 0, 3, 0},
      End},
     "",
     "head\nicon -5 1 {\n  head\n  colour 15 1\n  text 2 3 \"a\"\n}\nicon 7 2 0 3 {\n}\n"},
    // An icon end with operands, or a last icon without one: record by record.
    {"library_with_odd_end",
     {Head, {-5, 1, 0, 0, 0}, Head, {KindIconEnd, 0, 0, 0, 1}},
     "",
     "head\nbar 1 0 0 0\nhead\nicon-end 0 0 0 1\n"},
    {"library_without_last_end",
     {Head, {-5, 1, 0, 0, 0}, Head, End, {-6, 1, 0, 0, 0}, Head},
     "",
     "head\nbar 1 0 0 0\nhead\nicon-end\nellipse 1 0 0 0\nhead\n"},
};

TEST(TextFormTest, EachRecordIsWrittenByItsNameAndReadBack) {
  for (const WriteCase& c : WriteCases) {
    SCOPED_TRACE(c.name);
    // The tail is added after encoding because it is shorter than a record and has no ObjectRecord
    // of its own.
    const std::string bytes = Encode(c.records) + c.tail;
    const std::string text = FileText(bytes);
    // Body cuts off the opening comment line, which has a test of its own below.
    EXPECT_EQ(Body(text), c.text);
    EXPECT_EQ(Read(text), bytes);
  }
}

// A kind the program knows but the text form does not name would be written
// as a record line: not lost, but not readable either.
TEST(TextFormTest, EveryKindButTextHasANameOfItsOwn) {
  std::set<std::string_view> names;
  for (const KindFacts& facts : KindTable) {
    SCOPED_TRACE(facts.Name);
    const TextKind* named = NamedKind(facts.Kind);
    if (facts.Kind == KindText) {
      // NamedKind must give null here, so that a text record is not written as a plain name with
      // numbers, which would leave its string out.
      EXPECT_EQ(named, nullptr);   // its statement takes a string
      continue;
    }
    ASSERT_NE(named, nullptr);
    // The lookup must return the very same entry, not just an equal name. If two kinds shared a
    // name, it could find only one of them, and the other would fail here.
    EXPECT_EQ(KindNamed(named->Name), named);
    names.insert(named->Name);
  }
  // The set holds each name once. A smaller count means a shared name, or an entry in TextKinds
  // for a kind that KindTable does not have.
  EXPECT_EQ(names.size(), std::size(TextKinds));
  // These words open statements with a syntax of their own. If one were also a kind's name, a line
  // starting with it could be read in two ways.
  for (std::string_view word : {RecordWord, TextWord, IconWord, BytesWord}) {
    EXPECT_EQ(KindNamed(word), nullptr) << word;
  }
}

TEST(TextFormTest, FirstLineSaysWhatTheFileIs) {
  EXPECT_EQ(FileText(""), "# vgadraw drawing, 0 records\n");
  // The 29 characters reach one past the line end, to the h of "head", which shows that a single
  // record is counted without a plural s.
  EXPECT_EQ(FileText(Encode({Head})).substr(0, 29), "# vgadraw drawing, 1 record\nh");
  // The count is of records, not icons: two heads, the icon's first record and its end make four.
  EXPECT_EQ(FileText(Encode({Head, {-5, 1, 0, 0, 0}, Head, End})).substr(0, 32),
            "# vgadraw icons file, 4 records\n");
}

// Covers what the writer itself does not produce: blank lines, tabs, a carriage return before the
// line end, a plus sign, operands left out, a brace right after a number, and a # inside a string,
// which starts no comment there.
TEST(TextFormTest, HandWrittenTextGivesItsRecords) {
  const std::string text =
      "# a house\n"
      "\n"
      "head\n"
      "colour 15 1   # white, as at start-up\r\n"
      "\tline-style 0 1\n"
      "  bar 300 200 80 60\n"
      "line +10 10 200\n"   // the operand left out is 0
      "polyline-start 5 6\n"
      "text 60 300 \"Hi \\\"#1\\\" \\x41\"  # a comment after a string\n"
      "record -99 1\n"
      "icon 5 0{\n"
      "  head 0 0 0 0\n"
      "  colour 4\n"
      "}\n"
      "head\n"
      "bytes 1 2\n";
  // The text comes to nine characters once its escapes are read, \x41 being 'A'. They fill two
  // chunks and one code of a third, and a chunk of zeros follows. "head 0 0 0 0" gives a head with
  // zero operands, not HeadRecord.
  const Records expected = {
      Head,
      {KindColour, 15, 1, 0, 0},
      {KindLineStyle, 0, 1, 0, 0},
      {KindBar, 300, 200, 80, 60},
      {KindLine, 10, 10, 200, 0},
      {KindPolylineStart, 5, 6, 0, 0},
      {KindText, 60, 300, 9, 0},
      {KindTextChunk, 'H', 'i', ' ', '"'},
      {KindTextChunk, '#', '1', '"', ' '},
      {KindTextChunk, 'A', 0, 0, 0},
      {KindTextChunk, 0, 0, 0, 0},
      {-99, 1, 0, 0, 0},
      {5, 0, 0, 0, 0},
      {KindHead, 0, 0, 0, 0},
      {KindColour, 4, 0, 0, 0},
      End,
      Head,
  };
  // The bytes line adds its two values after the last whole record, as they stand.
  EXPECT_EQ(Read(text), Encode(expected) + "\x01\x02");
}

struct ErrorCase {
  const char* text;
  const char* error;   // line:column: message
};

// Lines and columns count from 1, and a tab is one column. When something is missing at the end of
// a line, the column is one past its last character: "text 1 2" has eight, so the error is at 9.
// An icon left open is reported where it starts, not where the text ends.
const ErrorCase ErrorCases[] = {
    {"line 1 2 3 32768\n", "1:12: the number 32768 is outside -32768 to 32767"},
    {"head\nline -32769\n", "2:6: the number -32769 is outside -32768 to 32767"},
    {"line 1 2 3 99999999999999999999\n",
     "1:12: the number 99999999999999999999 is outside -32768 to 32767"},
    {"\n\n  lines 1 2\n", "3:3: unknown name 'lines'"},
    {"Line 1\n", "1:1: unknown name 'Line'"},
    {"line 1 x\n", "1:8: expected a number or the end of the line, found 'x'"},
    {"line 1 2 3 4 5\n", "1:14: a record has at most 4 operands"},
    {"line 1 2 \"a\"\n", "1:10: expected a number or the end of the line, found a string"},
    {"colour 1.5\n", "1:8: expected a number or the end of the line, found '1.5'"},
    {"42\n", "1:1: unknown name '42'"},
    {"\"a\"\n", "1:1: expected the name of a record, found a string"},
    {"{\n", "1:1: expected the name of a record, found '{'"},
    {"record\n", "1:7: expected a number, the record's kind, found the end of the line"},
    {"record - 1\n", "1:8: expected a number, the record's kind, found '-'"},
    {"text 1 2 \"abc\n", "1:10: unterminated string: no closing \" on the line"},
    {"text 1 2 \"a\"b\n", "1:13: expected a space after the string"},
    {"text 1 2 \"\\n\"\n", "1:11: expected \\\", \\\\ or \\x and two hexadecimal digits"},
    {"text 1 2 \"\\x4\"\n", "1:11: expected \\\", \\\\ or \\x and two hexadecimal digits"},
    {"text 1 2 \"a\tb\"\n", "1:12: a control character in a string: write it as \\xHH"},
    {"text 1 2\n", "1:9: expected the text in quotes, found the end of the line"},
    {"text 1 \"a\"\n", "1:8: expected a number, the text's y, found a string"},
    {"text 1 2 \"a\" 3\n", "1:14: expected the end of the line, found '3'"},
    {"text 1 2 \"", "1:10: unterminated string: no closing \" on the line"},
    {"head\n}\n", "2:1: '}' without an icon to end"},
    {"icon 5 0\n", "1:9: expected a number or '{', found the end of the line"},
    {"icon 5 0 { head\n", "1:12: expected the end of the line, found 'head'"},
    {"icon 5 0 {\nicon 6 0 {\n}\n}\n", "2:1: an icon inside an icon: end the first with '}'"},
    {"head\n  icon 5 0 {\nhead\n", "2:3: the icon has no '}' after its records"},
    {"} 1\n", "1:1: '}' without an icon to end"},
    {"icon 1 {\n} x\n", "2:3: expected the end of the line, found 'x'"},
    {"bytes 1 256\n", "1:9: the number 256 is outside 0 to 255"},
    {"bytes -1\n", "1:7: the number -1 is outside 0 to 255"},
    {"bytes\n", "1:6: expected a byte, 0 to 255"},
    {"bytes 1 2 3 4 5 6 7 8 9 10\n", "1:25: at most 9 bytes: ten make a record"},
    {"bytes 1\nhead\n", "2:1: nothing may follow the bytes line"},
    {"bytes 1 a\n", "1:9: expected a byte, 0 to 255, found 'a'"},
    {"icon 1 {\n  bytes 1\n", "2:3: the bytes line comes after the icon's '}'"},
    {"line\x01 2\n", "1:1: unknown name \"line\\x01\""},
};

TEST(TextFormTest, ErrorsNameTheLineTheColumnAndWhatWasExpected) {
  for (const ErrorCase& c : ErrorCases) {
    SCOPED_TRACE(c.text);
    // The string starts out filled so that the last check can tell whether the reader emptied it.
    // Some cases fail only after good lines, and even then none of their bytes may be handed back.
    std::string bytes = "left over";
    TextError error;
    // A text that is read after all leaves no error to compare, so the test stops here.
    ASSERT_FALSE(ReadFileText(c.text, bytes, error));
    EXPECT_EQ(
        std::to_string(error.Line) + ":" + std::to_string(error.Column) + ": " + error.Message,
        c.error);
    EXPECT_EQ(bytes, "");
  }
}

TEST(TextFormTest, TextsUpToTheLongestAreReadAndLongerOnesRefused) {
  const std::string longest(MaxTextLength, 'w');
  const std::string bytes = Read("text 0 0 \"" + longest + "\"\n");
  // The 255 characters take 64 chunks, the last one holding three codes and a 0. With the text
  // record before them and the chunk of zeros after them that is 66 records, or 660 bytes.
  ASSERT_EQ(bytes.size(), 10u * (1 + 64 + 1));
  EXPECT_TRUE(RoundTrips(bytes));
  std::string out;
  TextError error;
  EXPECT_FALSE(ReadFileText("text 0 0 \"" + longest + "w\"\n", out, error));
  EXPECT_EQ(error.Message, "a text holds at most 255 characters, this one 256");
}

// Files of records of every kind, texts as made and damaged, icons whole and
// broken, unknown kinds, odd tails, and bytes at random.
class FileMaker {
 public:
  // A fixed seed gives the same files on each run of one build. The standard leaves the
  // distribution's method to the library, so another library may give other files for the same
  // seed.
  explicit FileMaker(unsigned seed) : random_(seed) {}

  std::string Next() {
    // One file in eight is 0 to 119 random bytes, with no thought for records, so its length is
    // often not a multiple of ten.
    if (Pick(8) == 0) {
      std::string garbage(Pick(120), '\0');
      for (char& c : garbage) c = static_cast<char>(Pick(256));
      return garbage;
    }
    Records r;
    // A third of the other files get icon records mixed in. The head at the start is left out of
    // one in six, so files without one are covered too.
    const bool library = Pick(3) == 0;
    if (Pick(6) != 0) r.push_back(Head);
    const int count = static_cast<int>(Pick(40));
    for (int i = 0; i < count; ++i) {
      if (library && Pick(6) == 0) {
        // An end comes before each icon's first record, to close whatever precedes it. One in five
        // takes an operand from Small, which may still be 0 and so leave a plain end.
        r.push_back(Pick(5) == 0 ? ObjectRecord{KindIconEnd, Small(), 0, 0, 0} : End);
        // The kind can be any 16-bit number, including one that a drawing record has. What follows
        // decides whether it can be an icon.
        r.push_back({Word(), Small(), Pick(4) == 0 ? Small() : int16_t{0}, 0, 0});
        if (Pick(4) != 0) r.push_back(Head);
      } else {
        AddRecord(r);
      }
    }
    // One library in four gets no closing end here, so its last icon may be left open.
    if (library && Pick(4) != 0) r.push_back(End);
    std::string bytes = Encode(r);
    // The tail is at most nine bytes, all of one value, so it can never add up to another record.
    // It may also be empty.
    if (Pick(5) == 0) bytes.append(Pick(10), static_cast<char>(Pick(256)));
    return bytes;
  }

 private:
  // Gives 0 to n - 1, both ends included. n must be at least 1, since n - 1 would wrap round for
  // 0.
  unsigned Pick(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(random_); }
  // The subtraction is unsigned and may wrap, but the cast keeps the low 16 bits: 0 becomes
  // -32768, 32768 becomes 0 and 65535 becomes 32767.
  int16_t Word() { return static_cast<int16_t>(Pick(65536) - 32768); }
  int16_t Small() { return static_cast<int16_t>(Pick(9)) - 4; }
  // Two in three lie from -50 to 649, the rest anywhere in the 16-bit range.
  int16_t Operand() { return Pick(3) == 0 ? Word() : static_cast<int16_t>(Pick(700)) - 50; }

  void AddRecord(Records& r) {
    // KindText is left out because AddText makes it together with its chunks. KindTextChunk stays
    // in, so chunks without a text before them occur as well.
    static constexpr ObjectKind Kinds[] = {
        KindHead,        KindLine,      KindPolylineStart, KindPolylineVertex, KindRectangle,
        KindBar,         KindEllipse,   KindFilledEllipse, KindFloodFill,      KindColour,
        KindFillPattern, KindLineStyle, KindFont,          KindCharSize,       KindTextChunk,
        KindIconRef1,    KindIconRef0,  KindNoSelect,      KindIconEnd};
    switch (Pick(6)) {
      case 0: return AddText(r);
      case 1: r.push_back({Word(), Operand(), Operand(), Operand(), Operand()}); return;
      case 2: r.push_back({Kinds[Pick(std::size(Kinds))], 0, 0, 0, 0}); return;
      default:
        // Each of the last two operands is set to 0 about half the time, so that lines of
        // different lengths are written.
        r.push_back({Kinds[Pick(std::size(Kinds))], Operand(), Operand(),
                     Pick(2) ? Operand() : int16_t{0}, Pick(2) ? Operand() : int16_t{0}});
    }
  }

  // A text as vgadraw makes it, then perhaps damaged: cut short, a code
  // changed, its length or fourth operand changed.
  void AddText(Records& r) {
    // Three in four texts have at most 11 characters, which often puts the length on or next to a
    // multiple of four; the rest go up to 255.
    const int n = Pick(4) == 0 ? static_cast<int>(Pick(256)) : static_cast<int>(Pick(12));
    r.push_back({KindText, Operand(), Operand(), static_cast<int16_t>(n), 0});
    // An index, not a reference, because push_back may move the records. The text record itself is
    // at first - 1.
    const size_t first = r.size();
    // Running to n + 4 adds a chunk of zeros after the last code: n = 4 gives two chunks, n = 5
    // three, and n = 0 the zeros alone.
    for (int c = 0; c < n + 4; c += 4) {
      int16_t codes[4] = {};
      for (int k = 0; k < 4; ++k) {
        if (c + k < n) codes[k] = static_cast<int16_t>(Pick(256));
      }
      r.push_back({KindTextChunk, codes[0], codes[1], codes[2], codes[3]});
    }
    // Half of the texts stay as made. The loop above adds at least one chunk, so the ranges picked
    // from below are never empty.
    switch (Pick(8)) {
      // Keeps from none to all but one of the chunks, and always the text record.
      case 0: r.resize(first + Pick(static_cast<unsigned>(r.size() - first))); break;
      // The new code may be negative or above 255, which a quoted string cannot hold.
      case 1: r[first + Pick(static_cast<unsigned>(r.size() - first))].Operand2 = Word(); break;
      // The length may move by up to four either way, so it can fall below 0, pass 255, or no
      // longer match the chunks.
      case 2: r[first - 1].Operand3 = static_cast<int16_t>(n + Small()); break;
      case 3: r[first - 1].Operand4 = Small(); break;
      default: break;
    }
  }

  std::mt19937 random_;
};

TEST(TextFormTest, RandomAndDamagedFilesComeBackByteForByte) {
  FileMaker maker(28);
  int failures = 0;
  // Stops after three failures, since each prints a whole text. The files come from one running
  // sequence, so file i can be made again only by making those before it.
  for (int i = 0; i < 5000 && failures < 3; ++i) {
    const std::string bytes = maker.Next();
    const testing::AssertionResult result = RoundTrips(bytes);
    if (!result) {
      ++failures;
      ADD_FAILURE() << "file " << i << ": " << result.message();
    }
  }
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The seeds of every fuzz target, whatever they hold (drawings, libraries,
// fonts, key strokes), are files the text form must keep.
TEST(TextFormTest, FuzzSeedFilesComeBackByteForByte) {
  const fs::path seeds = fs::path(testing::TempDir()) / "text_form_seeds";
  // Seeds left by an earlier run would be tested and counted along with the new ones.
  fs::remove_all(seeds);
  const std::string command = std::string("'") + VGADRAW_MAKE_FUZZ_SEEDS + "' '" + seeds.string() +
                              "' '" + VGADRAW_RUN_DIR + "'";
  // The test ends here if the seeds were not made, because the loop below needs their folder.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(seeds)) {
    // The iterator also gives the folders themselves, which have no bytes to read.
    if (!entry.is_regular_file()) continue;
    ++files;
    EXPECT_TRUE(RoundTrips(ReadBytes(entry.path()))) << entry.path();
  }
  // Without this the test would pass on an empty folder, having compared nothing.
  EXPECT_GT(files, 50);
}

}   // namespace
