/*
 * Checks how FormNumber turns typed text into a 16-bit word, using one table of texts and results.
 * Rejected text gives 0, the same result as a typed 0.
 */
#include "dialogs/form_number.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NumberCase {
  std::string text;
  uint16_t expected;
};

TEST(FormNumberTest, ReadsTypedNumbers) {
  // A number within the signed 32-bit range is reduced to its low 16 bits, so -$1f gives 65536 -
  // 31 = 65505. Beyond that range the result is 0: 2147483649 would give 1 if it were merely
  // reduced.
  const NumberCase cases[] = {
      {"16", 16},
      {" 16", 16},
      {"   16", 16},
      {"16 ", 0},   // nothing may follow the digits, a blank included
      {"$1F", 31},
      {"$1f", 31},
      {"$ff", 255},
      {"-8", 65528},   // the low 16 bits of -8
      {"+8", 8},
      {"-$1f", 65505},
      {" -8", 65528},
      {"70000", 4464},   // 70000 - 65536
      {"0", 0},
      {"65535", 65535},
      {"65536", 0},
      {"65537", 1},
      {"000012", 12},
      {"abc", 0},
      {"12a", 0},
      {"1 2", 0},
      {"$1g", 0},
      {"- 8", 0},
      {"--8", 0},
      {"$-8", 0},
      {"8-", 0},
      {"1.5", 0},
      {"", 0},
      {" ", 0},
      {"$", 0},
      {"-", 0},
      {"+", 0},
      {"-$", 0},
      // The signed 32-bit range, tested where the low 16 bits are not 0.
      {"2147483647", 65535},
      {"2147483649", 0},
      {"-2147483647", 1},
      {"-2147483649", 0},
      {"4294967297", 0},
      {"$7FFFFFFF", 65535},
      {"$80000001", 0},
      {"-$7FFFFFFF", 1},
      {"$100000001", 0},
      {"99999999999999999999999999999999999999999", 0},
      {"$000000000000000000000000012", 18},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(FormNumber(c.text), c.expected) << '"' << c.text << '"';
  }
}

}   // namespace
