/*
 * Parses the text form into the bytes of its records, one line at a time. Reader cuts the text
 * into lines and gives each to a Lexer, whose first token picks the statement; the tokens after it
 * become operands, and Put appends the encoded record to out_. What carries over between lines is
 * the open icon and whether the bytes line has been seen. A problem anywhere is thrown as a
 * Failure and ends the whole read at the first one, with no bytes handed back.
 */
#include "vgadraw_file/text_reader.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "store/record_format.h"
#include "vgadraw_file/text_grammar.h"
#include "vgadraw_file/text_writer.h"

namespace {

constexpr int ByteLimit = 256;

enum TokenType { EndOfLine, Word, String, Open, Close };

struct Token {
  TokenType Type = EndOfLine;
  int Column = 0;
  std::string Text;   // a word as written, a string's characters
};

// Carries a column and a message but no line: the lexer does not know its line, so Reader::Read
// adds it where it catches this.
struct Failure {
  int Column;
  std::string Message;
};

// A carriage return counts as space, so lines ending in CR LF read like those ending in LF.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The tokens of one line, comments dropped; throws Failure.
class Lexer {
 public:
  explicit Lexer(std::string_view line) : line_(line) {}

  // A word also ends at a quote or a brace, so "icon 5{" gives the word icon, the word 5 and an
  // Open. The column is taken after the spaces are skipped, so that errors point at the token
  // itself.
  Token Next() {
    while (at_ < line_.size() && IsSpace(line_[at_])) ++at_;
    Token token;
    token.Column = Column();
    if (at_ == line_.size() || line_[at_] == CommentMark) {
      // Skipping the comment makes further calls return EndOfLine again.
      at_ = line_.size();
      return token;
    }
    const char c = line_[at_];
    if (c == OpenBlock || c == CloseBlock) {
      ++at_;
      token.Type = c == OpenBlock ? Open : Close;
      return token;
    }
    if (c == '"') return Quoted(token);
    token.Type = Word;
    while (at_ < line_.size() && !IsSpace(line_[at_]) && line_[at_] != CommentMark &&
           line_[at_] != '"' && line_[at_] != OpenBlock && line_[at_] != CloseBlock) {
      token.Text.push_back(line_[at_++]);
    }
    return token;
  }

 private:
  int Column() const { return static_cast<int>(at_) + 1; }

  // Turns the escapes into their characters while it looks for the closing quote. A # or a brace
  // in here is plain text, because Next hands over at the opening quote.
  Token Quoted(Token& token) {
    token.Type = String;
    ++at_;
    while (true) {
      if (at_ == line_.size())
        throw Failure{token.Column, "unterminated string: no closing \" on the line"};
      // Unsigned, so that bytes from 0x80 up are not negative and taken for control characters
      // below.
      const unsigned char c = static_cast<unsigned char>(line_[at_]);
      if (c == '"') break;
      if (c < 0x20 || c == 0x7F) {
        throw Failure{Column(), "a control character in a string: write it as \\xHH"};
      }
      if (c != '\\') {
        token.Text.push_back(static_cast<char>(c));
        ++at_;
        continue;
      }
      const int escape = Column();
      // A backslash that ends the line gives a zero here, which falls through to the error instead
      // of reading past the line.
      const char e = at_ + 1 < line_.size() ? line_[at_ + 1] : '\0';
      if (e == '"' || e == '\\') {
        token.Text.push_back(e);
        at_ += 2;
      } else if (e == 'x' && at_ + 3 < line_.size() && HexDigit(line_[at_ + 2]) >= 0 &&
                 HexDigit(line_[at_ + 3]) >= 0) {
        // For \x41 this is 4 * 16 + 1 = 65, the letter A; all four characters of the escape are
        // then passed over.
        token.Text.push_back(
            static_cast<char>(HexDigit(line_[at_ + 2]) * 16 + HexDigit(line_[at_ + 3])));
        at_ += 4;
      } else {
        throw Failure{escape, "expected \\\", \\\\ or \\x and two hexadecimal digits"};
      }
    }
    ++at_;
    if (at_ < line_.size() && !IsSpace(line_[at_]) && line_[at_] != CommentMark) {
      throw Failure{Column(), "expected a space after the string"};
    }
    return token;
  }

  std::string_view line_;
  size_t at_ = 0;
};

std::string Shown(const Token& token) {
  switch (token.Type) {
    case EndOfLine: return "the end of the line";
    case Word: {
      // A word of odd bytes is shown with them escaped.
      const std::string quoted = QuotedText(token.Text);
      // Two characters more than the word are just the quotes, so nothing was escaped and the word
      // is shown as it stands.
      return quoted.size() == token.Text.size() + 2 ? "'" + token.Text + "'" : quoted;
    }
    case String: return "a string";
    case Open: return "'{'";
    case Close: return "'}'";
  }
  return "";
}

// A decimal number from low to high, or nothing when the word is not one.
std::optional<int> Number(const Token& token, int low, int high) {
  if (token.Type != Word) return std::nullopt;
  const std::string& s = token.Text;
  // The lexer makes no empty words, so s[0] exists. A sign alone is not a number.
  size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i == s.size()) return std::nullopt;
  long value = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    value = value * 10 + (s[i] - '0');
    if (value > 1'000'000) value = 1'000'000;   // far out of range; keeps it from overflowing
  }
  if (s[0] == '-') value = -value;
  // A number out of range throws here, while a word such as 12a returns nothing, so that the
  // caller can say what it expected or try the token as something else.
  if (value < low || value > high) {
    throw Failure{token.Column, "the number " + s + " is outside " + std::to_string(low) + " to " +
                                    std::to_string(high)};
  }
  return static_cast<int>(value);
}

// Holds the state of one read. It serves a single text: Read moves out_ away and does not reset
// the line count or the flags.
class Reader {
 public:
  bool Read(std::string_view text, std::string& bytes, TextError& error) {
    size_t start = 0;
    try {
      // A last line without a newline is read too, while a newline at the very end does not start
      // another line.
      while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++line_;
        Statement(text.substr(start, end - start));
        start = end + 1;
      }
      if (icon_line_ != 0) {
        // The error is reported where the open icon began, not at the end of the text where it was
        // noticed.
        line_ = icon_line_;
        throw Failure{icon_column_, "the icon has no '}' after its records"};
      }
    } catch (const Failure& failure) {
      error = {line_, failure.Column, failure.Message};
      bytes.clear();
      return false;
    }
    bytes = std::move(out_);
    return true;
  }

 private:
  void Statement(std::string_view line) {
    Lexer lexer(line);
    const Token first = lexer.Next();
    if (first.Type == EndOfLine) return;
    // Empty lines and comments have returned above, so they may still follow the bytes line.
    if (tail_) throw Failure{first.Column, "nothing may follow the bytes line"};
    if (first.Type == Close) {
      if (icon_line_ == 0) throw Failure{first.Column, "'}' without an icon to end"};
      icon_line_ = 0;
      // Put may come before the check of the line's end, since Read discards the output when that
      // check throws.
      Put({KindIconEnd, 0, 0, 0, 0});
      End(lexer);
      return;
    }
    if (first.Type != Word)
      throw Failure{first.Column, "expected the name of a record, found " + Shown(first)};
    if (first.Text == TextWord) return Text(lexer);
    if (first.Text == BytesWord) return Bytes(lexer, first.Column);
    if (first.Text == RecordWord) {
      ObjectRecord r = {Required(lexer, "the record's kind"), 0, 0, 0, 0};
      Operands(lexer, r);
      return Finish(r);
    }
    if (first.Text == IconWord) {
      if (icon_line_ != 0)
        throw Failure{first.Column, "an icon inside an icon: end the first with '}'"};
      ObjectRecord r = {Required(lexer, "the icon's identity"), 0, 0, 0, 0};
      // Operands stops at the first token that is not a number and leaves it in pending_, which
      // must be the opening brace here.
      if (Operands(lexer, r).Type != Open)
        throw Failure{pending_.Column, "expected a number or '{', found " + Shown(pending_)};
      icon_line_ = line_;
      icon_column_ = first.Column;
      Put(r);
      End(lexer);
      return;
    }
    const TextKind* kind = KindNamed(first.Text);
    if (kind == nullptr) throw Failure{first.Column, "unknown name " + Shown(first)};
    // Starts from the kind's defaults, and Operands overwrites just those given: "head 5" keeps
    // FarCoordinate as its second operand and 0 for the last two.
    ObjectRecord r = {kind->Kind, kind->Default[0], kind->Default[1], kind->Default[2],
                      kind->Default[3]};
    Operands(lexer, r);
    Finish(r);
  }

  // Up to four operands into r; returns the token after them, kept in pending_.
  const Token& Operands(Lexer& lexer, ObjectRecord& r) {
    int16_t* words[OperandCount] = {&r.Operand1, &r.Operand2, &r.Operand3, &r.Operand4};
    pending_ = lexer.Next();
    for (int i = 0; i < OperandCount; ++i) {
      const std::optional<int> n = Number(pending_, INT16_MIN, INT16_MAX);
      if (!n) return pending_;
      *words[i] = static_cast<int16_t>(*n);
      pending_ = lexer.Next();
    }
    // Reached after four operands, when pending_ is the fifth token; another number gets a message
    // of its own instead of Finish's general one.
    if (Number(pending_, INT16_MIN, INT16_MAX)) {
      throw Failure{pending_.Column,
                    "a record has at most " + std::to_string(OperandCount) + " operands"};
    }
    return pending_;
  }

  // The end of a record's line: the record once nothing else follows.
  void Finish(const ObjectRecord& r) {
    if (pending_.Type != EndOfLine)
      throw Failure{pending_.Column,
                    "expected a number or the end of the line, found " + Shown(pending_)};
    Put(r);
  }

  // Reads a fresh token, unlike Finish, which looks at the one Operands has already taken from the
  // lexer.
  void End(Lexer& lexer) {
    const Token token = lexer.Next();
    if (token.Type != EndOfLine)
      throw Failure{token.Column, "expected the end of the line, found " + Shown(token)};
  }

  int16_t Required(Lexer& lexer, const std::string& what) {
    const Token token = lexer.Next();
    const std::optional<int> n = Number(token, INT16_MIN, INT16_MAX);
    if (!n) throw Failure{token.Column, "expected a number, " + what + ", found " + Shown(token)};
    return static_cast<int16_t>(*n);
  }

  // Writes the KindText record with the length, then its chunks of four codes, filled up with
  // zeros. HELLO has 5 characters, so TextChunkCount gives (5 + 3) / 4 + 1 = 3 chunks: HELL, O
  // with three zeros, and four zeros. An empty string still gets the one chunk of zeros.
  void Text(Lexer& lexer) {
    const int16_t x = Required(lexer, "the text's x");
    const int16_t y = Required(lexer, "the text's y");
    const Token string = lexer.Next();
    if (string.Type != String)
      throw Failure{string.Column, "expected the text in quotes, found " + Shown(string)};
    if (string.Text.size() > MaxTextLength) {
      throw Failure{string.Column, "a text holds at most " + std::to_string(MaxTextLength) +
                                       " characters, this one " +
                                       std::to_string(string.Text.size())};
    }
    End(lexer);
    const int n = static_cast<int>(string.Text.size());
    Put({KindText, x, y, static_cast<int16_t>(n), 0});
    for (int c = 0; c < TextChunkCount(n); ++c) {
      int16_t codes[CharactersPerChunk] = {};
      for (int k = 0; k < CharactersPerChunk; ++k) {
        const size_t at = static_cast<size_t>(c * CharactersPerChunk + k);
        // Through unsigned char, codes 128 to 255 stay positive in the 16-bit operand.
        if (at < string.Text.size()) codes[k] = static_cast<unsigned char>(string.Text[at]);
      }
      Put({KindTextChunk, codes[0], codes[1], codes[2], codes[3]});
    }
  }

  void Bytes(Lexer& lexer, int column) {
    std::string bytes;
    Token token = lexer.Next();
    while (const std::optional<int> n = Number(token, 0, ByteLimit - 1)) {
      // Tested before the byte is added, so nine pass and a tenth number is refused.
      if (bytes.size() == MostTailBytes) {
        throw Failure{token.Column,
                      "at most " + std::to_string(MostTailBytes) + " bytes: ten make a record"};
      }
      bytes.push_back(static_cast<char>(*n));
      token = lexer.Next();
    }
    if (token.Type != EndOfLine)
      throw Failure{token.Column, "expected a byte, 0 to 255, found " + Shown(token)};
    if (bytes.empty()) throw Failure{token.Column, "expected a byte, 0 to 255"};
    // The column is that of the word bytes, since the place of the whole statement is wrong and
    // not one of its numbers.
    if (icon_line_ != 0) throw Failure{column, "the bytes line comes after the icon's '}'"};
    out_ += bytes;
    tail_ = true;
  }

  void Put(const ObjectRecord& r) {
    unsigned char bytes[RecordBytes];
    EncodeRecord(r, bytes);
    out_.append(reinterpret_cast<const char*>(bytes), RecordBytes);
  }

  std::string out_;
  int line_ = 0;
  int icon_line_ = 0;   // the line of the open icon, 0 outside icons
  int icon_column_ = 0;
  // Set by the bytes line; from then on Statement refuses further statements, which keeps those
  // bytes last in the output.
  bool tail_ = false;
  // The first token Operands did not take as an operand, until its next call.
  Token pending_;
};

}   // namespace

bool ReadFileText(std::string_view text, std::string& bytes, TextError& error) {
  Reader reader;
  return reader.Read(text, bytes, error);
}
