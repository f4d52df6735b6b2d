// The outputs' names of a command run on many files, and the running of its
// jobs in child processes: every job's status and messages, a crash, the
// highest status.
#include "vgadraw_file/many_files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ManyFileOutputs is tested on names alone, and RunManyFiles with small functions in place of real
// commands. Since jobs run in child processes, they can report back only through their status,
// stderr and the files they write, and those are what the tests check. Lines are sorted because
// jobs running side by side may finish in any order.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  return lines;
}

TEST(ManyFilesTest, EachOutputIsNamedAfterItsInput) {
  const std::vector<std::string> inputs = {"house.dat", "drawings/FIRST", "a/b/.hidden", "x.tar.gz",
                                           "../up.DAT"};
  std::vector<std::string> outputs;
  std::string error;
  // Folders are dropped and only the last extension is replaced, so x.tar.gz gives x.tar.png. The
  // leading dot of .hidden starts no extension.
  ASSERT_TRUE(ManyFileOutputs(inputs, "out", ".png", outputs, error)) << error;
  EXPECT_EQ(outputs, (std::vector<std::string>{"out/house.png", "out/FIRST.png", "out/.hidden.png",
                                               "out/x.tar.png", "out/up.png"}));
}

TEST(ManyFilesTest, OutputsThatClashOrAreInputsAreRefused) {
  const fs::path folder = fs::path(testing::TempDir()) / "many_files_names";
  fs::remove_all(folder);
  fs::create_directories(folder / "out");
  const std::string out = (folder / "out").string();
  // Where an output is both an input and a clash, the input is reported: out/a.txt and ../a.dat
  // would both go to out/a.txt, which is itself an input. The path with out/../out shows that
  // files are matched by where they lie, not by spelling.
  const struct {
    std::vector<std::string> inputs;
    std::string error;
  } cases[] = {
      {{"a.dat", "x/a.dat"}, "'a.dat' and 'x/a.dat' would both be written to '" + out + "/a.txt'"},
      {{"a.dat", "a.txt"}, "'a.dat' and 'a.txt' would both be written to '" + out + "/a.txt'"},
      {{"b.dat", out + "/a.txt"},
       "'" + out + "/a.txt', the output of '" + out + "/a.txt', is the input '" + out + "/a.txt'"},
      {{out + "/a.txt", "../a.dat"},
       "'" + out + "/a.txt', the output of '" + out + "/a.txt', is the input '" + out + "/a.txt'"},
      {{out + "/../out/c", out + "/c.txt"},
       "'" + out + "/c.txt', the output of '" + out + "/../out/c', is the input '" + out +
           "/c.txt'"},
      {{"folder/"}, "'folder/' names no file"},
      {{".."}, "'..' names no file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inputs[0] + " " + (c.inputs.size() > 1 ? c.inputs[1] : ""));
    std::vector<std::string> outputs;
    std::string error;
    EXPECT_FALSE(ManyFileOutputs(c.inputs, out, ".txt", outputs, error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(ManyFilesTest, EveryJobRunsAndEachFailureIsOneLine) {
  const fs::path folder = fs::path(testing::TempDir()) / "many_files_jobs";
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::vector<std::string> inputs;
  for (int i = 0; i < 12; ++i) inputs.push_back("in" + std::to_string(i));
  const auto job = [&](size_t i) {
    switch (i) {
      // The default action is restored so that abort really ends the child by signal 6; it never
      // returns, so the next case is not reached.
      case 1: std::signal(SIGABRT, SIG_DFL); std::abort();
      case 2: std::fprintf(stderr, "vgadraw-file: in2: refused\n"); return 2;
      // Two lines from one job must come out joined as one, "first second".
      case 3: std::fprintf(stderr, "first\nsecond\n"); return 4;
      // Fails without a word, so the runner has to supply the message.
      case 4: return 5;
      case 5: std::fprintf(stderr, "a note\n"); break;   // said something, and done
      default: break;
    }
    // Only jobs that succeed get here, so the files show that 0 and 5 to 11 ran to the end.
    std::ofstream(folder / inputs[i]) << i;
    return 0;
  };
  // One worker runs the jobs in turn, three share the twelve, and 40 are more than there are jobs.
  for (int workers : {1, 3, 40}) {
    SCOPED_TRACE(workers);
    // Files of the previous round would hide a job that did not run.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      fs::remove(entry.path());
    testing::internal::CaptureStderr();
    // 9 is the status given for a crashed job, and here it is also the highest, above 2, 4 and 5.
    const int status = RunManyFiles(inputs, workers, 9, job);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 9);
    EXPECT_EQ(Lines(said),
              (std::vector<std::string>{
                  "a note", "first second", "vgadraw-file: in1: stopped by signal 6",
                  "vgadraw-file: in2: refused", "vgadraw-file: in4: failed with status 5"}));
    for (size_t i = 0; i < inputs.size(); ++i) {
      EXPECT_EQ(fs::exists(folder / inputs[i]), i == 0 || i >= 5) << inputs[i];
    }
  }
  testing::internal::CaptureStderr();
  // Nothing crashes here, so the result is the job's own 2 and not 9.
  EXPECT_EQ(RunManyFiles(inputs, 4, 9, [](size_t i) { return i == 7 ? 2 : 0; }), 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "vgadraw-file: in7: failed with status 2\n");
  EXPECT_EQ(RunManyFiles(inputs, 4, 9, [](size_t) { return 0; }), 0);
  // With no inputs the job is never called, so its status 1 cannot appear.
  EXPECT_EQ(RunManyFiles({}, 4, 9, [](size_t) { return 1; }), 0);
}

}   // namespace
