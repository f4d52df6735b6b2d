/*
 * Fills the array of layout words from text, one line for each entry. The number of the entry due
 * next both enforces the order and places the values. The first error ends the pass with a message
 * and false, leaving the words read so far in the array.
 */
#include "generators/desktop_data/layout_source.h"

#include "generators/desktop_data/source_lines.h"

bool ParseLayout(std::string_view text, const std::string& file_name, LayoutFileWords& words,
                 std::string& error) {
  words.fill(0);
  int next = 0;   // the entry expected next
  int last_line = 0;
  for (const SourceLine& line : SplitSourceLines(text)) {
    last_line = line.number;
    long number = -1;
    if (line.words[0] != "entry" || line.words.size() != 2 + WordsPerEntry ||
        !ParseWholeNumber(line.words[1], number)) {
      error = SourceError(file_name, line.number,
                          "expected \"entry N\" and seven numbers: window x, y, width, height, "
                          "icon x, y, size");
      return false;
    }
    // Accepting next alone refuses gaps and repeats; a ninth line numbered 8 would equal next, so
    // the upper bound is tested too.
    if (number != next || number >= LayoutEntries) {
      std::string expected = next < LayoutEntries
                                 ? "entry " + std::to_string(next) + " was expected"
                                 : "the layout is complete";
      error = SourceError(file_name, line.number,
                          "entry " + line.words[1] + " where " + expected + " (entries 0 to " +
                              std::to_string(LayoutEntries - 1) + ", in order)");
      return false;
    }
    for (int w = 0; w < WordsPerEntry; ++w) {
      long value = 0;
      const std::string& word = line.words[2 + w];
      if (!ParseWholeNumber(word, value) || value < INT16_MIN || value > INT16_MAX) {
        error = SourceError(file_name, line.number,
                            "\"" + word + "\" is not a signed 16-bit whole number");
        return false;
      }
      // Value 3 of entry 2 goes to word 5 + 2 * 7 + 3 = 22, and the last value of entry 7 to word
      // 60.
      words[LayoutHeaderWords + next * WordsPerEntry + w] = static_cast<int16_t>(value);
    }
    ++next;
  }
  if (next != LayoutEntries) {
    error = SourceError(file_name, last_line,
                        "the source ends after " + std::to_string(next) + " entries; " +
                            std::to_string(LayoutEntries) + " are needed");
    return false;
  }
  return true;
}
