// The real vgadraw started without any display: its command line answers
// (--help, --version, an unknown option) without a window, and with no
// display to open one on it says so and ends at once instead of running
// unseen.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/x_session.h"

namespace {

// Generous: the sanitizer build starts several times slower.
constexpr int EndTimeoutMs = 30000;

struct Ended {
  bool exited = false;
  int status = -1;
  std::string out, err;
};

// vgadraw with these arguments in the run folder, with no X or Wayland
// display and no video driver chosen, waited for to its end.
Ended RunWithoutDisplay(const std::vector<std::string>& args) {
  const std::string base = testing::TempDir() + "vgadraw-no-display-" + std::to_string(getpid());
  const std::string out = base + ".out", err = base + ".err";
  const pid_t pid = fork();
  if (pid == 0) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
      unsetenv(variable);
    }
    if (chdir(VGADRAW_RUN_DIR) != 0) _exit(126);
    for (const auto& [fd, path] : {std::pair{1, out}, std::pair{2, err}}) {
      const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (file < 0) _exit(126);
      dup2(file, fd);
      close(file);
    }
    std::vector<char*> argv = {const_cast<char*>(VGADRAW_PATH)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  Ended ended;
  if (pid <= 0) return ended;
  ended.exited = WaitForExit(pid, EndTimeoutMs, ended.status);
  if (!ended.exited) StopProgram(pid);
  ended.out = ReadTextFile(out);
  ended.err = ReadTextFile(err);
  std::remove(out.c_str());
  std::remove(err.c_str());
  return ended;
}

struct NoDisplayCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  const char* out;   // the start of standard output
  const char* err;   // part of standard error; "" for none at all
};

TEST(CommandLineWithoutDisplay, EachAnswerEndsWithItsStatus) {
  const std::string version = std::string("vgadraw ") + VGADRAW_VERSION + "\n";
  const NoDisplayCase cases[] = {
      {"help", {"--help"}, 0, "usage: vgadraw [FILE]\n", ""},
      {"version", {"--version"}, 0, version.c_str(), ""},
      {"unknown_option",
       {"--bogus"},
       2,
       "",
       "vgadraw: unknown option '--bogus'\nusage: vgadraw [FILE]"},
      {"two_files", {"a.dat", "b.dat"}, 2, "", "more than one FILE"},
      {"no_display", {}, 1, "", "vgadraw: cannot open a window: no display"},
      {"no_display_with_file", {"absent.dat"}, 1, "", "no display"},
  };
  for (const NoDisplayCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Ended ended = RunWithoutDisplay(c.args);
    ASSERT_TRUE(ended.exited) << "still running after " << EndTimeoutMs << " ms";
    EXPECT_EQ(ended.status, c.status) << ended.out << ended.err;
    EXPECT_EQ(ended.out.rfind(c.out, 0), 0u) << ended.out;
    if (c.out[0] == '\0') {
      EXPECT_EQ(ended.out, "");
    }
    if (c.err[0] == '\0') {
      EXPECT_EQ(ended.err, "");
    } else {
      EXPECT_NE(ended.err.find(c.err), std::string::npos) << ended.err;
    }
  }
}

TEST(CommandLineWithoutDisplay, HelpNamesTheFoldersTheDataFilesAreLookedFor) {
  const Ended ended = RunWithoutDisplay({"--help"});
  ASSERT_TRUE(ended.exited);
  const std::string run_folder = VGADRAW_RUN_DIR;
  const std::string share = run_folder.substr(0, run_folder.rfind('/')) + "/share/vgadraw";
  EXPECT_NE(ended.out.find("the current folder, " + share + ", " + run_folder + "."),
            std::string::npos)
      << ended.out;
}

}   // namespace
