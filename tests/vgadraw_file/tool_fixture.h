// What the tests of vgadraw-file share: files of records written as the
// program writes them, and a folder per test, beside the data files, where
// the built tool runs as a subprocess.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "store/object_list.h"
#include "tests/fixture/session.h"

using Records = std::vector<ObjectRecord>;

// A text record and its chunks, as RecordObject stores them.
Records Text(int16_t x, int16_t y, const std::string& text);

Records Join(std::initializer_list<Records> parts);

void WriteRecords(const std::filesystem::path& path, const Records& records);

// The whole file; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& path);

// The string as one word for the shell.
std::string Quote(const std::string& s);

struct ToolRun {
  int status;   // the exit status, or -1 when the tool did not exit
  std::string out;
  std::string err;
};

// Each test has a folder of its own holding links to the data files of
// build/run/ (the current folder), where the tool runs, and its fixtures.
class FileToolTest : public SessionTest {
 protected:
  void SetUp() override;

  std::filesystem::path Path(const std::string& name) const { return folder_ / name; }

  std::filesystem::path Write(const std::string& name, const Records& records) const;

  // The tool with these arguments, run in the test's folder (or in the
  // folder given, from a copy of the tool given); as the unprivileged user
  // nobody (through setpriv) when asked and run as root, for the checks
  // that root would pass.
  ToolRun Run(const std::vector<std::string>& args, bool as_nobody = false) const;
  ToolRun RunIn(const std::filesystem::path& folder, const std::filesystem::path& tool,
                const std::vector<std::string>& args, bool as_nobody = false) const;

  // Names in the folder other than the data links and the tool's output.
  std::vector<std::string> StrayFiles(const std::vector<std::string>& expected) const;

  std::filesystem::path folder_;
};
