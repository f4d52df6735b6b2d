// The browser host's keys: DOM key names to the PC keyboard's codes.
#include "platform/web/web_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host.h"

namespace {

// One row of the table: a DOM key name, the Control state, and the bytes expected in order.
struct KeyCase {
  const char* key;
  bool control;
  std::vector<int> codes;   // none: the browser keeps the key
};

// Turns the buffer and count of KeyCodes into one vector, so a single comparison checks both the
// number of codes and their order.
std::vector<int> Codes(const char* key, bool control) {
  // The filler makes a byte that is counted but not written show up as 0xEE; a zero there could
  // pass for the leading 0 of a pair such as {0, ScanUp}.
  uint8_t codes[2] = {0xEE, 0xEE};
  const int n = KeyCodes(key, control, codes);
  // n must be 0 to 2, the size of the buffer; 0 gives the empty vector that the {} rows expect.
  return std::vector<int>(codes, codes + n);
}

TEST(WebKeys, EveryKeyGivesItsCodesAndOthersNone) {
  // Rows sit on both sides of each limit: F10 has codes and F11 none, "F" is a plain letter but
  // "F0" is nothing, and Control turns "Z", the 26th letter, into 26 yet gives "1" no code.
  const KeyCase cases[] = {
      {"a", false, {'a'}},
      {"Z", false, {'Z'}},
      {" ", false, {' '}},
      {"~", false, {'~'}},
      {"0", false, {'0'}},
      {"Enter", false, {KeyEnter}},
      {"Backspace", false, {KeyBackspace}},
      {"Escape", false, {KeyEscape}},
      {"Tab", false, {KeyTab}},
      {"ArrowUp", false, {0, ScanUp}},
      {"ArrowDown", false, {0, ScanDown}},
      {"ArrowLeft", false, {0, ScanLeft}},
      {"ArrowRight", false, {0, ScanRight}},
      {"Home", false, {0, ScanHome}},
      {"End", false, {0, ScanEnd}},
      {"PageUp", false, {0, ScanPageUp}},
      {"PageDown", false, {0, ScanPageDown}},
      {"Insert", false, {0, ScanInsert}},
      {"Delete", false, {0, ScanDelete}},
      {"F1", false, {0, ScanF1}},
      {"F9", false, {0, ScanF1 + 8}},
      {"F10", false, {0, ScanF10}},
      // Control with a letter: its control code, of either case.
      {"c", true, {3}},
      {"Z", true, {26}},
      // Nothing for these: they stay the browser's.
      {"F11", false, {}},
      {"F12", false, {}},
      {"F", false, {'F'}},
      {"F0", false, {}},
      {"F100", false, {}},
      {"1", true, {}},
      {"Shift", false, {}},
      {"Dead", false, {}},
      {"\xC3\xA9", false, {}},
      {"", false, {}},
      {"Unidentified", false, {}},
  };
  for (const KeyCase& c : cases) {
    // EXPECT_EQ lets the loop go on after a mismatch, and the message names Control because "Z" is
    // listed both with and without it.
    EXPECT_EQ(Codes(c.key, c.control), c.codes)
        << "key \"" << c.key << "\"" << (c.control ? " with Control" : "");
  }
}

}   // namespace
