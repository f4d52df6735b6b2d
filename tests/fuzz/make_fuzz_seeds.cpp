// Writes the seed corpora of the fuzz targets: `make_fuzz_seeds OUT RUN`
// makes OUT/<target>/ for each target with a few inputs built here (and,
// for the fonts and the desktop, from the data files in the run folder RUN),
// among them the inputs of faults found by fuzzing, kept as regression
// cases. Nothing binary is kept in the repository; this is its source.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "store/object_list.h"
#include "tests/fuzz/file_tool_args.h"

namespace fs = std::filesystem;

namespace {

using Records = std::vector<ObjectRecord>;
using Bytes = std::string;

fs::path Out;

void Put(const std::string& target, const std::string& name, const Bytes& bytes) {
  const fs::path folder = Out / target;
  fs::create_directories(folder);
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "make_fuzz_seeds: cannot write %s\n", (folder / name).c_str());
    std::exit(1);
  }
}

Bytes Word(int value) {
  const auto w = static_cast<uint16_t>(value);
  return Bytes{static_cast<char>(w & 0xFF), static_cast<char>(w >> 8)};
}

Bytes Encode(const Records& records) {
  Bytes bytes;
  for (const ObjectRecord& r : records) {
    for (int16_t w : {r.Kind, r.Operand1, r.Operand2, r.Operand3, r.Operand4}) bytes += Word(w);
  }
  return bytes;
}

Records Join(std::initializer_list<Records> parts) {
  Records all;
  for (const Records& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Records Text(int16_t x, int16_t y, const std::string& text) {
  Records r = {{KindText, x, y, static_cast<int16_t>(text.size()), 0}};
  for (size_t i = 0; i <= text.size() + 3; i += 4) {
    int16_t c[4] = {0, 0, 0, 0};
    for (size_t k = 0; k < 4 && i + k < text.size(); ++k) {
      c[k] = static_cast<unsigned char>(text[i + k]);
    }
    r.push_back({KindTextChunk, c[0], c[1], c[2], c[3]});
  }
  return r;
}

const Records Start = {HeadRecord, {KindColour, 15, 1, 0, 0}, {KindLineStyle, 0, 1, 0, 0}};

// One record of every kind, in range and at the edges of the range limits.
const Records EveryKind = Join({
    Start,
    {{KindLine, 10, 10, 200, 150},
     {KindPolylineVertex, 40, 40, 0, 0},
     {KindPolylineStart, 5, 300, 0, 0},
     {KindPolylineVertex, 80, 250, 0, 0},
     {KindLineStyle, 4, 3, 0, 0},
     {KindRectangle, 20, 20, 100, 60},
     {KindFillPattern, 7, 0, 0, 0},
     {KindColour, 4, 0, 0, 0},
     {KindBar, 150, 20, 80, -40},
     {KindEllipse, 300, 100, 120, 60},
     {KindFilledEllipse, 320, 200, -51, 33},
     {KindFont, 3, 0, 0, 0},
     {KindCharSize, 4, 0, 0, 0}},
    Text(30, 330, "Hello, world"),
    {{KindFont, 0, 0, 0, 0}, {KindCharSize, 10, 0, 0, 0}},
    Text(-99, 15999, "edge"),
    {{KindFloodFill, 60, 40, 15, 0},
     {KindFloodFill, 500, 300, 4, 0},
     {KindRectangle, -100, 5, 10, 10},
     {KindLine, 15999, -99, -32768, 32767},
     {KindNoSelect, 1, 2, 3, 4},
     {-999, 7, 7, 7, 7},
     {KindIconRef0, 300, 200, -5, 1},
     {KindIconRef1, 100, 100, -5, 1}},
});

// An icon library: icon (-5, 1) a small house, icon (-6, 2) referring to it.
const Records Library = Join({
    {HeadRecord, {-5, 1, 0, 0, 0}},
    Start,
    {{KindRectangle, 0, 20, 40, 30},
     {KindLine, 0, 20, 20, 0},
     {KindLine, 20, 0, 40, 20},
     {KindIconEnd, 0, 0, 0, 0},
     {-6, 2, 0, 0, 0},
     HeadRecord,
     {KindIconRef0, 10, 10, -5, 1},
     {KindIconRef0, 60, 10, -5, 1},
     {KindIconEnd, 0, 0, 0, 0}},
});

// Icons that refer to the one before them twice each, 24 deep, the first a
// flood fill and a bar over the whole canvas, and an icon that refers to
// itself: a replay of the last would draw 2^24 fills without the bound on
// icon work.
Records MultiplyingLibrary() {
  Records r = {HeadRecord,
               {-7, 0, 0, 0, 0},
               {KindFloodFill, 5, 5, 15, 0},
               {KindBar, 0, 0, 620, 440},
               {KindIconEnd, 0, 0, 0, 0}};
  for (int16_t k = 1; k <= 24; ++k) {
    r.push_back({-7, k, 0, 0, 0});
    r.push_back({KindIconRef0, 16, 16, -7, static_cast<int16_t>(k - 1)});
    r.push_back({KindIconRef0, 17, 16, -7, static_cast<int16_t>(k - 1)});
    r.push_back({KindIconEnd, 0, 0, 0, 0});
  }
  r.push_back({-8, 0, 0, 0, 0});
  r.push_back({KindIconRef0, 16, 16, -8, 0});
  r.push_back({KindIconRef0, 16, 16, -7, 24});
  r.push_back({KindIconEnd, 0, 0, 0, 0});
  return r;
}

// Found by fuzzing: eight levels each replaying the next eight times down to
// a flood fill of the canvas. Counted as one record each by the icon
// budget, the fills took half a minute for one redraw.
Records MultiplyingFills() {
  Records r = {HeadRecord,
               {-7, 0, 0, 0, 0},
               {KindFillPattern, 7, 0, 0, 0},
               {KindFloodFill, 5, 5, 14, 0},
               {KindFillPattern, 9, 0, 0, 0},
               {KindFloodFill, 5, 5, 14, 0},
               {KindIconEnd, 0, 0, 0, 0}};
  for (int16_t k = 1; k <= 8; ++k) {
    r.push_back({-7, k, 0, 0, 0});
    for (int16_t j = 0; j < 8; ++j) {
      r.push_back(
          {KindIconRef0, static_cast<int16_t>(16 + j), 16, -7, static_cast<int16_t>(k - 1)});
    }
    r.push_back({KindIconEnd, 0, 0, 0, 0});
  }
  return r;
}

// Found by fuzzing: icons that spend the icon budget, each also naming an
// icon that is not there, searched for past a long icon to the library's
// end every time. Checking the icons file replays each icon with a budget of
// its own; its search steps are the budget times the library's length,
// seconds under the sanitizers.
Records LongSearches() {
  Records r = {HeadRecord, {-9, 0, 0, 0, 0}, HeadRecord};
  for (int16_t i = 0; i < 60; ++i) r.push_back({KindLine, i, 0, i, 10});
  r.push_back({KindIconEnd, 0, 0, 0, 0});
  const Records missing(4, {KindIconRef0, 16, 16, -1000, 10});   // searched for to the end
  r.push_back({-7, 0, 0, 0, 0});
  r.push_back(HeadRecord);
  r.push_back({KindLine, 0, 0, 5, 5});
  r.insert(r.end(), missing.begin(), missing.end());
  r.push_back({KindIconEnd, 0, 0, 0, 0});
  for (int16_t k = 1; k <= 5; ++k) {
    r.push_back({-7, k, 0, 0, 0});
    r.push_back(HeadRecord);
    for (int16_t j = 0; j < 8; ++j) {
      r.push_back(
          {KindIconRef0, static_cast<int16_t>(16 + j), 16, -7, static_cast<int16_t>(k - 1)});
    }
    r.insert(r.end(), missing.begin(), missing.end());
    r.push_back({KindIconEnd, 0, 0, 0, 0});
  }
  return r;
}

// The replay's input: the library's number of records, the library, the drawing.
Bytes ReplayInput(const Records& library, const Records& drawing) {
  return Word(static_cast<int>(library.size())) + Encode(library) + Encode(drawing);
}

// prefix goes before each input, and its bytes into the names.
void ReplaySeeds(const std::string& target, const std::string& prefix) {
  std::string tag;
  for (char c : prefix) tag += "-" + std::to_string(static_cast<unsigned char>(c));
  const auto put = [&](const std::string& name, const Bytes& bytes) {
    Put(target, name + tag, prefix + bytes);
  };
  put("start", ReplayInput({}, Start));
  put("every-kind", ReplayInput({}, EveryKind));
  put("library", ReplayInput(Library, EveryKind));
  put("icon-refs",
      ReplayInput(
          Library,
          Join({Start, {{KindIconRef0, 100, 100, -6, 2}, {KindIconRef0, 400, 300, -5, 1}}})));
  put("multiplying",
      ReplayInput(MultiplyingLibrary(),
                  Join({Start, {{KindIconRef0, 16, 16, -7, 24}, {KindIconRef0, 16, 16, -8, 0}}})));
  put("library-alone", Word(0) + Encode(Library));
  put("regress-long-searches", Word(0) + Encode(LongSearches()));
  put("regress-multiplying-fills",
      ReplayInput(MultiplyingFills(), Join({Start, {{KindIconRef0, 16, 16, -7, 8}}})));
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "make_fuzz_seeds: cannot read %s\n", path.c_str());
    std::exit(1);
  }
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}   // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_fuzz_seeds OUT RUN\n");
    return 2;
  }
  Out = argv[1];
  const fs::path run = argv[2];

  ReplaySeeds("replay_fuzz", "");
  // vgadraw-file's targets take an option byte first.
  for (char options : {'\0', '\1', '\2', '\3', '\7'}) {
    ReplaySeeds("file_list_fuzz", Bytes(1, options));
  }
  // PNG, SVG, PNG of the screen, SVG at scale 2, SVG of the screen with a
  // library, PNG of the screen at scale 2 with a library.
  for (uint8_t options : std::initializer_list<uint8_t>{
           0, 1, RenderScreenBits, 1 | RenderScale2Bit, 1 | RenderScreenBits | RenderLibraryBit,
           RenderScreenBits | RenderScale2Bit | RenderLibraryBit}) {
    ReplaySeeds("file_render_fuzz", Bytes(1, static_cast<char>(options)));
  }
  Put("file_list_fuzz", "odd-length", "\x80" + Word(0) + Encode(Start) + "xyz");
  // Found by fuzzing: the SVG of any flood fill traced its pixels with an
  // index that wrapped round below zero.
  Put("file_render_fuzz", "regress-svg-flood-fill",
      "\1" + ReplayInput(
                 {}, Join({Start,
                           {{KindRectangle, 20, 20, 100, 60}, {KindFloodFill, 60, 40, 15, 0}}})));

  // Drawings whose shapes once cost thousands of times their size: a flood
  // fill of a dense pattern repeated, and long texts in a large stroked font
  // reaching far past the canvas.
  const Records dense_fill =
      Join({Start,
            {{KindFillPattern, 11, 0, 0, 0}, {KindFloodFill, 100, 100, 15, 0}},
            Records(190, {KindFloodFill, 101, 101, 15, 0})});
  Records long_texts = Join({Start, {{KindFont, 4, 0, 0, 0}, {KindCharSize, 10, 0, 0, 0}}});
  for (int16_t i = 0; i < 2; ++i) {
    const Records text =
        Text(static_cast<int16_t>(10 + 200 * i), static_cast<int16_t>(20 + 150 * i),
             std::string(255, static_cast<char>('A' + i)));
    long_texts.insert(long_texts.end(), text.begin(), text.end());
  }
  for (const char options : {'\1', static_cast<char>(1 | RenderScreenBits)}) {
    const std::string suffix = options == '\1' ? "" : "-screen";
    Put("file_render_fuzz", "amplify-dense-fill" + suffix,
        Bytes(1, options) + ReplayInput({}, dense_fill));
    Put("file_render_fuzz", "amplify-long-texts" + suffix,
        Bytes(1, options) + ReplayInput({}, long_texts));
  }
  // An icons file whose icons each refer to a missing icon many times: its
  // check once searched the whole library for every reference.
  Records many_refs = {HeadRecord};
  for (int16_t icon = 1; icon <= 8; ++icon) {
    many_refs.push_back({5, icon, 0, 0, 0});
    many_refs.push_back(HeadRecord);
    for (int i = 0; i < 20; ++i) many_refs.push_back({KindIconRef0, 100, 100, 9, 9});
    many_refs.push_back({KindIconEnd, 0, 0, 0, 0});
  }
  Put("file_list_fuzz", "library-missing-references", Bytes(1, '\3') + ReplayInput({}, many_refs));
  // The text form: hand-written texts, with an error or two, and files as bytes.
  Put("text_form_fuzz", "drawing.txt",
      "# a drawing\nhead\ncolour 15 1\nline-style 0 1\nline 10 10 200 100\nbar 300 200 80 60\n"
      "text 60 300 \"Hello, \\\"file\\\"\\x01\"  # a text\npolyline-start 5 6\npolyline-point 7 8\n"
      "record -99 1 2 3 4\nrecord 5\ntext-chunk 1 2 3 4\nicon-ref-0 400 300 -20 3\nbytes 1 2 3\n");
  Put("text_form_fuzz", "icons.txt",
      "head\nicon -5 1 {\n  head\n  colour 4\n  rectangle 0 20 40 30\n}\nicon 7 2 0 3 {\n}\n");
  Put("text_form_fuzz", "errors.txt", "head\nline 1 2 3 32768\ntext 1 2 \"open\n}\n");
  Put("text_form_fuzz", "every-kind", Encode(EveryKind));
  Put("text_form_fuzz", "library", Encode(Library));
  Put("text_form_fuzz", "odd-length", Encode(Start) + "xyz");

  for (const char* font :
       {"TRIP", "LITT", "SANS", "GOTH", "SCRI", "SIMP", "TSCR", "LCOM", "EURO"}) {
    Put("chr_font_fuzz", font, ReadFile(run / (std::string(font) + ".CHR")));
  }

  const Bytes layout = ReadFile(run / "desktop.inf").substr(0, 122);
  Put("desktop_fuzz", "main", layout + ReadFile(run / "icons.dat"));
  Put("desktop_fuzz", "icon-mode", layout + ReadFile(run / "icons2.dat"));

  const char* numbers[] = {"-8",    "70000", "$1F",  "16 ",       "2147483648", "-2147483648",
                           "  +12", "$fFfF", "-$10", "$FFFFFFFF", "",           "+"};
  int n = 0;
  for (const char* text : numbers) Put("form_number_fuzz", "number-" + std::to_string(n++), text);

  const Bytes field = Word(150) + Word(200) + Word(17);
  Put("line_editor_fuzz", "letters", field + "abc\b\bxyz");
  Put("line_editor_fuzz", "scan-codes", field + Bytes("a\0H\0K\x1b\t", 7));
  Put("line_editor_fuzz", "scan-code-of-enter-last", field + Bytes("b\0\r\0", 4));
  Put("line_editor_fuzz", "long", field + Bytes(300, 'w'));
  Put("line_editor_fuzz", "off-screen", Word(-20) + Word(470) + Word(32767) + "off");
  return 0;
}
