// Key sequences through the form dialog's line editor, in a field anywhere
// on the screen or off it, of any width. Input: the field's x, y and width
// as words, then the key codes; Enter is typed twice after them, so that
// every input ends the edit (a 0 at the end takes the first as its scan
// code). Checked besides the sanitizers: the value is what the keys up to
// the first Enter make of it (printable codes added up to 255 characters, 8
// removing the last one, a 0 and the code after it, a key's scan code,
// adding nothing, every other code ignored).
#include <cstdint>
#include <string>
#include <string_view>

#include "devices/keyboard.h"
#include "dialogs/line_editor.h"
#include "platform/script/script_host.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr size_t MostCharacters = 255;

constexpr uint8_t KeyWithoutCharacter = 0;
const std::string TypedAfter = "\r\r";

std::string ExpectedValue(std::string_view keys) {
  std::string value;
  bool scan_code = false;
  for (const char key : std::string(keys) + TypedAfter) {
    const auto code = static_cast<uint8_t>(key);
    if (scan_code) {
      scan_code = false;
      continue;
    }
    if (code == KeyWithoutCharacter) {
      scan_code = true;
      continue;
    }
    if (code == KeyEnter) break;
    if (code >= 32 && code <= 126) {
      if (value.size() < MostCharacters) value.push_back(key);
    } else if (code == KeyBackspace && !value.empty()) {
      value.pop_back();
    }
  }
  return value;
}

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterRunFolder();
  StartProgramOnce();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InputReader in{data, size};
  const auto x = static_cast<int16_t>(in.Word());
  const auto y = static_cast<int16_t>(in.Word());
  const auto w = static_cast<int16_t>(in.Word());
  const std::string_view keys = in.Rest();

  ScriptReset();
  ScriptKeys(keys);
  ScriptKeys(TypedAfter);
  std::string value = "before";
  EditLine(x, y, w, value);
  if (value != ExpectedValue(keys)) FuzzFail("the edited value is not what the keys make");
  return 0;
}
