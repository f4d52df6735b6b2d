#include "platform/web/web_keys.h"

#include <cstring>

#include "platform/host.h"

namespace {

struct NamedKey {
  const char* name;
  uint8_t code;   // a character code, or 0 for a scan code
  uint8_t scan;
};

// Keys the DOM names by a word. With Num Lock off the keypad reports the
// cursor block's names itself.
constexpr NamedKey NamedKeys[] = {
    {"Enter", KeyEnter, 0},     {"Backspace", KeyBackspace, 0}, {"Escape", KeyEscape, 0},
    {"Tab", KeyTab, 0},         {"ArrowUp", 0, ScanUp},         {"ArrowDown", 0, ScanDown},
    {"ArrowLeft", 0, ScanLeft}, {"ArrowRight", 0, ScanRight},   {"Home", 0, ScanHome},
    {"End", 0, ScanEnd},        {"PageUp", 0, ScanPageUp},      {"PageDown", 0, ScanPageDown},
    {"Insert", 0, ScanInsert},  {"Delete", 0, ScanDelete},
};

constexpr int FunctionKeys = ScanF10 - ScanF1 + 1;

}   // namespace

int KeyCodes(const char* key, bool control, uint8_t codes[2]) {
  for (const NamedKey& k : NamedKeys) {
    if (std::strcmp(key, k.name) != 0) continue;
    if (k.code != 0) {
      codes[0] = k.code;
      return 1;
    }
    codes[0] = 0;
    codes[1] = k.scan;
    return 2;
  }
  // F1 .. F10.
  if (key[0] == 'F' && key[1] >= '1' && key[1] <= '9') {
    int n = key[1] - '0';
    if (key[2] == '0' && key[3] == '\0' && n == 1)
      n = 10;
    else if (key[2] != '\0')
      n = 0;
    if (n >= 1 && n <= FunctionKeys) {
      codes[0] = 0;
      codes[1] = static_cast<uint8_t>(ScanF1 + n - 1);
      return 2;
    }
    return 0;
  }
  // One printable ASCII character; with Control a letter gives its control
  // code, as on the PC.
  if (key[0] == '\0' || key[1] != '\0') return 0;
  auto c = static_cast<uint8_t>(key[0]);
  if (control) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<uint8_t>(c - 'a' + 1);
    else if (c >= 'A' && c <= 'Z')
      c = static_cast<uint8_t>(c - 'A' + 1);
    else
      return 0;
    codes[0] = c;
    return 1;
  }
  if (c < 32 || c >= 127) return 0;
  codes[0] = c;
  return 1;
}
