// The words of the text form of drawing files and icons files, shared by its
// writer (vgadraw_file/text_writer.h) and its reader (vgadraw_file/text_reader.h).
// A line is a statement, a comment (# to the end of the line) or empty:
//   NAME [N ...]                 one record of a named kind, its operands in
//                                order; operands left out take the kind's default
//   record KIND [N ...]          one record of any kind, operands default 0
//   text X Y "STRING"            a text record and its chunks, as vgadraw makes them
//   icon ID [N ...] {            an icon header record (kind ID), then the
//   }                            icon's records, then an icon end
//   bytes B ...                  1 to 9 bytes after the last whole record (last line)
// Numbers are decimal, -32768 to 32767 (bytes 0 to 255). A string holds
// printable characters, \" \\ and \xHH for any other code.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "store/object_list.h"
#include "store/record_format.h"

struct TextKind {
  std::string_view Name;
  ObjectKind Kind;
  int Shown;                        // operands always written, even at their default
  std::array<int16_t, 4> Default;   // what an operand left out stands for
};

// Every kind with a name of its own but text (whose statement takes a string).
// The names are part of the file format: never rename one.
inline constexpr TextKind TextKinds[] = {
    {"head", KindHead, 0, {FarCoordinate, FarCoordinate, 0, 0}},
    {"line", KindLine, 4, {}},
    {"polyline-start", KindPolylineStart, 2, {}},
    {"polyline-point", KindPolylineVertex, 2, {}},
    {"rectangle", KindRectangle, 4, {}},
    {"bar", KindBar, 4, {}},
    {"ellipse", KindEllipse, 4, {}},
    {"filled-ellipse", KindFilledEllipse, 4, {}},
    {"flood-fill", KindFloodFill, 3, {}},
    {"colour", KindColour, 1, {}},
    {"fill-pattern", KindFillPattern, 1, {}},
    {"line-style", KindLineStyle, 2, {}},
    {"font", KindFont, 1, {}},
    {"character-size", KindCharSize, 1, {}},
    {"text-chunk", KindTextChunk, 4, {}},
    {"icon-ref-1", KindIconRef1, 4, {}},
    {"icon-ref-0", KindIconRef0, 4, {}},
    {"no-select", KindNoSelect, 0, {}},
    {"icon-end", KindIconEnd, 0, {}},
};

// The other statements' words.
inline constexpr std::string_view RecordWord = "record";
inline constexpr std::string_view TextWord = "text";
inline constexpr std::string_view IconWord = "icon";
inline constexpr std::string_view BytesWord = "bytes";
inline constexpr char OpenBlock = '{';
inline constexpr char CloseBlock = '}';
inline constexpr char CommentMark = '#';

// The operands of a record, and the most bytes a bytes statement holds:
// fewer than a record's.
inline constexpr int OperandCount = 4;
inline constexpr int MostTailBytes = static_cast<int>(RecordBytes) - 1;

// Four character codes to a text chunk; a text of n characters has
// TextChunkCount(n) chunks, the last all zeros.
inline constexpr int CharactersPerChunk = 4;
inline constexpr int TextChunkCount(int n) {
  return (n + CharactersPerChunk - 1) / CharactersPerChunk + 1;
}

// The named kind of that kind, or null when it has no name of its own.
inline const TextKind* NamedKind(int16_t kind) {
  for (const TextKind& k : TextKinds) {
    if (k.Kind == kind) return &k;
  }
  return nullptr;
}

// The named kind of that name, or null.
inline const TextKind* KindNamed(std::string_view name) {
  for (const TextKind& k : TextKinds) {
    if (k.Name == name) return &k;
  }
  return nullptr;
}

// A record's operand by its number 0..3.
inline int16_t Operand(const ObjectRecord& r, int i) {
  const int16_t words[OperandCount] = {r.Operand1, r.Operand2, r.Operand3, r.Operand4};
  return words[i];
}
