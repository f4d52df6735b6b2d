// vgadraw-file run as a subprocess on small drawings and icons files that
// the tests write: its listings, its findings and exit statuses, its PNGs
// and SVGs against the program's own canvas, and its answers to bad input.
#include <gtest/gtest.h>
#include <png.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop_commands/canvas_repaint.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "store/list_files.h"
#include "store/object_list.h"
#include "store/replay_walk.h"
#include "tests/fixture/session.h"
#include "tests/vgadraw_file/tool_fixture.h"

namespace fs = std::filesystem;

namespace {

// Short names for records that many fixtures share. An ObjectRecord is written here as its kind
// and four values, and takes 10 bytes in a file: the output tests below expect a drawing of three
// records to be 30 bytes long and a lone head to be 10.
constexpr ObjectRecord Head = HeadRecord;
// The second value, 1, is part of the record as stored: the hand-written drawing at the end has to
// spell it "colour 15 1" to build the same bytes, while its "colour 4" builds a record with 0
// there.
constexpr ObjectRecord Colour15 = {KindColour, 15, 1, 0, 0};
constexpr ObjectRecord Solid = {KindLineStyle, 0, 1, 0, 0};
constexpr ObjectRecord End = {KindIconEnd, 0, 0, 0, 0};

// A palette PNG taken apart into indices and colours, so that a test can compare it with the
// framebuffer index by index. The members mean something only while ok is true; a caller checks it
// first.
struct Decoded {
  bool ok = false;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;   // colour indices, row by row
  // Each entry is 0xRRGGBB, the form of the program's Palette, so the two can be compared as
  // vectors.
  std::vector<uint32_t> palette;
};

// Reads the file with libpng's row interface and hands back the palette indices themselves, not
// colours. A PNG of another colour type is refused with ok false, so a picture that merely looks
// right in true colour does not pass for the palette picture the tests expect. Each early return
// destroys the read structures and closes the file itself.
Decoded ReadPng(const fs::path& path) {
  Decoded d;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return d;
  // With no error callbacks given, libpng reports an error through its default handler, which
  // prints a message and jumps to the setjmp point below. That point therefore has to be set
  // before the first call that reads from the file.
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // setjmp returns 0 when it is first reached and a non-zero value when libpng jumps back here on
  // an error, from whichever later call failed. Rows or palette entries may have been stored in d
  // by then, so a fresh Decoded is returned in its place.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return Decoded{};
  }
  png_init_io(png, file);
  png_read_info(png, info);
  // Checked before any row is read: the code below takes a pixel for one palette index, which
  // holds for this colour type alone.
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return d;
  }
  // Spreads indices of 1, 2 or 4 bits to one byte a pixel. Without it a row of a 4-bit PNG would
  // arrive with two pixels in each byte and fill half of its place in pixels. It has to be
  // requested before png_read_update_info, which puts the request into effect.
  png_set_packing(png);
  png_read_update_info(png, info);
  d.width = static_cast<int>(png_get_image_width(png, info));
  d.height = static_cast<int>(png_get_image_height(png, info));
  png_colorp colours;
  int count = 0;
  png_get_PLTE(png, info, &colours, &count);
  for (int i = 0; i < count; ++i) {
    // Packs red, green and blue into one number: 0, 170, 0 becomes 0x00AA00.
    d.palette.push_back(
        static_cast<uint32_t>(colours[i].red << 16 | colours[i].green << 8 | colours[i].blue));
  }
  // One byte a pixel, sized before the rows are read, as each row is written straight into its
  // place at y * width.
  d.pixels.resize(static_cast<size_t>(d.width * d.height));
  for (int y = 0; y < d.height; ++y) png_read_row(png, d.pixels.data() + y * d.width, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  // Set last, after all rows have been read, so that true stands for a complete picture.
  d.ok = true;
  return d;
}

// A PNG of any kind as 8-bit RGBA, row by row; empty when it cannot be read.
struct Rgba {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;   // 4 a pixel
};

// Uses libpng's simplified interface, which converts whatever the file holds to the requested
// format. ReadPng insists on a palette for the tool's own output; this one takes what rsvg-convert
// writes, whose colour type is of no interest here.
Rgba ReadRgbaPng(const fs::path& path) {
  // The simplified interface wants the structure zeroed and its version filled in before the first
  // call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  // Asking for RGBA keeps the alpha byte, so the comparisons below can tell a pixel that was
  // painted from one left transparent. It must be set before PNG_IMAGE_SIZE, which works out the
  // buffer's size from the format: 4 bytes a pixel, so 30 x 20 pixels take 2400.
  image.format = PNG_FORMAT_RGBA;
  Rgba out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.bytes.resize(PNG_IMAGE_SIZE(image));
  // The row stride of 0 asks for rows packed without gaps, top row first, which is what the index
  // arithmetic i * 4 in the comparisons relies on. No background colour is needed, as the alpha is
  // kept.
  if (!png_image_finish_read(&image, nullptr, out.bytes.data(), 0, nullptr)) {
    png_image_free(&image);
    return {};
  }
  return out;
}

// How many pixels of the RGBA picture are opaque and of the palette colour
// of the same pixel of indices; 0 when the sizes differ.
size_t PixelsInPaletteColour(const Rgba& picture, const std::vector<uint8_t>& indices) {
  // Four bytes of the picture stand for one index. The test also keeps the loop below inside both
  // arrays, and an empty picture from a failed read ends here with 0, which no caller with a
  // non-empty canvas takes for agreement.
  if (picture.bytes.size() != indices.size() * 4) return 0;
  size_t equal = 0;
  for (size_t i = 0; i < indices.size(); ++i) {
    const uint8_t* p = picture.bytes.data() + i * 4;
    const uint32_t rgb = static_cast<uint32_t>(p[0] << 16 | p[1] << 8 | p[2]);
    // A pixel counts only when it is fully opaque: a transparent one whose colour bytes happen to
    // match was not painted.
    if (p[3] == 0xFF && rgb == Palette[indices[i]]) ++equal;
  }
  return equal;
}

// Whether a program of this name is in a folder of PATH.
bool OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  // getline splits the text at the colons: "/usr/bin:/bin" gives two folders.
  std::stringstream folders(path);
  std::string folder;
  std::error_code error;
  while (std::getline(folders, folder, ':')) {
    // The overload with an error code answers false for a folder that is absent or cannot be
    // searched, where the other would throw and end the test. Empty entries of PATH are passed
    // over, so the current folder is not searched on their account.
    if (!folder.empty() && fs::is_regular_file(fs::path(folder) / name, error)) return true;
  }
  return false;
}

// The framebuffer's rectangle x1..x2, y1..y2, each pixel scale x scale.
std::vector<uint8_t> Crop(int x1, int y1, int x2, int y2, int scale) {
  // The framebuffer holds one palette index a byte in rows of ScreenWidth, hence the index y *
  // ScreenWidth + x. Both ends of the rectangle are included. The loop over s repeats a whole row
  // and the loop over t a single pixel: two pixels a, b of one row at scale 2 give a a b b, twice
  // over.
  const uint8_t* p = FramebufferPixels();
  std::vector<uint8_t> out;
  for (int y = y1; y <= y2; ++y)
    for (int s = 0; s < scale; ++s)
      for (int x = x1; x <= x2; ++x)
        for (int t = 0; t < scale; ++t) out.push_back(p[y * ScreenWidth + x]);
  return out;
}

// One fixture per record kind, each after the head: the listing's line for it.
struct ListCase {
  const char* name;
  Records records;     // after the head
  const char* lines;   // the listing after "    0  head"
};

// A text's characters lie four to a chunk and an all-zero chunk closes it. The 9 characters of the
// first text take three chunks and the closing one, records 2 to 5; an empty text has the closing
// chunk alone. In cut_text the head of the text announces 6 characters, but a line follows the
// first chunk, so 4 are listed and the line keeps its own number, 3.
const ListCase ListCases[] = {
    {"line", {{KindLine, 4, 14, 104, 114}}, "    1  line from (4, 14) to (104, 114)\n"},
    {"polyline",
     {{KindPolylineStart, 10, 20, 0, 0}, {KindPolylineVertex, 30, -5, 0, 0}},
     "    1  polyline start (10, 20)\n    2  polyline point (30, -5)\n"},
    {"rectangle", {{KindRectangle, 1, 2, 30, 40}}, "    1  rectangle at (1, 2) size 30 x 40\n"},
    {"bar", {{KindBar, 1, 2, -30, 40}}, "    1  bar at (1, 2) size -30 x 40\n"},
    {"ellipse", {{KindEllipse, 5, 6, 41, 21}}, "    1  ellipse at (5, 6) size 41 x 21\n"},
    {"filled_ellipse",
     {{KindFilledEllipse, 5, 6, 40, 20}},
     "    1  filled ellipse at (5, 6) size 40 x 20\n"},
    {"text", Text(20, 30, "Hi \"you\"!"),
     "    1  text at (20, 30), 9 characters: \"Hi \\\"you\\\"!\" (chunks 2-5)\n"},
    {"empty_text", Text(20, 30, ""), "    1  text at (20, 30), 0 characters: \"\" (chunk 2)\n"},
    {"cut_text",
     {{KindText, 20, 30, 6, 0}, {KindTextChunk, 'a', 'b', 'c', 'd'}, {KindLine, 0, 0, 1, 1}},
     "    1  text at (20, 30), 6 characters: \"abcd\" (chunk 2)\n"
     "    3  line from (0, 0) to (1, 1)\n"},
    {"flood_fill",
     {{KindFloodFill, 100, 90, 4, 0}},
     "    1  flood fill at (100, 90) up to border colour 4 (red)\n"},
    {"colour",
     {{KindColour, 14, 0, 0, 0}, {KindColour, 16, 0, 0, 0}},
     "    1  colour 14 (yellow)\n    2  colour 16 (no such colour)\n"},
    {"fill_pattern", {{KindFillPattern, 8, 0, 0, 0}}, "    1  fill pattern 8 (cross hatch)\n"},
    {"line_style", {{KindLineStyle, 3, 3, 0, 0}}, "    1  line style 3 (dashed), thickness 3\n"},
    {"font",
     {{KindFont, 2, 0, 0, 0}, {KindCharSize, 4, 0, 0, 0}},
     "    1  font 2\n    2  character size 4\n"},
    {"stray_chunk", {{KindTextChunk, 'x', 0, 0, 0}}, "    1  text chunk \"x\\x00\\x00\\x00\"\n"},
    {"icon_refs",
     {{KindIconRef0, 100, 120, -5, 1}, {KindIconRef1, 7, 8, 3, -2}},
     "    1  icon reference (list 0) at screen (100, 120): icon -5, number 1\n"
     "    2  icon reference (list 1) at screen (7, 8): icon 3, number -2\n"},
    {"no_select", {{KindNoSelect, 0, 0, 0, 0}}, "    1  no-select marker\n"},
    {"icon_end", {{KindIconEnd, 0, 0, 0, 0}}, "    1  icon end\n"},
    {"head_copy", {Head}, "    1  head\n"},
    {"unknown",
     {{-30, 1, 2, 3, 4}, {12, 5, 6, 7, 8}},
     "    1  unknown kind -30: 1, 2, 3, 4\n    2  unknown kind 12: 5, 6, 7, 8\n"},
};

TEST_F(FileToolTest, ListsEveryKindOfRecord) {
  // The cases share one folder, each under its own file name, so a fixture is not overwritten by
  // the next.
  for (const ListCase& c : ListCases) {
    SCOPED_TRACE(c.name);
    // The head goes in front of the case's records as record 0, which is why the expected lines in
    // the table begin with number 1.
    Records records = {Head};
    records.insert(records.end(), c.records.begin(), c.records.end());
    Write(c.name, records);
    const ToolRun run = Run({"list", c.name});
    EXPECT_EQ(run.status, 0) << run.err;
    // The whole output is compared, so an extra line or other spacing fails as well as a wrong
    // value.
    EXPECT_EQ(run.out, std::string("    0  head\n") + c.lines);
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(FileToolTest, ListsALibraryIconByIconAndADrawingAsItIs) {
  // Two icons. Each starts with a header whose kind field holds the identity and whose first value
  // holds the number, followed by a copy of the head. The first is closed by an icon end at record
  // 7; the second, from record 8, runs to the end of the file without one, which the listing
  // states in its last line.
  const Records library = Join({{Head, {-5, 1, 0, 0, 0}, Head, Colour15},
                                Text(2, 3, "ab"),
                                {End, {7, 2, 0, 0, 0}, Head, {KindLine, 0, 0, 9, 9}}});
  Write("icons", library);
  const ToolRun run = Run({"list", "icons"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "    0  head\n"
            "    1  icon -5, number 1\n"
            "    2      head\n"
            "    3      colour 15 (white)\n"
            "    4      text at (2, 3), 2 characters: \"ab\" (chunks 5-6)\n"
            "    7      icon end\n"
            "    8  icon 7, number 2\n"
            "    9      head\n"
            "   10      line from (0, 0) to (9, 9)\n"
            "       (the last icon has no icon end)\n");
  // Read as a drawing, a header is a record of its identity's kind and nothing
  // is indented.
  const ToolRun flat = Run({"list", "icons", "--as", "drawing"});
  EXPECT_EQ(flat.status, 0);
  // The header {-5, 1, 0, 0, 0} shows what reading as a drawing does: -5 is also the kind of a
  // bar, so the header is listed as a bar with x 1 and zeros for the rest. The identity 7 of the
  // second header matches no kind and comes out as unknown.
  EXPECT_NE(flat.out.find("    1  bar at (1, 0) size 0 x 0\n    2  head\n"), std::string::npos)
      << flat.out;
  EXPECT_NE(flat.out.find("    8  unknown kind 7: 2, 0, 0, 0"), std::string::npos) << flat.out;
}

// One run of check: what the files hold, the exit status, and the findings. The status is 0 for a
// drawing without findings and 1 for one with any.
struct CheckCase {
  const char* name;
  Records drawing;   // the whole file
  Records library;   // empty: no --library
  int status;
  // Parts of lines are enough, as they are searched for in the output; the number of lines is
  // checked apart.
  std::vector<std::string> findings;   // each appears in the output, in this order
};

// Four icons, used both as a library and as a file to check. Icon -5 is sound, from record 1. Icon
// -6 refers to itself in record 8. Icons -7 and -8 refer to each other in records 12 and 16. The
// expected findings quote these record numbers, so inserting a record here shifts them; the icons
// render case draws from this library too.
const Records IconLibrary = {Head,
                             {-5, 1, 0, 0, 0},
                             Head,
                             {KindColour, 4, 0, 0, 0},
                             {KindEllipse, 0, 0, 40, 20},
                             End,
                             {-6, 1, 0, 0, 0},
                             Head,
                             {KindIconRef0, 10, 10, -6, 1},
                             End,
                             {-7, 1, 0, 0, 0},
                             Head,
                             {KindIconRef0, 1, 1, -8, 1},
                             End,
                             {-8, 1, 0, 0, 0},
                             Head,
                             {KindIconRef0, 1, 1, -7, 1},
                             End};

// The range case pins both limits: -100 and 16000 are reported, while the line at -99, 15999 is
// not. In no_closing_chunk four characters fill the one chunk exactly, so nothing is cut and only
// the closing chunk is lacking. In recursion a reference to -7 enters -8, whose record 16 leads
// back to -7, so record 16 is named and not record 12.
const CheckCase CheckCases[] = {
    {"clean",
     Join({{Head, Colour15, Solid, {KindLine, 1, 2, 3, 4}, {KindBar, 5, 5, 10, 10}},
           Text(3, 4, "hello"),
           {{KindIconRef0, 50, 60, -5, 1}}}),
     IconLibrary,
     0,
     {}},
    {"range",
     {Head, {KindLine, -100, 5, 6, 7}, {KindColour, 4, 16000, 0, 0}, {KindLine, -99, 15999, 0, 0}},
     {},
     1,
     {"record 1: line at -100, 5 is outside the replay range",
      "record 2: colour at 4, 16000 is outside the replay range"}},
    {"unknown",
     {Head, {-20, 0, 0, 0, 0}, {3, 0, 0, 0, 0}},
     {},
     1,
     {"record 1: unknown kind -20 draws nothing", "record 2: unknown kind 3 draws nothing"}},
    {"cut_text",
     {Head, {KindText, 10, 10, 9, 0}, {KindTextChunk, 'a', 'b', 'c', 'd'}, {KindLine, 0, 0, 5, 5}},
     {},
     1,
     {"record 1: text of 9 characters is cut: its chunks hold 4 of them"}},
    {"no_closing_chunk",
     {Head, {KindText, 10, 10, 4, 0}, {KindTextChunk, 'a', 'b', 'c', 'd'}},
     {},
     1,
     {"record 1: text lacks its closing all-zero chunk"}},
    {"text_beyond_length",
     {Head, {KindText, 10, 10, 1, 0}, {KindTextChunk, 'a', 'b', 0, 0}, {KindTextChunk, 0, 0, 0, 0}},
     {},
     1,
     {"record 1: text draws characters beyond its length 1"}},
    {"missing_icon",
     {Head, {KindIconRef0, 50, 60, -9, 1}, {KindIconRef1, 50, 60, -5, 1}},
     IconLibrary,
     1,
     {"record 1: reference to icon -9/1, which is not in the library",
      "record 2: reference to icon -5/1 of list 1, which vgadraw never fills"}},
    {"no_library",
     {Head, {KindIconRef0, 50, 60, -5, 1}},
     {},
     1,
     {"record 1: reference to icon -5/1, which is not in the library"}},
    {"recursion",
     {Head, {KindIconRef0, 50, 60, -6, 1}, {KindIconRef0, 50, 60, -7, 1}},
     IconLibrary,
     1,
     {"library record 8: reference to icon -6/1 recurses into the icon being drawn",
      "library record 16: reference to icon -7/1 recurses into the icon being drawn"}},
    {"icon_end_in_drawing",
     {Head, {KindLine, 1, 1, 2, 2}, End, {KindLine, 3, 3, 4, 4}},
     {},
     1,
     {"record 2: icon end in the drawing: the replay stops there"}},
    {"icon_without_end",
     {Head, {KindIconRef0, 5, 5, -5, 1}},
     {Head, {-5, 1, 0, 0, 0}, Head, {KindLine, 0, 0, 3, 3}},
     1,
     {"library record 1: icon -5/1 has no icon end: it runs to the end of the library"}},
};

TEST_F(FileToolTest, CheckReportsWhatTheReplayPassesOver) {
  for (const CheckCase& c : CheckCases) {
    SCOPED_TRACE(c.name);
    Write("drawing", c.drawing);
    std::vector<std::string> args = {"check", "drawing"};
    // An icons file written for an earlier case still lies in the folder when a case has no
    // library. The no_library case thus also shows that check does not pick it up without being
    // told: the reference to -5/1 is reported although icons holds that icon.
    if (!c.library.empty()) {
      Write("icons", c.library);
      args.insert(args.end(), {"--library", "icons"});
    }
    const ToolRun run = Run(args);
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    // The search for each finding starts where the one before it was found, so the findings must
    // come in the table's order and not merely be present.
    size_t at = 0;
    for (const std::string& finding : c.findings) {
      const size_t found = run.out.find(finding, at);
      EXPECT_NE(found, std::string::npos) << "missing: " << finding << "\n" << run.out;
      // Moved only on a hit: after a miss the remaining findings are still searched for from the
      // last good place, and the failure names just those that are absent.
      if (found != std::string::npos) at = found;
    }
    // One line per finding, then the summary.
    EXPECT_EQ(static_cast<size_t>(std::count(run.out.begin(), run.out.end(), '\n')),
              c.findings.size() + 1)
        << run.out;
  }
}

// Checking the icons file itself walks each icon as a start of its own. That gives three findings
// where the recursion case above had two: record 8 from -6, record 16 when the walk starts at -7,
// and record 12 when it starts at -8.
TEST_F(FileToolTest, CheckWalksEveryIconOfAnIconsFile) {
  Write("icons", IconLibrary);
  const ToolRun run = Run({"check", "icons"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("record 8: reference to icon -6/1 recurses"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("icons: icons file: vgadraw loads it; 3 findings"), std::string::npos)
      << run.out;
  // An icons file goes alone; a library beside it is a usage error.
  EXPECT_EQ(Run({"check", "icons", "--library", "icons"}).status, 3);
}

// An icon of identity and number holding the records, closed by its end.
Records Icon(int16_t identity, int16_t number, const Records& records) {
  // An icon of n records takes n + 3 in the file: header, head copy, the records and the end. The
  // record numbers expected by the library test are worked out from this.
  return Join({{{identity, number, 0, 0, 0}, Head}, records, {End}});
}

// The place 100, 100 is arbitrary. The last two values of a reference name the icon, and
// KindIconRef0 looks it up in list 0.
ObjectRecord RefTo(int16_t identity, int16_t number) {
  return {KindIconRef0, 100, 100, identity, number};
}

// A library's icons are checked one by one, each as a reference replays it;
// what one icon's walk found is not looked for again inside another, except
// where the other's nesting, budget or loops of references make it differ.
TEST_F(FileToolTest, CheckOfALibraryFindsWhatEachIconsReplayMeets) {
  // Record numbers in the expected text follow from the order in which the icons are added below,
  // so a new icon belongs at the end or all later numbers must be moved.
  Records library = {Head};
  // A chain 5/1 -> 5/2 -> ... -> 5/20, the deepest first in the file.
  for (int16_t k = 20; k >= 1; --k) {
    // Icon 5/20 holds nothing and takes records 1 to 3; each other icon takes four, its reference
    // being the third. So 5/19 refers from record 6, 5/18 from record 10, and the chain is 3 + 19
    // * 4 = 79 records long. Started at 5/4, the walk has 5/19 as its 16th level and 5/20 as its
    // 17th, which is passed over.
    library = Join(
        {library, Icon(5, k, k < 20 ? Records{RefTo(5, static_cast<int16_t>(k + 1))} : Records{})});
  }
  // A loop 6/1 -> 6/2 -> 6/1, and 6/3 into it.
  library = Join(
      {library, Icon(6, 1, {RefTo(6, 2)}), Icon(6, 2, {RefTo(6, 1)}), Icon(6, 3, {RefTo(6, 1)})});
  // 7/1 costs more than half the work a replay gives icons (each flood fill
  // FloodFillWork): 7/2 draws it twice.
  const int fills = MaxIconWork / FloodFillWork / 2 + 100;
  // One drawing of 7/1 uses half the budget and 100 fills more, so it fits once and not twice.
  // Icon 7/2 oversteps the limit, and 7/3 meets the same through 7/2, yet the finding is expected
  // a single time. The icons 8/k draw 7/1 once each, which stays within the budget and adds no
  // finding.
  library =
      Join({library, Icon(7, 1, Records(static_cast<size_t>(fills), {KindFloodFill, 5, 5, 15, 0})),
            Icon(7, 2, {RefTo(7, 1), RefTo(7, 1)}), Icon(7, 3, {RefTo(7, 2)})});
  // Many icons referring to one that is missing and to one met before.
  for (int16_t k = 1; k <= 2000; ++k)
    library = Join({library, Icon(8, k, {RefTo(9, 9), RefTo(7, 1)})});
  Write("icons", library);
  const ToolRun run = Run({"check", "icons"});
  EXPECT_EQ(run.status, 1);
  // The findings come in the order in which the walks meet them, not by record number: record 86
  // is found from 6/1 and so stands before record 82, found from 6/2.
  std::string expected =
      // Walked from 5/4, 5/3, 5/2 and 5/1: the reference that is the 17th level.
      "record 6: reference to icon 5/20 nests deeper than 16 icons: passed over\n"
      "record 10: reference to icon 5/19 nests deeper than 16 icons: passed over\n"
      "record 14: reference to icon 5/18 nests deeper than 16 icons: passed over\n"
      "record 18: reference to icon 5/17 nests deeper than 16 icons: passed over\n"
      // From 6/1 the reference in 6/2 goes back, from 6/2 the one in 6/1.
      "record 86: reference to icon 6/1 recurses into the icon being drawn: passed over\n"
      "record 82: reference to icon 6/2 recurses into the icon being drawn: passed over\n"
      "the icons take more than the work one replay gives them (" +
      std::to_string(MaxIconWork) + " units): the rest of the icons is not drawn\n";
  // Each reference to the missing icon is its own finding, once.
  // After the head, the chain, the loop, 7/1 to 7/3, and the header and head
  // copy of 8/1.
  const int first_ref = 1 + 79 + 12 + (fills + 3) + 5 + 4 + 2;
  // Each icon 8/k is five records long: header, head copy, the reference to 9/9, the one to 7/1
  // and the end. The reference to the absent icon therefore recurs every fifth record from
  // first_ref on.
  for (int k = 0; k < 2000; ++k) {
    expected += "record " + std::to_string(first_ref + 5 * k) +
                ": reference to icon 9/9, which is not in the library: draws nothing\n";
  }
  // The 2007 are 4 references nested too deep, 2 that recurse, 1 for the work limit and 2000 to
  // the absent icon.
  expected += "icons: icons file: vgadraw loads it; 2007 findings\n";
  EXPECT_EQ(run.out, expected);
}

// Drawings that use every record kind, with and without a library.
struct RenderCase {
  const char* name;
  Records drawing;
  Records library;
};

// Shared by the PNG test, the vector SVG test and the pixel SVG test, so a case added here is
// drawn by all three and must stay within the tolerances of the vector one. The icons case also
// holds what a replay passes over: a kind that does not exist, a line out of range, references
// that recurse, and an icon end, after which the large bar must not appear.
const RenderCase RenderCases[] = {
    {"shapes",
     Join({{Head,
            {KindColour, 4, 0, 0, 0},
            {KindLineStyle, 1, 3, 0, 0},
            {KindLine, 4, 14, 104, 114},
            {KindPolylineStart, 200, 20, 0, 0},
            {KindPolylineVertex, 260, 80, 0, 0},
            {KindPolylineVertex, 300, 10, 0, 0},
            {KindLineStyle, 0, 1, 0, 0},
            {KindRectangle, 20, 200, 80, 60},
            {KindFillPattern, 7, 0, 0, 0},
            {KindColour, 2, 0, 0, 0},
            {KindBar, 120, 200, 60, 50},
            {KindEllipse, 300, 150, 81, 41},
            {KindFillPattern, 10, 0, 0, 0},
            {KindFilledEllipse, 300, 250, 100, 60},
            {KindColour, 1, 0, 0, 0},
            {KindRectangle, 400, 20, 60, 60},
            {KindFillPattern, 1, 0, 0, 0},
            {KindFloodFill, 430, 50, 1, 0},
            {KindFloodFill, 10, 350, 1, 0}}}),
     {}},
    {"texts",
     Join({{Head, {KindColour, 0, 0, 0, 0}},
           Text(10, 10, "Default font"),
           {{KindFont, 1, 0, 0, 0}, {KindCharSize, 4, 0, 0, 0}},
           Text(10, 60, "Stroked"),
           {{KindFont, 3, 0, 0, 0}, {KindCharSize, 2, 0, 0, 0}},
           Text(10, 200, "Sans 2"),
           {{KindText, 10, 300, 7, 0},
            {KindTextChunk, 'c', 'u', 't', 0},
            {KindLine, 0, 0, 50, 50}}}),
     {}},
    {"icons",
     {Head,
      {KindColour, 5, 0, 0, 0},
      {KindIconRef0, 100, 100, -5, 1},
      {KindIconRef0, 300, 200, -6, 1},
      {KindIconRef1, 50, 300, -5, 1},
      {KindLine, 0, 0, 400, 300},
      {-30, 0, 0, 0, 0},
      {KindLine, -100, 0, 5, 5},
      End,
      {KindBar, 0, 0, 400, 300}},
     IconLibrary},
    // Every line style thin and thick, in every direction and slope, ties
    // across included (slopes 1/2 and 2), and a polyline through them.
    {"line_styles",
     {Head,
      {KindColour, 1, 0, 0, 0},
      {KindLine, 4, 14, 104, 114},
      {KindLine, 400, 20, 30, 60},
      {KindLine, 10, 200, 410, 230},
      {KindLine, 200, 10, 210, 300},
      {KindLine, 20, 20, 60, 40},
      {KindLine, 60, 60, 40, 100},
      {KindLineStyle, 1, 3, 0, 0},
      {KindLine, 20, 300, 300, 340},
      {KindLineStyle, 3, 1, 0, 0},
      {KindLine, 460, 250, 20, 320},
      {KindLineStyle, 2, 3, 0, 0},
      {KindLine, 140, 360, 100, 100},
      {KindLineStyle, 4, 1, 0, 0},
      {KindLine, 5, 5, 470, 5},
      {KindLineStyle, 2, 1, 0, 0},
      {KindPolylineStart, 200, 20, 0, 0},
      {KindPolylineVertex, 260, 80, 0, 0},
      {KindPolylineVertex, 300, 10, 0, 0},
      {KindPolylineVertex, 330, 200, 0, 0},
      {KindLine, 250, 250, 250, 250}},
     {}},
    {"rectangles",
     {Head,
      {KindColour, 1, 0, 0, 0},
      {KindRectangle, 20, 20, 100, 60},
      {KindLineStyle, 3, 3, 0, 0},
      {KindRectangle, 150, 30, 120, 80},
      {KindLineStyle, 1, 1, 0, 0},
      {KindRectangle, 300, 40, -90, -30},
      {KindLineStyle, 2, 3, 0, 0},
      {KindRectangle, 30, 200, 200, 100},
      {KindLineStyle, 0, 3, 0, 0},
      {KindRectangle, 300, 200, 0, 50},
      {KindRectangle, 350, 300, 60, 1}},
     {}},
    {"bar_patterns",
     Join({{Head, {KindColour, 2, 0, 0, 0}},
           [] {
             Records r;
             // Pattern numbers 0 to 11, each set just before the bar that shows it.
             for (int16_t p = 0; p < 12; ++p) {
               r.push_back({KindFillPattern, p, 0, 0, 0});
               // Six bars a row, 78 apart and 70 wide, in two rows 150 apart, so that none
               // overlaps another. Pattern 7 is at column 1 of row 1: x = 5 + 78 = 83, y = 10 +
               // 150 = 160.
               r.push_back({KindBar, static_cast<int16_t>(5 + (p % 6) * 78),
                            static_cast<int16_t>(10 + (p / 6) * 150), 70, 130});
             }
             return r;
           }(),
           {{KindColour, 14, 0, 0, 0},
            {KindFillPattern, 7, 0, 0, 0},
            {KindBar, 33, 333, -20, -21}}}),
     {}},
    {"ellipses",
     {Head,
      {KindColour, 4, 0, 0, 0},
      {KindEllipse, 20, 20, 101, 61},
      {KindEllipse, 150, 20, 40, 40},
      {KindEllipse, 200, 20, 3, 3},
      {KindLineStyle, 3, 3, 0, 0},
      {KindEllipse, 250, 20, 150, 90},
      {KindEllipse, 20, 150, 0, 60},
      {KindEllipse, 60, 150, 80, 0},
      {KindEllipse, 200, 150, 5, 5},
      {KindLineStyle, 0, 1, 0, 0},
      {KindEllipse, 300, 200, -120, -40}},
     {}},
    {"filled_ellipses",
     {Head,
      {KindColour, 1, 0, 0, 0},
      {KindFillPattern, 9, 0, 0, 0},
      {KindFilledEllipse, 20, 20, 100, 60},
      {KindFillPattern, 1, 0, 0, 0},
      {KindColour, 13, 0, 0, 0},
      {KindFilledEllipse, 200, 20, 60, 120},
      {KindFillPattern, 10, 0, 0, 0},
      {KindLineStyle, 0, 3, 0, 0},
      {KindFilledEllipse, 300, 200, 150, 100},
      {KindFillPattern, 6, 0, 0, 0},
      {KindFilledEllipse, 20, 200, 200, 130},
      {KindFilledEllipse, 250, 320, 0, 30}},
     {}},
    {"stroked_fonts",
     [] {
       Records r = {Head, {KindColour, 1, 0, 0, 0}};
       // Fonts 1 to 9 each write one line, 38 lower than the one before: font 1 at y 8, font 9 at
       // y 312. Odd fonts start at x 245 and even ones at x 5.
       for (int16_t font = 1; font <= 9; ++font) {
         r.push_back({KindFont, font, 0, 0, 0});
         // Gives sizes between 1 and 10 without a table: font 1 gets 1 + 3 = 4, font 3 gets 1 + 9
         // = 10, and font 4 gets 1 + 12 % 10 = 3.
         r.push_back({KindCharSize, static_cast<int16_t>(1 + (font * 3) % 10), 0, 0, 0});
         const Records text =
             Text(static_cast<int16_t>(5 + (font % 2) * 240), static_cast<int16_t>(font * 38 - 30),
                  "Font " + std::to_string(font) + " gjQ&");
         r.insert(r.end(), text.begin(), text.end());
       }
       return r;
     }(),
     {}},
    {"flood_fills",
     {Head,
      {KindColour, 1, 0, 0, 0},
      {KindRectangle, 20, 20, 100, 100},
      {KindFillPattern, 7, 0, 0, 0},
      {KindFloodFill, 50, 50, 1, 0},
      {KindEllipse, 200, 50, 100, 100},
      {KindFillPattern, 9, 0, 0, 0},
      {KindColour, 2, 0, 0, 0},
      {KindFloodFill, 250, 100, 1, 0},
      {KindFillPattern, 1, 0, 0, 0},
      {KindColour, 14, 0, 0, 0},
      {KindFloodFill, 400, 300, 1, 0},
      {KindColour, 7, 0, 0, 0},
      {KindFillPattern, 11, 0, 0, 0},
      {KindFloodFill, 30, 30, 7, 0}},
     {}},
    // A fill whose region has thousands of holes, too large as a path: its
    // pixels are written from the finished canvas, under the lines after it.
    {"dense_fills",
     {Head,
      {KindColour, 15, 0, 0, 0},
      {KindFillPattern, 11, 0, 0, 0},
      {KindFloodFill, 100, 100, 15, 0},
      {KindColour, 14, 0, 0, 0},
      {KindFillPattern, 10, 0, 0, 0},
      {KindFloodFill, 101, 101, 15, 0},
      {KindColour, 4, 0, 0, 0},
      {KindLine, 0, 0, 300, 200},
      {KindBar, 350, 250, 50, 50}},
     {}},
};

// The same file takes two ways: the tool renders it in a subprocess, and this process loads it
// into the program's lists and repaints the canvas. The two pictures must agree in each pixel,
// with no tolerance.
TEST_F(FileToolTest, RenderedPixelsAreTheProgramsCanvas) {
  for (const RenderCase& c : RenderCases) {
    SCOPED_TRACE(c.name);
    const fs::path drawing = Write(std::string(c.name) + ".drw", c.drawing);
    std::vector<std::string> args = {"render", drawing.filename().string(), "-o", "out.png"};
    if (!c.library.empty()) {
      const fs::path icons = Write("icons", c.library);
      // Asserted, as a list that failed to load would leave the canvas without its icons and the
      // comparison would blame the renderer.
      ASSERT_EQ(LoadList(IconLibraryList, icons.string()), FileDone);
      args.insert(args.end(), {"--library", "icons"});
    } else {
      // The program's lists outlive a pass of the loop. Without this the library of an earlier
      // case would still be loaded, while the tool is run without one.
      ClearList(IconLibraryList);
    }
    ASSERT_EQ(LoadList(DrawingListNumber, drawing.string()), FileDone);
    // Draws from both lists, so it has to come after the library and the drawing have been loaded.
    // The canvas then stays as it is for both scales below.
    RepaintCanvas();

    for (int scale : {1, 3}) {
      SCOPED_TRACE(scale);
      std::vector<std::string> scaled = args;
      // At scale 1 the option is left out, so that pass covers the default as well.
      if (scale != 1) scaled.insert(scaled.end(), {"--scale", std::to_string(scale)});
      const ToolRun run = Run(scaled);
      ASSERT_EQ(run.status, 0) << run.err;
      const Decoded png = ReadPng(Path("out.png"));
      ASSERT_TRUE(png.ok);
      // Left and right are both columns of the canvas, hence the + 1: columns 10 to 12 would be
      // three pixels.
      EXPECT_EQ(png.width, (Canvas.CanvasRight - Canvas.CanvasLeft + 1) * scale);
      EXPECT_EQ(png.height, (Canvas.CanvasBottom - Canvas.CanvasTop + 1) * scale);
      // The palette must have all sixteen entries in the program's order, not just those the
      // picture uses; equal indices would otherwise not mean equal colours.
      EXPECT_EQ(png.palette, std::vector<uint32_t>(Palette, Palette + 16));
      const std::vector<uint8_t> canvas =
          Crop(Canvas.CanvasLeft, Canvas.CanvasTop, Canvas.CanvasRight, Canvas.CanvasBottom, scale);
      // The count tells how far off a failing picture is; the comparison of the vectors after it
      // also covers their length.
      EXPECT_EQ(DifferingPixels(png.pixels, canvas), 0);
      EXPECT_TRUE(png.pixels == canvas);
    }
    // The second part looks at --screen. A case with a library must give the whole screen as the
    // program shows it. A case without one names a file that does not exist instead, and the tool
    // must refuse that with status 2 and not render without the library.
    const ToolRun screen = Run({"render", drawing.filename().string(), "-o", "screen.png",
                                "--screen", "--library", c.library.empty() ? "none" : "icons"});
    if (c.library.empty()) {
      EXPECT_EQ(screen.status, 2);   // the library named is missing
      continue;
    }
    ASSERT_EQ(screen.status, 0) << screen.err;
    const Decoded whole = ReadPng(Path("screen.png"));
    ASSERT_TRUE(whole.ok);
    EXPECT_EQ(whole.width, ScreenWidth);
    EXPECT_EQ(DifferingPixels(whole.pixels, ScreenPixels()), 0)
        << DescribeDifference(whole.pixels, ScreenPixels());
  }
  // The drawings drew something beyond the empty canvas.
  EXPECT_FALSE(AllPixels(Canvas.CanvasLeft + 1, Canvas.CanvasTop + 1, Canvas.CanvasRight - 1,
                         Canvas.CanvasBottom - 1,
                         GetPixel(Canvas.CanvasLeft + 1, Canvas.CanvasTop + 1)));
}

// An SVG turned back into pixels by rsvg-convert, against the program's
// canvas: how many pixels are in the program's colour, of all and of those
// that the drawing painted (that differ from the empty canvas in either).
struct SvgAgreement {
  size_t equal = 0, total = 0;
  size_t drawn_equal = 0, drawn = 0;
};

// Compares the picture read back with the canvas the program drew, with the empty canvas telling
// which pixels the drawing is responsible for. All three must be at the same scale and of the same
// rectangle.
SvgAgreement Agreement(const Rgba& back, const std::vector<uint8_t>& expected,
                       const std::vector<uint8_t>& empty) {
  SvgAgreement a;
  // A picture of the wrong size gives all zeros. A share of nothing would pass as 0 >= 0, which is
  // why the callers also require drawn to be above 0 or check the picture's size.
  if (back.bytes.size() != expected.size() * 4 || empty.size() != expected.size()) return a;
  a.total = expected.size();
  for (size_t i = 0; i < expected.size(); ++i) {
    const uint8_t* p = back.bytes.data() + i * 4;
    const uint32_t rgb = static_cast<uint32_t>(p[0] << 16 | p[1] << 8 | p[2]);
    const bool equal = p[3] == 0xFF && rgb == Palette[expected[i]];
    // A pixel counts as drawn when either side departs from the empty canvas. A mark that only the
    // SVG has is thus counted as drawn and not equal, and lowers the share, just as a mark that
    // the SVG lacks does.
    const bool drawn = expected[i] != empty[i] || !(p[3] == 0xFF && rgb == Palette[empty[i]]);
    // Adding a bool adds 0 or 1.
    a.equal += equal;
    a.drawn += drawn;
    a.drawn_equal += drawn && equal;
  }
  return a;
}

// The tolerance of an SVG turned back into pixels at scale 1: at least this
// share of the canvas, and of the pixels the drawing painted, in the
// program's colour. Lines, rectangles, bars, texts and fills come back
// exactly; some of an ellipse's edge pixels lie within a few hundredths of a
// pixel of its curve, on which side the rasteriser's chords cannot tell.
constexpr double SvgCanvasShare = 0.99;
// Kept apart from the share of the whole canvas because much of a canvas may be background: a
// small shape that is absent altogether could still leave 99 in 100 pixels right. Of 1000 drawn
// pixels at most 30 may be off.
constexpr double SvgDrawnShare = 0.97;

// Adds the way back from SVG to pixels. Prepare and EmptyScreenCrop both replace the program's
// drawing and repaint its canvas, so a test takes the empty picture first, then calls Prepare, and
// then crops the canvas for the expected one; in another order the expected picture would be the
// empty canvas.
class SvgToolTest : public FileToolTest {
 protected:
  // rsvg-convert of svg at width x height into back.png, read back.
  Rgba Convert(const std::string& svg, int width, int height) {
    // The picture of an earlier conversion must not stand in for one that fails now: once it is
    // removed, a failed run leaves nothing to read and the result is empty.
    fs::remove(Path("back.png"));
    // The command changes to the test's folder first, so svg is a plain name in it. It goes to the
    // shell as it is, without quotes, unlike the two paths; the callers pass "out.svg".
    const std::string convert = "cd " + Quote(folder_.string()) + " && rsvg-convert -w " +
                                std::to_string(width) + " -h " + std::to_string(height) + " " +
                                svg + " -o back.png 2>" + Quote(Path("rsvg.err").string());
    // EXPECT and not ASSERT, as GoogleTest's fatal checks can only be used where the function
    // returns nothing. After a failure the empty picture is returned and the callers' comparisons
    // fail in turn. The same holds for the checks in Prepare.
    EXPECT_EQ(std::system(convert.c_str()), 0) << ReadText(Path("rsvg.err"));
    return ReadRgbaPng(Path("back.png"));
  }

  // Loads the case into the program and repaints its canvas; the arguments
  // that render the same into out.svg.
  std::vector<std::string> Prepare(const RenderCase& c) {
    // Writes the files that both sides read: the tool gets their names as arguments, and the
    // program loads them by their full paths.
    const fs::path drawing = Write(std::string(c.name) + ".drw", c.drawing);
    std::vector<std::string> args = {"render", drawing.filename().string(), "-o", "out.svg"};
    if (!c.library.empty()) {
      const fs::path icons = Write("icons", c.library);
      EXPECT_EQ(LoadList(IconLibraryList, icons.string()), FileDone);
      args.insert(args.end(), {"--library", "icons"});
    } else {
      ClearList(IconLibraryList);
    }
    EXPECT_EQ(LoadList(DrawingListNumber, drawing.string()), FileDone);
    RepaintCanvas();
    return args;
  }

  // The screen of an empty drawing.
  std::vector<uint8_t> EmptyScreenCrop(int x1, int y1, int x2, int y2, int scale) {
    // Clears the drawing but not the icon library, and leaves the program showing an empty canvas.
    // The caller has to load its drawing again before cropping the picture it expects.
    ClearList(DrawingListNumber);
    RepaintCanvas();
    return Crop(x1, y1, x2, y2, scale);
  }
};

TEST_F(SvgToolTest, VectorSvgConvertedBackShowsTheProgramsCanvas) {
  if (!OnPath("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not on the PATH";
  struct Shot {
    int scale;
    bool screen;
  };
  for (const RenderCase& c : RenderCases) {
    SCOPED_TRACE(c.name);
    // The canvas at scales 1 and 2, then the whole screen at scale 1. The screen shot runs from 0,
    // 0 to the last pixel; the canvas shots use the canvas's inclusive edges.
    for (const Shot shot : {Shot{1, false}, Shot{2, false}, Shot{1, true}}) {
      SCOPED_TRACE(std::to_string(shot.scale) + (shot.screen ? " screen" : " canvas"));
      const int x1 = shot.screen ? 0 : Canvas.CanvasLeft;
      const int y1 = shot.screen ? 0 : Canvas.CanvasTop;
      const int x2 = shot.screen ? ScreenWidth - 1 : Canvas.CanvasRight;
      const int y2 = shot.screen ? ScreenHeight - 1 : Canvas.CanvasBottom;
      // Taken before Prepare, which loads the case: this call empties the drawing list.
      const std::vector<uint8_t> empty = EmptyScreenCrop(x1, y1, x2, y2, shot.scale);
      std::vector<std::string> args = Prepare(c);
      // Cropped right after Prepare has repainted, while the program still shows this case.
      const std::vector<uint8_t> expected = Crop(x1, y1, x2, y2, shot.scale);
      if (shot.scale != 1) args.insert(args.end(), {"--scale", std::to_string(shot.scale)});
      if (shot.screen) args.push_back("--screen");
      const ToolRun run = Run(args);
      ASSERT_EQ(run.status, 0) << run.err;
      const std::string svg = ReadText(Path("out.svg"));
      // This attribute asks a renderer for hard edges. Agreement needs them, as it counts only
      // pixels that are opaque and of an exact palette colour, and a smoothed edge would be
      // neither.
      EXPECT_NE(svg.find("shape-rendering=\"crispEdges\""), std::string::npos);

      // The size of the SVG grows with the scale, while the viewBox stays in screen pixels. At
      // scale 2 a canvas 100 wide is 200 wide in the file with a viewBox still 100 wide, starting
      // at the canvas's own left and top.
      const int width = (x2 - x1 + 1) * shot.scale;
      const int height = (y2 - y1 + 1) * shot.scale;
      EXPECT_NE(
          svg.find("width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                   "\" viewBox=\"" + std::to_string(x1) + " " + std::to_string(y1) + " " +
                   std::to_string(x2 - x1 + 1) + " " + std::to_string(y2 - y1 + 1) + "\""),
          std::string::npos);
      const Rgba back = Convert("out.svg", width, height);
      // Asserted before the comparison, so that a failed conversion is reported as a wrong size
      // and not as a wrong colour.
      ASSERT_EQ(back.width, width);
      ASSERT_EQ(back.height, height);
      const SvgAgreement a = Agreement(back, expected, empty);
      EXPECT_GE(static_cast<double>(a.equal), SvgCanvasShare * static_cast<double>(a.total))
          << a.equal << " of " << a.total << " pixels in the canvas colour";
      // Scaled up, the shapes are smooth rather than the canvas's pixels
      // made larger; the drawn pixels are compared at scale 1.
      if (shot.scale == 1) {
        // Ensures that the case drew something; with no drawn pixels the share below would hold
        // trivially.
        EXPECT_GT(a.drawn, 0u);
        EXPECT_GE(static_cast<double>(a.drawn_equal), SvgDrawnShare * static_cast<double>(a.drawn))
            << a.drawn_equal << " of " << a.drawn << " drawn pixels in the canvas colour";
        // Puts the counts into GoogleTest's report even when the test passes, so that a slow loss
        // of agreement within the tolerance can be seen.
        RecordProperty(std::string(c.name) + (shot.screen ? "_screen" : "_canvas") + "_drawn_equal",
                       std::to_string(a.drawn_equal) + "/" + std::to_string(a.drawn));
      }
      RecordProperty(std::string(c.name) + "_x" + std::to_string(shot.scale) +
                         (shot.screen ? "_screen" : "_canvas") + "_equal",
                     std::to_string(a.equal) + "/" + std::to_string(a.total));
    }
  }
}

// Each kind of record is written as the shape it draws, not as pixels: the
// drawing's group holds that shape and nothing else.
TEST_F(SvgToolTest, EachRecordIsOneShapeOfItsKind) {
  // A record sequence with the text expected for it. The parts are looked for in the group with
  // its definitions, and the elements are counted without them.
  struct ShapeCase {
    const char* name;
    Records records;                  // after the head and a colour record
    std::vector<std::string> parts;   // in the drawing's group, in this order
    int elements;                     // elements in the drawing's group, not in definitions
  };
  // The numbers are screen pixels, 16 more than the drawing's. The line from x 10 to 200 covers 26
  // to 216 and so ends at edge 217. An outline runs through pixel centres, hence 26.5. The bar
  // covers 26 to 76, hence width 51. The steep line is measured along y, from 300 + 16 + 1 = 317
  // to 26, and turned by its matrix. The dash lengths add up to 16 pixels. The flood fill lies
  // inside the outline, from 27 up to edge 76.
  const ShapeCase cases[] = {
      {"line",
       {{KindLine, 10, 10, 200, 100}},
       {"<line x1=\"26\" x2=\"217\"", "transform=\"matrix(1 "},
       1},
      {"steep_dashed",
       {{KindLineStyle, 3, 3, 0, 0}, {KindLine, 10, 300, 40, 10}},
       {"<line x1=\"317\" x2=\"26\"", "stroke-width=\"3\" stroke-dasharray=\"5 3 5 3\""},
       1},
      {"dotted",
       {{KindLineStyle, 1, 1, 0, 0}, {KindLine, 10, 10, 200, 10}},
       {"stroke-dasharray=\"2 2 2 2 2 2 2 2\""},
       1},
      {"centre",
       {{KindLineStyle, 2, 1, 0, 0}, {KindLine, 10, 10, 200, 10}},
       {"stroke-dasharray=\"6 3 4 3\""},
       1},
      // The user pattern the replay sets is 0: such a line draws nothing.
      {"user_pattern", {{KindLineStyle, 4, 1, 0, 0}, {KindLine, 10, 10, 200, 10}}, {}, 0},
      {"polyline",
       {{KindPolylineStart, 10, 10, 0, 0},
        {KindPolylineVertex, 50, 10, 0, 0},
        {KindPolylineVertex, 50, 90, 0, 0}},
       {"<line x1=\"26\"", "<line x1=\"26\""},
       2},
      {"rectangle",
       {{KindRectangle, 10, 10, 50, 30}},
       {"<rect x=\"26.5\" y=\"26.5\" width=\"50\" height=\"30\" stroke=\"#FFFFFF\"/>"},
       1},
      {"thick_rectangle",
       {{KindLineStyle, 0, 3, 0, 0}, {KindRectangle, 10, 10, 50, 30}},
       {"<rect x=\"26.5\" y=\"26.5\" width=\"50\" height=\"30\" stroke=\"#FFFFFF\" "
        "stroke-width=\"3\"/>"},
       1},
      // Each side starts the pattern afresh: four lines.
      {"dashed_rectangle",
       {{KindLineStyle, 3, 1, 0, 0}, {KindRectangle, 10, 10, 50, 30}},
       {"<line", "<line", "<line", "<line"},
       4},
      {"flat_rectangle", {{KindRectangle, 10, 10, 50, 0}}, {"<line", "<line", "<line", "<line"}, 4},
      {"bar",
       {{KindFillPattern, 7, 0, 0, 0}, {KindBar, 10, 10, 50, 30}},
       {"<rect x=\"26\" y=\"26\" width=\"51\" height=\"31\" fill=\"url(#fill7-15)\""},
       1},
      // The outline defined about its centre pixel and placed there.
      {"ellipse",
       {{KindEllipse, 10, 10, 50, 30}},
       {"<path id=\"s1\" d=\"M26.02 0.5A25.52 15.52 ", "fill-rule=\"evenodd\"",
        "<use xlink:href=\"#s1\" x=\"51\" y=\"41\" fill=\"#FFFFFF\"/>"},
       1},
      // A patterned inside is written in place: the pattern keeps to the screen.
      {"filled_ellipse",
       {{KindFillPattern, 9, 0, 0, 0}, {KindFilledEllipse, 10, 10, 50, 30}},
       {"<path d=\"M77.02 41.5A25.52 15.52 ", "fill=\"url(#fill9-15)\"", "fill-rule=\"evenodd\"",
        "<use xlink:href=\"#s1\""},
       2},
      {"solid_filled_ellipse",
       {{KindFilledEllipse, 10, 10, 50, 30}},
       {"<use xlink:href=\"#s1\" x=\"51\" y=\"41\" fill=\"#FFFFFF\"/>", "fill-rule=\"evenodd\"",
        "<use xlink:href=\"#s2\" x=\"51\" y=\"41\" fill=\"#FFFFFF\"/>"},
       2},
      // "H" is defined and referred to; "." is one block, written out.
      {"bitmap_text",
       Text(10, 10, "H."),
       {"<g fill=\"#FFFFFF\"><path d=\"M", "<path id=\"s1\" d=\"M0 0h2v3h-2zm5 0h2v3h-2z",
        "<use xlink:href=\"#s1\" x=\"26\" y=\"26\"/>"},
       3},
      {"stroked_text",
       Join({{{KindFont, 3, 0, 0, 0}}, Text(10, 10, "Hi")}),
       {"<g fill=\"#FFFFFF\"><defs><g id=\"s1\"><path d=\"M", "<use xlink:href=\"#s1\"",
        "<use xlink:href=\"#s2\""},
       3},
      {"flood_fill",
       {{KindRectangle, 10, 10, 50, 30},
        {KindFillPattern, 7, 0, 0, 0},
        {KindFloodFill, 20, 20, 15, 0}},
       {"<rect", "<path d=\"M27 27H76V56H27Z\" fill=\"url(#fill7-15)\""},
       2},
      {"flood_fill_round_a_hole",
       {{KindBar, 30, 20, 4, 4},
        {KindRectangle, 10, 10, 50, 30},
        {KindFillPattern, 1, 0, 0, 0},
        {KindColour, 2, 0, 0, 0},
        {KindFloodFill, 20, 20, 15, 0}},
       {"<path d=\"M27 27H76V56H27ZM46 36V41H51V36Z\" fill=\"#00AA00\""},
       3},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Colour 15 is set for all cases, which is where #FFFFFF and the 15 in names such as fill7-15
    // come from, unless the case sets another colour.
    Write("drawing", Join({{Head, Colour15}, c.records}));
    const ToolRun run = Run({"render", "drawing", "-o", "out.svg"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string svg = ReadText(Path("out.svg"));
    const size_t start = svg.find("<g id=\"drawing\"");
    ASSERT_NE(start, std::string::npos);
    // From the group's opening tag up to the last closing group tag of the file, so groups nested
    // inside, such as those of texts, are kept whole.
    const std::string group = svg.substr(start, svg.rfind("</g>") - start);
    // Fill patterns and shapes drawn by reference are defined where first
    // used: a definition is no shape of the record.
    std::string shapes = group;
    // Searches afresh after each removal, as erasing shifts what follows. A stroked character is a
    // group inside its definition, and would be counted as further shapes if it stayed.
    for (size_t defs = shapes.find("<defs>"); defs != std::string::npos;
         defs = shapes.find("<defs>")) {
      // Erases from the opening tag through the closing one; 7 is the length of "</defs>".
      shapes.erase(defs, shapes.find("</defs>", defs) + 7 - defs);
    }
    size_t at = 0;
    for (const std::string& part : c.parts) {
      const size_t found = group.find(part, at);
      EXPECT_NE(found, std::string::npos) << "missing " << part << " in\n" << group;
      // Steps past the start of the hit, so that equal parts must match different places: the four
      // "<line" of a dashed rectangle need four lines.
      if (found != std::string::npos) at = found + 1;
    }
    // Elements opened in the group after its own tag: each shape one, a
    // text its group and paths.
    size_t elements = 0;
    // The search starts at 1 to skip the group's own tag at 0. Each "<" not followed by "/" opens
    // an element. The text "H." gives 3: its group, the reference to the H, and the path of the
    // full stop.
    for (size_t i = shapes.find('<', 1); i != std::string::npos; i = shapes.find('<', i + 1)) {
      if (shapes[i + 1] != '/') ++elements;
    }
    EXPECT_EQ(elements, static_cast<size_t>(c.elements)) << group;
  }
}

// The shapes an SVG defines for reference and its references to them: how
// many, and how many references name no definition made before them.
struct References {
  size_t definitions = 0, uses = 0, undefined = 0;
};

// Walks the text once, taking definitions and references in the order in which they stand. A
// reference that comes before its definition is therefore counted as undefined, even if the
// definition follows later.
References CountReferences(const std::string& svg) {
  References r;
  std::set<std::string> defined;
  // Shapes are named s and a number. Both patterns end just before the number, and the leading
  // blank keeps them to whole attributes.
  const std::string id = " id=\"s", href = " xlink:href=\"#s";
  for (size_t at = 0;;) {
    // Both are searched for from the same place and the nearer one is handled. find gives npos,
    // the largest value, when there is none, so the comparison also picks the right one when a
    // single kind is left.
    const size_t use = svg.find(href, at), definition = svg.find(id, at);
    if (use == std::string::npos && definition == std::string::npos) break;
    const bool is_use = use < definition;
    // Moved past the pattern before the check for a digit, so that an attribute such as
    // id="screen" is skipped and the loop still advances.
    at = is_use ? use + href.size() : definition + id.size();
    if (!std::isdigit(static_cast<unsigned char>(svg[at]))) continue;   // id="screen"
    // The name is the text up to the closing quote, for example "12".
    const std::string name = svg.substr(at, svg.find('"', at) - at);
    if (is_use) {
      ++r.uses;
      r.undefined += defined.count(name) == 0;
    } else {
      ++r.definitions;
      // A shape defined twice counts as two definitions, although the set holds its name once;
      // that is how the tests notice a shape that was not reused.
      defined.insert(name);
    }
  }
  return r;
}

// Shapes that recur are defined once and drawn by reference, and a record
// left to the pixels takes its definitions with it: what follows defines
// them again. Texts come back exactly.
TEST_F(SvgToolTest, RecurringShapesAreDefinedOnceAndDrawnByReference) {
  if (!OnPath("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not on the PATH";
  // 62 letters and digits, the alphabet twice, for a text long enough to reach far across the
  // canvas.
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // What the SVG of a drawing should define and refer to, and how closely it must come back as
  // pixels.
  struct ReuseCase {
    RenderCase render;   // after the head and a colour record
    int definitions;     // -1: not counted
    int uses;
    bool exact;     // rendered back, every pixel in the program's colour
    bool patched;   // a record is left to the pixels
  };
  // In the first case two ellipses of one size in different colours share a shape, as the colour
  // belongs to the reference: 2 definitions, 3 uses. In the second the shapes are the thin
  // outline, the thick outline and the plain inside; two outlines alone and two filled ellipses of
  // inside and outline make 2 + 4 = 6 uses. "ABAB" and "BA" use A and B six times.
  const ReuseCase cases[] = {
      {{"ellipses",
        {{KindEllipse, 10, 10, 50, 30},
         {KindColour, 4, 0, 0, 0},
         {KindEllipse, 200, 100, 50, 30},
         {KindEllipse, 100, 200, 20, 30}},
        {}},
       2,
       3,
       false,
       false},
      // A thick outline is another shape; a plain inside one more.
      {{"thick_and_filled",
        {{KindEllipse, 10, 10, 50, 30},
         {KindLineStyle, 0, 3, 0, 0},
         {KindEllipse, 200, 100, 50, 30},
         {KindFilledEllipse, 100, 200, 50, 30},
         {KindFilledEllipse, 300, 200, 50, 30}},
        {}},
       3,
       6,
       false,
       false},
      {{"bitmap_texts", Join({Text(10, 10, "ABAB"), Text(100, 200, "BA")}), {}}, 2, 6, true, false},
      {{"stroked_texts",
        Join({{{KindFont, 1, 0, 0, 0}, {KindCharSize, 2, 0, 0, 0}},
              Text(10, 10, "ABAB"),
              Text(100, 200, "ABAB")}),
        {}},
       -1,
       8,
       true,
       false},
      // Characters that the canvas's edge cuts are written out, without
      // what lies beyond it.
      {{"text_cut_by_the_edge", Text(10, -4, "ABAB"), {}}, 0, 0, true, false},
      // Only the top row of the first text's characters lies on the canvas:
      // their shapes are larger than the row's pixels.
      {{"dropped_text",
        Join({{{KindFont, 1, 0, 0, 0}, {KindCharSize, 4, 0, 0, 0}},
              Text(0, 373, letters),
              Text(0, 10, letters)}),
        {}},
       -1,
       -1,
       true,
       true},
  };
  for (const ReuseCase& c : cases) {
    SCOPED_TRACE(c.render.name);
    RenderCase render = c.render;
    render.drawing = Join({{Head, Colour15}, c.render.drawing});
    // The empty canvas comes first, as in the test above: it clears the drawing list that Prepare
    // then fills.
    const std::vector<uint8_t> empty = EmptyScreenCrop(Canvas.CanvasLeft, Canvas.CanvasTop,
                                                       Canvas.CanvasRight, Canvas.CanvasBottom, 1);
    const std::vector<std::string> args = Prepare(render);
    const std::vector<uint8_t> expected =
        Crop(Canvas.CanvasLeft, Canvas.CanvasTop, Canvas.CanvasRight, Canvas.CanvasBottom, 1);
    const ToolRun run = Run(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string svg = ReadText(Path("out.svg"));
    const References r = CountReferences(svg);
    // The check for definitions that went with a dropped record. In dropped_text the second text
    // uses the same characters as the first and must not refer to shapes that are no longer in the
    // file.
    EXPECT_EQ(r.undefined, 0u) << svg;
    if (c.definitions < 0) {
      EXPECT_GT(r.definitions, 0u);
    } else {
      EXPECT_EQ(r.definitions, static_cast<size_t>(c.definitions)) << svg;
    }
    if (c.uses >= 0) {
      EXPECT_EQ(r.uses, static_cast<size_t>(c.uses)) << svg;
    }
    // The pixels group has to be there exactly when a record was left to the pixels, so a case
    // that quietly falls back fails too.
    EXPECT_EQ(svg.find("<g id=\"pixels\">") != std::string::npos, c.patched);
    const Rgba back = Convert("out.svg", Canvas.CanvasRight - Canvas.CanvasLeft + 1,
                              Canvas.CanvasBottom - Canvas.CanvasTop + 1);
    const SvgAgreement a = Agreement(back, expected, empty);
    // An SVG of the wrong size or an empty drawing ends here, before the comparisons that zeros
    // would satisfy.
    ASSERT_GT(a.drawn, 0u);
    if (c.exact) {
      EXPECT_EQ(a.equal, a.total);
    } else {
      // Small ellipses are mostly edge, of which a few pixels differ.
      constexpr double EllipseDrawnShare = 0.9;
      EXPECT_GE(static_cast<double>(a.drawn_equal),
                EllipseDrawnShare * static_cast<double>(a.drawn));
    }
  }
}

// With --pixels the SVG is the replayed canvas as runs of pixels, exact.
TEST_F(SvgToolTest, PixelSvgConvertedBackIsTheProgramsCanvas) {
  if (!OnPath("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not on the PATH";
  for (const RenderCase& c : RenderCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = Prepare(c);
    // The expected picture is the program's canvas with each pixel doubled, as --pixels at scale 2
    // must give larger pixels and not smoother shapes.
    const std::vector<uint8_t> expected =
        Crop(Canvas.CanvasLeft, Canvas.CanvasTop, Canvas.CanvasRight, Canvas.CanvasBottom, 2);
    args.insert(args.end(), {"--pixels", "--scale", "2"});
    const ToolRun run = Run(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const int width = (Canvas.CanvasRight - Canvas.CanvasLeft + 1) * 2;
    const int height = (Canvas.CanvasBottom - Canvas.CanvasTop + 1) * 2;
    const Rgba back = Convert("out.svg", width, height);
    // All pixels must match, in contrast to the shares allowed for shapes. A picture of the wrong
    // size counts 0 and fails here.
    EXPECT_EQ(PixelsInPaletteColour(back, expected), expected.size());
  }
}

// Runs repeated on the rows below merge: the empty canvas, a frame of one
// colour round a plain panel, is five rectangles at any scale.
// Texts of n characters, each after its own text record.
Records Texts(int count, int16_t x, int16_t y, const std::string& text) {
  Records all;
  for (int i = 0; i < count; ++i) {
    // Spreads the texts over 300 rows: with y 20, the texts 0, 8 and 9 start at 20, 316 and 53. As
    // 37 and 300 have no common factor, fewer than 300 texts each get a row of their own, so none
    // repeats an earlier one exactly.
    const Records one = Text(x, static_cast<int16_t>(y + (i * 37) % 300), text);
    all.insert(all.end(), one.begin(), one.end());
  }
  return all;
}

// The SVG of the shapes never holds more than the pixels of the picture
// before and after the replay, the shapes each record keeps (at most
// RecordShapesLimit) and the fill patterns; crafted drawings whose shapes
// would take thousands of times their size stay within it.
TEST_F(FileToolTest, SvgOfTheShapesIsBoundedByTheDrawing) {
  constexpr uintmax_t ShapesLimit = 64 * 1024;
  // Room for the definitions of twelve patterns in sixteen colours at 600 bytes each, 115200 bytes
  // in all.
  constexpr uintmax_t PatternDefinitions = 12 * 16 * 600;
  const std::string many(255, 'W');
  const Records settings = {Head, {KindColour, 15, 1, 0, 0}};
  // A fill pattern that leaves thousands of holes behind it; a later fill of the same region has
  // to go round them. The list has four records, a number the last case uses as its bound.
  const Records dense =
      Join({settings, {{KindFillPattern, 11, 0, 0, 0}, {KindFloodFill, 100, 100, 15, 0}}});
  // The bound on a drawing's SVG is worked out from measured sizes, so the test does not depend on
  // how long a single shape or run of pixels is.
  struct BoundCase {
    const char* name;
    Records drawing;
    Records same_picture;   // a drawing whose SVG must be exactly as long, or empty
    int shaped;             // how many records may keep shapes (-1: all)
  };
  // Where same_picture is given, the extra work of the drawing must not show at all: repeated
  // fills change nothing, only the first 12 of 255 wide characters reach the canvas, and texts at
  // x 3000 are off it. The last case has no such twin: its 40 fills alternate between two
  // patterns, so each changes the picture, yet only as many records as dense has may keep shapes.
  const BoundCase cases[] = {
      // A fill that changes no pixel adds nothing.
      {"repeated_fills", Join({dense, Records(300, {KindFloodFill, 101, 101, 15, 0})}), dense, -1},
      // Characters wholly outside the canvas add nothing.
      {"long_texts",
       Join({settings,
             {{KindFont, 4, 0, 0, 0}, {KindCharSize, 10, 0, 0, 0}},
             Texts(40, 10, 20, many)}),
       Join({settings,
             {{KindFont, 4, 0, 0, 0}, {KindCharSize, 10, 0, 0, 0}},
             Texts(40, 10, 20, many.substr(0, 12))}),
       -1},
      {"texts_outside",
       Join({settings,
             {{KindFont, 1, 0, 0, 0}, {KindCharSize, 4, 0, 0, 0}},
             Texts(40, 3000, 20, many)}),
       settings, -1},
      // Fills that change every pixel of a region with thousands of holes.
      {"alternating_dense_fills",
       Join({dense,
             [] {
               Records r;
               for (int16_t i = 0; i < 40; ++i) {
                 // Pattern 9 for even i and 10 for odd i; the same pattern twice running would
                 // change no pixel and cost nothing.
                 r.push_back({KindFillPattern, static_cast<int16_t>(9 + i % 2), 0, 0, 0});
                 r.push_back({KindFloodFill, 101, 101, 15, 0});
               }
               return r;
             }()}),
       {},
       static_cast<int>(dense.size())},
  };
  // Renders to the same out.svg on each call and returns its length, so the text of an earlier run
  // is gone after the next.
  const auto size_of = [&](const std::string& file, const std::vector<std::string>& options) {
    std::vector<std::string> args = {"render", file, "-o", "out.svg"};
    args.insert(args.end(), options.begin(), options.end());
    const ToolRun run = Run(args);
    EXPECT_EQ(run.status, 0) << run.err;
    return fs::file_size(Path("out.svg"));
  };
  Write("empty", {Head});
  // Stands for the picture before the replay, which is the same for all cases, so it is measured
  // once.
  const uintmax_t empty_pixels = size_of("empty", {"--pixels"});
  for (const BoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    Write("drawing", c.drawing);
    const uintmax_t finished_pixels = size_of("drawing", {"--pixels"});
    // Run after the --pixels one, so that out.svg holds the shapes. For the last case this is also
    // the final run, and the check after the loop reads the file it leaves; a case added after it
    // would change what that check sees.
    const uintmax_t shapes = size_of("drawing", {});
    // -1 allows each record its shapes. The last case gives 4, so the shapes may take 4 * 65536 =
    // 262144 bytes, while its 40 fills would be allowed ten times that.
    const uintmax_t shaped = c.shaped >= 0 ? static_cast<uintmax_t>(c.shaped) : c.drawing.size();
    EXPECT_LE(shapes, empty_pixels + finished_pixels + ShapesLimit * shaped + PatternDefinitions);
    if (!c.same_picture.empty()) {
      Write("same", c.same_picture);
      EXPECT_EQ(shapes, size_of("same", {}));
    }
  }
  // The dense fills are too large as paths: they are left to the pixels.
  EXPECT_NE(ReadText(Path("out.svg")).find("<g id=\"pixels\">"), std::string::npos);
}

// Under a memory limit that a large drawing exceeds, render ends with the
// usual one-line error and leaves no file behind, not even a temporary one.
TEST_F(FileToolTest, RunningOutOfMemoryEndsWithStatusFourAndNoFile) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit gives";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit gives";
#endif
#endif
  // Two million lines of 10 bytes each make a file of about 20 MB, which together with what the
  // replay needs goes beyond the limit set below.
  Write("large", Join({{Head}, Records(2000000, {KindLine, 1, 1, 50, 50})}));
  Write("small", {Head, Colour15, {KindLine, 1, 1, 50, 50}});
  for (const char* file : {"small", "large"}) {
    SCOPED_TRACE(file);
    // Not run through Run, as the limit has to be set in the shell that starts the tool. ulimit -v
    // counts in units of 1024 bytes, so 60000 is about 58 MiB of address space; it ends with that
    // shell and does not bind the test itself.
    const std::string command = "cd " + Quote(folder_.string()) + " && ulimit -v 60000 && " +
                                Quote(VGADRAW_FILE_TOOL) + " render " + file + " -o out.svg 2>" +
                                Quote(Path("tool.err").string());
    const int raw = std::system(command.c_str());
    const std::string err = ReadText(Path("tool.err"));
    // The small drawing goes first as a control: if the tool could not even start under the limit,
    // the failure of the large one would prove nothing.
    if (std::string(file) == "small") {
      // The limit leaves a small drawing room enough.
      EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << err;
      // Removed so that the check for stray files after the large drawing sees only what that run
      // left.
      fs::remove(Path("out.svg"));
      continue;
    }
    // The tool has to end by itself with a status; ending by a signal, as an uncaught exception
    // would through abort, is not the usual error.
    ASSERT_TRUE(WIFEXITED(raw)) << err;
    EXPECT_EQ(WEXITSTATUS(raw), 4) << err;
    EXPECT_EQ(err, "vgadraw-file: out of memory\n");
    EXPECT_EQ(StrayFiles({"large", "small"}), std::vector<std::string>{});
  }
}

TEST_F(FileToolTest, SvgOfTheEmptyCanvasIsFiveRectangles) {
  Write("drawing", {Head});
  // The program draws the same empty drawing, and the expected colours are read from its canvas,
  // not written into the test.
  ClearList(IconLibraryList);
  ASSERT_EQ(LoadList(DrawingListNumber, Path("drawing").string()), FileDone);
  RepaintCanvas();
  const int16_t l = Canvas.CanvasLeft, t = Canvas.CanvasTop;
  const int16_t r = Canvas.CanvasRight, b = Canvas.CanvasBottom;
  const uint8_t frame = GetPixel(l, t);
  const uint8_t panel = GetPixel(l + 1, t + 1);
  // States what the count of five rests on: a frame one pixel wide in one colour round a panel in
  // one other colour. If the program's canvas changes, the test stops here and not at a puzzling
  // number of rectangles.
  ASSERT_TRUE(AllPixels(l, t, r, t, frame) && AllPixels(l, b, r, b, frame) &&
              AllPixels(l, t, l, b, frame) && AllPixels(r, t, r, b, frame));
  ASSERT_TRUE(AllPixels(l + 1, t + 1, r - 1, b - 1, panel));
  ASSERT_NE(frame, panel);

  constexpr int scale = 2;
  const ToolRun run =
      Run({"render", "drawing", "-o", "out.svg", "--pixels", "--scale", std::to_string(scale)});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string svg = ReadText(Path("out.svg"));
  const int w = r - l + 1, h = b - t + 1;
  // Gives the text of one rectangle from canvas pixels, counted from the canvas's corner,
  // multiplied by the scale. The top row, w wide and 1 high, becomes 2 * w wide and 2 high. The
  // colour is written as six hexadecimal digits with leading zeros.
  const auto rect = [&](int x, int y, int width, int height, uint8_t colour) {
    char text[128];
    std::snprintf(text, sizeof text,
                  "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"#%06X\"/>", x * scale,
                  y * scale, width * scale, height * scale, static_cast<unsigned>(Palette[colour]));
    return std::string(text);
  };
  // The top and bottom rows take the full width, so the sides and the panel between them are h - 2
  // high. The sides run down unchanged and merge into one rectangle each.
  for (const std::string& expected :
       {rect(0, 0, w, 1, frame), rect(0, 1, 1, h - 2, frame), rect(1, 1, w - 2, h - 2, panel),
        rect(w - 1, 1, 1, h - 2, frame), rect(0, h - 1, w, 1, frame)}) {
    EXPECT_NE(svg.find(expected), std::string::npos) << expected << "\n" << svg;
  }
  // Counted apart from the search above, which would not notice a sixth rectangle.
  size_t rects = 0;
  for (size_t at = svg.find("<rect"); at != std::string::npos; at = svg.find("<rect", at + 1))
    ++rects;
  EXPECT_EQ(rects, 5u) << svg.substr(0, 2000);
  EXPECT_EQ(StrayFiles({"drawing", "out.svg"}), std::vector<std::string>{});
}

struct BadRun {
  const char* name;
  std::vector<std::string> args;
  int status;
  const char* message;   // part of the one line on standard error
};

// The status tells the kind of failure: 3 for a wrong command line, 2 for an input that cannot be
// read, 4 for an output that cannot be written. In each case standard output stays empty and
// nothing new is left in the folder.
TEST_F(FileToolTest, BadOptionsAndOutputsFailWithOneLineAndNoFile) {
  Write("drawing", {Head, Colour15, {KindLine, 1, 1, 50, 50}});
  // Folders with the endings of pictures: their names pass the check of the ending, so the refusal
  // must come from the attempt to write.
  fs::create_directory(Path("folder.png"));
  fs::create_directory(Path("folder.svg"));
  const BadRun cases[] = {
      {"no_command", {}, 3, "usage"},
      {"unknown_command", {"draw", "drawing"}, 3, "unknown command 'draw'"},
      {"no_file", {"list"}, 3, "list needs a FILE"},
      {"two_files", {"check", "drawing", "other"}, 3, "more than one FILE"},
      {"unknown_option", {"list", "drawing", "--fast"}, 3, "unknown option '--fast'"},
      {"option_of_other_command", {"list", "drawing", "--library", "x"}, 3, "unknown option"},
      {"library_without_file", {"check", "drawing", "--library"}, 3, "--library needs a file"},
      {"render_without_output", {"render", "drawing"}, 3, "render needs -o"},
      {"not_png", {"render", "drawing", "-o", "out.gif"}, 3, "must be a .png or .svg"},
      {"svg_without_name", {"render", "drawing", "-o", ".svg"}, 3, "must be a .png or .svg"},
      {"pixels_with_png",
       {"render", "drawing", "-o", "out.png", "--pixels"},
       3,
       "--pixels goes with an .svg"},
      {"svg_scale_large", {"render", "drawing", "-o", "out.svg", "--scale", "17"}, 3, "--scale"},
      {"svg_missing_folder",
       {"render", "drawing", "-o", "no/such/out.svg"},
       4,
       "cannot be written"},
      {"svg_output_is_folder", {"render", "drawing", "-o", "folder.svg"}, 4, "cannot be written"},
      {"scale_zero", {"render", "drawing", "-o", "out.png", "--scale", "0"}, 3, "--scale"},
      {"scale_word", {"render", "drawing", "-o", "out.png", "--scale", "big"}, 3, "--scale"},
      {"scale_large", {"render", "drawing", "-o", "out.png", "--scale", "17"}, 3, "--scale"},
      {"missing_folder", {"render", "drawing", "-o", "no/such/out.png"}, 4, "cannot be written"},
      {"output_is_folder", {"render", "drawing", "-o", "folder.png"}, 4, "cannot be written"},
      {"missing_file", {"render", "absent", "-o", "out.png"}, 2, "absent: File not found"},
      {"missing_library", {"check", "drawing", "--library", "absent"}, 2, "absent: File not found"},
  };
  for (const BadRun& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun run = Run(c.args);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Without arguments the tool prints its usage, which may take more than one line; the rule of
    // a single line is for the other errors.
    if (!c.args.empty()) {
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(StrayFiles({"drawing", "folder.png", "folder.svg"}), std::vector<std::string>{});
    // Looks inside the folders as well, as a file that was moved onto a folder's name could end up
    // within it, where the list of stray files does not look.
    EXPECT_TRUE(fs::is_empty(Path("folder.png")));
    EXPECT_TRUE(fs::is_empty(Path("folder.svg")));
  }
}

mode_t ModeOf(const fs::path& path) {
  struct stat info;
  // Follows links and keeps the permission bits with the set-id and sticky bits. 0 stands for a
  // file that cannot be examined, which equals none of the modes the tests expect.
  return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The output is written as vgadraw's save writes a file.
TEST_F(FileToolTest, RenderWritesItsOutputAsASaveWould) {
  const Records drawing = {Head, Colour15, {KindLine, 1, 1, 50, 50}};
  const std::string old = "old picture";
  // prepare makes the files the case needs and check looks at them after the run. Both refer to
  // the test's folder and to drawing and old, which outlive the table.
  struct OutputCase {
    const char* name;
    std::function<void()> prepare;
    std::vector<std::string> args;
    int status;
    const char* message;
    std::function<void()> check;
    // Needed for the read-only case: root may write to a file whatever its mode, so under root the
    // refusal would not occur.
    bool as_nobody = false;
  };
  // The refused cases compare what is left of the input with its former length: drawing is three
  // records, 30 bytes, and the library a lone head, 10 bytes. An input is to be recognised under
  // its own name, through a symbolic link and through a hard link, so comparing names alone is not
  // enough.
  const OutputCase cases[] = {
      {"read_only_file_is_refused",
       [&] {
         // The stream is a temporary and closes at the end of the statement, so the text is in the
         // file before its mode is changed on the next line.
         std::ofstream(Path("ro.png")) << old;
         fs::permissions(Path("ro.png"), fs::perms(0444));
       },
       {"render", "in.dat", "-o", "ro.png"},
       4,
       "may not be written",
       [&] {
         EXPECT_EQ(ReadText(Path("ro.png")), old);
         EXPECT_EQ(ModeOf(Path("ro.png")), 0444u);
       },
       true},
      {"link_is_written_through",
       [&] {
         std::ofstream(Path("real.png")) << old;
         fs::permissions(Path("real.png"), fs::perms(0600));
         // The target is given relative to the link's own folder, so it leads to real.png beside
         // it.
         fs::create_symlink("real.png", Path("link.png"));
       },
       {"render", "in.dat", "-o", "link.png"},
       0,
       "",
       [&] {
         EXPECT_TRUE(fs::is_symlink(Path("link.png")));
         EXPECT_TRUE(ReadPng(Path("real.png")).ok);
         EXPECT_EQ(ModeOf(Path("real.png")), 0600u);
       }},
      {"mode_is_kept",
       [&] {
         std::ofstream(Path("shared.svg")) << old;
         fs::permissions(Path("shared.svg"), fs::perms(0664));
       },
       {"render", "in.dat", "-o", "shared.svg"},
       0,
       "",
       [&] {
         EXPECT_NE(ReadText(Path("shared.svg")).find("<svg"), std::string::npos);
         EXPECT_EQ(ModeOf(Path("shared.svg")), 0664u);
       }},
      {"own_input_is_refused",
       [&] { WriteRecords(Path("self.png"), drawing); },
       {"render", "self.png", "-o", "self.png"},
       4,
       "it is the file self.png",
       [&] { EXPECT_EQ(ReadText(Path("self.png")).size(), 30u); }},
      {"input_through_a_link_is_refused",
       [&] {
         WriteRecords(Path("self.svg"), drawing);
         fs::create_symlink("self.svg", Path("alias.svg"));
       },
       {"render", "self.svg", "-o", "alias.svg"},
       4,
       "it is the file self.svg",
       [&] { EXPECT_EQ(ReadText(Path("self.svg")).size(), 30u); }},
      {"input_under_another_name_is_refused",
       [&] {
         WriteRecords(Path("first.dat"), drawing);
         fs::create_hard_link(Path("first.dat"), Path("second.png"));
       },
       {"render", "first.dat", "-o", "second.png"},
       4,
       "it is the file first.dat",
       [&] { EXPECT_EQ(ReadText(Path("second.png")).size(), 30u); }},
      {"library_is_refused",
       [&] { WriteRecords(Path("lib.svg"), {Head}); },
       {"render", "in.dat", "--library", "lib.svg", "-o", "lib.svg"},
       4,
       "it is the file lib.svg",
       [&] { EXPECT_EQ(ReadText(Path("lib.svg")).size(), 10u); }},
  };
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(c.name);
    Write("in.dat", drawing);
    c.prepare();
    // Opens the folder to the other user. The folder itself then permits new files, and a refusal
    // has to come from the mode of ro.png.
    if (c.as_nobody) fs::permissions(folder_, fs::perms(0777));
    const ToolRun run = Run(c.args, c.as_nobody);
    EXPECT_EQ(run.status, c.status) << run.err;
    // An empty message is found in any text, so the cases that succeed pass here on their status
    // alone.
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    c.check();
    // Looks for ".~" in the names, the mark of the temporary files, whether the run succeeded or
    // was refused.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      EXPECT_EQ(entry.path().filename().string().find(".~"), std::string::npos)
          << "a temporary file is left: " << entry.path();
    }
  }
}

// A copy of the tool in a bin/ folder of its own under the test's folder,
// with copies of the data files beside it unless told otherwise, and an
// empty folder to run it in.
class ToolElsewhereTest : public FileToolTest {
 protected:
  void SetUp() override {
    // First, as it makes the test's folder in which the folders below are created.
    FileToolTest::SetUp();
    fs::create_directories(Path("bin"));
    fs::create_directories(Path("empty"));
    // A copy and not a link, so that the tool's own place is bin/ and not the build folder, where
    // it could find the data files after all.
    fs::copy_file(VGADRAW_FILE_TOOL, tool());
  }
  fs::path tool() const { return Path("bin") / "vgadraw-file"; }
  void CopyDataBesideTheTool() const {
    // The data files are the symbolic links that the base class put into the folder. Copying
    // follows a link, so bin/ receives files of its own, and a test that fails to protect them
    // does not harm the originals.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      if (entry.is_symlink()) fs::copy_file(entry.path(), Path("bin") / entry.path().filename());
    }
  }
  std::string Bytes(const fs::path& path) const { return ReadText(path); }
};

TEST_F(ToolElsewhereTest, RenderFindsTheDataFilesBesideTheToolFromAnyFolder) {
  CopyDataBesideTheTool();
  Write("drawing",
        {Head, Colour15, {KindLine, 1, 1, 150, 90}, {KindFilledEllipse, 60, 40, 90, 50}});
  // The reference picture, made in the usual folder with the data files at hand. The second run
  // starts in a folder without any, so it depends on the copies beside the tool.
  ASSERT_EQ(Run({"render", "drawing", "-o", "here.png"}).status, 0);
  const ToolRun run =
      RunIn(Path("empty"), tool(), {"render", Path("drawing").string(), "-o", "there.png"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The files are equal byte for byte, so the folder the data came from leaves no trace in the
  // output.
  EXPECT_EQ(Bytes(Path("empty") / "there.png"), Bytes(Path("here.png")));
}

TEST_F(ToolElsewhereTest, RenderWithoutTheDataFilesNamesTheFoldersLookedIn) {
  Write("drawing", {Head, Colour15});
  const ToolRun run = RunIn(Path("empty"), tool(), {"render", "../drawing", "-o", "out.png"});
  EXPECT_EQ(run.status, 4);
  // Resolved, as the tool's message names real paths; a test folder reached through a link would
  // otherwise differ.
  const std::string bin = fs::canonical(Path("bin")).string();
  // bin/ lies directly in the test's folder, so the share folder that goes with it is there too,
  // under share/vgadraw. The message lists it before the tool's own folder.
  const std::string share = fs::canonical(folder_).string() + "/share/vgadraw";
  EXPECT_EQ(run.err,
            "vgadraw-file: render needs vgadraw's data file icons.dat, which is in none of "
            "the current folder, " +
                share + ", " + bin + "\n");
  EXPECT_FALSE(fs::exists(Path("empty") / "out.png"));
}

TEST_F(ToolElsewhereTest, RenderOfManyFilesWithoutTheDataFilesMakesNoFolder) {
  Write("d1", {Head, Colour15});
  Write("d2", {Head, Colour15});
  // With more than one drawing the output is a folder given by -d. It does not exist yet, and the
  // lack of data files must be noticed before it is created.
  const ToolRun run = RunIn(Path("empty"), tool(), {"render", "../d1", "../d2", "-d", "out"});
  EXPECT_EQ(run.status, 4);
  EXPECT_NE(run.err.find("render needs vgadraw's data file icons.dat, which is in none of"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(Path("empty") / "out"));
}

TEST_F(ToolElsewhereTest, TheDataFilesOfTheCurrentFolderWin) {
  CopyDataBesideTheTool();
  Write("drawing", {Head, Colour15});
  // A layout of 121 zero bytes, too short to be read in full. The good copy lies beside the tool,
  // so failing on this one shows which of the two was opened.
  std::ofstream(Path("empty") / "desktop.inf", std::ios::binary) << std::string(121, '\0');
  const ToolRun run = RunIn(Path("empty"), tool(), {"render", "../drawing", "-o", "out.png"});
  EXPECT_EQ(run.status, 100) << "the short layout here is read, not the one beside the tool";
  EXPECT_NE(run.out.find("Runtime error 100: read desktop layout \"desktop.inf\""),
            std::string::npos)
      << run.out;
}

TEST_F(ToolElsewhereTest, RenderNeverWritesOverAFileTheToolUses) {
  CopyDataBesideTheTool();
  Write("drawing", {Head, Colour15, {KindLine, 1, 1, 50, 50}});
  // Fonts too, although the drawing has no text.
  const struct {
    const char* link;
    const char* target;
  } cases[] = {
      {"layout.png", "desktop.inf"}, {"icons.svg", "icons.dat"}, {"program.png", "vgadraw-file"},
      {"font.svg", "TRIP.CHR"},      {"font.png", "EURO.CHR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    // The copies in bin/ are the targets, including the tool's own program file.
    const fs::path target = Path("bin") / c.target;
    const std::string before = Bytes(target);
    // The link gives the data file a name with an ending that render accepts, so the refusal has
    // to come from recognising the file behind it.
    fs::create_symlink(target, Path("empty") / c.link);
    const ToolRun run =
        RunIn(Path("empty"), tool(), {"render", Path("drawing").string(), "-o", c.link});
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.err, std::string("vgadraw-file: ") + c.link +
                           ": cannot be written: it is a file vgadraw uses\n");
    // The message alone would not show whether something had been written before the refusal, so
    // the contents are compared too.
    EXPECT_EQ(Bytes(target), before);
  }
}

TEST_F(FileToolTest, HelpAndVersionAnswerOnStandardOutput) {
  const ToolRun help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  // rfind with position 0 looks at the beginning alone, so this asks whether the text starts with
  // the usage line.
  EXPECT_EQ(help.out.rfind("usage: vgadraw-file list FILE", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("the current folder, "), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");
  const ToolRun version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("vgadraw-file ") + VGADRAW_VERSION + "\n");
  EXPECT_EQ(version.err, "");
}

TEST_F(FileToolTest, DamagedFilesAreRefusedWithTheStoresReason) {
  std::ofstream(Path("empty"), std::ios::binary).flush();
  // 25 bytes are two records of 10 and a half, so the length cannot be that of a list.
  std::ofstream(Path("short"), std::ios::binary) << std::string(25, '\x01');
  fs::create_directory(Path("folder"));
  const struct {
    const char* file;
    FileResult result;
  } cases[] = {{"empty", FileEmpty}, {"short", FileBadLength}, {"folder", FileCannotOpen}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The program itself refuses it the same way.
    EXPECT_EQ(LoadList(DrawingListNumber, Path(c.file).string()), c.result);
    // The reason is taken from the store's own text for the result, so the tool's wording has to
    // follow the program's.
    const std::string reason = std::string(c.file) + ": " + FileResultText(c.result);
    // The three commands that read a file are to refuse it alike, with the same line and status 2.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"check", c.file},
                                                 {"list", c.file},
                                                 {"render", c.file, "-o", "out.png"}}) {
      const ToolRun run = Run(args);
      EXPECT_EQ(run.status, 2) << args[0];
      EXPECT_EQ(run.err, "vgadraw-file: " + reason + "\n") << args[0];
      EXPECT_EQ(run.out, "") << args[0];
      EXPECT_FALSE(fs::exists(Path("out.png")));
    }
  }
}

// A drawing written by hand in the text form: built, it holds the records
// the lines name, and it renders as the program draws those records.
TEST_F(FileToolTest, HandWrittenTextDrawingRendersAsTheProgramDrawsIt) {
  std::ofstream(Path("house.txt")) << "# a house under the sun\n"
                                      "head\n"
                                      "colour 15 1\n"
                                      "line-style 0 1\n"
                                      "colour 4\n"
                                      "bar 100 200 120 80\n"
                                      "colour 14   # yellow\n"
                                      "filled-ellipse 300 40 60 60\n"
                                      "line-style 0 3\n"
                                      "line 50 300 400 300\n"
                                      "font 2\n"
                                      "character-size 3\n"
                                      "text 60 330 \"Hello, file\"\n";
  // The same drawing as records. A line of the text form names a kind and its values, values left
  // out are 0, and a text line stands for its record with all its chunks. The comments and the
  // line breaks leave nothing in the file.
  const Records expected = Join({{Head,
                                  Colour15,
                                  Solid,
                                  {KindColour, 4, 0, 0, 0},
                                  {KindBar, 100, 200, 120, 80},
                                  {KindColour, 14, 0, 0, 0},
                                  {KindFilledEllipse, 300, 40, 60, 60},
                                  {KindLineStyle, 0, 3, 0, 0},
                                  {KindLine, 50, 300, 400, 300},
                                  {KindFont, 2, 0, 0, 0},
                                  {KindCharSize, 3, 0, 0, 0}},
                                 Text(60, 330, "Hello, file")});
  const fs::path made = Write("expected.dat", expected);
  const ToolRun build = Run({"build", "house.txt", "-o", "house.dat"});
  ASSERT_EQ(build.status, 0) << build.err;
  // Compared as bytes, which covers the number and order of the records as well as their values.
  EXPECT_EQ(ReadText(Path("house.dat")), ReadText(made));

  const ToolRun render = Run({"render", "house.dat", "-o", "house.png"});
  ASSERT_EQ(render.status, 0) << render.err;
  // The tool was run without a library, so the program must not have one either.
  ClearList(IconLibraryList);
  ASSERT_EQ(LoadList(DrawingListNumber, made.string()), FileDone);
  RepaintCanvas();
  const Decoded png = ReadPng(Path("house.png"));
  ASSERT_TRUE(png.ok);
  EXPECT_TRUE(png.pixels == Crop(Canvas.CanvasLeft, Canvas.CanvasTop, Canvas.CanvasRight,
                                 Canvas.CanvasBottom, 1));
  const int width = Canvas.CanvasRight - Canvas.CanvasLeft + 1;
  // Two fixed points, so that the test does not rest only on two pictures being equal. The index
  // is y * width + x. The bar runs from 100, 200 to 220, 280 and so holds 160, 240 in colour 4.
  EXPECT_EQ(png.pixels[static_cast<size_t>(240 * width + 160)], 4);   // inside the bar
  // The filled ellipse at 300, 40 is 60 across, so its centre is 330, 70, in colour 14.
  EXPECT_EQ(png.pixels[static_cast<size_t>(70 * width + 330)], 14);   // inside the sun
}

}   // namespace
