// Saves that fail or are killed part way: a child process saves, and the
// write fails at every byte offset in turn (a file size limit, the way a
// full disk fails a write) or the child is killed at many moments; then the
// name holds the old file or the whole new one, never a torn one, and every
// file the save did not write, a file named like its temporary included, is
// as it was.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "store/list_files.h"
#include "store/object_list.h"
#include "tests/store/store_fixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A file of someone else's that looks like a save's temporary file.
constexpr const char* ForeignTemporary = "drawing.~0";
const Bytes ForeignBytes = {'n', 'o', 't', ' ', 'o', 'u', 'r', 's'};

class SaveSurvival : public StoreFiles {
 protected:
  // The old drawing on disk, the list to be saved over it and its bytes,
  // and the foreign files beside it.
  void Prepare(bool old_file, int lines) {
    if (old_file) {
      old_ = Bytes(40, 0x11);
      WriteBytes(Path("drawing"), old_);
    }
    WriteBytes(Path(ForeignTemporary), ForeignBytes);
    WriteBytes(Path("other"), ForeignBytes);
    for (int i = 0; i < lines; ++i) RecordObject(KindLine, static_cast<int16_t>(i), 2, 3, 4);
    ASSERT_EQ(SaveList(2, Path("expected")), FileDone);
    new_ = ReadBytes(Path("expected"));
    std::filesystem::remove(Path("expected"));
  }

  // The drawing is the old file (or absent, with none before) or the new
  // one; the foreign files are untouched; besides them there is at most a
  // temporary file the save made, which allowed_leftover permits.
  void ExpectOldOrNew(bool allowed_leftover, bool& saw_new, const std::string& when) {
    const bool exists = std::filesystem::exists(Path("drawing"));
    if (exists) {
      const Bytes now = ReadBytes(Path("drawing"));
      EXPECT_TRUE(now == new_ || (!old_.empty() && now == old_))
          << when << ": a torn file of " << now.size() << " bytes";
      saw_new = saw_new || now == new_;
    } else {
      EXPECT_TRUE(old_.empty()) << when << ": the old file is gone";
    }
    EXPECT_EQ(ReadBytes(Path(ForeignTemporary)), ForeignBytes) << when;
    EXPECT_EQ(ReadBytes(Path("other")), ForeignBytes) << when;
    for (const std::string& entry : FolderEntries()) {
      if (entry == "drawing" || entry == ForeignTemporary || entry == "other") continue;
      const bool temporary = entry.rfind("drawing.~", 0) == 0;
      EXPECT_TRUE(allowed_leftover && temporary) << when << ": a stray file " << entry;
      if (temporary) std::filesystem::remove(Path(entry));
    }
  }

  Bytes old_, new_;
};

// Runs SaveList in a child whose files may not grow past limit bytes, and
// returns the child's result.
int SaveWithFileSizeLimit(const std::string& path, rlim_t limit) {
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);   // the write fails with EFBIG instead
    rlimit bytes;
    getrlimit(RLIMIT_FSIZE, &bytes);
    bytes.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &bytes);
    _exit(SaveList(2, path));
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Situation {
  const char* name;
  bool old_file;
};
void PrintTo(const Situation& s, std::ostream* out) { *out << s.name; }

class EveryWriteFailing : public SaveSurvival, public ::testing::WithParamInterface<Situation> {};

TEST_P(EveryWriteFailing, LeavesTheOldFileOrTheNewOne) {
  Prepare(GetParam().old_file, 20);
  for (size_t limit = 0; limit <= new_.size(); ++limit) {
    const int result = SaveWithFileSizeLimit(Path("drawing"), limit);
    const std::string when = "writes failing from byte " + std::to_string(limit);
    if (limit < new_.size()) {
      EXPECT_EQ(result, FileWriteFailed) << when;
    } else {
      EXPECT_EQ(result, FileDone) << when;
    }
    bool saw_new = false;
    ExpectOldOrNew(false, saw_new, when);
    EXPECT_EQ(saw_new, result == FileDone) << when;
    if (HasFailure()) return;
    // The next offset starts from the old file again.
    if (GetParam().old_file) {
      WriteBytes(Path("drawing"), old_);
    } else {
      std::filesystem::remove(Path("drawing"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, EveryWriteFailing,
                         ::testing::Values(Situation{"ReplacingAFile", true},
                                           Situation{"MakingANewFile", false}),
                         [](const ::testing::TestParamInfo<Situation>& info) {
                           return info.param.name;
                         });

TEST_F(SaveSurvival, KilledAtAnyMomentLeavesTheOldFileOrTheNewOne) {
  // Large enough that a kill lands inside the writing, the flush to the disk
  // or the rename, not only between saves.
  Prepare(true, 30000);
  // How long one save takes here: the kills are spread over twice that.
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(SaveList(2, Path("timed")), FileDone);
  const auto save_time = std::chrono::steady_clock::now() - started;
  std::filesystem::remove(Path("timed"));
  const int64_t spread_us = std::max<int64_t>(
      1, 2 * std::chrono::duration_cast<std::chrono::microseconds>(save_time).count());

  std::mt19937 rng(13);
  bool saw_new = false, saw_old = false;
  constexpr int MostKills = 300;
  for (int kills = 0; kills < MostKills && !(saw_new && saw_old && kills >= 60); ++kills) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(ready[0]);
      const char go = 1;
      if (write(ready[1], &go, 1) != 1) _exit(1);
      for (;;) SaveList(2, Path("drawing"));
    }
    close(ready[1]);
    char go = 0;
    ASSERT_EQ(read(ready[0], &go, 1), 1) << "the saving child did not start";
    close(ready[0]);
    // The moment of the kill, not a wait for anything: any moment must do.
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % spread_us));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string when = "kill " + std::to_string(kills);
    bool now_new = false;
    ExpectOldOrNew(true, now_new, when);
    saw_new = saw_new || now_new;
    saw_old = saw_old || !now_new;
    if (HasFailure()) return;
    WriteBytes(Path("drawing"), old_);
  }
  // The kills fell both before a save was done and after.
  EXPECT_TRUE(saw_new);
  EXPECT_TRUE(saw_old);
}

TEST_F(SaveSurvival, TakenTemporaryNamesRefuseTheSaveRatherThanWriteInPlace) {
  Prepare(true, 20);
  for (int i = 0; i < 100; ++i) {
    WriteBytes(Path("drawing.~" + std::to_string(i)), ForeignBytes);
  }
  // A write in place would fail past the old file's size and tear it.
  EXPECT_EQ(SaveWithFileSizeLimit(Path("drawing"), old_.size()), FileCannotCreate);
  EXPECT_EQ(ReadBytes(Path("drawing")), old_);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(ReadBytes(Path("drawing.~" + std::to_string(i))), ForeignBytes) << i;
  }
  EXPECT_EQ(FolderEntries().size(), 102u) << "the drawing, its hundred look-alikes and one other";
}

}   // namespace
