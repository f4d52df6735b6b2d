/*
 * Works out where each input's output goes, refusing clashes, and runs one job per input in forked
 * children. RunManyFiles holds the running children in one vector, gathers their messages through
 * a single poll loop, and takes end of file on a pipe as the sign to reap that child and free its
 * place. Memory a job changes stays in its child, so the parent learns the outcome from the exit
 * status and the standard error text.
 */
#include "vgadraw_file/many_files.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* ToolName = "vgadraw-file";

// A running job: its child and the read end of the pipe on its standard error.
struct Child {
  pid_t Pid;
  int Errors;
  size_t Index;
  std::string Said;
};

// The path as it will be opened, for telling whether two name one file.
fs::path Resolved(const std::string& path) {
  std::error_code error;
  const fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
  return error ? fs::path(path).lexically_normal() : resolved;
}

// The job's message as one line: its lines joined, or one made up.
std::string FailureLine(const Child& child, const std::string& input, int status) {
  std::string said = child.Said;
  while (!said.empty() && said.back() == '\n') said.pop_back();
  std::replace(said.begin(), said.end(), '\n', ' ');
  if (!said.empty()) return said;
  if (WIFSIGNALED(status)) {
    return std::string(ToolName) + ": " + input + ": stopped by signal " +
           std::to_string(WTERMSIG(status));
  }
  return std::string(ToolName) + ": " + input + ": failed with status " +
         std::to_string(WEXITSTATUS(status));
}

// Starts job(index) in a child whose standard error goes to a pipe.
bool Start(size_t index, const std::function<int(size_t)>& job, Child& child) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return false;
  // Output still buffered here would be copied into the child and written twice, once by each
  // process.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    return false;
  }
  if (pid == 0) {
    close(pipe_ends[0]);
    dup2(pipe_ends[1], STDERR_FILENO);
    close(pipe_ends[1]);
    const int status = job(index);
    std::fflush(nullptr);
    // _exit skips the exit handlers and static destructors inherited from the parent, hence the
    // flush before it. Only the low eight bits of status reach the parent, so a job must keep to
    // 0..255.
    _exit(status);
  }
  // While the parent held this write end open, its read would never see end of file.
  close(pipe_ends[1]);
  child = {pid, pipe_ends[0], index, {}};
  return true;
}

}   // namespace

bool ManyFileOutputs(const std::vector<std::string>& inputs, const std::string& folder,
                     const std::string& extension, std::vector<std::string>& outputs,
                     std::string& error) {
  outputs.clear();
  std::map<fs::path, size_t> taken;   // each output and the input it is for
  std::map<fs::path, size_t> read;
  // Filled before any output is tested, because an output may also name an input later in the
  // list.
  for (size_t i = 0; i < inputs.size(); ++i) read.emplace(Resolved(inputs[i]), i);
  for (size_t i = 0; i < inputs.size(); ++i) {
    const fs::path name = fs::path(inputs[i]).filename();
    if (name.empty() || name == "." || name == "..") {
      error = "'" + inputs[i] + "' names no file";
      return false;
    }
    // The extension is appended as given, so it brings its own dot: a/x.one and b/x.two with
    // ".svg" both become x.svg in the folder and are refused.
    const std::string output = (fs::path(folder) / name.stem()).string() + extension;
    const fs::path resolved = Resolved(output);
    const auto [at, added] = taken.emplace(resolved, i);
    if (!added) {
      error = "'" + inputs[at->second] + "' and '" + inputs[i] + "' would both be written to '" +
              output + "'";
      return false;
    }
    if (const auto input = read.find(resolved); input != read.end()) {
      error = "'" + output + "', the output of '" + inputs[i] + "', is the input '" +
              inputs[input->second] + "'";
      return false;
    }
    outputs.push_back(output);
  }
  return true;
}

int AvailableCores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  // sysconf gives -1 when it cannot tell, which max turns into 1.
  return std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
}

int RunManyFiles(const std::vector<std::string>& inputs, int workers, int crash_status,
                 const std::function<int(size_t)>& job) {
  const size_t count = inputs.size();
  std::vector<Child> running;
  size_t next = 0;
  int worst = 0;
  const auto failed = [&](int status) { worst = std::max(worst, status); };
  while (next < count || !running.empty()) {
    // A workers value of 0 or less still runs one child at a time; without the max nothing would
    // ever start.
    while (next < count && running.size() < static_cast<size_t>(std::max(1, workers))) {
      Child child;
      if (!Start(next, job, child)) {
        std::fprintf(stderr, "%s: %s: cannot start a process: %s\n", ToolName, inputs[next].c_str(),
                     std::strerror(errno));
        failed(crash_status);
        ++next;
        continue;
      }
      running.push_back(std::move(child));
      ++next;
    }
    // Reached when the last starts all failed; poll on no descriptors would wait forever.
    if (running.empty()) break;
    std::vector<pollfd> fds;
    for (const Child& child : running) fds.push_back({child.Errors, POLLIN, 0});
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      // Read each in turn then: every child ends without waiting for the others.
      for (pollfd& fd : fds) fd.revents = POLLIN;
    }
    // Walks backwards so that erasing entry k moves just the entries already handled, and fds[k]
    // still belongs to running[k].
    for (size_t k = running.size(); k-- > 0;) {
      if (fds[k].revents == 0) continue;
      Child& child = running[k];
      char block[4096];
      // One read per wakeup, so a talkative child cannot hold up the others; the rest is picked up
      // by the next poll.
      const ssize_t got = read(child.Errors, block, sizeof block);
      if (got > 0) {
        child.Said.append(block, static_cast<size_t>(got));
        continue;
      }
      if (got < 0 && errno == EINTR) continue;
      // The child has closed its standard error: it is ending.
      close(child.Errors);
      int status = 0;
      while (waitpid(child.Pid, &status, 0) < 0 && errno == EINTR) {
      }
      const bool done = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      if (!done) {
        std::fprintf(stderr, "%s\n", FailureLine(child, inputs[child.Index], status).c_str());
        failed(WIFEXITED(status) ? WEXITSTATUS(status) : crash_status);
      } else if (!child.Said.empty()) {
        std::fputs(child.Said.c_str(), stderr);
      }
      // Must come last, as child refers to the element erased here.
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(k));
    }
  }
  return worst;
}
