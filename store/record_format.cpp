/*
 * Converts a record word by word through ReadWord and WriteWord, at byte offsets 0, 2, 4, 6 and 8.
 */
#include "store/record_format.h"

#include "program/words.h"

ObjectRecord DecodeRecord(const unsigned char* b) {
  return {ReadWord(b), ReadWord(b + 2), ReadWord(b + 4), ReadWord(b + 6), ReadWord(b + 8)};
}

void EncodeRecord(const ObjectRecord& r, unsigned char* b) {
  WriteWord(b, r.Kind);
  WriteWord(b + 2, r.Operand1);
  WriteWord(b + 4, r.Operand2);
  WriteWord(b + 6, r.Operand3);
  WriteWord(b + 8, r.Operand4);
}
