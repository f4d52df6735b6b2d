// Reading the desktop layout from its text source into the 61 words of
// desktop.inf: five unused words (written as 0), then for each entry 0..7
// the window's x, y, width and height and the desktop icon's x, y and size.
//
// The text is line based; '#' starts a comment, blank lines are ignored.
// Each of the eight entries is one line, in order:
//   entry N  WINDOW_X WINDOW_Y WINDOW_WIDTH WINDOW_HEIGHT  ICON_X ICON_Y ICON_SIZE
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int LayoutEntries = 8;
constexpr int LayoutHeaderWords = 5;
constexpr int WordsPerEntry = 7;
constexpr int LayoutWords = LayoutHeaderWords + LayoutEntries * WordsPerEntry;

using LayoutFileWords = std::array<int16_t, LayoutWords>;

// The layout words of the source text. False, with a message "FILE:LINE:
// ..." naming the offending line, when a line is malformed, a value does not
// fit a signed 16-bit word, or the entries are missing, repeated or out of
// order.
bool ParseLayout(std::string_view text, const std::string& file_name, LayoutFileWords& words,
                 std::string& error);
