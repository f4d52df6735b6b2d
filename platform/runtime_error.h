// Run-time error reports: the program's one way of ending on a failure it
// cannot carry on from (a failed heap allocation, a missing data file).
#pragma once

#include <string_view>

// Run-time error numbers, as the report and the exit status give them.
enum RuntimeErrorCode {
  ErrorFileNotFound = 2,
  ErrorPathNotFound = 3,
  ErrorAccessDenied = 5,
  ErrorReadFailed = 100,   // also a short file
  ErrorWriteFailed = 101,
  ErrorHeapOverflow = 203,
};

// Prints "Runtime error N" with the failing operation and, when given, the
// file name and the folders it was looked for in, to standard output, and
// exits with status N.
[[noreturn]] void RuntimeError(int code, std::string_view operation,
                               std::string_view file_name = {}, std::string_view folders = {});

// A program that ends on some of these failures its own way (vgadraw-file,
// which must remove the file it was writing) has RuntimeError call this
// first: it may throw instead; when it returns, the report is printed and
// the program exits as usual.
using RuntimeErrorHandler = void (*)(int code, std::string_view operation,
                                     std::string_view file_name);
void SetRuntimeErrorHandler(RuntimeErrorHandler handler);

// Makes a failed heap allocation anywhere in the program (operator new, and
// so every container) end with run-time error 203 instead of an abort.
void InstallHeapOverflowHandler();
