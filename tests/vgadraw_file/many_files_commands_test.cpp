// vgadraw-file render and text on many files at once, run as subprocesses:
// each output the same bytes as one call for that file writes, one line per
// file that failed, and the options that do not go together.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "store/list_files.h"
#include "tests/vgadraw_file/tool_fixture.h"

namespace fs = std::filesystem;

namespace {

// Each test writes its inputs, runs the tool and checks its status, its error text and the files
// left behind. One test compares a call for many files with a separate call for each drawing, byte
// for byte; the other gives calls that must be refused before any output appears. Error lines and
// folder listings are sorted before they are compared, so neither the order in which files fail
// nor the order in which a folder is listed matters.
std::vector<std::string> SortedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  return lines;
}

// Everything in the folder is listed, so an unexpected output fails a comparison just as a missing
// one does. The folder must exist, as directory_iterator throws otherwise.
std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class ManyFilesToolTest : public FileToolTest {
 protected:
  // Drawings that differ in every kind of object, named d0.dat, d1.dat, ...,
  // and two files vgadraw refuses; the names of the drawings.
  std::vector<std::string> WriteDrawings() {
    std::vector<std::string> names;
    for (int16_t i = 0; i < 9; ++i) {
      // k runs from 0 to 296 in steps of 37 and moves or resizes most objects, so an output
      // written under another drawing's name would not match. The text's y, for example, goes from
      // 400 down to 104.
      const int16_t k = static_cast<int16_t>(i * 37);
      const std::string name = "d" + std::to_string(i) + ".dat";
      Write(name, Join({{HeadRecord,
                         {KindColour, 15, 1, 0, 0},
                         {KindLineStyle, static_cast<int16_t>(i % 4), 1, 0, 0},
                         {KindColour, static_cast<int16_t>(1 + i), 0, 0, 0},
                         {KindLine, k, 10, 400, k},
                         {KindFillPattern, static_cast<int16_t>(i), 0, 0, 0},
                         {KindBar, 20, k, 100, 50},
                         {KindEllipse, k, 200, 80, 40},
                         {KindRectangle, 300, 300, k, 60},
                         {KindFloodFill, static_cast<int16_t>(300 + k / 2), 330, 15, 0},
                         {KindFont, static_cast<int16_t>(i), 0, 0, 0},
                         {KindIconRef0, 200, 120, -5, 1}},
                        Text(10, static_cast<int16_t>(400 - k), "file " + std::to_string(i))}));
      names.push_back(name);
    }
    // This library holds the icon -5, 1 to which every drawing refers; the cases with --library
    // pass it to the tool.
    Write("icons", {HeadRecord,
                    {-5, 1, 0, 0, 0},
                    HeadRecord,
                    {KindBar, 0, 0, 30, 20},
                    {KindIconEnd, 0, 0, 0, 0}});
    // Five bytes are refused by render for their length, while text accepts them. The name is not
    // returned, so callers that want the file add it themselves.
    std::ofstream(Path("short.dat"), std::ios::binary) << "12345";
    return names;
  }
};

TEST_F(ManyFilesToolTest, EachOutputIsWhatOneCallForItsFileWrites) {
  const std::vector<std::string> drawings = WriteDrawings();
  const struct {
    const char* name;
    std::vector<std::string> options;   // of both calls
    // --format and --jobs are accepted only together with -d, so they cannot be among the options
    // of the single calls, which use -o.
    std::vector<std::string> many;      // of the call for many files only
    const char* extension;
  } cases[] = {
      {"png", {}, {}, ".png"},
      {"svg", {"--scale", "2", "--library", "icons"}, {"--format", "svg"}, ".svg"},
      {"pixels", {"--pixels"}, {"--format", "svg", "--jobs", "2"}, ".svg"},
      {"screen", {"--screen", "--library", "icons"}, {"--format", "png", "--jobs", "1"}, ".png"},
      {"text", {}, {}, ".txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cast makes this a comparison of characters; two const char pointers would be compared by
    // address.
    const std::string command = c.extension == std::string(".txt") ? "text" : "render";
    const std::string folder = std::string("out-") + c.name;
    std::vector<std::string> args = {command};
    args.insert(args.end(), drawings.begin(), drawings.end());
    // The two bad files share the call with the good ones, so the outputs below also show that a
    // failure does not stop the rest.
    args.insert(args.end(), {"missing.dat", "short.dat", "-d", folder});
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.insert(args.end(), c.many.begin(), c.many.end());
    const ToolRun many = Run(args);
    std::vector<std::string> expected_outputs;
    for (const std::string& drawing : drawings) {
      // The name is cut at its first dot, which is enough here as the drawings have just one:
      // d3.dat becomes d3.png.
      const std::string output = drawing.substr(0, drawing.find('.')) + c.extension;
      expected_outputs.push_back(output);
      // Every single call writes to the same file, so its output has to be compared before the
      // next drawing overwrites it. The extension in the -o name takes the place of --format.
      std::vector<std::string> one = {command, drawing, "-o", "one" + std::string(c.extension)};
      one.insert(one.end(), c.options.begin(), c.options.end());
      const ToolRun single = Run(one);
      // Stops here on failure, since the file of the previous drawing would otherwise be compared.
      ASSERT_EQ(single.status, 0) << single.err;
      EXPECT_EQ(ReadText(Path(folder) / output), ReadText(Path("one" + std::string(c.extension))))
          << output;
    }
    if (command == "text") {
      // text reads any file: only the missing one fails.
      EXPECT_EQ(many.status, 2);
      EXPECT_EQ(many.err, "vgadraw-file: missing.dat: No such file or directory\n");
      // The five bytes are dumped as text, so short.dat has an output in this case only.
      expected_outputs.push_back("short.txt");
    } else {
      // Both bad files fail, each with its own reason, and the status is still 2.
      EXPECT_EQ(many.status, 2);
      EXPECT_EQ(SortedLines(many.err),
                (std::vector<std::string>{
                    "vgadraw-file: missing.dat: " + std::string(FileResultText(FileNotFound)),
                    "vgadraw-file: short.dat: " + std::string(FileResultText(FileBadLength))}));
    }
    EXPECT_EQ(many.out, "");
    std::sort(expected_outputs.begin(), expected_outputs.end());
    // The whole listing is compared, so a refused file must not leave even an empty output.
    EXPECT_EQ(FilesIn(Path(folder)), expected_outputs);
  }
  // All done: status 0, nothing said.
  const ToolRun done = Run({"render", drawings[0], drawings[1], "-d", "out-done"});
  EXPECT_EQ(done.status, 0);
  EXPECT_EQ(done.out + done.err, "");
  EXPECT_EQ(FilesIn(Path("out-done")), (std::vector<std::string>{"d0.png", "d1.png"}));
}

TEST_F(ManyFilesToolTest, OptionsThatDoNotGoTogetherWriteNothing) {
  WriteDrawings();
  // An ordinary file under this name stands in the way when the last case asks for it as its
  // output folder.
  std::ofstream(Path("a-file")) << "x";
  // Status 3 marks arguments that are refused, 4 a folder that cannot be made. Neither sub/d0.dat
  // nor d0.txt is ever written, so their cases must be refused from the names alone, before a
  // missing input is noticed.
  const struct {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* err;
  } cases[] = {
      {"two_without_folder",
       {"render", "d0.dat", "d1.dat", "-o", "x.png"},
       3,
       "more than one FILE goes with -d FOLDER"},
      {"text_two_without_folder",
       {"text", "d0.dat", "d1.dat"},
       3,
       "more than one FILE goes with -d FOLDER"},
      {"check_two", {"check", "d0.dat", "d1.dat"}, 3, "more than one FILE: 'd1.dat'"},
      {"output_and_folder",
       {"render", "d0.dat", "-d", "out", "-o", "x.png"},
       3,
       "-o and -d do not go together: -d names each output after its FILE"},
      {"format_alone",
       {"render", "d0.dat", "-o", "x.png", "--format", "png"},
       3,
       "--format goes with -d FOLDER"},
      {"jobs_alone", {"text", "d0.dat", "--jobs", "2"}, 3, "--jobs goes with -d FOLDER"},
      {"bad_format",
       {"render", "d0.dat", "-d", "out", "--format", "gif"},
       3,
       "--format needs 'png' or 'svg'"},
      {"format_of_text",
       {"text", "d0.dat", "-d", "out", "--format", "svg"},
       3,
       "unknown option '--format' for text"},
      {"pixels_png",
       {"render", "d0.dat", "-d", "out", "--pixels"},
       3,
       "--pixels goes with --format svg"},
      {"no_jobs",
       {"render", "d0.dat", "-d", "out", "--jobs", "0"},
       3,
       "--jobs needs a whole number from 1 to 999"},
      {"clash",
       {"render", "d0.dat", "sub/d0.dat", "-d", "out"},
       3,
       "'d0.dat' and 'sub/d0.dat' would both be written to 'out/d0.png'"},
      {"own_input",
       {"text", "d0.dat", "d0.txt", "-d", "."},
       3,
       "'./d0.txt', the output of 'd0.dat', is the input 'd0.txt'"},
      {"folder_is_a_file",
       {"render", "d0.dat", "-d", "a-file"},
       4,
       "a-file: cannot be made a folder: Not a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun run = Run(c.args);
    EXPECT_EQ(run.status, c.status);
    // The whole error text is compared, so nothing may be said besides this one line.
    EXPECT_EQ(run.err, "vgadraw-file: " + std::string(c.err) + "\n");
    // A refusal has to come before the output folder is made, not just before the first file is
    // written.
    EXPECT_FALSE(fs::exists(Path("out")));
    EXPECT_FALSE(fs::exists(Path("x.png")));
    // The list names what WriteDrawings and this test wrote; a new input has to be added here, or
    // it counts as stray.
    EXPECT_EQ(StrayFiles({"d0.dat", "d1.dat", "d2.dat", "d3.dat", "d4.dat", "d5.dat", "d6.dat",
                          "d7.dat", "d8.dat", "icons", "short.dat", "a-file"}),
              std::vector<std::string>{});
  }
}

}   // namespace
