/*
 * Runs Xvfb, the programs and the X tools as child processes and watches them through pipes, wait
 * statuses, /proc and files. StartXvfb fills the XSession: its display goes into the environment
 * of later children, and its folder holds the framebuffer that TakeScreenshot decodes. The timed
 * waits share the Poll loop, except WaitForRest, which samples faster. A child can be reaped once,
 * by WaitForExit, StopProgram or RunTool, and its pid must not be used after that.
 */
#include "tests/e2e/x_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// Between two looks of a poll: short beside anything the tests wait for.
constexpr int PollRestMs = 20;

// In the child: the display and the video driver, then exec.
[[noreturn]] void ExecOnDisplay(const XSession& session, const std::vector<std::string>& argv) {
  // These are set after StartProgram's own variables and overwrite them, so env cannot change the
  // display or the video driver.
  setenv("DISPLAY", session.display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // execvp finds the end of the arguments by this null pointer.
  args.push_back(nullptr);
  execvp(args[0], args.data());
  // Reached only when exec fails. _exit skips the exit handlers and stdio buffers copied from the
  // test process; 127 is the shell's status for a command not found.
  _exit(127);
}

void RedirectTo(int fd, const std::string& path) {
  int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (file >= 0) {
    // The copy in fd stays open after file is closed. When the open fails, fd keeps the target it
    // inherited.
    dup2(file, fd);
    close(file);
  }
}

// The index counts 4-byte words, most significant byte first: bytes 00 00 04 00 give 1024. The
// caller must have checked that the data reaches that far.
uint32_t Word(const std::vector<char>& data, size_t index) {
  const auto* p = reinterpret_cast<const unsigned char*>(data.data()) + index * 4;
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}   // namespace

Poll PollFor(int timeout_ms) {
  return {std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms), false};
}

bool PollAgain(Poll& poll) {
  // The first look ignores the deadline, so a timeout of 0 still gives exactly one look, which
  // StopProgram uses.
  if (!poll.looked) {
    poll.looked = true;
    return true;
  }
  if (std::chrono::steady_clock::now() >= poll.deadline) return false;
  // The rest comes after the deadline check, so one last look can follow shortly after the
  // deadline.
  std::this_thread::sleep_for(std::chrono::milliseconds(PollRestMs));
  return true;
}

namespace {

int MsSince(std::chrono::steady_clock::time_point start) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - start)
                              .count());
}

}   // namespace

testing::AssertionResult WaitFor(int timeout_ms, const Look& look) {
  const auto start = std::chrono::steady_clock::now();
  std::string seen = "nothing looked at";
  int looks = 0;
  for (Poll poll = PollFor(timeout_ms); PollAgain(poll);) {
    seen = look();
    ++looks;
    if (seen.empty()) return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << "after " << MsSince(start) << " ms and " << looks << " looks, the last saw: " << seen;
}

testing::AssertionResult StaysFor(int hold_ms, const Look& look) {
  const auto start = std::chrono::steady_clock::now();
  for (Poll poll = PollFor(hold_ms); PollAgain(poll);) {
    const std::string seen = look();
    if (!seen.empty()) {
      return testing::AssertionFailure() << "after " << MsSince(start) << " ms: " << seen;
    }
  }
  // Here running out of time is the success, the reverse of WaitFor.
  return testing::AssertionSuccess();
}

bool StartXvfb(int w, int h, XSession& session, std::string& error) {
  std::string dir = testing::TempDir() + "vgadraw-xvfb-XXXXXX";
  // mkdtemp replaces the six X characters in place, so dir then holds the real folder name.
  if (!mkdtemp(dir.data())) {
    error = "cannot make a folder for the screen under " + testing::TempDir();
    return false;
  }
  // Stored before anything else can fail, so that StopXvfb can remove the folder after a failed
  // start too.
  session.fbdir = dir;
  int ready[2];
  if (pipe(ready) != 0) {
    error = "pipe failed";
    return false;
  }
  std::string screen = std::to_string(w) + "x" + std::to_string(h) + "x24";
  pid_t pid = fork();
  if (pid == 0) {
    close(ready[0]);
    RedirectTo(1, "/dev/null");
    RedirectTo(2, session.fbdir + "/xvfb.log");
    std::string fd = std::to_string(ready[1]);
    // -displayfd names the pipe's write end, which stays open across exec. -noreset keeps the
    // server from resetting when its last client leaves, as happens between two programs or tools.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-nolisten", "tcp", "-screen", "0",
           screen.c_str(), "-fbdir", session.fbdir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent's write end must go, or the read below would never see the end of the pipe if Xvfb
  // dies without writing a number.
  close(ready[1]);
  if (pid < 0) {
    close(ready[0]);
    error = "fork failed";
    return false;
  }
  session.xvfb = pid;
  // Xvfb writes its display number once it accepts clients.
  std::string number;
  char c;
  while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  if (number.empty()) {
    // The log has to be read before StopXvfb deletes its folder.
    error = "Xvfb did not start: " + ReadTextFile(session.fbdir + "/xvfb.log");
    StopXvfb(session);
    return false;
  }
  session.display = ":" + number;
  return true;
}

void StopXvfb(XSession& session) {
  // The server ends before its folder is removed. Clearing both fields makes a second call do
  // nothing.
  if (session.xvfb > 0) StopProgram(session.xvfb);
  session.xvfb = 0;
  if (!session.fbdir.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(session.fbdir, ignored);
  }
  session.fbdir.clear();
}

pid_t StartProgram(const XSession& session, const std::vector<std::string>& argv,
                   const std::string& cwd, const std::string& out_path, const std::string& err_path,
                   const std::vector<std::string>& env) {
  pid_t pid = fork();
  if (pid == 0) {
    // The child changes folder before the redirects, so relative output paths count from cwd. A
    // failure here or in exec reaches the parent only as exit status 126 or 127, since the pid is
    // returned either way.
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    for (const std::string& variable : env) putenv(const_cast<char*>(variable.c_str()));
    RedirectTo(1, out_path);
    RedirectTo(2, err_path);
    ExecOnDisplay(session, argv);
  }
  return pid < 0 ? 0 : pid;
}

int RunTool(const XSession& session, const std::vector<std::string>& argv, std::string& output) {
  output.clear();
  int out[2];
  if (pipe(out) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    close(out[0]);
    // Both streams share one pipe, so error messages land in output too.
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(out[1]);
    ExecOnDisplay(session, argv);
  }
  // The read loop ends only when no write end is open, so the parent closes its own. Reading comes
  // before waitpid because a tool that fills the pipe would block and never exit.
  close(out[1]);
  char buffer[512];
  ssize_t n;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0) output.append(buffer, n);
  close(out[0]);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  // A tool ended by signal 9 gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool WaitForVisibleWindow(const XSession& session, const std::string& name, int timeout_ms,
                          std::string& window) {
  for (Poll poll = PollFor(timeout_ms); PollAgain(poll);) {
    std::string output;
    if (RunTool(session, {"xdotool", "search", "--onlyvisible", "--name", name}, output) == 0) {
      std::istringstream lines(output);
      std::string last;
      for (std::string line; std::getline(lines, line);) {
        // When several windows match, the last id listed wins.
        if (!line.empty()) last = line;
      }
      if (!last.empty()) {
        window = last;
        return true;
      }
    }
  }
  return false;
}

bool GetWindowGeometry(const XSession& session, const std::string& window, int& x, int& y, int& w,
                       int& h) {
  std::string output;
  if (RunTool(session, {"xdotool", "getwindowgeometry", "--shell", window}, output) != 0) {
    return false;
  }
  int found = 0;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    // Each line has the form KEY=number, so WIDTH=640 sets w to 640. Other keys are ignored.
    auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string key = line.substr(0, equals);
    int value = std::atoi(line.c_str() + equals + 1);
    if (key == "X") x = value, ++found;
    if (key == "Y") y = value, ++found;
    if (key == "WIDTH") w = value, ++found;
    if (key == "HEIGHT") h = value, ++found;
  }
  // All four values must turn up; on false some of the outputs may already be overwritten.
  return found == 4;
}

bool WaitForExit(pid_t pid, int timeout_ms, int& status) {
  for (Poll poll = PollFor(timeout_ms); PollAgain(poll);) {
    int raw = 0;
    // WNOHANG returns 0 while the child runs. Once it has ended, this call reaps it, so a second
    // wait for the same pid gets an error and returns false at once.
    pid_t done = waitpid(pid, &raw, WNOHANG);
    if (done == pid) {
      status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
      return true;
    }
    if (done < 0) return false;
  }
  return false;
}

void StopProgram(pid_t pid) {
  // kill would take 0 or a negative pid as a whole group of processes.
  if (pid <= 0) return;
  int status;
  // A single look reaps a program that has already ended, without a signal. Otherwise it gets five
  // seconds after SIGTERM before SIGKILL, which cannot be caught, so the last wait may block.
  if (WaitForExit(pid, 0, status)) return;
  kill(pid, SIGTERM);
  if (WaitForExit(pid, 5000, status)) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

namespace {

// The state letter of a process's main thread from /proc/PID/stat: R
// running, S sleeping...; 0 when it cannot be read.
char ThreadState(pid_t pid) {
  std::string stat = ReadTextFile("/proc/" + std::to_string(pid) + "/stat");
  // The command name in parentheses may hold anything; the state follows it.
  size_t close = stat.rfind(')');
  if (close == std::string::npos || close + 2 >= stat.size()) return 0;
  // In "42 (vga) S 1" the last parenthesis is at index 7 and the state at 9.
  return stat[close + 2];
}

}   // namespace

bool WaitForRest(pid_t pid, int quiet_ms, int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  auto asleep_since = Clock::now();
  bool asleep = false;
  while (Clock::now() < deadline) {
    const auto now = Clock::now();
    if (ThreadState(pid) == 'S') {
      if (!asleep) asleep_since = now;
      asleep = true;
      if (now - asleep_since >= std::chrono::milliseconds(quiet_ms)) return true;
    } else {
      // Any other state, or an unreadable one, starts the count again. With quiet_ms 80, a program
      // seen running at 40 ms and asleep from 42 ms is at rest at 122 ms at the earliest. One that
      // has ended never counts as resting.
      asleep = false;
    }
    // Much shorter than the poll's rest, to catch brief wake-ups between two sleeps.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

bool TakeScreenshot(const XSession& session, Screenshot& shot) {
  // Read in one piece: a poll looks often, and a character at a time is slow
  // in the sanitizer build.
  std::ifstream file(session.fbdir + "/Xvfb_screen0", std::ios::binary | std::ios::ate);
  // The file was opened at its end, so the position is its size.
  const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : 0;
  // 25 header words of 4 bytes each; the words read below all lie within them.
  if (size < 100) return false;
  std::vector<char> data(static_cast<size_t>(size));
  file.seekg(0);
  if (!file.read(data.data(), size)) return false;
  // The XWD header: 25 big-endian words.
  uint32_t header_size = Word(data, 0), width = Word(data, 4), height = Word(data, 5);
  uint32_t byte_order = Word(data, 7), bits_per_pixel = Word(data, 11);
  uint32_t bytes_per_line = Word(data, 12), colours = Word(data, 19);
  // The pixel loop below handles only 4-byte pixels with the lowest byte first.
  if (bits_per_pixel != 32 || byte_order != 0) return false;
  // The pixels follow the header and a colour map of 12 bytes an entry: a 160-byte header with 256
  // colours puts them at 3232.
  size_t offset = header_size + static_cast<size_t>(colours) * 12;
  if (data.size() < offset + static_cast<size_t>(bytes_per_line) * height) return false;
  shot.w = static_cast<int>(width);
  shot.h = static_cast<int>(height);
  shot.pixels.resize(static_cast<size_t>(width) * height);
  for (uint32_t y = 0; y < height; ++y) {
    // Rows are stepped by bytes_per_line, which may be more than width * 4.
    const auto* row =
        reinterpret_cast<const unsigned char*>(data.data()) + offset + y * bytes_per_line;
    for (uint32_t x = 0; x < width; ++x) {
      const unsigned char* p = row + x * 4;
      // The bytes are blue, green, red and one unused: 00 80 FF 00 becomes 0xFF8000.
      shot.pixels[y * width + x] = (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
    }
  }
  return true;
}

std::string ReadTextFile(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  // Copying the stream to its end needs no file size, which matters for /proc files, as they
  // report a size of 0.
  text << file.rdbuf();
  return text.str();
}
