/*
 * Turns the text of an icon set into fixed-size pictures of command words in one pass over its
 * lines. A header selects the picture to fill, and the move and line rows after it append commands
 * there, their numbers checked by ParseCoordinate. The first error sets the message and ends the
 * pass with pictures partly filled, so they are usable only when the result is true.
 */
#include "generators/desktop_data/icon_source.h"

#include <vector>

#include "generators/desktop_data/source_lines.h"

namespace {

bool ParseCoordinate(const std::string& word, const std::string& file_name, int line,
                     int16_t& value, std::string& error) {
  long number = 0;
  if (!ParseWholeNumber(word, number)) {
    error = SourceError(file_name, line, "\"" + word + "\" is not a whole number");
    return false;
  }
  // Tested on the long, before the cast to int16_t could wrap a large number into the range.
  if (number < MinDesignCoordinate || number > MaxDesignCoordinate) {
    error = SourceError(file_name, line,
                        "coordinate " + word + " lies outside the icon's square (" +
                            std::to_string(MinDesignCoordinate) + ".." +
                            std::to_string(MaxDesignCoordinate) + ")");
    return false;
  }
  value = static_cast<int16_t>(number);
  return true;
}

}   // namespace

bool ParseIconSet(std::string_view text, const std::string& file_name, IconSetWordArray& pictures,
                  std::string& error) {
  for (PictureWordArray& picture : pictures) picture.fill(0);
  int current = -1;   // the picture being filled, -1 before the first header
  int commands = 0;
  int last_line = 0;
  for (const SourceLine& line : SplitSourceLines(text)) {
    last_line = line.number;
    const std::string& keyword = line.words[0];
    if (keyword == "icon") {
      long number = -1;
      if (line.words.size() < 2 || !ParseWholeNumber(line.words[1], number)) {
        error = SourceError(file_name, line.number, "expected \"icon NUMBER NAME\"");
        return false;
      }
      // Accepting current + 1 alone rules out gaps, repeats and wrong order together. After icon 7
      // the number 8 would still match, so the second test refuses it.
      if (number != current + 1 || number >= PicturesPerSet) {
        std::string expected = current + 1 < PicturesPerSet
                                   ? "icon " + std::to_string(current + 1) + " was expected"
                                   : "the set is complete";
        error = SourceError(file_name, line.number,
                            "icon " + line.words[1] + " where " + expected + " (icons 0 to " +
                                std::to_string(PicturesPerSet - 1) + ", in order)");
        return false;
      }
      current = static_cast<int>(number);
      commands = 0;
      continue;
    }
    int16_t command = 0;
    if (keyword == "move") {
      command = MoveWord;
    } else if (keyword == "line") {
      command = LineWord;
    } else {
      error = SourceError(file_name, line.number,
                          "unknown keyword \"" + keyword + "\" (icon, move or line)");
      return false;
    }
    if (current < 0) {
      error = SourceError(file_name, line.number, keyword + " before the first icon header");
      return false;
    }
    size_t pairs = (line.words.size() - 1) / 2;
    if (pairs == 0 || (line.words.size() - 1) % 2 != 0 || (command == MoveWord && pairs != 1)) {
      error = SourceError(file_name, line.number,
                          command == MoveWord ? "expected \"move X Y\""
                                              : "expected \"line X Y\" with one or more pairs");
      return false;
    }
    for (size_t p = 0; p < pairs; ++p) {
      int16_t x = 0, y = 0;
      if (!ParseCoordinate(line.words[1 + 2 * p], file_name, line.number, x, error) ||
          !ParseCoordinate(line.words[2 + 2 * p], file_name, line.number, y, error)) {
        return false;
      }
      // Tested before the write: MaxCommands is 296 / 3 = 98, so the last command fills words 291
      // to 293 of the 300.
      if (commands == MaxCommands) {
        error =
            SourceError(file_name, line.number,
                        "icon " + std::to_string(current) + " has more than " +
                            std::to_string(MaxCommands) + " commands, more than a picture holds");
        return false;
      }
      PictureWordArray& picture = pictures[current];
      int k = commands * WordsPerCommand;
      picture[k] = command;
      picture[k + 1] = x;
      picture[k + 2] = y;
      ++commands;
    }
  }
  // Headers came in order, so the last number shows whether all were there. A text without words
  // arrives with current at -1 and last_line at 0.
  if (current != PicturesPerSet - 1) {
    error = SourceError(file_name, last_line,
                        "the source ends after icon " + std::to_string(current) + "; icons 0 to " +
                            std::to_string(PicturesPerSet - 1) + " must all appear");
    return false;
  }
  return true;
}
