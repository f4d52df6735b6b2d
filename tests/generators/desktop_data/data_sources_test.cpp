// The readers of the data sources and the generator: what a source turns
// into, and every malformed source refused with its file and line named,
// the generator then failing without writing anything.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "generators/desktop_data/icon_source.h"
#include "generators/desktop_data/layout_source.h"
#include "tests/generators/desktop_data/word_reader.h"

namespace {

// The headers of icons 1..7 with no strokes, to complete a source.
std::string EmptyIcons(int from) {
  // Numbering starts at the argument, so EmptyIcons(1) gives the seven headers that follow an icon
  // 0 written by hand, and EmptyIcons(0) a whole set of eight.
  std::string text;
  for (int n = from; n < PicturesPerSet; ++n) text += "icon " + std::to_string(n) + " empty\n";
  return text;
}

// One move and count - 1 lines, one command to a source line. The y values climb from 21, so a
// misplaced command shows in its coordinates; 99 commands reach y = 118, still inside the square,
// and the count alone decides whether the source is refused.
std::string CommandLines(int count) {
  std::string text = "move 10 10\n";
  for (int i = 1; i < count; ++i) text += "line 20 " + std::to_string(20 + i) + "\n";
  return text;
}

// Each command takes three words: -1 for a move or -2 for a line, then x and y. The line statement
// with two points must become two line commands, and its 0 and 222 are the outermost coordinates
// accepted. Comments and the blank line leave no words behind.
TEST(IconSource, WritesMovesAndLinesFromThePictureStart) {
  std::string text =
      "# a comment line\n"
      "icon 0 line   # a comment behind\n"
      "\n"
      "move 15 205\n"
      "line 0 222  100 50\n" +
      EmptyIcons(1);
  IconSetWordArray pictures;
  std::string error;
  ASSERT_TRUE(ParseIconSet(text, "t.txt", pictures, error)) << error;
  const PictureWordArray& p = pictures[0];
  // Ten words are taken, one more than the three commands fill, so the comparison also covers the
  // first zero behind them.
  std::vector<int16_t> head(p.begin(), p.begin() + 10);
  EXPECT_EQ(head, (std::vector<int16_t>{-1, 15, 205, -2, 0, 222, -2, 100, 50, 0}));
  for (int k = 9; k < PictureWords; ++k) EXPECT_EQ(p[k], 0) << "word " << k;
  for (int n = 1; n < PicturesPerSet; ++n)
    for (int16_t w : pictures[n]) ASSERT_EQ(w, 0) << "picture " << n;
}

TEST(IconSource, NinetyEightCommandsFillTheCommandPositions) {
  IconSetWordArray pictures;
  std::string error;
  ASSERT_TRUE(
      ParseIconSet("icon 0 full\n" + CommandLines(98) + EmptyIcons(1), "t.txt", pictures, error))
      << error;
  // The 98th command starts at word 97 * 3 = 291, and its y at word 293 is the last of the 294
  // command positions. The words from 294 up to 299 stay zero however full the picture is.
  EXPECT_EQ(pictures[0][291], LineWord);
  EXPECT_EQ(pictures[0][293], 20 + 97);
  for (int k = 294; k < PictureWords; ++k) EXPECT_EQ(pictures[0][k], 0) << "word " << k;
}

// Used for both the icon and the layout sources.
struct BadSource {
  const char* what;
  std::string text;
  std::string message;   // the whole error must begin with it
};

TEST(IconSource, RefusesMalformedSourcesNamingTheLine) {
  const BadSource cases[] = {
      {"a coordinate beyond the square", "icon 0 a\nmove 10 10\nline 223 10\n" + EmptyIcons(1),
       "t.txt:3: coordinate 223"},
      {"a negative coordinate", "icon 0 a\nline 10 -1\n" + EmptyIcons(1), "t.txt:2: coordinate -1"},
      {"a coordinate that is no number", "icon 0 a\nmove 1x 10\n" + EmptyIcons(1),
       "t.txt:2: \"1x\" is not a whole number"},
      {"a 99th command", "icon 0 a\n" + CommandLines(99) + EmptyIcons(1),
       "t.txt:100: icon 0 has more than 98 commands"},
      {"a 99th command on a line of pairs",
       "icon 0 a\n" + CommandLines(97) + "line 1 1 2 2\n" + EmptyIcons(1),
       "t.txt:99: icon 0 has more than 98 commands"},
      {"a missing icon", "icon 0 a\nicon 2 c\n", "t.txt:2: icon 2 where icon 1 was expected"},
      {"a repeated icon", "icon 0 a\nicon 0 b\n", "t.txt:2: icon 0 where icon 1 was expected"},
      {"a ninth icon", EmptyIcons(0) + "icon 8 x\n", "t.txt:9: icon 8 where the set is complete"},
      {"too few icons", "icon 0 a\nicon 1 b\n", "t.txt:2: the source ends after icon 1"},
      {"an unknown keyword", "icon 0 a\ncircle 10 10 5\n" + EmptyIcons(1),
       "t.txt:2: unknown keyword \"circle\""},
      {"a stroke before any icon", "move 10 10\n" + EmptyIcons(0),
       "t.txt:1: move before the first icon header"},
      {"an odd number of coordinates", "icon 0 a\nline 10 10 20\n" + EmptyIcons(1),
       "t.txt:2: expected \"line X Y\""},
      {"a move with two points", "icon 0 a\nmove 10 10 20 20\n" + EmptyIcons(1),
       "t.txt:2: expected \"move X Y\""},
      {"a line without a point", "icon 0 a\nline\n" + EmptyIcons(1),
       "t.txt:2: expected \"line X Y\""},
  };
  for (const BadSource& c : cases) {
    IconSetWordArray pictures;
    std::string error;
    EXPECT_FALSE(ParseIconSet(c.text, "t.txt", pictures, error)) << c.what;
    // Only the beginning is compared, so the wording after it may change. substr stops at the end
    // of a shorter error, which then fails the comparison instead of throwing.
    EXPECT_EQ(error.substr(0, c.message.size()), c.message) << c.what << ": " << error;
  }
}

// The sixth value, 20 + i, is the only one that differs between entries, and it tells them apart.
std::string LayoutLines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "entry " + std::to_string(i) + " 10 50 350 120 513 " + std::to_string(20 + i) + " 54\n";
  return text;
}

// The eighth entry carries 32767 and -32768, the two ends of the 16-bit range, which must pass
// unchanged.
TEST(LayoutSource, WritesFiveZeroWordsThenTheEntries) {
  LayoutFileWords words;
  std::string error;
  ASSERT_TRUE(ParseLayout("# layout\n" + LayoutLines(7) + "entry 7 -5 32767 -32768 0 1 2 3\n",
                          "d.txt", words, error))
      << error;
  for (int k = 0; k < LayoutHeaderWords; ++k) EXPECT_EQ(words[k], 0);
  // Entry 0 follows the five header words at 5 to 11, and entry 7 fills the last seven words, 54
  // to 60.
  std::vector<int16_t> first(words.begin() + 5, words.begin() + 12);
  EXPECT_EQ(first, (std::vector<int16_t>{10, 50, 350, 120, 513, 20, 54}));
  std::vector<int16_t> last(words.end() - 7, words.end());
  EXPECT_EQ(last, (std::vector<int16_t>{-5, 32767, -32768, 0, 1, 2, 3}));
}

TEST(LayoutSource, RefusesMalformedSourcesNamingTheLine) {
  const BadSource cases[] = {
      {"a value beyond 16 bits", LayoutLines(3) + "entry 3 10 50 350 120 513 32768 54\n",
       "d.txt:4: \"32768\" is not a signed 16-bit"},
      {"a value below 16 bits", "entry 0 -32769 50 350 120 513 20 54\n",
       "d.txt:1: \"-32769\" is not a signed 16-bit"},
      {"a short entry", "entry 0 10 50 350 120 513 20\n", "d.txt:1: expected \"entry N\""},
      {"an entry out of order", LayoutLines(2) + "entry 3 10 50 350 120 513 20 54\n",
       "d.txt:3: entry 3 where entry 2 was expected"},
      {"a ninth entry", LayoutLines(8) + "entry 8 10 50 350 120 513 20 54\n",
       "d.txt:9: entry 8 where the layout is complete"},
      {"too few entries", "# head\n" + LayoutLines(7), "d.txt:8: the source ends after 7 entries"},
  };
  for (const BadSource& c : cases) {
    LayoutFileWords words;
    std::string error;
    EXPECT_FALSE(ParseLayout(c.text, "d.txt", words, error)) << c.what;
    EXPECT_EQ(error.substr(0, c.message.size()), c.message) << c.what << ": " << error;
  }
}

// The generator in a folder of its own: its exit status and what it wrote.
class Generator : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests apart that run at the same time, in one process
    // or several.
    dir_ = std::filesystem::temp_directory_path() /
           ("data_tests_" + std::to_string(getpid()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left a folder of the same name, and an old output there
    // would spoil the checks that nothing was written.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  // Runs after a failed assertion in the test body too, so the folder does not stay behind.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const char* name) const { return (dir_ / name).string(); }

  void Write(const char* name, const std::string& text) const {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Run starts the generator.
    std::ofstream(Path(name), std::ios::binary) << text;
  }

  // The exit status of the generator run on SOURCE, its messages in
  // messages.txt.
  int Run(const char* kind, const char* source, const char* output) const {
    // The shell splits this line at spaces, so the names passed in must hold none. The redirection
    // empties messages.txt first; Messages() therefore shows the latest run only.
    std::string command = std::string(MAKE_DESKTOP_DATA) + " " + kind + " " + Path(source) + " " +
                          Path(output) + " 2>" + Path("messages.txt");
    // std::system returns a wait status, not the exit code, so it has to be unpacked; a command
    // that did not exit normally gives -1, which matches no expected result.
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Messages() const {
    std::vector<uint8_t> bytes;
    // The result is dropped on purpose of the callers' needs: with no file to open, bytes stays
    // empty and so does the string.
    ReadFileBytes(Path("messages.txt"), bytes);
    return std::string(bytes.begin(), bytes.end());
  }

  std::filesystem::path dir_;
};

// The first run must refuse x = 300, beyond the limit of 222; the second uses the same names with
// the source corrected, so a failure leaves nothing that hinders the next run.
TEST_F(Generator, WritesAnIconSetOf4800BytesLowByteFirst) {
  Write("icons.txt", "icon 0 a\nmove 1 2\nline 300 4\n" + EmptyIcons(1));
  ASSERT_EQ(Run("icons", "icons.txt", "icons.dat"), 1) << "300 lies beyond the square";
  Write("icons.txt", "icon 0 a\nmove 1 2\nline 200 4\n" + EmptyIcons(1));
  ASSERT_EQ(Run("icons", "icons.txt", "icons.dat"), 0) << Messages();
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadFileBytes(Path("icons.dat"), bytes));
  ASSERT_EQ(bytes.size(), 4800u);
  std::vector<uint8_t> head(bytes.begin(), bytes.begin() + 14);
  // Seven words: -1 is FF FF, -2 is FE FF, and 200 is C8 00, its high byte zero although the low
  // byte has its top bit set. The last pair is the zero behind the two commands.
  EXPECT_EQ(head, (std::vector<uint8_t>{0xFF, 0xFF, 1, 0, 2, 0, 0xFE, 0xFF, 200, 0, 4, 0, 0, 0}));
}

TEST_F(Generator, WritesTheLayoutIn122Bytes) {
  Write("desktop.txt", LayoutLines(7) + "entry 7 -2 0 0 0 0 0 300\n");
  ASSERT_EQ(Run("layout", "desktop.txt", "desktop.inf"), 0) << Messages();
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadFileBytes(Path("desktop.inf"), bytes));
  ASSERT_EQ(bytes.size(), 122u);
  std::vector<int16_t> words = WordsOf(bytes);
  // Word 5 + 7 * 7 = 54 is the first of entry 7 and word 60 the last of the file. The value 300
  // needs both of its bytes, so swapped bytes would show.
  EXPECT_EQ(words[5 + 7 * 7], -2);
  EXPECT_EQ(words[60], 300);
}

TEST_F(Generator, FailsOnABadSourceNamingItsLineAndWritesNothing) {
  Write("icons.txt", "icon 0 a\n" + CommandLines(99) + EmptyIcons(1));
  EXPECT_EQ(Run("icons", "icons.txt", "icons.dat"), 1);
  EXPECT_NE(Messages().find(Path("icons.txt") + ":100: icon 0 has more than 98 commands"),
            std::string::npos)
      << Messages();
  EXPECT_FALSE(std::filesystem::exists(Path("icons.dat")));
  // No partly written temporary file may remain either.
  EXPECT_FALSE(std::filesystem::exists(Path("icons.dat.tmp")));

  Write("desktop.txt", LayoutLines(5));
  EXPECT_EQ(Run("layout", "desktop.txt", "desktop.inf"), 1);
  EXPECT_NE(Messages().find("the source ends after 5 entries"), std::string::npos) << Messages();
  EXPECT_FALSE(std::filesystem::exists(Path("desktop.inf")));
}

TEST_F(Generator, KeepsTheOldFileWhenASourceFails) {
  Write("icons.dat", "old");
  // The source is well formed but ends after icon 0, so the failure comes only when the set proves
  // incomplete. The old output must survive even that late.
  Write("icons.txt", "icon 0 a\nline 1 1\n");
  EXPECT_EQ(Run("icons", "icons.txt", "icons.dat"), 1);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadFileBytes(Path("icons.dat"), bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old");
}

TEST_F(Generator, FailsOnAMissingSource) {
  EXPECT_EQ(Run("icons", "absent.txt", "icons.dat"), 1);
  EXPECT_NE(Messages().find("absent.txt: cannot be read"), std::string::npos) << Messages();
  EXPECT_FALSE(std::filesystem::exists(Path("icons.dat")));
}

}   // namespace
