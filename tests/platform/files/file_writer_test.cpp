// The safe writer and the regular-file reader on their own: what an
// unfinished write leaves, large outputs byte for byte, the names a write
// refuses, and reads that must not wait on a pipe.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/file_reader.h"
#include "platform/files/file_writer.h"

namespace fs = std::filesystem;

namespace {

// Every test starts with an empty folder of its own, so Entries() shows whatever a writer left
// behind, a stray temporary included.
class FileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(testing::TempDir()) / ("file_writer_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  std::string Read(const std::string& name) const {
    std::string text;
    EXPECT_EQ(ReadRegularFile(Path(name), text), ReadResult::Done) << name;
    return text;
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder_)) {
      names.push_back(e.path().filename().string());
    }
    // Directory iteration has no fixed order, so the names are sorted to compare with a literal
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path folder_;
};

TEST_F(FileWriterTest, AnUnfinishedWriteLeavesTheOldFileAndNoTemporary) {
  // Both ways of giving up are tried: a Commit refused after Fail, and a writer destroyed with
  // neither call. The inner block ends the writer's life before the folder is examined, since the
  // second way does its clean-up on destruction.
  for (const bool failed_first : {false, true}) {
    std::ofstream(Path("picture")) << "old";
    {
      FileWriter out;
      ASSERT_TRUE(out.Open(Path("picture")));
      ASSERT_TRUE(out.Write(std::string(200000, 'n')));
      if (failed_first) {
        out.Fail();   // the data could not be made
        EXPECT_FALSE(out.Commit());
      }
    }   // otherwise destroyed without a commit
    EXPECT_EQ(Read("picture"), "old") << failed_first;
    EXPECT_EQ(Entries(), std::vector<std::string>{"picture"}) << failed_first;
  }
}

TEST_F(FileWriterTest, WritesOfAnySizeArriveInOrder) {
  // Pieces smaller than the buffer, one larger than it, and many filling it
  // exactly and across its end.
  std::string expected;
  FileWriter out;
  ASSERT_TRUE(out.Open(Path("big")));
  for (int i = 0; i < 3000; ++i) {
    // The sizes run from 0 to 1499 in a scattered order: i = 0 gives an empty piece, i = 1 gives
    // 7919 % 1500 = 419, i = 2 gives 838. The letter changes with every piece, so neighbouring
    // pieces that were swapped would show in the comparison.
    const size_t size = i == 1000 ? 300000 : static_cast<size_t>((i * 7919) % 1500);
    std::string piece(size, static_cast<char>('a' + i % 26));
    expected += piece;
    ASSERT_TRUE(out.Write(piece));
  }
  // Asked before Commit, so the count covers all bytes accepted so far, whether or not they have
  // reached the file.
  EXPECT_EQ(out.BytesWritten(), expected.size());
  ASSERT_TRUE(out.Commit());
  EXPECT_EQ(Read("big"), expected);
}

TEST_F(FileWriterTest, NamesThatAreNoFileToReplaceAreRefused) {
  // Nobody reads from this pipe, so a plain blocking open for writing would hang the test instead
  // of failing it.
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
  fs::create_directory(Path("folder"));
  // The link's target is its own name, so following it never arrives at a file.
  fs::create_symlink("loop", Path("loop"));
  const struct {
    std::string path;
    WriteFailure failure;
  } cases[] = {
      {"", WriteFailure::NoName},
      {Path("pipe"), WriteFailure::NotRegular},
      {Path("folder"), WriteFailure::IsFolder},
      {Path("loop"), WriteFailure::LinkLoop},
      {Path("missing/picture"), WriteFailure::FolderRefuses},
  };
  for (const auto& c : cases) {
    FileWriter out;
    EXPECT_FALSE(out.Open(c.path)) << c.path;
    EXPECT_EQ(out.Failure(), c.failure) << c.path;
    // A writer whose Open failed must also refuse data, so a caller that overlooks the first
    // failure still gets told.
    EXPECT_FALSE(out.Write("x", 1)) << c.path;
  }
  // The refused names are still there, no temporary was added, and the absent folder "missing" was
  // not created.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"folder", "loop", "pipe"}));
}

TEST_F(FileWriterTest, ReaderTakesRegularFilesOnlyAndTellsWhichFileItRead) {
  std::ofstream(Path("text")) << "0123456789";
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);   // no writer: opening must not wait
  std::string text;
  ReadDetails details;
  // The limit of 4 cuts the ten bytes to "0123", and a read stopped by the limit still counts as
  // Done.
  EXPECT_EQ(ReadRegularFile(Path("text"), text, 4, &details), ReadResult::Done);
  EXPECT_EQ(text, "0123");
  struct stat info;
  ASSERT_EQ(stat(Path("text").c_str(), &info), 0);
  EXPECT_EQ(details.Device, info.st_dev);
  EXPECT_EQ(details.Inode, info.st_ino);
  // "text/inside" uses a regular file as a folder, which is told apart from a name that is merely
  // absent. /proc/self/mem passes as a regular file and opens, but reading at address 0 fails,
  // which reaches the error after a successful open.
  const struct {
    std::string path;
    ReadResult result;
  } cases[] = {
      {Path("pipe"), ReadResult::NotRegular},     {folder_.string(), ReadResult::NotRegular},
      {Path("missing"), ReadResult::NotFound},    {Path("text/inside"), ReadResult::NoFolder},
      {"/proc/self/mem", ReadResult::ReadFailed},
  };
  for (const auto& c : cases) {
    // Old content is put in first to prove that a failed read empties the string.
    text = "left over";
    EXPECT_EQ(ReadRegularFile(c.path, text), c.result) << c.path;
    EXPECT_TRUE(text.empty()) << c.path;
  }
}

}   // namespace
