// vgadraw-soak SEED POLLS: one long random session of the whole program (see
// soak_session.h), run in a child process so that a crash, an abort or a
// sanitizer report is caught like a failed check. When the session fails,
// the same seed is replayed in further children with fewer and fewer
// commands, by bisection, down to the shortest prefix of the session that
// still fails; that prefix is printed as script lines, turn by turn, with
// the child's report and the command that replays it.
//
//   vgadraw-soak SEED POLLS [--turns N]   supervise, as above
//   vgadraw-soak --session SEED POLLS TURNS LOG
//                                         the session itself (TURNS -1: all)
//
// Run it in the folder that holds the data files (build/run/); the session
// works in a fresh folder under TMPDIR.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/soak/soak_session.h"

namespace fs = std::filesystem;

namespace {

struct ChildResult {
  bool passed = false;
  std::string report;   // what the child wrote
  std::string how;      // its exit status or signal
};

// Runs the session of seed and polls, stopping after turns (-1: all), in a
// child process; the script goes to log_path.
ChildResult RunChild(const char* self, uint64_t seed, uint64_t polls, int64_t turns,
                     const std::string& log_path, const std::string& out_path) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out >= 0) {
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
      close(out);
    }
    const std::string seed_text = std::to_string(seed), polls_text = std::to_string(polls),
                      turns_text = std::to_string(turns);
    execl(self, self, "--session", seed_text.c_str(), polls_text.c_str(), turns_text.c_str(),
          log_path.c_str(), static_cast<char*>(nullptr));
    std::perror("soak: exec");
    _exit(127);
  }
  ChildResult result;
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) {
    result.how = "could not be started";
    return result;
  }
  std::ifstream in(out_path, std::ios::binary);
  result.report.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (WIFEXITED(status)) {
    result.passed = WEXITSTATUS(status) == 0;
    result.how = "exit status " + std::to_string(WEXITSTATUS(status));
  } else if (WIFSIGNALED(status)) {
    result.how = std::string("signal ") + std::to_string(WTERMSIG(status)) + " (" +
                 strsignal(WTERMSIG(status)) + ")";
  }
  return result;
}

// A failed session keeps its folder for inspection; the folders of the
// sessions tried while shrinking are not needed.
void RemoveFolderOf(const ChildResult& result) {
  const std::string mark = "(its folder: ";
  const size_t at = result.report.find(mark);
  if (at == std::string::npos) return;
  const size_t end = result.report.find(')', at);
  std::error_code error;
  fs::remove_all(result.report.substr(at + mark.size(), end - at - mark.size()), error);
}

// The number of the last turn the log began.
int64_t TurnsInLog(const std::string& log_path) {
  std::ifstream in(log_path);
  std::string line;
  int64_t turns = 0;
  while (std::getline(in, line)) {
    if (line.rfind("// turn ", 0) == 0) turns = std::atoll(line.c_str() + 8);
  }
  return turns;
}

bool ParseNumber(const char* text, long long& value) {
  char* end = nullptr;
  value = std::strtoll(text, &end, 10);
  return end != text && *end == '\0';
}

int Usage() {
  std::fprintf(stderr, "usage: vgadraw-soak SEED POLLS [--turns N]\n");
  return 2;
}

}   // namespace

int main(int argc, char** argv) {
  long long seed = 0, polls = 0, turns = -1;
  if (argc == 6 && std::strcmp(argv[1], "--session") == 0) {
    if (!ParseNumber(argv[2], seed) || !ParseNumber(argv[3], polls) ||
        !ParseNumber(argv[4], turns)) {
      return Usage();
    }
    SoakOptions options;
    options.seed = static_cast<uint64_t>(seed);
    options.polls = static_cast<uint64_t>(polls);
    options.turns = turns;
    options.log_path = argv[5];
    return RunSoakSession(options);
  }
  if ((argc != 3 && argc != 5) || !ParseNumber(argv[1], seed) || !ParseNumber(argv[2], polls) ||
      seed < 0 || polls < 0) {
    return Usage();
  }
  if (argc == 5 && (std::strcmp(argv[3], "--turns") != 0 || !ParseNumber(argv[4], turns))) {
    return Usage();
  }

  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::string base = (fs::temp_directory_path() / ("vgadraw-soak-" + std::to_string(seed) +
                                                         "-" + std::to_string(getpid())))
                               .string();
  const std::string log_path = base + ".script", out_path = base + ".out";
  const auto started = std::chrono::steady_clock::now();
  ChildResult full = RunChild(self.c_str(), static_cast<uint64_t>(seed),
                              static_cast<uint64_t>(polls), turns, log_path, out_path);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (full.passed) {
    std::printf("%s", full.report.c_str());
    std::printf("soak: %.1f s\n", seconds);
    std::remove(log_path.c_str());
    std::remove(out_path.c_str());
    return 0;
  }

  // The session failed somewhere in its first `failing` turns: find the
  // fewest turns that still fail. A shorter prefix is the same input cut
  // short, since every turn's input follows from the seed and the turns
  // before it.
  std::printf(
      "soak: seed %lld failed (%s) within %lld turns; looking for the shortest failing "
      "prefix\n",
      seed, full.how.c_str(), static_cast<long long>(TurnsInLog(log_path)));
  int64_t failing = TurnsInLog(log_path);
  int64_t passing = 0;
  while (failing - passing > 1) {
    const int64_t middle = passing + (failing - passing) / 2;
    ChildResult attempt = RunChild(self.c_str(), static_cast<uint64_t>(seed),
                                   static_cast<uint64_t>(polls), middle, log_path, out_path);
    if (attempt.passed) {
      passing = middle;
    } else {
      failing = middle;
    }
    RemoveFolderOf(attempt);
  }
  RemoveFolderOf(full);
  // The log of the shortest failing run, written afresh.
  const ChildResult shortest = RunChild(self.c_str(), static_cast<uint64_t>(seed),
                                        static_cast<uint64_t>(polls), failing, log_path, out_path);
  std::ifstream in(log_path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::printf("soak: the shortest failing prefix is %lld turns (%s):\n%s\n",
              static_cast<long long>(failing), shortest.how.c_str(), shortest.report.c_str());
  // A long prefix is kept whole in its file; its end is printed.
  constexpr size_t PrintedLines = 2000;
  size_t from = 0;
  if (lines.size() > PrintedLines) {
    from = lines.size() - PrintedLines;
    std::printf(
        "soak: its input, as script lines (then CommandLoop()), is in %s; its last %zu "
        "lines:\n",
        log_path.c_str(), PrintedLines);
  } else {
    std::printf("soak: its input, as script lines (then CommandLoop()):\n");
  }
  for (size_t i = from; i < lines.size(); ++i) std::printf("%s\n", lines[i].c_str());
  std::printf("soak: replay it with: vgadraw-soak %lld %lld --turns %lld\n", seed, polls,
              static_cast<long long>(failing));
  if (shortest.passed) std::printf("soak: note: that prefix passed when run again\n");
  if (lines.size() <= PrintedLines) std::remove(log_path.c_str());
  std::remove(out_path.c_str());
  return 1;
}
