/*
 * Turns records into listing lines. FileListing walks them once and treats each as the file's
 * head, an icon header, a text with its chunks, or a plain record. Texts go through TextLine,
 * where TextChunksAfter decides both which chunks supply the characters and how many records the
 * walk then skips. Other records go through DescribeRecord, which names the kind and words its
 * operands; colours, fills and line styles outside their name tables are printed as numbers with a
 * note.
 */
#include "vgadraw_file/record_listing.h"

#include <algorithm>
#include <cstdio>

#include "vgadraw_file/text_writer.h"

namespace {

constexpr const char* ColourNames[] = {
    "black",     "blue",          "green",     "cyan",       "red",         "magenta",
    "brown",     "light grey",    "dark grey", "light blue", "light green", "light cyan",
    "light red", "light magenta", "yellow",    "white",
};
constexpr int PaletteSize = 16;

constexpr const char* FillNames[] = {
    "empty",
    "solid",
    "lines",
    "light slashes",
    "slashes",
    "backslashes",
    "light backslashes",
    "hatch",
    "cross hatch",
    "interleave",
    "wide dots",
    "close dots",
};
constexpr int FillCount = 12;

constexpr const char* LineStyleNames[] = {"solid", "dotted", "centre", "dashed", "user"};
constexpr int LineStyleCount = 5;

constexpr int CharactersPerChunk = 4;
constexpr int ListIndent = 4;

std::string Number(int value) { return std::to_string(value); }

std::string Point(int x, int y) { return "(" + Number(x) + ", " + Number(y) + ")"; }

std::string Box(const ObjectRecord& r) {
  return "at " + Point(r.Operand1, r.Operand2) + " size " + Number(r.Operand3) + " x " +
         Number(r.Operand4);
}

// The value comes straight from a record, so both ends are checked before it indexes names: with a
// count of 12, 11 is the last one named and 12 gives "12 (no such)".
std::string Named(int value, const char* const* names, int count) {
  if (value >= 0 && value < count) return Number(value) + " (" + names[value] + ")";
  return Number(value) + " (no such)";
}

// A negative length counts as 0 and an overlong one as MaxTextLength, which keeps the later
// conversion to size_t and the chunk limit in range.
int ClampedLength(int16_t n) { return std::clamp<int>(n, 0, MaxTextLength); }

// Shows all four codes, low bytes only, since a chunk listed by itself has no text length to cut
// it at.
std::string ChunkCodes(const ObjectRecord& r) {
  std::string s;
  for (int16_t code : {r.Operand1, r.Operand2, r.Operand3, r.Operand4}) {
    s.push_back(static_cast<char>(code & 0xFF));
  }
  return QuotedText(s);
}

// The index takes at least five columns and two spaces follow, so text starts after seven; the
// closing note in FileListing is indented to match.
std::string Line(int index, int indent, const std::string& text) {
  char number[16];
  std::snprintf(number, sizeof number, "%5d  ", index);
  return number + std::string(static_cast<size_t>(indent), ' ') + text + "\n";
}

// The line of the text record at i and how many chunk records it folds in.
std::string TextLine(const std::vector<ObjectRecord>& records, size_t i, int& folded) {
  const ObjectRecord& r = records[i];
  folded = TextChunksAfter(records, i);
  std::string line = DescribeRecord(r) + ": " + QuotedText(TextOf(records, i));
  if (folded > 0) {
    // The numbers are record indices: a text at 7 with three chunks gives "(chunks 8-10)".
    line += folded == 1 ? " (chunk " + Number(static_cast<int>(i) + 1) + ")"
                        : " (chunks " + Number(static_cast<int>(i) + 1) + "-" +
                              Number(static_cast<int>(i) + folded) + ")";
  } else {
    line += " (no chunks)";
  }
  return line;
}

}   // namespace

const char* KindName(int16_t kind) {
  const KindFacts* facts = FindKind(kind);
  return facts != nullptr ? facts->Name : "unknown";
}

std::string ColourName(int16_t colour) {
  if (colour >= 0 && colour < PaletteSize) return Number(colour) + " (" + ColourNames[colour] + ")";
  return Number(colour) + " (no such colour)";
}

std::string DescribeRecord(const ObjectRecord& r) {
  const std::string name = KindName(r.Kind);
  switch (static_cast<ObjectKind>(r.Kind)) {
    case KindHead: return name;
    case KindLine:
      return name + " from " + Point(r.Operand1, r.Operand2) + " to " +
             Point(r.Operand3, r.Operand4);
    case KindPolylineStart:
    case KindPolylineVertex: return name + " " + Point(r.Operand1, r.Operand2);
    case KindRectangle:
    case KindBar:
    case KindEllipse:
    case KindFilledEllipse: return name + " " + Box(r);
    case KindText:
      return name + " at " + Point(r.Operand1, r.Operand2) + ", " + Number(r.Operand3) +
             " characters";
    case KindFloodFill:
      return name + " at " + Point(r.Operand1, r.Operand2) + " up to border colour " +
             ColourName(r.Operand3);
    case KindColour: return name + " " + ColourName(r.Operand1);
    case KindFillPattern: return name + " " + Named(r.Operand1, FillNames, FillCount);
    case KindLineStyle:
      return name + " " + Named(r.Operand1, LineStyleNames, LineStyleCount) + ", thickness " +
             Number(r.Operand2);
    case KindFont: return name + " " + Number(r.Operand1);
    case KindCharSize: return name + " " + Number(r.Operand1);
    case KindTextChunk: return name + " " + ChunkCodes(r);
    case KindIconRef1:
    case KindIconRef0:
      return name + " at screen " + Point(r.Operand1, r.Operand2) + ": icon " + Number(r.Operand3) +
             ", number " + Number(r.Operand4);
    case KindNoSelect:
    case KindIconEnd: return name;
  }
  // Kinds without a case above end up here, with the kind number and all four operands printed raw
  // so that nothing in the record is hidden.
  return name + " kind " + Number(r.Kind) + ": " + Number(r.Operand1) + ", " + Number(r.Operand2) +
         ", " + Number(r.Operand3) + ", " + Number(r.Operand4);
}

int TextChunksAfter(const std::vector<ObjectRecord>& records, size_t i) {
  // The length divided by four, rounded up, plus one: a length of 8 allows 2 + 1 = 3 chunks, and a
  // length of 0 still allows one.
  const int most =
      (ClampedLength(records[i].Operand3) + CharactersPerChunk - 1) / CharactersPerChunk + 1;
  int count = 0;
  // The size test must come before the access, as a text may be the last record. The first record
  // of another kind ends the run.
  while (count < most && i + 1 + static_cast<size_t>(count) < records.size() &&
         records[i + 1 + static_cast<size_t>(count)].Kind == KindTextChunk) {
    ++count;
  }
  return count;
}

std::string TextOf(const std::vector<ObjectRecord>& records, size_t i) {
  const size_t length = static_cast<size_t>(ClampedLength(records[i].Operand3));
  const int chunks = TextChunksAfter(records, i);
  std::string text;
  for (int c = 1; c <= chunks; ++c) {
    const ObjectRecord& chunk = records[i + static_cast<size_t>(c)];
    for (int16_t code : {chunk.Operand1, chunk.Operand2, chunk.Operand3, chunk.Operand4}) {
      // Codes past the length are dropped: a length of 10 with three chunks uses 10 of their 12
      // codes. With too few chunks the text just comes out shorter.
      if (text.size() < length) text.push_back(static_cast<char>(code & 0xFF));
    }
  }
  return text;
}

std::string FileListing(const std::vector<ObjectRecord>& records, bool as_library) {
  std::string out;
  bool header_next = as_library;   // the record after the head and after each icon end
  bool in_icon = false;
  for (size_t i = 0; i < records.size(); ++i) {
    const ObjectRecord& r = records[i];
    const int index = static_cast<int>(i);
    if (i == 0) {
      out += Line(index, 0, DescribeRecord(r));
      continue;
    }
    // Tested before the kind, because a header keeps the icon's identity in Kind; an identity
    // equal to KindText or KindIconEnd would otherwise be taken for that record.
    if (header_next) {
      out += Line(index, 0, "icon " + Number(r.Kind) + ", number " + Number(r.Operand1));
      header_next = false;
      in_icon = true;
      continue;
    }
    const int indent = in_icon ? ListIndent : 0;
    if (r.Kind == KindText) {
      int folded = 0;
      out += Line(index, indent, TextLine(records, i, folded));
      // Skips only the chunks, as the loop's own step passes the text: from 7 with three chunks i
      // becomes 10, and the next record read is 11.
      i += static_cast<size_t>(folded);
    } else {
      out += Line(index, indent, DescribeRecord(r));
    }
    // Done after the line is written, so the icon end itself is still indented with its icon.
    if (as_library && r.Kind == KindIconEnd) {
      header_next = true;
      in_icon = false;
    }
  }
  // Still set only when records ran out after a header with no icon end; a library that stops
  // right after its head or an icon end gets no note.
  if (in_icon) out += "       (the last icon has no icon end)\n";
  return out;
}
