/*
 * Checks that a fatal error prints its report on standard output and ends the process with the
 * error's number as exit status. Each failing call runs in a death test's child process, where
 * standard output is first pointed at standard error, because gtest matches only the latter. One
 * test calls RuntimeError directly; the other gets there through a failed operator new.
 */
#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstddef>
#include <new>

namespace {

struct ReportCase {
  int code;
  const char* operation;
  const char* file;
  const char* folders;
  const char* report;   // what standard output must show
};

class RuntimeErrorTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(RuntimeErrorTest, PrintsTheReportAndExitsWithItsNumber) {
  const ReportCase& c = GetParam();
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);   // death tests read standard error
        RuntimeError(c.code, c.operation, c.file, c.folders);
      },
      ::testing::ExitedWithCode(c.code), c.report);
}

// The reports are matched as regular expressions, hence the escaped dots in the file names. An
// empty file or folder list leaves its part out of the line.
INSTANTIATE_TEST_SUITE_P(
    Codes, RuntimeErrorTest,
    ::testing::Values(
        ReportCase{ErrorFileNotFound, "open", "icons.dat", "the current folder, /usr/share/vgadraw",
                   "Runtime error 2: open \"icons\\.dat\", looked for in the current folder, "
                   "/usr/share/vgadraw\n"},
        ReportCase{ErrorReadFailed, "read", "desktop.inf", "",
                   "Runtime error 100: read \"desktop\\.inf\"\n"},
        ReportCase{ErrorHeapOverflow, "heap allocation", "", "",
                   "Runtime error 203: heap allocation\n"}),
    [](const ::testing::TestParamInfo<ReportCase>& info) {
      return "Code" + std::to_string(info.param.code);
    });

#if !defined(__SANITIZE_ADDRESS__)
// AddressSanitizer ends an impossible allocation itself, before any handler.
char* volatile HeapSink;   // keeps the allocation from being left out

void AllocateTheImpossible() {
  dup2(STDERR_FILENO, STDOUT_FILENO);
  InstallHeapOverflowHandler();
  // A request of 2^62 bytes cannot be met, and volatile keeps the compiler from working with the
  // size as a constant.
  volatile size_t huge = static_cast<size_t>(1) << 62;
  HeapSink = new char[huge];
}

TEST(HeapOverflowTest, AFailedAllocationEndsWithRuntimeError203) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(AllocateTheImpossible(), ::testing::ExitedWithCode(203), "Runtime error 203");
}
#endif

}   // namespace
