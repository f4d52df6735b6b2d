#include "vgadraw_file/text_writer.h"

#include <cstdio>
#include <vector>

#include "store/record_format.h"
#include "vgadraw_file/text_grammar.h"

namespace {

constexpr int CodeLimit = 256;   // a character code of a text line is 0..255
constexpr int BlockIndent = 2;

using Records = std::vector<ObjectRecord>;

Records WholeRecords(std::string_view bytes) {
  Records records;
  for (size_t at = 0; at + RecordBytes <= bytes.size(); at += RecordBytes) {
    records.push_back(DecodeRecord(reinterpret_cast<const unsigned char*>(bytes.data() + at)));
  }
  return records;
}

bool IsCode(int16_t value) { return value >= 0 && value < CodeLimit; }

// Character k of the text whose record is at i: operand k % 4 of chunk k / 4.
int16_t ChunkCode(const Records& r, size_t i, int k) {
  return Operand(r[i + 1 + static_cast<size_t>(k / CharactersPerChunk)], k % CharactersPerChunk);
}

// Whether the text record at i is followed by exactly the chunks vgadraw
// makes for a text of its length: its characters (codes 0..255), zeros after
// them, and a chunk of zeros.
bool TextAsMade(const Records& r, size_t i) {
  const ObjectRecord& text = r[i];
  if (text.Operand3 < 0 || text.Operand3 > MaxTextLength || text.Operand4 != 0) return false;
  const int n = text.Operand3;
  const int chunks = TextChunkCount(n);
  if (i + static_cast<size_t>(chunks) >= r.size()) return false;
  for (int c = 1; c <= chunks; ++c) {
    if (r[i + static_cast<size_t>(c)].Kind != KindTextChunk) return false;
  }
  for (int k = 0; k < chunks * CharactersPerChunk; ++k) {
    const int16_t code = ChunkCode(r, i, k);
    if (k < n ? !IsCode(code) : code != 0) return false;
  }
  return true;
}

std::string Operands(const ObjectRecord& r, int shown, const std::array<int16_t, 4>& defaults) {
  int count = OperandCount;
  while (count > shown && Operand(r, count - 1) == defaults[static_cast<size_t>(count - 1)])
    --count;
  std::string out;
  for (int i = 0; i < count; ++i) out += " " + std::to_string(Operand(r, i));
  return out;
}

// The characters of a chunk, as a comment, when they are all codes.
std::string ChunkComment(const ObjectRecord& r) {
  std::string characters;
  for (int i = 0; i < OperandCount; ++i) {
    if (!IsCode(Operand(r, i))) return "";
    characters.push_back(static_cast<char>(Operand(r, i)));
  }
  return std::string("  ") + CommentMark + " " + QuotedText(characters);
}

std::string RawLine(const ObjectRecord& r) {
  return std::string(RecordWord) + " " + std::to_string(r.Kind) + Operands(r, OperandCount, {});
}

class Writer {
 public:
  explicit Writer(const Records& records) : r_(records) {}

  // The line or lines of the record at i; returns the records they hold.
  size_t Statement(size_t i, int indent) {
    const ObjectRecord& record = r_[i];
    const std::string pad(static_cast<size_t>(indent), ' ');
    if (record.Kind == KindText) {
      if (TextAsMade(r_, i)) {
        std::string characters;
        for (int k = 0; k < record.Operand3; ++k)
          characters.push_back(static_cast<char>(ChunkCode(r_, i, k)));
        out_ += pad + std::string(TextWord) + " " + std::to_string(record.Operand1) + " " +
                std::to_string(record.Operand2) + " " + QuotedText(characters) + "\n";
        return 1 + static_cast<size_t>(TextChunkCount(record.Operand3));
      }
      out_ += pad + RawLine(record) + "  " + CommentMark +
              " a text record without the chunks vgadraw makes for it\n";
      return 1;
    }
    const TextKind* named = NamedKind(record.Kind);
    if (named == nullptr) {
      out_ += pad + RawLine(record) + "\n";
      return 1;
    }
    out_ += pad + std::string(named->Name) + Operands(record, named->Shown, named->Default);
    if (record.Kind == KindTextChunk) out_ += ChunkComment(record);
    out_ += "\n";
    return 1;
  }

  // The records from i to the end, one statement after the other.
  void Flat(size_t i) {
    while (i < r_.size()) i += Statement(i, 0);
  }

  // Whether the records after the first are whole icons: a header, records,
  // an icon end with no operands; at least one, the first holding its copy
  // of a drawing's head, as vgadraw's icons files do.
  bool WholeIcons() const {
    if (r_.size() < 3 || r_[0].Kind != KindHead || r_[2].Kind != KindHead) return false;
    bool in_icon = false;
    for (size_t i = 1; i < r_.size(); ++i) {
      if (!in_icon) {
        in_icon = true;
      } else if (r_[i].Kind == KindIconEnd) {
        if (r_[i].Operand1 != 0 || r_[i].Operand2 != 0 || r_[i].Operand3 != 0 ||
            r_[i].Operand4 != 0) {
          return false;
        }
        in_icon = false;
      }
    }
    return !in_icon;
  }

  void Icons() {
    size_t i = Statement(0, 0);
    while (i < r_.size()) {
      const ObjectRecord& header = r_[i++];
      out_ += std::string(IconWord) + " " + std::to_string(header.Kind) + Operands(header, 1, {}) +
              " " + OpenBlock + "\n";
      // An icon's text never holds its icon end: chunks are of another kind.
      while (r_[i].Kind != KindIconEnd) i += Statement(i, BlockIndent);
      out_ += std::string(1, CloseBlock) + "\n";
      ++i;
    }
  }

  std::string out_;

 private:
  const Records& r_;
};

}   // namespace

std::string QuotedText(std::string_view characters) {
  std::string out = "\"";
  for (unsigned char c : characters) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  return out + "\"";
}

std::string FileText(std::string_view bytes) {
  const Records records = WholeRecords(bytes);
  Writer writer(records);
  const bool icons = writer.WholeIcons();
  std::string& out = writer.out_;
  out = std::string(1, CommentMark) + " vgadraw " + (icons ? "icons file" : "drawing") + ", " +
        std::to_string(records.size()) + (records.size() == 1 ? " record" : " records") + "\n";
  if (icons) {
    writer.Icons();
  } else {
    writer.Flat(0);
  }
  const size_t tail = records.size() * RecordBytes;
  if (tail < bytes.size()) {
    out += std::string(BytesWord);
    for (size_t at = tail; at < bytes.size(); ++at) {
      out += " " + std::to_string(static_cast<unsigned char>(bytes[at]));
    }
    out += "  " + std::string(1, CommentMark) + " after the last whole record\n";
  }
  return out;
}
