// Numbers as the SVG writes them: rounded half away from zero to the
// decimals asked, without trailing zeros, and a value too large for them as 0.
#include "vgadraw_file/svg_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/files/file_writer.h"

namespace {

namespace fs = std::filesystem;

TEST(SvgWriterTest, NumbersAreRoundedToTheirDecimalsWithoutTrailingZeros) {
  struct NumberCase {
    double value;
    int decimals;
    const char* text;
  };
  const NumberCase cases[] = {
      {0, 4, "0"},
      {16.5, 4, "16.5"},
      {-0.25, 4, "-0.25"},
      {0.00005, 4, "0.0001"},   // half away from zero
      {-0.00005, 4, "-0.0001"},
      {0.00004, 4, "0"},
      {1.0 / 480, 4, "0.0021"},
      {1.0 / 480, 6, "0.002083"},
      {16.4706249, 6, "16.470625"},
      {2.5, 1, "2.5"},
      {0.123456789, 9, "0.123456789"},
      {0.5, 12, "0.5"},   // more than nine decimals are nine
      {1e15, 4, "0"},     // beyond what the decimals can hold
  };
  const fs::path path = fs::temp_directory_path() / ("svg_writer_" + std::to_string(getpid()));
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " to " + std::to_string(c.decimals));
    FileWriter file;
    ASSERT_TRUE(file.Open(path.string()));
    SvgWriter out(file);
    out.Num(c.value, c.decimals);
    ASSERT_TRUE(out.Flush());
    ASSERT_TRUE(file.Commit());
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    EXPECT_EQ(text.str(), c.text);
  }
  fs::remove(path);
}

}   // namespace
