// vgadraw's command line: what each argument list asks for.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LineCase {
  std::vector<std::string> args;
  CommandLineAction action;
  std::string file;
  std::string error;   // part of the reason given
};

TEST(CommandLineTest, EachArgumentListAsksForItsAction) {
  using A = CommandLineAction;
  // After "--" even "--help" is a file name. Help wins over a file given before it, but an unknown
  // option ahead of it is refused first. A refusal leaves File empty, even with "a.dat" ahead of
  // the surplus name.
  const LineCase cases[] = {
      {{}, A::Run, "", ""},
      {{"house.dat"}, A::Run, "house.dat", ""},
      {{"../drawings/a long name.dat"}, A::Run, "../drawings/a long name.dat", ""},
      {{"-"}, A::Run, "-", ""},
      {{"--", "-x.dat"}, A::Run, "-x.dat", ""},
      {{"--help"}, A::Help, "", ""},
      {{"-h"}, A::Help, "", ""},
      {{"house.dat", "--help"}, A::Help, "", ""},
      {{"--version"}, A::Version, "", ""},
      {{"--", "--help"}, A::Run, "--help", ""},
      {{"--bogus"}, A::Refuse, "", "unknown option '--bogus'"},
      {{"-x", "--help"}, A::Refuse, "", "unknown option '-x'"},
      {{"a.dat", "b.dat"}, A::Refuse, "", "more than one FILE: 'b.dat'"},
      {{""}, A::Refuse, "", "an empty FILE"},
  };
  for (const LineCase& c : cases) {
    std::string shown;
    // Brackets tell an empty argument, shown as [], from an empty list, which shows nothing.
    for (const std::string& a : c.args) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.Action, c.action);
    EXPECT_EQ(line.File, c.file);
    // An empty string is found in any text, so this check passes whenever no error is expected;
    // the next one then requires Error to be empty.
    EXPECT_NE(line.Error.find(c.error), std::string::npos) << line.Error;
    EXPECT_EQ(line.Error.empty(), c.error.empty()) << line.Error;
  }
}

}   // namespace
