// The record format: ten bytes, five little-endian words, read signed.
#include <gtest/gtest.h>

#include <array>

#include "store/record_format.h"
#include "tests/fixture/records.h"

namespace {

// The low byte comes first, so 0x34, 0x12 reads as 0x1234. The pairs FF FF and 00 80 give -1 and
// -32768 only if the words are read signed; encoding must restore the same ten bytes.
TEST(RecordFormatTest, DecodesFiveLittleEndianSignedWordsAndEncodesThemBack) {
  const std::array<unsigned char, RecordBytes> bytes = {0x34, 0x12, 0xFF, 0xFF, 0x00,
                                                        0x80, 0xFF, 0x7F, 0x0A, 0x00};
  const ObjectRecord record = DecodeRecord(bytes.data());
  EXPECT_EQ(record, (ObjectRecord{0x1234, -1, -32768, 32767, 10}));
  std::array<unsigned char, RecordBytes> again{};
  EncodeRecord(record, again.data());
  EXPECT_EQ(again, bytes);
}

}   // namespace
