// make_chr_fonts OUTPUT_DIR HERSHEY_DIR
//
// Writes the nine stroked font files TRIP.CHR ... EURO.CHR into OUTPUT_DIR,
// each converted from a Hershey font (.jhf) of HERSHEY_DIR, characters 32 to
// 126. The faces chosen for the names:
//   TRIP  triplex          rowmant   Roman triplex (serifs, three strokes)
//   LITT  small            rowmans   Roman simplex, small and evenly spaced
//   SANS  sans serif       rowmand   Roman duplex (no serifs, two strokes)
//   GOTH  gothic           gothiceng Gothic English (blackletter)
//   SCRI  script           scripts   Script simplex (joined handwriting)
//   SIMP  simplex          rowmans   Roman simplex (one stroke)
//   TSCR  triplex script   timesib   Italic triplex
//   LCOM  complex          timesr    Roman complex
//   EURO  European         futuram   Roman duplex, tall and closely spaced
// Each font has its own cap height, horizontal stretch and share of Hershey's
// side bearings, so that the height of its text and the width of its
// characters (on average, and of M and i) come near those of the classic
// stroked fonts that drawings of this format were made with. Hershey's faces
// are wider and more loosely set than those: all nine are narrowed, and
// EURO's letters are set nearly touching, as its narrow i demands.
#include <cstdio>
#include <string>
#include <vector>

#include "generators/fonts/chr_writer.h"
#include "generators/fonts/jhf_font.h"
#include "generators/generator_files.h"

namespace {

struct FontChoice {
  const char* name;
  const char* hershey_file;
  const char* face;
  int cap;
  int stretch_percent;   // horizontal scale against the vertical
  int bearing_percent;   // share of the side bearings kept, over 100 widens
  int min_gap;           // least side bearings, font units
  int min_advance;       // least advance, font units
};

constexpr FontChoice Fonts[] = {
    {"TRIP", "rowmant.jhf", "Hershey Roman Triplex", 31, 68, 60, 0, 0},
    // Strokes 2 units apart at least, and every character at least 5 wide:
    // at 9 units high the small font stays legible.
    {"LITT", "rowmans.jhf", "Hershey Roman Simplex, small", 9, 65, 0, 2, 5},
    {"SANS", "rowmand.jhf", "Hershey Roman Duplex", 32, 62, 95, 0, 0},
    {"GOTH", "gothiceng.jhf", "Hershey Gothic English", 32, 66, 60, 0, 0},
    // Nearly all the bearings kept, so that the joins of the letters meet.
    {"SCRI", "scripts.jhf", "Hershey Script Simplex", 37, 54, 90, 0, 0},
    {"SIMP", "rowmans.jhf", "Hershey Roman Simplex", 35, 48, 120, 0, 0},
    {"TSCR", "timesib.jhf", "Hershey Italic Triplex", 31, 67, 50, 2, 0},
    {"LCOM", "timesr.jhf", "Hershey Roman Complex", 35, 60, 115, 0, 0},
    {"EURO", "futuram.jhf", "Hershey Roman Duplex, tall", 55, 79, 10, 0, 0},
};

constexpr char Acknowledgement[] =
    "The Hershey Fonts were originally created by Dr. A. V. Hershey while working at "
    "the U. S. National Bureau of Standards.";

}   // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_chr_fonts OUTPUT_DIR HERSHEY_DIR\n");
    return 2;
  }
  std::string out_dir = argv[1];
  std::string hershey_dir = argv[2];
  for (const FontChoice& choice : Fonts) {
    std::string source = hershey_dir + "/" + choice.hershey_file;
    std::string text, error;
    std::vector<HersheyGlyph> glyphs;
    if (!ReadSourceText(source, text)) {
      std::fprintf(stderr, "make_chr_fonts: cannot read %s\n", source.c_str());
      return 1;
    }
    if (!ParseJhf(text, glyphs, error)) {
      std::fprintf(stderr, "make_chr_fonts: %s: %s\n", source.c_str(), error.c_str());
      return 1;
    }
    ChrFontParams params{choice.name,
                         std::string(choice.name) + ", " + choice.face + ", made by vgadraw.\r\n" +
                             Acknowledgement + "\r\n",
                         choice.cap,
                         choice.stretch_percent,
                         100,
                         32,
                         126,
                         choice.bearing_percent,
                         choice.min_gap,
                         choice.min_advance};
    std::vector<uint8_t> file;
    if (!BuildChrFont(glyphs, params, file, error)) {
      std::fprintf(stderr, "make_chr_fonts: %s from %s: %s\n", choice.name, source.c_str(),
                   error.c_str());
      return 1;
    }
    std::string path = out_dir + "/" + choice.name + ".CHR";
    if (!WriteGeneratedFile(path, file)) {
      std::fprintf(stderr, "make_chr_fonts: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
