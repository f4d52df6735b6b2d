// vgadraw installed by `cmake --install` and moved to another prefix, run as
// a user runs it from a folder of their own: what the tree holds, the
// programs' answers from an empty folder, a render with the data found in the
// moved tree, and the desktop entry and manual pages as their checkers see
// them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fixture/installed_tree.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary, so that PNG and gzip bytes can be compared unchanged. A file that cannot be
// opened reads as "", the same as an empty one.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// status is the exit code, or -1 when the command did not end by exiting.
struct ProgramRun {
  int status = -1;
  std::string out, err;
};

// Each test installs a tree of its own. The folder holds the moved prefix's helpers side by side:
// empty_, where programs run, and next to it the captured output and the drawings, so that
// whatever turns up in empty_ was put there by a program.
class InstalledTreeTest : public testing::Test {
 protected:
  // A failed install ends SetUp here and the test body is skipped. TearDown still runs, so it may
  // be handed a tree that was only partly made.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(InstallMovedTree(tree_, error)) << error;
    empty_ = fs::path(tree_.folder) / "empty";
    fs::create_directories(empty_);
  }
  void TearDown() override { RemoveInstalledTree(tree_); }

  // path must be relative: joining an absolute one with / would drop the prefix.
  fs::path Prefix(const std::string& path) const { return fs::path(tree_.prefix) / path; }

  // A command line run in the empty folder with no display, through the
  // shell (arguments quoted here).
  ProgramRun RunInEmptyFolder(const std::vector<std::string>& argv) const {
    // The && keeps the program from running in the wrong folder if cd fails. env removes the
    // display variables for this one command only and then becomes the program, so the status that
    // comes back is the program's own.
    std::string command = "cd " + ShellQuote(empty_.string()) +
                          " && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    for (const std::string& a : argv) command += " " + ShellQuote(a);
    // The captures lie outside empty_, or EmptyFolderHolds would list them.
    const fs::path out = fs::path(tree_.folder) / "run.out";
    const fs::path err = fs::path(tree_.folder) / "run.err";
    command += " >" + ShellQuote(out.string()) + " 2>" + ShellQuote(err.string());
    const int raw = std::system(command.c_str());
    ProgramRun run;
    // std::system returns a wait status, not an exit code: on Linux an exit with 2 arrives as 512
    // and WEXITSTATUS takes the 2 out. A failed call's -1 does not count as an exit and stays -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    fs::remove(out);
    fs::remove(err);
    return run;
  }

  std::vector<std::string> EmptyFolderHolds() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(empty_)) {
      names.push_back(e.path().filename().string());
    }
    // A directory iterator gives no fixed order, so the names are sorted to compare with a written
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }

  InstalledTree tree_;
  fs::path empty_;
};

TEST_F(InstalledTreeTest, TheTreeHoldsTheProgramsTheirDataAndDocumentsOnly) {
  std::vector<std::string> files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(tree_.prefix)) {
    if (!e.is_directory()) files.push_back(fs::relative(e.path(), tree_.prefix).string());
  }
  std::sort(files.begin(), files.end());
  // The list must stand in byte order, as std::sort leaves the found names: capitals before small
  // letters (README.md before changelog.gz) and '-' before '.' (vgadraw-file.1.gz before
  // vgadraw.1.gz). The whole list is compared, so an extra file fails as a lacking one does.
  const std::vector<std::string> expected = {
      "bin/vgadraw",
      "bin/vgadraw-file",
      "share/applications/vgadraw.desktop",
      "share/doc/vgadraw/LICENSE",
      "share/doc/vgadraw/README.md",
      "share/doc/vgadraw/changelog.gz",
      "share/doc/vgadraw/copyright",
      "share/icons/hicolor/256x256/apps/vgadraw.png",
      "share/icons/hicolor/48x48/apps/vgadraw.png",
      "share/man/man1/vgadraw-file.1.gz",
      "share/man/man1/vgadraw.1.gz",
      "share/vgadraw/EURO.CHR",
      "share/vgadraw/GOTH.CHR",
      "share/vgadraw/LCOM.CHR",
      "share/vgadraw/LITT.CHR",
      "share/vgadraw/SANS.CHR",
      "share/vgadraw/SCRI.CHR",
      "share/vgadraw/SIMP.CHR",
      "share/vgadraw/TRIP.CHR",
      "share/vgadraw/TSCR.CHR",
      "share/vgadraw/desktop.inf",
      "share/vgadraw/icons.dat",
      "share/vgadraw/icons2.dat",
  };
  EXPECT_EQ(files, expected);
  for (const char* data : {"desktop.inf", "icons.dat", "icons2.dat", "TRIP.CHR"}) {
    EXPECT_EQ(ReadAll(Prefix("share/vgadraw") / data), ReadAll(fs::path(VGADRAW_RUN_DIR) / data))
        << data;
  }
}

TEST_F(InstalledTreeTest, TheProgramsAnswerTheirOptionsFromAnEmptyFolder) {
  const std::string vgadraw = Prefix("bin/vgadraw").string();
  const std::string tool = Prefix("bin/vgadraw-file").string();
  const std::string version = VGADRAW_VERSION;
  // The folders looked in are those of the moved tree.
  const std::string folders =
      "the current folder, " + Prefix("share/vgadraw").string() + ", " + Prefix("bin").string();
  const struct {
    std::vector<std::string> argv;
    int status;
    std::string out;   // part of standard output; "" for none
    std::string err;   // part of standard error; "" for none
  } cases[] = {
      {{vgadraw, "--version"}, 0, "vgadraw " + version + "\n", ""},
      {{vgadraw, "--help"}, 0, folders, ""},
      {{vgadraw, "--help"}, 0, "usage: vgadraw [FILE]", ""},
      {{vgadraw, "--frobnicate"},
       2,
       "",
       "vgadraw: unknown option '--frobnicate'\nusage: vgadraw [FILE]"},
      {{tool, "--version"}, 0, "vgadraw-file " + version + "\n", ""},
      {{tool, "--help"}, 0, folders, ""},
      {{tool}, 3, "", "usage: vgadraw-file list FILE"},
  };
  for (const auto& c : cases) {
    const std::string program = fs::path(c.argv[0]).filename().string();
    // The last case has no argument, so argv[1] is read only when there is one.
    SCOPED_TRACE(program + (c.argv.size() > 1 ? " " + c.argv[1] : ""));
    const ProgramRun run = RunInEmptyFolder(c.argv);
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    // An empty expectation means the stream must be silent. It needs its own branch because
    // find("") succeeds on any text.
    if (c.out.empty()) {
      EXPECT_EQ(run.out, "");
    } else {
      EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    }
    if (c.err.empty()) {
      EXPECT_EQ(run.err, "");
    } else {
      // rfind from position 0 can match only at the start, so the error text must begin with the
      // message, while standard output may hold its part anywhere.
      EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
    }
  }
  EXPECT_EQ(EmptyFolderHolds(), std::vector<std::string>{});
}

TEST_F(InstalledTreeTest, RenderFromAnEmptyFolderDrawsAsTheBuildTreeDoes) {
  // A text in a stroked font, a filled ellipse and a flood fill: every data
  // file render reads.
  const std::vector<int16_t> words = {
      0,   0,   0,   0,   0,   -50, 15,  1,  0,   0,   -52, 0,   1,   0,   0,   -6,  20,
      20,  200, 120, -50, 4,   0,   0,   0,  -11, 120, 80,  15,  0,   -53, 3,   0,   0,
      0,   -54, 2,   0,   0,   0,   -10, 30, 200, 5,   0,   -55, 'H', 'o', 'u', 's', -55,
      'e', 0,   0,   0,   -55, 0,   0,   0,  0,   -7,  300, 100, 80,  60,
  };
  const fs::path drawing = fs::path(tree_.folder) / "house.dat";
  {
    // The inner block closes the stream at its end, so the bytes are on disk before either program
    // opens the drawing.
    std::ofstream out(drawing, std::ios::binary);
    for (int16_t w : words) {
      // Low byte first, whatever the machine's own order: -50 is 0xFFCE and goes out as CE FF, 300
      // is 0x012C and goes out as 2C 01. Five words make a record, 13 records in all.
      const auto u = static_cast<uint16_t>(w);
      out.put(static_cast<char>(u & 0xFF)).put(static_cast<char>(u >> 8));
    }
  }
  const fs::path expected = fs::path(tree_.folder) / "expected.png";
  const std::string build_tree =
      "cd " + ShellQuote(VGADRAW_RUN_DIR) + " && " + ShellQuote(VGADRAW_FILE_TOOL) + " render " +
      ShellQuote(drawing.string()) + " -o " + ShellQuote(expected.string());
  // Fatal, because without expected.png the later comparison would have nothing to compare with.
  ASSERT_EQ(std::system(build_tree.c_str()), 0);
  for (const char* out : {"house.png", "house.svg"}) {
    SCOPED_TRACE(out);
    // Both names are relative to empty_: the drawing is one folder up, and the pictures land in
    // empty_ itself.
    const ProgramRun run = RunInEmptyFolder(
        {Prefix("bin/vgadraw-file").string(), "render", "../house.dat", "-o", out});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
  }
  EXPECT_EQ(ReadAll(empty_ / "house.png"), ReadAll(expected));
  EXPECT_NE(ReadAll(empty_ / "house.svg").find("<svg"), std::string::npos);
  EXPECT_EQ(EmptyFolderHolds(), (std::vector<std::string>{"house.png", "house.svg"}));
}

TEST_F(InstalledTreeTest, TheDesktopEntryAndTheManualPagesAreClean) {
  // desktop-file-validate prints its errors, warnings and hints; man its
  // warnings on standard error and the page on standard output.
  const ProgramRun entry_check = RunInEmptyFolder(
      {"desktop-file-validate", Prefix("share/applications/vgadraw.desktop").string()});
  // The status alone is not enough, since a warning or hint can come with 0. Text on either stream
  // fails too.
  EXPECT_EQ(entry_check.status, 0) << entry_check.out << entry_check.err;
  EXPECT_EQ(entry_check.out + entry_check.err, "");
  for (const char* page : {"vgadraw.1.gz", "vgadraw-file.1.gz"}) {
    SCOPED_TRACE(page);
    // -l makes man read the given path as a file instead of looking the name up among the system's
    // pages, so the installed page is the one checked.
    const ProgramRun run = RunInEmptyFolder({"man", "--warnings", "-l", "-Tutf8", "-Z",
                                             Prefix("share/man/man1").string() + "/" + page});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "warnings";
    EXPECT_NE(run.out.find("vgadraw"), std::string::npos);
  }
  const std::string entry = ReadAll(Prefix("share/applications/vgadraw.desktop"));
  // The newlines at both ends make each match a whole line: without the first, "Name=vgadraw"
  // would also be found inside "GenericName=vgadraw".
  for (const char* line : {"\nExec=vgadraw %f\n", "\nIcon=vgadraw\n", "\nName=vgadraw\n"}) {
    EXPECT_NE(entry.find(line), std::string::npos) << line;
  }
}

}   // namespace
