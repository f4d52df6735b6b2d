// vgadraw-file list and check on any drawing or icons file, with or without
// a library. Input: an option byte (bits 0-1: list, list --as drawing, list
// --as library, check; bit 2: check with --library; bit 7: the files keep
// every byte instead of whole records), then the files (file_tool_args.h).
// Checked besides the sanitizers: the exit status is one these commands
// give for a file (done, findings, refused), never a usage error.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/fuzz/file_tool_args.h"
#include "tests/fuzz/fuzz_support.h"
#include "vgadraw_file/commands.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The listings are not looked at.
  if (std::freopen("/dev/null", "w", stdout) == nullptr) FuzzFail("cannot silence the listings");
  EnterRunFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t options;
  ToolFiles files;
  if (!WriteToolInput(data, size, options, files)) return 0;
  std::vector<std::string> args;
  switch (options & 3) {
    case 0: args = {"list", files.File}; break;
    case 1: args = {"list", files.File, "--as", "drawing"}; break;
    case 2: args = {"list", files.File, "--as", "library"}; break;
    default:
      args = {"check", files.File};
      if ((options & 4) != 0 && !files.Library.empty()) {
        args.insert(args.end(), {"--library", files.Library});
      }
      break;
  }
  const int status = RunTool(args);
  ReleaseInputState();
  std::fflush(stdout);
  // check refuses --library with an icons file as a usage error.
  const bool check_with_library = args.size() > 2 && args[0] == "check";
  if (status != ExitDone && status != ExitFindings && status != ExitRefused &&
      !(status == ExitUsage && check_with_library)) {
    FuzzFail("list or check gave an exit status no file should give");
  }
  return 0;
}
