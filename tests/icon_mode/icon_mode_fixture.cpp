/*
 * Scripts mouse clicks and typed lines for the icon tests, compares files, folders and message
 * boxes, and carries the state of a process that is about to end over to the test. For the last,
 * WriteStateOnScriptEnd stores a path and arms a SIGABRT handler, which writes the screen and then
 * the drawing list's records to that file; ReadStateFile takes the same layout apart, so the two
 * must change together. The fixture runs each case in a folder of its own by changing the current
 * directory of the whole process, and changes it back afterwards.
 */
#include "tests/icon_mode/icon_mode_fixture.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "desktop/desktop_layout.h"
#include "devices/mouse.h"
#include "dialogs/message_box.h"
#include "platform/graphics/graphics.h"
#include "platform/script/script_host.h"
#include "tests/fixture/dialog_probe.h"

namespace fs = std::filesystem;

namespace {

uint16_t Word(int v) { return static_cast<uint16_t>(v); }

// The form dialog's and the message box's top-left corners.
constexpr int FormX = 201, FormY = 160;
constexpr int BoxX = 201, BoxY = 190;

}   // namespace

// A press and then a release at the same point, so that no button is still held when the next
// click begins.
void Click(int x, int y) {
  ScriptMouse(Word(x), Word(y), LeftButton, 3);
  ScriptMouse(Word(x), Word(y), NoButton, 1);
}

// The button positions are fixed offsets from the form's corner, here 201 + 40 = 241 and 160 + 170
// = 330, so they must follow any change to the dialog's layout.
void ClickFormOk() { Click(FormX + 40, FormY + 170); }
void ClickFormCancel() { Click(FormX + 120, FormY + 170); }
void ClickFormAbort() { Click(FormX + 200, FormY + 170); }
void ClickFine() { Click(BoxX + 50, BoxY + 70); }

void TypeLine(std::string_view text) {
  ScriptKeys(text);
  ScriptKeys("\r");
}

// Ten bytes a record, each word low byte first whatever the machine's own order: -5 is 0xFFFB and
// gives FB, FF.
Bytes RecordBytes(const Records& records) {
  Bytes bytes;
  for (const ObjectRecord& r : records) {
    for (int16_t w : {r.Kind, r.Operand1, r.Operand2, r.Operand3, r.Operand4}) {
      const uint16_t u = static_cast<uint16_t>(w);
      bytes.push_back(static_cast<uint8_t>(u & 0xFF));
      bytes.push_back(static_cast<uint8_t>(u >> 8));
    }
  }
  return bytes;
}

// A file that cannot be opened gives no bytes, just as an empty one does.
Bytes FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A failed ASSERT leaves only this function; the calling test records the failure and goes on.
  ASSERT_TRUE(out.good()) << path;
}

std::vector<std::string> FolderContents(const std::string& path) {
  std::vector<std::string> entries;
  for (const fs::directory_entry& e : fs::directory_iterator(path)) {
    std::string entry = e.path().filename().string();
    // Links are tested first because the other two tests follow them, and a link to a file would
    // be listed as the file's contents.
    if (e.is_symlink()) {
      entry += " -> " + fs::read_symlink(e.path()).string();
    } else if (e.is_directory()) {
      entry += "/";
    } else if (e.is_regular_file()) {
      const Bytes bytes = FileBytes(e.path().string());
      entry += " = " + std::string(bytes.begin(), bytes.end());
    }
    entries.push_back(entry);
  }
  // The directory iterator promises no order, so sorting is what makes two listings comparable.
  std::sort(entries.begin(), entries.end());
  return entries;
}

void OpenMessageBox(std::string_view line1, std::string_view line2, std::string_view line3,
                    Pixels& frame) {
  CAPTURE_OPEN_SCREEN(MessageBox(line1, line2, line3), frame);
}

// The expected box is opened over the present screen and whole frames are compared, so the screen
// behind it must still be as it was when the frame was captured.
void ExpectMessage(const Pixels& frame, std::string_view line1, std::string_view line2,
                   std::string_view line3) {
  Pixels expected;
  OpenMessageBox(line1, line2, line3, expected);
  EXPECT_EQ(DifferingPixels(frame, expected), 0)
      << "not the box \"" << line1 << "\" / \"" << line2 << "\" / \"" << line3
      << "\":" << DescribeDifference(frame, expected);
}

// ---- The state probe.

namespace {

// Fixed buffers: the signal handler may only use what is already there.
char StateFilePath[4096];

void WriteAll(int fd, const void* data, size_t size) {
  const uint8_t* p = static_cast<const uint8_t*>(data);
  while (size > 0) {
    // One write may take fewer bytes than asked for, so the loop goes on from where it stopped. An
    // error ends it and leaves the file short.
    const ssize_t n = write(fd, p, size);
    if (n <= 0) return;
    p += n;
    size -= static_cast<size_t>(n);
  }
}

void WriteStateAndExit(int) {
  const int fd = open(StateFilePath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd >= 0) {
    WriteAll(fd, FramebufferPixels(), size_t{ScreenWidth} * ScreenHeight);
    // At most a million nodes, so that a broken list cannot keep the child.
    const ObjectNode* node = DrawingList.Head;
    for (int i = 0; node != nullptr && i < 1000000; ++i) {
      WriteAll(fd, &node->Record, sizeof node->Record);
      // The tail ends the list even if its Next is not null.
      if (node == DrawingList.Tail) break;
      node = node->Next;
    }
    close(fd);
  }
  // Ends the process without exit handlers or stream flushing, which must not run inside a signal
  // handler, and before abort can kill it with the signal.
  _exit(0);
}

}   // namespace

// The process id keeps test processes apart and the counter keeps calls within one apart. Removing
// a leftover file means that old state cannot be read as new.
std::string OpenStateFile() {
  static std::atomic<int> serial{0};
  std::string path = testing::TempDir() + "icon_mode_state_" + std::to_string(getpid()) + "_" +
                     std::to_string(serial++) + ".bin";
  std::remove(path.c_str());
  return path;
}

void WriteStateOnScriptEnd(const std::string& path) {
  // The path must be in place before the handler is armed, since the handler reads it from this
  // buffer.
  std::snprintf(StateFilePath, sizeof StateFilePath, "%s", path.c_str());
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = WriteStateAndExit;
  sigemptyset(&action.sa_mask);
  sigaction(SIGABRT, &action, nullptr);
}

void ReadStateFile(const std::string& path, Pixels& frame, Records& records) {
  const Bytes bytes = FileBytes(path);
  std::remove(path.c_str());
  frame.clear();
  records.clear();
  const size_t screen = size_t{ScreenWidth} * ScreenHeight;
  // A missing or cut-off file leaves both results empty; a partial record at the end is dropped by
  // the loop below.
  if (bytes.size() < screen) return;
  frame.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(screen));
  for (size_t at = screen; at + sizeof(ObjectRecord) <= bytes.size(); at += sizeof(ObjectRecord)) {
    ObjectRecord r;
    std::memcpy(&r, bytes.data() + at, sizeof r);
    records.push_back(r);
  }
}

// ---- The fixture.

void IconModeTest::SetUp() {
  run_folder_ = fs::current_path();
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "_" + test->name();
  std::replace(name.begin(), name.end(), '/', '_');   // parameterised names hold slashes
  folder_ = fs::path(testing::TempDir()) / ("icon_mode_" + std::to_string(getpid()) + "_" + name);
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  // The data files StartUp and the icon-set switch read, and the fonts.
  for (const fs::directory_entry& e : fs::directory_iterator(run_folder_)) {
    const std::string name = e.path().filename().string();
    const std::string ext = e.path().extension().string();
    if (name == "icons.dat" || name == "icons2.dat" || name == "desktop.inf" || ext == ".CHR") {
      fs::create_symlink(e.path(), folder_ / name);
    }
  }
  // The session starts only after the change of folder, so that it finds the linked data files
  // there.
  fs::current_path(folder_);
  SessionTest::SetUp();
}

void IconModeTest::TearDown() {
  fs::current_path(run_folder_);
  // A folder a case made unwritable is made writable again to be removed.
  std::error_code error;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder_, error)) {
    // Links are skipped because setting permissions follows them and would alter the target
    // outside this folder.
    if (e.is_directory() && !e.is_symlink()) {
      fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
  }
  fs::remove_all(folder_, error);
}
