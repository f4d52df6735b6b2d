// Where data files are found: the first folder holding the name wins,
// whatever is there, and a path is taken as it is; and the files the program
// uses are known by device and inode, under any name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/files/data_files.h"
#include "platform/files/files_in_use.h"

namespace fs = std::filesystem;

namespace {

// Each test runs with "here" as its current folder, so a bare name such as "TRIP.CHR" and the "."
// that heads Folders() both mean that folder. The process id in root_ keeps test processes running
// at once out of each other's files.
class DataFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::current_path();
    root_ = fs::path(testing::TempDir()) / ("data_files_" + std::to_string(getpid()));
    fs::remove_all(root_);
    for (const char* folder : {"here", "share", "bin"}) fs::create_directories(root_ / folder);
    fs::current_path(root_ / "here");
    // The noted files outlive a fixture. A note left by an earlier test could match a new file
    // here, because a file system may give a deleted file's inode number to another.
    ForgetFilesInUse();
  }
  void TearDown() override {
    ForgetFilesInUse();
    // The process steps out of root_ before it is deleted; otherwise the next SetUp would ask for
    // a current folder that no longer exists.
    fs::current_path(home_);
    fs::remove_all(root_);
  }

  std::string In(const char* folder) const { return (root_ / folder).string(); }
  void Put(const char* folder, const char* name) const {
    std::ofstream(root_ / folder / name) << folder;
  }
  std::vector<std::string> Folders() const { return {".", In("share"), In("bin")}; }

  fs::path home_, root_;
};

TEST_F(DataFilesTest, TheFirstFolderHoldingTheNameWins) {
  Put("bin", "icons.dat");
  Put("share", "icons.dat");
  Put("bin", "desktop.inf");
  Put("here", "TRIP.CHR");
  Put("share", "TRIP.CHR");
  Put("bin", "TRIP.CHR");
  fs::create_directory("icons2.dat");   // a folder of that name here still counts
  Put("share", "icons2.dat");
  // A name found in "." comes back bare, without "./", while the other folders are joined to it
  // with a slash. An empty string means that no folder holds it.
  const struct {
    const char* name;
    std::string found;
  } cases[] = {
      {"TRIP.CHR", "TRIP.CHR"},
      {"icons.dat", In("share") + "/icons.dat"},
      {"desktop.inf", In("bin") + "/desktop.inf"},
      {"icons2.dat", "icons2.dat"},
      {"EURO.CHR", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindDataFile(c.name, Folders()), c.found);
  }
}

TEST_F(DataFilesTest, APathIsTakenAsItIsAndNotLookedUp) {
  Put("share", "icons.dat");
  // The slash makes this a path, so the icons.dat in share is not considered, and "here" holds
  // none.
  EXPECT_EQ(FindDataFile("./icons.dat", Folders()), "");
  EXPECT_EQ(FindDataFile(In("share") + "/icons.dat", Folders()), In("share") + "/icons.dat");
}

TEST_F(DataFilesTest, TheExecutableAndNotedFilesAreInUseUnderAnyName) {
  const std::string executable = fs::read_symlink("/proc/self/exe").string();
  Put("share", "desktop.inf");
  Put("share", "other.inf");
  const std::string data = In("share") + "/desktop.inf";
  struct stat info;
  ASSERT_EQ(stat(data.c_str(), &info), 0);
  // Only desktop.inf is noted. "layout" shares its inode and "link" leads to it, so both count as
  // in use; "copy" has the same bytes but an inode of its own.
  NoteFileInUse(info.st_dev, info.st_ino);
  fs::create_hard_link(data, root_ / "here" / "layout");
  fs::create_symlink(data, root_ / "here" / "link");
  fs::create_symlink(executable, root_ / "here" / "program");
  fs::copy_file(data, root_ / "here" / "copy");

  const struct {
    std::string path;
    bool in_use;
  } cases[] = {
      {executable, true},
      {"program", true},
      {data, true},
      {"layout", true},
      {"link", true},
      {"copy", false},
      {In("share") + "/other.inf", false},
      {"absent", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FileInUse(c.path), c.in_use);
  }
  ForgetFilesInUse();
  EXPECT_FALSE(FileInUse("layout"));
  EXPECT_TRUE(FileInUse("program")) << "the executable stays in use";
}

TEST_F(DataFilesTest, EveryFileOfTheInstalledDataFolderIsInUseReadOrNot) {
  Put("share", "TRIP.CHR");
  Put("bin", "TRIP.CHR");
  // Nothing is noted in this test: the folder given as second argument decides alone. Both links
  // lie in "here", so it is the folder of the link's target that counts, not that of the link.
  fs::create_symlink(In("share") + "/TRIP.CHR", root_ / "here" / "font.svg");
  fs::create_symlink(In("bin") + "/TRIP.CHR", root_ / "here" / "other.svg");
  EXPECT_TRUE(FileInUse("font.svg", In("share")));
  EXPECT_FALSE(FileInUse("other.svg", In("share")));
  EXPECT_FALSE(FileInUse("font.svg", In("nowhere")));
  EXPECT_FALSE(FileInUse("font.svg", ""));
}

}   // namespace
