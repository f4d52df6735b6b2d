// The shapes defined for reference: an id is found again only after the
// record that defined it was kept, and past the memory limit shapes are
// still given ids, each its own, without being remembered.
#include "vgadraw_file/svg_symbols.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(SvgSymbolsTest, AShapeIsFoundOnlyOnceItsRecordWasKept) {
  SvgSymbols symbols;
  EXPECT_EQ(symbols.Find("a"), 0u);
  const uint32_t a = symbols.Add("a");
  EXPECT_NE(a, 0u);
  // Within the record that defines it, later shapes refer to it.
  EXPECT_EQ(symbols.Find("a"), a);
  symbols.Settle(true);
  EXPECT_EQ(symbols.Find("a"), a);

  const uint32_t b = symbols.Add("b");
  const uint32_t c = symbols.Add("c");
  symbols.Settle(false);
  EXPECT_EQ(symbols.Find("b"), 0u);
  EXPECT_EQ(symbols.Find("c"), 0u);
  EXPECT_EQ(symbols.Find("a"), a);   // kept before, kept still
  // Defined again, a shape takes an id never given before.
  const uint32_t b_again = symbols.Add("b");
  EXPECT_NE(b_again, a);
  EXPECT_NE(b_again, b);
  EXPECT_NE(b_again, c);
  symbols.Settle(true);
  EXPECT_EQ(symbols.Find("b"), b_again);
}

TEST(SvgSymbolsTest, PastTheMemoryLimitEachShapeHasItsOwnIdAndIsNotRemembered) {
  SvgSymbols symbols;
  const std::string big(SvgSymbols::MemoryLimit / 4, 'k');
  std::set<uint32_t> ids;
  for (char last : {'1', '2', '3'}) {
    ids.insert(symbols.Add(big + last));
    symbols.Settle(true);
  }
  EXPECT_NE(symbols.Find(big + '1'), 0u);
  // The fourth no longer fits: a fresh id each time, found never.
  for (int i = 0; i < 2; ++i) {
    const uint32_t id = symbols.Add(big + '4');
    EXPECT_TRUE(ids.insert(id).second) << id;
    symbols.Settle(true);
    EXPECT_EQ(symbols.Find(big + '4'), 0u);
  }
  // A small shape still fits in what is left.
  const uint32_t small = symbols.Add("small");
  symbols.Settle(true);
  EXPECT_EQ(symbols.Find("small"), small);
}

}   // namespace
