// vgadraw-file text and build run as subprocesses: a file to text and back
// byte for byte through the files and standard output, and what a text with
// an error, or a file that cannot be read or written, gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "tests/vgadraw_file/tool_fixture.h"

namespace fs = std::filesystem;

namespace {

// Takes raw bytes, so a test can make files that are not whole records. Binary mode keeps the line
// ends as given, and an older file of that name is replaced.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Each file goes through three runs: text to standard output, text to a file, and build from that
// file. The two texts must agree, and the built bytes must equal the first file.
TEST_F(FileToolTest, TextAndBuildGiveBackTheFileByteForByte) {
  const ObjectRecord end = {KindIconEnd, 0, 0, 0, 0};
  Write("drawing", Join({{HeadRecord, {KindColour, 15, 1, 0, 0}, {KindLine, 1, 2, 3, 4}},
                         Text(5, 6, "Hi"),
                         {{-99, 1, 2, 3, 4}, {KindText, 1, 1, 9, 0}}}));
  Write("icons", Join({{HeadRecord, {-5, 1, 0, 0, 0}, HeadRecord, {KindBar, 0, 0, 9, 9}, end}}));
  // Twelve bytes are one record of ten and two left over, so this file needs the bytes line as
  // well.
  WriteBytes(Path("odd"), std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C", 12));
  WriteBytes(Path("empty"), "");
  for (const std::string name : {"drawing", "icons", "odd", "empty"}) {
    SCOPED_TRACE(name);
    const ToolRun printed = Run({"text", name});
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.err, "");
    const ToolRun text = Run({"text", name, "-o", name + ".txt"});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, "");
    EXPECT_EQ(ReadText(Path(name + ".txt")), printed.out);
    const ToolRun build = Run({"build", name + ".txt", "-o", name + ".back"});
    EXPECT_EQ(build.status, 0) << build.err;
    EXPECT_EQ(build.out + build.err, "");
    EXPECT_EQ(ReadText(Path(name + ".back")), ReadText(Path(name)));
  }
  // The round trip would also hold if the icon were written as plain records, so the block form is
  // checked by itself.
  EXPECT_NE(ReadText(Path("icons.txt")).find("icon -5 1 {\n  head\n  bar 0 0 9 9\n}\n"),
            std::string::npos);
}

TEST_F(FileToolTest, BuildOfATextWithAnErrorNamesItsLineAndWritesNothing) {
  WriteBytes(Path("bad.txt"), "head\ncolour 4\n  lin 1 2 3 4\n");
  WriteBytes(Path("range.txt"), "line 1 2 3 40000\n");
  WriteBytes(Path("old.dat"), "old bytes!");
  // A plain open for reading waits until a pipe has a writer, so a tool that opened it that way
  // would hang here instead of reporting an error.
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);   // no one writes to it
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {"unknown_name", {"build", "bad.txt", "-o", "new.dat"}, 2, "bad.txt:3:3: unknown name 'lin'"},
      {"unknown_name_over_a_file",
       {"build", "bad.txt", "-o", "old.dat"},
       2,
       "bad.txt:3:3: unknown name 'lin'"},
      {"out_of_range",
       {"build", "range.txt", "-o", "new.dat"},
       2,
       "range.txt:1:12: the number 40000 is outside -32768 to 32767"},
      {"missing_text",
       {"build", "absent.txt", "-o", "new.dat"},
       2,
       "absent.txt: No such file or directory"},
      {"text_is_a_folder", {"build", ".", "-o", "new.dat"}, 2, ".: not a regular file"},
      {"text_is_a_pipe", {"build", "pipe", "-o", "new.dat"}, 2, "pipe: not a regular file"},
      {"no_output", {"build", "bad.txt"}, 3, "build needs -o FILE"},
      {"build_over_its_text",
       {"build", "old.dat", "-o", "./old.dat"},
       3,
       "./old.dat: is the input; the output goes to another file"},
      {"text_over_its_file",
       {"text", "old.dat", "-o", "old.dat"},
       3,
       "old.dat: is the input; the output goes to another file"},
      {"missing_file", {"text", "absent"}, 2, "absent: No such file or directory"},
      {"missing_folder",
       {"text", "old.dat", "-o", "no/such.txt"},
       4,
       "no/such.txt: cannot be written: No such file or directory"},
      {"library_option",
       {"text", "old.dat", "--library", "icons.dat"},
       3,
       "unknown option '--library' for text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun run = Run(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, "vgadraw-file: " + c.err + "\n");
    EXPECT_EQ(run.out, "");
    // The cases share one folder, so new.dat or a half-written file left by one case shows here,
    // and in the cases after it too.
    EXPECT_EQ(StrayFiles({"bad.txt", "range.txt", "old.dat", "pipe"}), std::vector<std::string>{});
    // This file is the output in some cases and the input in others; a refused run must leave it
    // whole either way.
    EXPECT_EQ(ReadText(Path("old.dat")), "old bytes!");
  }
}

}   // namespace
