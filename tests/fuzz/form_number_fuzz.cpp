// FormNumber on any text a field can hold. Checked besides the sanitizers:
// leading blanks change nothing, and a text that is not a number gives 0.
#include <cstdint>
#include <string>
#include <string_view>

#include "dialogs/form_number.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const uint16_t value = FormNumber(text);
  if (FormNumber(" " + std::string(text)) != value) FuzzFail("a leading blank changed the number");
  if (text.find_first_not_of(" +-$0123456789abcdefABCDEF") != std::string_view::npos &&
      value != 0) {
    FuzzFail("a text with a character no number holds gave a number");
  }
  return 0;
}
