// Drawing and icons files: the exact bytes, round trips, and every failure
// of a load or a save leaving the list and any old file as they were.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "store/list_files.h"
#include "store/object_list.h"
#include "tests/store/store_fixture.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Records = std::vector<ObjectRecord>;

// Each record is five 16-bit words, low byte first, so it takes 10 bytes: 0x80, 0x3E is 0x3E80 =
// 16000.
const Bytes HeadBytes = {0x00, 0x00, 0x80, 0x3E, 0x80, 0x3E, 0x00, 0x00, 0x00, 0x00};
const Bytes FreshDrawingBytes = {
    0x00, 0x00, 0x80, 0x3E, 0x80, 0x3E, 0x00, 0x00, 0x00, 0x00,   // head (0, 16000, 16000, 0, 0)
    0xCE, 0xFF, 0x0F, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,   // (-50, 15, 1, 0, 0)
    0xCC, 0xFF, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,   // (-52, 0, 1, 0, 0)
};

TEST_F(StoreFiles, FreshDrawingIsThirtyBytes) {
  ASSERT_EQ(SaveList(2, Path("fresh")), FileDone);
  EXPECT_EQ(ReadBytes(Path("fresh")), FreshDrawingBytes);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"fresh"}) << "no temporary file is left";
}

// A line is appended before the load to tell replacing from adding: a load that added to the list
// would leave the line in it. The file's head is dropped and the list keeps its own, so three
// records result, not four.
TEST_F(StoreFiles, LoadingTheFreshDrawingGivesTheTwoSettingsRecords) {
  WriteBytes(Path("fresh"), FreshDrawingBytes);
  Append(2, {{KindLine, 1, 2, 3, 4}});
  ASSERT_EQ(LoadList(2, Path("fresh")), FileDone);
  EXPECT_EQ(ListRecords(2), (Records{HeadRecord, StartColour, StartLineStyle}));
}

// The origin is (16, 16), so the point (30, 40) is stored as (14, 24). Seven records make the 70
// bytes: head, colour, line style, the text record and three chunks.
TEST_F(StoreFiles, FiveCharacterTextIsSeventyBytes) {
  RecordObject(KindText, 30, 40, 0, 0, "ABCDE");
  ASSERT_EQ(SaveList(2, Path("text")), FileDone);
  const Bytes bytes = ReadBytes(Path("text"));
  ASSERT_EQ(bytes.size(), 70u);
  const Bytes text_and_chunks = {
      0xF6, 0xFF, 0x0E, 0x00, 0x18, 0x00, 0x05, 0x00, 0x00, 0x00,   // (-10, 14, 24, 5, 0)
      0xC9, 0xFF, 0x41, 0x00, 0x42, 0x00, 0x43, 0x00, 0x44, 0x00,   // (-55, 'A', 'B', 'C', 'D')
      0xC9, 0xFF, 0x45, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,   // (-55, 'E', 0, 0, 0)
      0xC9, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,   // (-55, 0, 0, 0, 0)
  };
  EXPECT_EQ(Bytes(bytes.begin() + 30, bytes.end()), text_and_chunks);
}

TEST_F(StoreFiles, EmptyLibraryIsItsHeadAlone) {
  ASSERT_EQ(SaveList(0, Path("icons")), FileDone);
  EXPECT_EQ(ReadBytes(Path("icons")), HeadBytes);
}

TEST_F(StoreFiles, EveryRecordButTheHeadComesBackUnchanged) {
  const Records records = {
      {KindLine, -32768, 32767, -1, 0},
      {KindPolylineStart, 1, 2, 0, 0},
      {KindPolylineVertex, 3, 4, 0, 0},
      {KindRectangle, 5, 6, -7, -8},
      {KindBar, 9, 10, 11, 12},
      {KindEllipse, 13, 14, 15, 16},
      {KindFilledEllipse, 17, 18, 19, 20},
      {KindText, 21, 22, 3, -1},
      {KindTextChunk, 255, 128, 1, 0},
      {KindTextChunk, 0, 0, 0, 0},
      {KindFloodFill, 23, 24, 15, 0},
      {KindColour, 12, 0, 0, 0},
      {KindFillPattern, 11, 0, 0, 0},
      {KindLineStyle, 4, 3, 0, 0},
      {KindFont, 9, 0, 0, 0},
      {KindCharSize, 10, 0, 0, 0},
      {KindIconRef1, 300, 200, -7, 3},
      {KindIconRef0, 640, 480, 7, -3},
      {KindNoSelect, 1, 1, 1, 1},
      {KindIconEnd, 0, 0, 0, 0},
      {-8, 0x1234, -0x1234, 0x0100, 0x00FF},
      {-32768, -32768, -32768, -32768, -32768},
  };
  ClearList(2);
  Append(2, records);
  // Kinds of 0 and above after the head: copies of the head, icon headers.
  Append(
      2,
      {{0, 1, 1, 1, 1}, {KindLine, 7, 7, 7, 7}, HeadRecord, {5, 1, 0, 0, 0}, {32767, 0, 0, 0, 0}});
  const Records saved = ListRecords(2);
  ASSERT_EQ(SaveList(2, Path("all")), FileDone);
  EXPECT_EQ(ReadBytes(Path("all")).size(), 10u * saved.size());
  ClearList(2);
  ASSERT_EQ(LoadList(2, Path("all")), FileDone);
  EXPECT_EQ(ListRecords(2), saved);
}

// 0x00, 0x80 is 0x8000 = -32768; read high byte first it would be 128. The second record has kind
// 1 and is kept all the same, because it is not the first.
TEST_F(StoreFiles, WordsAreReadLittleEndian) {
  // A first record of negative kind is no head: it is kept.
  WriteBytes(Path("words"), {0x00, 0x80, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x01, 0x01, 0x00,
                             0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00});
  ASSERT_EQ(LoadList(3, Path("words")), FileDone);
  EXPECT_EQ(ListRecords(3), (Records{HeadRecord, {-32768, -1, 32767, 256, 1}, {1, 2, 3, 4, 5}}));
}

TEST_F(StoreFiles, AFirstRecordOfKindZeroOrAboveIsTheHeadAndIsDropped) {
  // Whatever its operands: the list keeps its own head.
  WriteBytes(Path("head"), {0x07, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00,
                            0x00, 0x00, 0x80, 0x3E, 0x80, 0x3E, 0x00, 0x00, 0x00, 0x00});
  ASSERT_EQ(LoadList(2, Path("head")), FileDone);
  EXPECT_EQ(ListRecords(2), (Records{HeadRecord, HeadRecord}));
}

TEST_F(StoreFiles, SavingReplacesAnOldFile) {
  // Longer than the 30 bytes to come: a save that wrote over the old bytes without cutting the
  // file would leave 970 of them at the end.
  WriteBytes(Path("drawing"), Bytes(1000, 0xAB));
  ASSERT_EQ(SaveList(2, Path("drawing")), FileDone);
  EXPECT_EQ(ReadBytes(Path("drawing")), FreshDrawingBytes);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"drawing"});
}

TEST_F(StoreFiles, AFileInTheWayOfTheTemporaryNameIsLeftAlone) {
  WriteBytes(Path("drawing.~0"), {1, 2, 3});
  ASSERT_EQ(SaveList(2, Path("drawing")), FileDone);
  EXPECT_EQ(ReadBytes(Path("drawing")), FreshDrawingBytes);
  EXPECT_EQ(ReadBytes(Path("drawing.~0")), (Bytes{1, 2, 3}));
}

// Renaming a new file onto the link's path would turn the link into a plain file and leave the
// target with its three old bytes, so both the link and the target are checked.
TEST_F(StoreFiles, SavingThroughALinkReplacesTheFileItPointsAt) {
  WriteBytes(Path("target"), {1, 2, 3});
  std::filesystem::create_symlink(Path("target"), Path("link"));
  ASSERT_EQ(SaveList(2, Path("link")), FileDone);
  EXPECT_TRUE(std::filesystem::is_symlink(Path("link")));
  EXPECT_EQ(ReadBytes(Path("target")), FreshDrawingBytes);
}

TEST_F(StoreFiles, SavingThroughADanglingLinkCreatesTheFileItNames) {
  // The link's relative target is read against the link's own folder.
  std::filesystem::create_directory(Path("sub"));
  // Seen from sub, ../made lies in the test folder itself. Read against the process's working
  // directory it would name a file elsewhere.
  std::filesystem::create_symlink("../made", Path("sub/link"));
  ASSERT_EQ(SaveList(2, Path("sub/link")), FileDone);
  EXPECT_TRUE(std::filesystem::is_symlink(Path("sub/link")));
  EXPECT_EQ(ReadBytes(Path("made")), FreshDrawingBytes);
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"made", "sub"}));
}

// Each link points at the other, so there is no file at the end to write. The save has to give up
// with an error and must not put a file in the place of either link.
TEST_F(StoreFiles, ALoopOfLinksIsNotSavedThrough) {
  std::filesystem::create_symlink("b", Path("a"));
  std::filesystem::create_symlink("a", Path("b"));
  EXPECT_EQ(SaveList(2, Path("a")), FileCannotCreate);
  EXPECT_TRUE(std::filesystem::is_symlink(Path("a")));
  EXPECT_TRUE(std::filesystem::is_symlink(Path("b")));
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"a", "b"}));
}

// stat follows links, so for a link this is the mode of its target. The mask drops the file type
// and keeps the permission, set-id and sticky bits. A failed stat gives 0, which equals none of
// the modes expected here.
mode_t ModeOf(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & 07777;
}

// Sets the process's file creation mask for the life of the object.
class Umask {
 public:
  // umask sets the new mask and returns the old one in a single call; the destructor puts the old
  // one back for the tests that follow in the same process.
  explicit Umask(mode_t mask) : saved_(umask(mask)) {}
  ~Umask() { umask(saved_); }

 private:
  mode_t saved_;
};

TEST_F(StoreFiles, SavedFileKeepsThePermissionsOfTheFileItReplaces) {
  const Umask mask(022);
  const struct {
    const char* name;
    int old_mode;
    mode_t saved_mode;
  } cases[] = {
      {"new", -1, 0644},   // no old file: the creation mask decides
      {"group_read", 0640, 0640}, {"owner_only", 0600, 0600},           {"group_write", 0664, 0664},
      {"executable", 0751, 0751}, {"set_id_bits_dropped", 06750, 0750},
  };
  for (const auto& c : cases) {
    const std::string file = Path(c.name);
    if (c.old_mode >= 0) {
      WriteBytes(file, {7});
      ASSERT_EQ(chmod(file.c_str(), static_cast<mode_t>(c.old_mode)), 0);
    }
    ASSERT_EQ(SaveList(2, file), FileDone) << c.name;
    EXPECT_EQ(ReadBytes(file), FreshDrawingBytes) << c.name;
    EXPECT_EQ(ModeOf(file), c.saved_mode) << c.name;
  }
}

TEST_F(StoreFiles, SavingThroughALinkKeepsTheTargetsPermissions) {
  WriteBytes(Path("target"), {1, 2, 3});
  ASSERT_EQ(chmod(Path("target").c_str(), 0600), 0);
  std::filesystem::create_symlink("target", Path("link"));
  ASSERT_EQ(SaveList(2, Path("link")), FileDone);
  EXPECT_EQ(ModeOf(Path("target")), 0600u);
}

// Saves the drawing as an unprivileged user and exits with the result. The
// folder is entered first, with the privileges still held, and the file
// named from there: only the folder's and the file's own permissions count,
// not those of the folders above it (a test tree under a private folder).
[[noreturn]] void SaveAsAnOrdinaryUser(const std::string& file) {
  constexpr uid_t Nobody = 65534;
  const std::filesystem::path path(file);
  if (chdir(path.parent_path().c_str()) != 0) _exit(101);
  // The group is changed first: once setuid has given up root, setgid would be refused. Without
  // root the step is skipped and the current user serves as the ordinary one. Exit codes 100 and
  // 101 mark a set-up that failed before the save.
  if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(100);
  _exit(SaveList(2, path.filename().string()));
}

TEST_F(StoreFiles, FileTheUserMayNotWriteIsNotReplaced) {
  // The folder lets anyone rename over the file, the file itself is
  // read-only: the save is refused and leaves everything as it was.
  ASSERT_EQ(chmod(folder_.c_str(), 0777), 0);
  const Bytes old = {4, 5, 6};
  WriteBytes(Path("drawing"), old);
  ASSERT_EQ(chmod(Path("drawing").c_str(), 0444), 0);
  EXPECT_EXIT(SaveAsAnOrdinaryUser(Path("drawing")), ::testing::ExitedWithCode(FileCannotCreate),
              "");
  EXPECT_EQ(ReadBytes(Path("drawing")), old);
  EXPECT_EQ(ModeOf(Path("drawing")), 0444u);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"drawing"});
}

uid_t OwnerOf(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return static_cast<uid_t>(-1);
  return info.st_uid;
}

TEST_F(StoreFiles, FolderThatRefusesANewFileStillLetsAWritableFileBeSaved) {
  // Anyone may write the file, no one but its owner may add to the folder:
  // the file is written in place, and keeps its owner and permissions.
  WriteBytes(Path("drawing"), Bytes(1000, 0xAB));   // longer than the drawing
  ASSERT_EQ(chmod(Path("drawing").c_str(), 0666), 0);
  // 0555 takes the write permission from the owner as well, so the refusal also holds when the
  // tests run as a user other than root.
  ASSERT_EQ(chmod(folder_.c_str(), 0555), 0);
  const uid_t owner = OwnerOf(Path("drawing"));
  EXPECT_EXIT(SaveAsAnOrdinaryUser(Path("drawing")), ::testing::ExitedWithCode(FileDone), "");
  EXPECT_EQ(ReadBytes(Path("drawing")), FreshDrawingBytes);
  EXPECT_EQ(ModeOf(Path("drawing")), 0666u);
  // A new file renamed over the old one would belong to the child's user; the same owner shows
  // that the old file was written into.
  EXPECT_EQ(OwnerOf(Path("drawing")), owner);
  // A file that does not exist yet still cannot be made there.
  EXPECT_EXIT(SaveAsAnOrdinaryUser(Path("new")), ::testing::ExitedWithCode(FileCannotCreate), "");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"drawing"});
  // Without write permission an owner who is not root could not remove the folder's entries
  // afterwards.
  ASSERT_EQ(chmod(folder_.c_str(), 0700), 0);
}

TEST_F(StoreFiles, FileWithAnotherNameIsWrittenInPlace) {
  // A rename would leave the other name with the old drawing.
  WriteBytes(Path("drawing"), Bytes(1000, 0xAB));
  ASSERT_EQ(chmod(Path("drawing").c_str(), 0640), 0);
  std::filesystem::create_hard_link(Path("drawing"), Path("other"));
  ASSERT_EQ(SaveList(2, Path("drawing")), FileDone);
  EXPECT_EQ(ReadBytes(Path("drawing")), FreshDrawingBytes);
  EXPECT_EQ(ReadBytes(Path("other")), FreshDrawingBytes);
  EXPECT_EQ(std::filesystem::hard_link_count(Path("drawing")), 2u);
  EXPECT_EQ(ModeOf(Path("drawing")), 0640u);
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"drawing", "other"}));

  // Through the other name, a longer drawing.
  for (int i = 0; i < 200; ++i) RecordObject(KindLine, 1, 2, 3, 4);
  // The file now has to grow in place, from 30 bytes to 10 * 203 = 2030.
  ASSERT_EQ(SaveList(2, Path("other")), FileDone);
  EXPECT_EQ(ReadBytes(Path("drawing")).size(), 10u * (3 + 200));
  EXPECT_EQ(ReadBytes(Path("drawing")), ReadBytes(Path("other")));
}

// -1 and 5 are the nearest numbers outside the lists 0 to 4. The list number is judged before the
// file: the load reports FileNoSuchList although x does not exist either.
TEST_F(StoreFiles, NoSuchListDoesNothing) {
  for (int n : {-1, 5}) {
    EXPECT_EQ(SaveList(n, Path("x")), FileNoSuchList);
    EXPECT_EQ(LoadList(n, Path("x")), FileNoSuchList);
  }
  EXPECT_TRUE(FolderEntries().empty());
}

// The name picks the file in Prepare and also ends the test's name, where only letters, digits and
// underscores may stand.
struct LoadFailure {
  const char* name;
  FileResult result;
};
void PrintTo(const LoadFailure& c, std::ostream* out) { *out << c.name; }

class LoadFailureTest : public StoreFiles, public ::testing::WithParamInterface<LoadFailure> {
 protected:
  // The file each case loads, made ready in the folder.
  std::string Prepare(const std::string& which) {
    if (which == "Missing") return Path("missing");
    if (which == "MissingFolder") return Path("nowhere/drawing");
    if (which == "Empty") WriteBytes(Path("empty"), {});
    if (which == "Empty") return Path("empty");
    if (which == "TwentyFiveBytes") {
      Bytes bytes = FreshDrawingBytes;
      bytes.resize(25);
      WriteBytes(Path("short"), bytes);
      return Path("short");
    }
    if (which == "Folder") {
      std::filesystem::create_directory(Path("folder"));
      return Path("folder");
    }
    if (which == "Device") return "/dev/zero";
    if (which == "Pipe") {   // no writer: opening it must not wait for one
      mkfifo(Path("pipe").c_str(), 0600);
      return Path("pipe");
    }
    if (which == "ReadError") return "/proc/self/mem";   // a regular file whose reads fail
    return "";
  }
};

TEST_P(LoadFailureTest, LeavesTheListAsItWas) {
  const LoadFailure& c = GetParam();
  const std::string file = Prepare(c.name);
  RecordObject(KindLine, 1, 2, 3, 4);
  Append(0, {{-5, 1, 0, 0, 0}, {KindIconEnd, 0, 0, 0, 0}});
  SelectedNode = DrawingList.Tail;
  const Records drawing = ListRecords(2);
  const Records library = ListRecords(0);
  EXPECT_EQ(LoadList(2, file), c.result);
  EXPECT_EQ(LoadList(0, file), c.result);
  EXPECT_EQ(ListRecords(2), drawing);
  EXPECT_EQ(ListRecords(0), library);
  // Comparing record values cannot show whether the nodes themselves stayed. The selection would
  // point at a freed node if a failed load had rebuilt the list.
  EXPECT_EQ(SelectedNode, DrawingList.Tail);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, LoadFailureTest,
    ::testing::Values(LoadFailure{"Missing", FileNotFound},
                      LoadFailure{"MissingFolder", FileNotFound}, LoadFailure{"Empty", FileEmpty},
                      LoadFailure{"TwentyFiveBytes", FileBadLength},
                      LoadFailure{"Folder", FileCannotOpen}, LoadFailure{"Device", FileCannotOpen},
                      LoadFailure{"Pipe", FileCannotOpen},
                      LoadFailure{"ReadError", FileReadFailed}),
    [](const ::testing::TestParamInfo<LoadFailure>& info) { return info.param.name; });

TEST_F(StoreFiles, SaveFailsWhereNoFileCanBeCreated) {
  WriteBytes(Path("plain"), {9});
  std::filesystem::create_directory(Path("folder"));
  for (const std::string& name :
       {Path("nowhere/drawing"), Path("plain/drawing"), Path("folder"), std::string()}) {
    EXPECT_EQ(SaveList(2, name), FileCannotCreate) << name;
  }
  EXPECT_EQ(ReadBytes(Path("plain")), Bytes{9});
  EXPECT_TRUE(std::filesystem::is_directory(Path("folder")));
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"folder", "plain"}));
  EXPECT_TRUE(std::filesystem::is_empty(Path("folder")));
}

// Makes every write past the given size fail, as a full disk does.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process at a write past the limit. With the signal ignored the
    // write fails with an error instead, so this has to come before the limit is set.
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered: an unprivileged process may raise it again up to the hard
    // limit, but could not get a lowered hard limit back.
    const rlimit limit = {bytes, saved_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes first, so that the signal's old action returns only when no write can run
    // into the lowered limit.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit saved_;
  void (*old_handler_)(int);
};

TEST_F(StoreFiles, FullDiskKeepsTheOldFileAndLeavesNoTemporary) {
  const Bytes old = Bytes(100, 0x5A);
  WriteBytes(Path("drawing"), old);
  // With the head and the start-up records this makes 10003 records or 100030 bytes, far above the
  // 4096 allowed below.
  for (int i = 0; i < 10000; ++i) RecordObject(KindLine, 1, 2, 3, 4);
  const Records drawing = ListRecords(2);
  {
    FileSizeLimit limit(4096);
    EXPECT_EQ(SaveList(2, Path("drawing")), FileWriteFailed);
  }
  EXPECT_EQ(ReadBytes(Path("drawing")), old);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"drawing"});
  EXPECT_EQ(ListRecords(2), drawing);
}

// /dev/full can be opened, but every write fails for lack of space. The drawing is only 30 bytes,
// which a buffer could hold back, so an error that appears only when the buffer is written out has
// to be reported too.
TEST_F(StoreFiles, DeviceThatIsFullReportsAWriteError) {
  EXPECT_EQ(SaveList(2, "/dev/full"), FileWriteFailed);
  struct stat info;
  ASSERT_EQ(stat("/dev/full", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device itself is written, never replaced";
  EXPECT_EQ(DrawingRecords(), (Records{StartColour, StartLineStyle}));
}

// The reasons a save writes into the existing file instead of replacing it.
enum class InPlace { OtherName, FolderRefuses };

// Saves, as an ordinary user in a child process, with every write past
// limit bytes failing as on a full disk; exits with the result.
[[noreturn]] void SaveWithSizeLimit(const std::string& file, rlim_t limit) {
  FileSizeLimit fail_past(limit);
  SaveAsAnOrdinaryUser(file);
}

TEST_F(StoreFiles, AWriteInPlaceThatFailsPartWayLeavesTheOldFile) {
  // The new drawing is longer than the old file and the write stops after
  // 4 KiB: the file must come back as the old one, never torn.
  ASSERT_EQ(chmod(folder_.c_str(), 0777), 0);
  for (const InPlace reason : {InPlace::OtherName, InPlace::FolderRefuses}) {
    const std::string name = reason == InPlace::OtherName ? "linked" : "alone";
    const Bytes old = Bytes(4100, 0x3C);
    WriteBytes(Path(name), old);
    ASSERT_EQ(chmod(Path(name).c_str(), 0666), 0);
    if (reason == InPlace::OtherName) std::filesystem::create_hard_link(Path(name), Path("other"));
    if (reason == InPlace::FolderRefuses) {
      ASSERT_EQ(chmod(folder_.c_str(), 0555), 0);
    }
    ClearList(2);
    for (int i = 0; i < 1500; ++i) RecordObject(KindLine, static_cast<int16_t>(i), 2, 3, 4);
    EXPECT_EXIT(SaveWithSizeLimit(Path(name), 8192), ::testing::ExitedWithCode(FileWriteFailed), "")
        << name;
    ASSERT_EQ(chmod(folder_.c_str(), 0777), 0);
    EXPECT_EQ(ReadBytes(Path(name)), old) << name;
    if (reason == InPlace::OtherName) {
      EXPECT_EQ(ReadBytes(Path("other")), old);
      EXPECT_EQ(std::filesystem::hard_link_count(Path(name)), 2u);
    }
  }
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"alone", "linked", "other"}));
  ASSERT_EQ(chmod(folder_.c_str(), 0700), 0);
}

TEST_F(StoreFiles, AShorterDrawingWrittenInPlaceCutsTheFileOnlyAtTheEnd) {
  WriteBytes(Path("drawing"), Bytes(5000, 0xAB));
  std::filesystem::create_hard_link(Path("drawing"), Path("other"));
  ASSERT_EQ(SaveList(2, Path("drawing")), FileDone);
  EXPECT_EQ(ReadBytes(Path("other")), FreshDrawingBytes);
}

// A small file system of its own mounted on a folder for the life of the
// object (root only), so that it can be filled up.
class SmallDisk {
 public:
  SmallDisk(const std::string& folder, const char* options) : folder_(folder) {
    std::filesystem::create_directory(folder);
    mounted_ = geteuid() == 0 && mount("tmpfs", folder.c_str(), "tmpfs", 0, options) == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount(folder_.c_str());
  }
  bool Mounted() const { return mounted_; }

 private:
  std::string folder_;
  bool mounted_ = false;
};

// Fills the disk's blocks with one file and its inodes with empty ones.
void FillUp(const std::string& folder) {
  const Bytes block(4096, 0);
  const int filler = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
  while (filler >= 0 && write(filler, block.data(), block.size()) > 0) {
  }
  if (filler >= 0) close(filler);
  for (int i = 0;; ++i) {
    const int empty =
        open((folder + "/empty" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT, 0600);
    if (empty < 0) break;
    close(empty);
  }
}

TEST_F(StoreFiles, SavesOntoAFullDiskLeaveEveryFileAsItWas) {
  const std::string disk = Path("disk");
  const SmallDisk small(disk, "size=256k,nr_inodes=32");
  if (!small.Mounted()) {
    GTEST_SKIP() << "mounting a file system takes root";
  }
  const Bytes old(4100, 0x21);
  WriteBytes(disk + "/OLD.DAT", old);
  WriteBytes(disk + "/HL.DAT", old);
  std::filesystem::create_hard_link(disk + "/HL.DAT", disk + "/HL2.DAT");
  FillUp(disk);
  for (int i = 0; i < 1500; ++i) RecordObject(KindLine, static_cast<int16_t>(i), 2, 3, 4);
  // No inode for a temporary file, no block for a longer drawing: refused.
  for (const char* name : {"OLD.DAT", "HL.DAT", "HL2.DAT"}) {
    EXPECT_EQ(SaveList(2, disk + "/" + name), FileNoRoom) << name;
  }
  for (const char* name : {"OLD.DAT", "HL.DAT", "HL2.DAT"}) {
    EXPECT_EQ(ReadBytes(disk + "/" + name), old) << name;
  }
  // With room again, the same saves succeed.
  std::filesystem::remove(disk + "/filler");
  ASSERT_EQ(SaveList(2, disk + "/HL.DAT"), FileDone);
  EXPECT_EQ(ReadBytes(disk + "/HL2.DAT").size(), 10u * (3 + 1500));
  ASSERT_EQ(SaveList(2, disk + "/OLD.DAT"), FileDone);
  EXPECT_EQ(ReadBytes(disk + "/OLD.DAT"), ReadBytes(disk + "/HL2.DAT"));
}

// Runs the save in a child process that an alarm ends, so that a save that
// blocks fails the test instead of hanging it; exits with the result.
[[noreturn]] void SaveOrHang(const std::string& file) {
  alarm(10);
  _exit(SaveList(2, file));
}

TEST_F(StoreFiles, PipesSocketsAndDevicesAreRefusedWithoutWaiting) {
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(Path("read_pipe").c_str(), 0600), 0);
  // A pipe with a reader would take the bytes; it is refused all the same.
  const int reader = open(Path("read_pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const int server = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = Path("socket");
  ASSERT_LT(socket_path.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socket_path.c_str());
  ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const struct {
    std::string file;
    FileResult result;
  } cases[] = {
      {Path("pipe"), FileNotRegular}, {Path("read_pipe"), FileNotRegular},
      {socket_path, FileNotRegular},  {"/dev/zero", FileNotRegular},
      {"/dev/null", FileDone},        {"/dev/full", FileWriteFailed},
  };
  for (const auto& c : cases) {
    EXPECT_EXIT(SaveOrHang(c.file), ::testing::ExitedWithCode(c.result), "") << c.file;
  }
  char byte;
  EXPECT_EQ(read(reader, &byte, 1), 0) << "nothing was written into the pipe";
  close(reader);
  close(server);
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"pipe", "read_pipe", "socket"}));
}

TEST(FileResultTextTest, EveryResultHasItsOwnText) {
  const FileResult results[] = {FileDone,           FileNoSuchList,   FileNotFound,
                                FileCannotOpen,     FileEmpty,        FileBadLength,
                                FileReadFailed,     FileCannotCreate, FileWriteFailed,
                                FileInUseByProgram, FileNotRegular,   FileNoRoom};
  std::vector<std::string> texts;
  for (FileResult r : results) texts.push_back(FileResultText(r));
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_FALSE(texts[i].empty());
    for (size_t j = 0; j < i; ++j) EXPECT_NE(texts[i], texts[j]);
  }
}

}   // namespace
