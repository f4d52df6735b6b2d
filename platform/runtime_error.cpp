/*
 * Ends the program with a printed report and its code as exit status, and sends failed allocations
 * the same way.
 */
#include "platform/runtime_error.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
RuntimeErrorHandler Handler = nullptr;
}   // namespace

void SetRuntimeErrorHandler(RuntimeErrorHandler handler) { Handler = handler; }

void RuntimeError(int code, std::string_view operation, std::string_view file_name,
                  std::string_view folders) {
  if (Handler != nullptr) Handler(code, operation, file_name);
  // A string_view need not end in a zero byte, so the precision bounds what printf reads.
  std::printf("Runtime error %d: %.*s", code, static_cast<int>(operation.size()), operation.data());
  if (!file_name.empty()) {
    std::printf(" \"%.*s\"", static_cast<int>(file_name.size()), file_name.data());
  }
  if (!folders.empty()) {
    std::printf(", looked for in %.*s", static_cast<int>(folders.size()), folders.data());
  }
  std::printf("\n");
  std::fflush(stdout);
  std::exit(code);
}

namespace {
// This must not return: operator new would then retry the allocation.
void ReportHeapOverflow() { RuntimeError(ErrorHeapOverflow, "heap allocation"); }
}   // namespace

void InstallHeapOverflowHandler() { std::set_new_handler(ReportHeapOverflow); }
