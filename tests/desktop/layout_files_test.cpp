// The layout and picture files: what is read, what is ignored, and the
// run-time errors of a missing, short or unreadable file.
#include "desktop/layout_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "desktop/desktop_icons.h"
#include "desktop/desktop_layout.h"
#include "desktop/graphics_start.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "tests/desktop/desktop_fixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Appends a word low byte first, the order the readers under test have to undo. Going through
// uint16_t keeps the sign out of the shift: -5 is 0xFFFB and gives FB, then FF.
void PutWord(Bytes& bytes, int16_t word) {
  bytes.push_back(static_cast<unsigned char>(static_cast<uint16_t>(word) & 0xFF));
  bytes.push_back(static_cast<unsigned char>(static_cast<uint16_t>(word) >> 8));
}

// A layout file: the five leading words, then entry i with the window
// (1000 + i, 1100 + i, 1200 + i, 1300 + i) and the icon (30 i - 5, 7 i + 1,
// 40 + i), the first icon's size given.
Bytes LayoutBytes(int16_t lead, int16_t first_size = 40) {
  // Five leading words and eight entries of seven words make 61 words, or 122 bytes. Within an
  // entry all seven values differ, so swapped fields show up, and icon 0's x of -5 needs its sign
  // kept.
  Bytes bytes;
  for (int k = 0; k < 5; ++k) PutWord(bytes, lead);
  for (int i = 0; i < 8; ++i) {
    for (int w = 0; w < 4; ++w) PutWord(bytes, static_cast<int16_t>(1000 + 100 * w + i));
    PutWord(bytes, static_cast<int16_t>(30 * i - 5));
    PutWord(bytes, static_cast<int16_t>(7 * i + 1));
    PutWord(bytes, static_cast<int16_t>(i == 0 ? first_size : 40 + i));
  }
  return bytes;
}

// An icon set whose word k of picture n is n * 1000 + k - 3000.
Bytes PictureBytes() {
  // Eight pictures of 300 words give 4800 bytes. Pictures lie 1000 apart while k stays below 300,
  // so no value occurs twice and a misplaced word is noticed. The values run from -3000 to 4299,
  // which covers both signs.
  Bytes bytes;
  for (int n = 0; n < 8; ++n)
    for (int k = 0; k < 300; ++k) PutWord(bytes, static_cast<int16_t>(n * 1000 + k - 3000));
  return bytes;
}

class LayoutFilesTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    std::string pattern = testing::TempDir() + "layout_files_XXXXXX";
    // mkdtemp writes the unique name over the X's in place, so it needs a buffer it may change;
    // folder_ takes the name only once that has succeeded.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + folder_ + "'").c_str()); }

  // Returns the full path for the caller to read from. The stream closes as the function ends, so
  // the whole content is written out before anyone opens the file.
  std::string Write(const std::string& name, const Bytes& bytes) {
    const std::string path = folder_ + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  std::string folder_;
};

void ExpectTheWrittenLayout() {
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(DesktopLayout.WindowX[i], 1000 + i);
    EXPECT_EQ(DesktopLayout.WindowY[i], 1100 + i);
    EXPECT_EQ(DesktopLayout.WindowWidth[i], 1200 + i);
    EXPECT_EQ(DesktopLayout.WindowHeight[i], 1300 + i);
    EXPECT_EQ(DesktopLayout.IconX[i], 30 * i - 5);
    EXPECT_EQ(DesktopLayout.IconY[i], 7 * i + 1);
    EXPECT_EQ(DesktopLayout.IconSize[i], 40 + i);
  }
}

TEST_F(LayoutFilesTest, ExactAndLongerLayoutFilesGiveTheSameLayoutWhateverTheLeadingWords) {
  for (int16_t lead : {0, -1, 12345}) {
    for (size_t extra : {size_t{0}, size_t{1}, size_t{500}}) {
      Bytes bytes = LayoutBytes(lead);
      // Filler behind the 122 bytes of the layout: one byte is half a word, 500 a long tail. A
      // reader that insists on the exact length, or lets the tail into the layout, fails here.
      bytes.resize(bytes.size() + extra, 0xAB);
      ASSERT_EQ(bytes.size(), 122 + extra);
      SetLayoutDefaults();
      ReadDesktopInf(Write("desktop.inf", bytes));
      SCOPED_TRACE("lead " + std::to_string(lead) + ", extra " + std::to_string(extra));
      ExpectTheWrittenLayout();
    }
  }
}

TEST_F(LayoutFilesTest, ExactAndLongerIconSetsGiveTheSamePictures) {
  for (size_t extra : {size_t{0}, size_t{2}, size_t{4800}}) {
    Bytes bytes = PictureBytes();
    // The largest surplus, 4800 bytes, is as long as a whole second icon set; none of it may reach
    // the pictures.
    bytes.resize(bytes.size() + extra, 0x7F);
    ReadIconPictures(Write("icons.dat", bytes));
    for (int n = 0; n < 8; ++n)
      for (int k = 0; k < 300; ++k)
        ASSERT_EQ(IconPictures[n][k], n * 1000 + k - 3000) << n << ", " << k;
  }
}

TEST_F(LayoutFilesTest, LoadingTheLayoutSwitchesTheSoundOffAndStartingCentresTheScreen) {
  // Without this precondition the check after loading would also pass if loading left the sound
  // alone.
  ASSERT_TRUE(DrawingSettings.SoundOn);   // start-up switched it on afterwards
  LoadDesktopLayout();
  EXPECT_FALSE(DrawingSettings.SoundOn);
  EXPECT_EQ(ScreenCentreX, 320);
  EXPECT_EQ(ScreenCentreY, 240);
  EXPECT_EQ(DesktopLayout.FaceColour, 7);
  EXPECT_EQ(DesktopLayout.DesktopPattern, 9);
  EXPECT_EQ(DesktopLayout.RubberBandColour, 8);
  EXPECT_EQ(DesktopLayout.TextColour, 0);
  EXPECT_EQ(DesktopLayout.OutlineColour, 0);
}

TEST_F(LayoutFilesTest, ASizeAbove200FromTheFileIsDrawnAtThatSize) {
  ReadDesktopInf(Write("desktop.inf", LayoutBytes(0, 250)));
  // Only the size is taken from the file. The file puts icon 0 at (-5, 1), partly off the screen,
  // so it is moved to where its whole frame can be seen, and the other icons get size 0.
  UseLayout({{0, 300, 100, DesktopLayout.IconSize[0]}});
  ASSERT_EQ(DesktopLayout.IconSize[0], 250);
  // UseLayout draws nothing, and RedrawDesktop paints only icons that are dirty and of positive
  // size.
  DesktopLayout.IconDirty[0] = true;
  RedrawDesktop();
  // The frame's right and bottom sides lie 250 pixels from the corner.
  EXPECT_TRUE(AllPixels(550, 100, 550, 350, 0));
  EXPECT_TRUE(AllPixels(300, 350, 550, 350, 0));
  // One pixel inside the corner (550, 350) lies the face colour, so the frame is thin at this size
  // too.
  EXPECT_EQ(GetPixel(549, 349), 7);
}

TEST_F(LayoutFilesTest, SwitchingTheIconSetKeepsThePlacesAndRepaintsEveryIcon) {
  const DesktopLayoutRecord before = DesktopLayout;
  SwitchIconSet(IconModeIconSetFile);
  std::ifstream in(std::string(IconModeIconSetFile), std::ios::binary);
  Bytes bytes((std::istreambuf_iterator<char>(in)), {});
  // The comparison below indexes the first 4800 bytes, 8 pictures of 300 two-byte words, so a
  // shorter file has to stop the test here.
  ASSERT_GE(bytes.size(), 4800u);
  for (int n = 0; n < 8; ++n) {
    EXPECT_EQ(DesktopLayout.IconX[n], before.IconX[n]);
    EXPECT_EQ(DesktopLayout.IconY[n], before.IconY[n]);
    EXPECT_EQ(DesktopLayout.IconSize[n], before.IconSize[n]);
    // The switch repaints as well as marks: a painted icon is clean again, while one without a
    // positive size is never painted and stays dirty.
    EXPECT_EQ(DesktopLayout.IconDirty[n], DesktopLayout.IconSize[n] <= 0);
    for (int k = 0; k < 300; ++k) {
      // Byte offset of word k of picture n, 600 bytes to a picture: word 5 of picture 2 starts at
      // 2 * 605 = 1210.
      const size_t at = 2 * (300 * n + k);
      // Low byte first, as PutWord writes it. The cast brings the sign back: the bytes FF FF make
      // 65535, which becomes -1.
      ASSERT_EQ(IconPictures[n][k], static_cast<int16_t>(bytes[at] | bytes[at + 1] << 8));
    }
  }
  // Each icon's square shows its new picture: drawing them again changes nothing.
  const Pixels shown = ScreenPixels();
  for (int n = 0; n < 8; ++n) DrawDesktopIcon(n);
  EXPECT_EQ(DifferingPixels(shown, ScreenPixels()), 0);
}

// The run-time errors: the report on standard output and its number as the
// exit status, for every way the file can be wrong.
enum class Damage { Missing, Short, Folder, Fifo, Unreadable };

struct FileErrorCase {
  const char* name;
  bool icons;   // an icon set, else the layout file
  Damage damage;
  // Serves twice: as the number in the expected report and as the expected exit status.
  int code;
};
// GoogleTest finds this overload by the argument's type and prints the case name in messages
// instead of the struct's raw bytes.
void PrintTo(const FileErrorCase& c, std::ostream* out) { *out << c.name; }

class LayoutFileErrorTest : public LayoutFilesTest,
                            public testing::WithParamInterface<FileErrorCase> {};

TEST_P(LayoutFileErrorTest, EndsTheProgramWithTheRuntimeError) {
  const FileErrorCase& c = GetParam();
  // Permission bits do not stop root from reading, so the case could not produce its error there.
  if (c.damage == Damage::Unreadable && geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const std::string path = folder_ + "/file";
  switch (c.damage) {
    case Damage::Missing: break;
    case Damage::Short: {
      Bytes bytes = c.icons ? PictureBytes() : LayoutBytes(0);
      // One byte less than needed, 121 or 4799, is the closest a file can come to being long
      // enough.
      bytes.pop_back();
      Write("file", bytes);
      break;
    }
    case Damage::Folder: ASSERT_EQ(mkdir(path.c_str(), 0700), 0); break;
    // Nothing ever writes to this FIFO, so an ordinary blocking open for reading would wait for
    // ever; the expected result is an error, not a hang.
    case Damage::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
    case Damage::Unreadable:
      Write("file", c.icons ? PictureBytes() : LayoutBytes(0));
      // The content is complete and valid, so the missing permission is the only thing left to
      // cause the error.
      ASSERT_EQ(chmod(path.c_str(), 0), 0);
      break;
  }
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // In the threadsafe style the child process runs the test again from its set-up and gets a
  // temporary folder of its own. Its path differs from the parent's, so the pattern names only the
  // last part.
  const std::string report = "Runtime error " + std::to_string(c.code) + ": .*file";
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);   // death tests read standard error
        if (c.icons) {
          SwitchIconSet(path);
        } else {
          ReadDesktopInf(path);
        }
      },
      testing::ExitedWithCode(c.code), report);
}

// Missing files give 2, files one byte short 100, and whatever cannot be read as a regular file 5.
// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, LayoutFileErrorTest,
    testing::Values(FileErrorCase{"MissingLayout", false, Damage::Missing, 2},
                    FileErrorCase{"LayoutOf121Bytes", false, Damage::Short, 100},
                    FileErrorCase{"LayoutIsAFolder", false, Damage::Folder, 5},
                    FileErrorCase{"LayoutIsAFifo", false, Damage::Fifo, 5},
                    FileErrorCase{"LayoutUnreadable", false, Damage::Unreadable, 5},
                    FileErrorCase{"MissingIconSet", true, Damage::Missing, 2},
                    FileErrorCase{"IconSetOf4799Bytes", true, Damage::Short, 100},
                    FileErrorCase{"IconSetIsAFolder", true, Damage::Folder, 5},
                    FileErrorCase{"IconSetIsAFifo", true, Damage::Fifo, 5}),
    [](const testing::TestParamInfo<FileErrorCase>& info) { return info.param.name; });

TEST(LayoutFileDeathTest, StartUpWithoutTheLayoutFileEndsWithRuntimeError2) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  char folder[] = "missing_layout_XXXXXX";
  // The folder is made and entered inside the child, so the parent's current folder does not
  // change. A failed preparation exits with 99 and cannot pass for the expected 2. Both files are
  // absent and the report names icons.dat, so the pictures have to be read before the layout.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        // An empty folder: neither data file is there.
        std::string path = testing::TempDir() + folder;
        if (mkdtemp(path.data()) == nullptr || chdir(path.c_str()) != 0) std::exit(99);
        LoadDesktopLayout();
      },
      testing::ExitedWithCode(2),
      "Runtime error 2: read icon pictures \"icons\\.dat\", looked for in the current folder, "
      "/.*/share/vgadraw, /.*\n");
}

}   // namespace
