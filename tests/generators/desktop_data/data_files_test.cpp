// The generated data files in build/run/: their sizes, a layout that keeps
// the icons on the screen, off the canvas and apart, pictures that the
// desktop's reader takes wholly as written, and files that hold exactly the
// words of their sources, low byte first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generators/desktop_data/icon_source.h"
#include "generators/desktop_data/layout_source.h"
#include "tests/generators/desktop_data/word_reader.h"

namespace {

constexpr int IconSetBytes = 4800;
constexpr int LayoutBytes = 122;
constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
// The canvas panel with its shadow, grown by the 2 pixels that erasing a
// moved icon paints around it: no icon square may overlap it.
constexpr int KeepOutLeft = 14;
constexpr int KeepOutTop = 14;
constexpr int KeepOutRight = 506;
constexpr int KeepOutBottom = 396;
// Well beyond the 4-pixel margin with which a move marks its neighbours.
constexpr int LeastIconGap = 10;

struct IconSquare {
  int x, y, size;
};

struct IconSetFile {
  const char* name;
  const char* source;
};
constexpr IconSetFile IconSetFiles[] = {{"icons.dat", "icons.txt"}, {"icons2.dat", "icons2.txt"}};

std::vector<int16_t> ReadWords(const std::string& name, size_t expected_bytes) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(ReadFileBytes(name, bytes)) << name << " is missing";
  EXPECT_EQ(bytes.size(), expected_bytes) << name;
  return WordsOf(bytes);
}

std::vector<IconSquare> ReadIconSquares() {
  std::vector<int16_t> words = ReadWords("desktop.inf", LayoutBytes);
  std::vector<IconSquare> icons;
  if (words.size() != LayoutWords) return icons;
  for (int i = 0; i < LayoutEntries; ++i) {
    int entry = LayoutHeaderWords + i * WordsPerEntry;
    icons.push_back({words[entry + 4], words[entry + 5], words[entry + 6]});
  }
  return icons;
}

// The distance between two squares along the axis that separates them most
// (negative when they overlap).
int Gap(const IconSquare& a, const IconSquare& b) {
  int horizontal = std::max(b.x - (a.x + a.size), a.x - (b.x + b.size));
  int vertical = std::max(b.y - (a.y + a.size), a.y - (b.y + b.size));
  return std::max(horizontal, vertical);
}

bool OverlapsKeepOut(const IconSquare& icon) {
  return icon.x <= KeepOutRight && icon.x + icon.size >= KeepOutLeft && icon.y <= KeepOutBottom &&
         icon.y + icon.size >= KeepOutTop;
}

// Walks a picture as the desktop draws it: the commands found, and a
// description of every word the walk would take otherwise than written
// (a command reaching past the command positions, a coordinate off the
// square, a stray word, anything at all behind the command positions).
int WalkPicture(const int16_t* words, std::string& faults) {
  int commands = 0;
  int k = 0;
  while (k < CommandPositions) {
    int16_t w = words[k];
    if (w == MoveWord || w == LineWord) {
      ++commands;
      if (k + 2 >= CommandPositions) faults += " command at " + std::to_string(k) + " reaches past";
      for (int c = 1; c <= 2 && k + c < PictureWords; ++c) {
        int16_t v = words[k + c];
        if (v < MinDesignCoordinate || v > MaxDesignCoordinate)
          faults += " coordinate " + std::to_string(v) + " at " + std::to_string(k + c);
      }
      k += WordsPerCommand;
    } else {
      if (w != 0) faults += " stray word " + std::to_string(w) + " at " + std::to_string(k);
      ++k;
    }
  }
  for (; k < PictureWords; ++k)
    if (words[k] != 0) faults += " word " + std::to_string(k) + " is not 0";
  return commands;
}

TEST(DataFiles, HaveTheirSizes) {
  for (const IconSetFile& set : IconSetFiles)
    EXPECT_EQ(ReadWords(set.name, IconSetBytes).size(), IconSetBytes / 2u);
  EXPECT_EQ(ReadWords("desktop.inf", LayoutBytes).size(), static_cast<size_t>(LayoutWords));
}

TEST(DataFiles, LayoutKeepsEveryIconOnTheScreenAndOffTheCanvas) {
  std::vector<IconSquare> icons = ReadIconSquares();
  ASSERT_EQ(icons.size(), static_cast<size_t>(LayoutEntries));
  for (int i = 0; i < LayoutEntries; ++i) {
    const IconSquare& icon = icons[i];
    SCOPED_TRACE("icon " + std::to_string(i) + " at (" + std::to_string(icon.x) + ", " +
                 std::to_string(icon.y) + ") size " + std::to_string(icon.size));
    EXPECT_GT(icon.size, 0) << "every icon of the main desktop is in use";
    if (icon.size <= 0) continue;
    EXPECT_GE(icon.x, 0);
    EXPECT_GE(icon.y, 0);
    EXPECT_LT(icon.x + icon.size, ScreenWidth);
    EXPECT_LT(icon.y + icon.size, ScreenHeight);
    EXPECT_FALSE(OverlapsKeepOut(icon)) << "it overlaps the canvas or its shadow";
  }
}

TEST(DataFiles, LayoutKeepsTheIconsApart) {
  std::vector<IconSquare> icons = ReadIconSquares();
  ASSERT_EQ(icons.size(), static_cast<size_t>(LayoutEntries));
  for (int i = 0; i < LayoutEntries; ++i)
    for (int j = i + 1; j < LayoutEntries; ++j) {
      if (icons[i].size <= 0 || icons[j].size <= 0) continue;
      EXPECT_GE(Gap(icons[i], icons[j]), LeastIconGap) << "icons " << i << " and " << j;
    }
}

TEST(DataFiles, LayoutHoldsTheTextWindowsBehindFiveZeroWords) {
  std::vector<int16_t> words = ReadWords("desktop.inf", LayoutBytes);
  ASSERT_EQ(words.size(), static_cast<size_t>(LayoutWords));
  for (int k = 0; k < LayoutHeaderWords; ++k) EXPECT_EQ(words[k], 0) << "word " << k;
  for (int i = 0; i < LayoutEntries; ++i) {
    int entry = LayoutHeaderWords + i * WordsPerEntry;
    EXPECT_EQ(words[entry], 10 + 25 * i) << "window " << i;
    EXPECT_EQ(words[entry + 1], 50 + 10 * i) << "window " << i;
    EXPECT_EQ(words[entry + 2], 350) << "window " << i;
    EXPECT_EQ(words[entry + 3], 120) << "window " << i;
  }
}

TEST(DataFiles, PicturesAreReadAsWritten) {
  for (const IconSetFile& set : IconSetFiles) {
    std::vector<int16_t> words = ReadWords(set.name, IconSetBytes);
    ASSERT_EQ(words.size(), IconSetBytes / 2u);
    for (int n = 0; n < PicturesPerSet; ++n) {
      std::string faults;
      int commands = WalkPicture(&words[n * PictureWords], faults);
      EXPECT_EQ(faults, "") << set.name << " picture " << n;
      bool unused = std::string(set.name) == "icons2.dat" && n == 7;
      if (unused) {
        EXPECT_EQ(commands, 0) << "icon 7 does nothing in icon mode and shows no picture";
      } else {
        EXPECT_GT(commands, 1) << set.name << " picture " << n << " draws nothing";
      }
    }
  }
}

TEST(DataFiles, IconModeIconSevenIsAllZeroWords) {
  std::vector<int16_t> words = ReadWords("icons2.dat", IconSetBytes);
  ASSERT_EQ(words.size(), IconSetBytes / 2u);
  for (int k = 0; k < PictureWords; ++k) EXPECT_EQ(words[7 * PictureWords + k], 0) << "word " << k;
}

// Catches a writer that swaps the bytes or drops a word: the same words come
// back from the file as from its source.
TEST(DataFiles, HoldTheWordsOfTheirSourcesLowByteFirst) {
  std::string error;
  for (const IconSetFile& set : IconSetFiles) {
    std::vector<uint8_t> source;
    ASSERT_TRUE(ReadFileBytes(std::string(DATA_SOURCE_DIR) + "/" + set.source, source));
    IconSetWordArray pictures;
    std::string text(source.begin(), source.end());
    ASSERT_TRUE(ParseIconSet(text, set.source, pictures, error)) << error;
    std::vector<int16_t> expected;
    for (const PictureWordArray& picture : pictures)
      expected.insert(expected.end(), picture.begin(), picture.end());
    EXPECT_EQ(ReadWords(set.name, IconSetBytes), expected) << set.name;
  }
  std::vector<uint8_t> source;
  ASSERT_TRUE(ReadFileBytes(std::string(DATA_SOURCE_DIR) + "/desktop.txt", source));
  LayoutFileWords layout;
  ASSERT_TRUE(ParseLayout(std::string(source.begin(), source.end()), "desktop.txt", layout, error))
      << error;
  EXPECT_EQ(ReadWords("desktop.inf", LayoutBytes),
            std::vector<int16_t>(layout.begin(), layout.end()));
}

}   // namespace
