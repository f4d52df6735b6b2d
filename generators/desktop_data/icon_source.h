// Reading an icon set from its text source: eight stroke programs in the
// design units of the 200 x 200 square, turned into the 300-word pictures
// the desktop draws (-1 x y moves the pen, -2 x y draws a line, every unused
// word 0).
//
// The text is line based; '#' starts a comment, blank lines are ignored:
//   icon N NAME      starts picture N (0..7, each once, in order); NAME is
//                    a label for the reader of the source
//   move X Y         moves the pen to (X, Y)
//   line X Y ...     draws a line to (X, Y); further pairs continue the line
// Every picture must appear, an empty one by its header alone.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int PicturesPerSet = 8;
constexpr int PictureWords = 300;
// Only positions below 296 are read as commands, and each command with its
// coordinates is kept wholly below that position.
constexpr int CommandPositions = 296;
constexpr int WordsPerCommand = 3;
constexpr int MaxCommands = CommandPositions / WordsPerCommand;
// Design coordinates that land on the icon's square.
constexpr int MinDesignCoordinate = 0;
constexpr int MaxDesignCoordinate = 222;
constexpr int16_t MoveWord = -1;
constexpr int16_t LineWord = -2;

using PictureWordArray = std::array<int16_t, PictureWords>;
using IconSetWordArray = std::array<PictureWordArray, PicturesPerSet>;

// The pictures of the source text. False, with a message "FILE:LINE: ..."
// naming the offending line, when a line is malformed, a coordinate lies
// outside 0..222, a picture holds more than MaxCommands commands, or the
// icon headers are missing, repeated or out of order.
bool ParseIconSet(std::string_view text, const std::string& file_name, IconSetWordArray& pictures,
                  std::string& error);
