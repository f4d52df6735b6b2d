#include "generators/fonts/jhf_font.h"

namespace {

constexpr int NumberColumns = 5;
constexpr int CountColumns = 3;

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// The next character of the record, continuing across line ends.
bool Next(std::string_view text, size_t& p, char& c) {
  while (p < text.size() && IsLineEnd(text[p])) ++p;
  if (p >= text.size()) return false;
  c = text[p++];
  return true;
}

}   // namespace

bool ParseJhf(std::string_view text, std::vector<HersheyGlyph>& glyphs, std::string& error) {
  glyphs.clear();
  size_t p = 0;
  for (int record = 1;; ++record) {
    while (p < text.size() && (IsLineEnd(text[p]) || text[p] == ' ')) {
      // Blank lines between records; a record's number may be right-aligned,
      // so leading blanks are only skipped when the rest of the line is blank.
      size_t line_end = p;
      while (line_end < text.size() && !IsLineEnd(text[line_end])) ++line_end;
      bool blank = text.substr(p, line_end - p).find_first_not_of(' ') == std::string_view::npos;
      if (!blank) break;
      p = line_end;
      while (p < text.size() && IsLineEnd(text[p])) ++p;
    }
    if (p >= text.size()) return true;
    std::string where = "record " + std::to_string(record);
    if (text.size() - p < NumberColumns + CountColumns) {
      error = where + ": cut short";
      return false;
    }
    std::string_view count_field = text.substr(p + NumberColumns, CountColumns);
    p += NumberColumns + CountColumns;
    int pairs = 0;
    for (char c : count_field) {
      if (c == ' ') continue;
      if (c < '0' || c > '9') {
        error = where + ": bad pair count";
        return false;
      }
      pairs = pairs * 10 + (c - '0');
    }
    if (pairs < 1) {
      error = where + ": no margins";
      return false;
    }
    HersheyGlyph glyph{0, 0, {}};
    bool pen_up = true;
    for (int i = 0; i < pairs; ++i) {
      char a, b;
      if (!Next(text, p, a) || !Next(text, p, b)) {
        error = where + ": cut short";
        return false;
      }
      if (a < ' ' || a > '~' || b < ' ' || b > '~') {
        error = where + ": character outside the coordinate range";
        return false;
      }
      if (i == 0) {
        glyph.left = a - 'R';
        glyph.right = b - 'R';
      } else if (a == ' ' && b == 'R') {
        pen_up = true;
      } else {
        if (pen_up) glyph.strokes.emplace_back();
        glyph.strokes.back().push_back({a - 'R', b - 'R'});
        pen_up = false;
      }
    }
    glyphs.push_back(std::move(glyph));
    // The rest of the record's last line, if any, is not part of it.
    while (p < text.size() && !IsLineEnd(text[p])) ++p;
  }
}
