// make_chr_fonts OUTPUT_DIR HERSHEY_DIR
//
// Writes the nine stroked font files TRIP.CHR ... EURO.CHR into OUTPUT_DIR,
// each converted from a Hershey font (.jhf) of HERSHEY_DIR, characters 32 to
// 126. The faces chosen for the names:
//   TRIP  triplex          rowmant   Roman triplex (serifs, three strokes)
//   LITT  small            rowmans   Roman simplex at two thirds of the size
//   SANS  sans serif       rowmand   Roman duplex (no serifs, two strokes)
//   GOTH  gothic           gothiceng Gothic English (blackletter)
//   SCRI  script           scripts   Script simplex (joined handwriting)
//   SIMP  simplex          rowmans   Roman simplex (one stroke)
//   TSCR  triplex script   timesib   Italic triplex
//   LCOM  complex          timesr    Roman complex
//   EURO  European         futuram   Roman duplex, widened by a quarter
#include <cstdio>
#include <string>
#include <vector>

#include "generators/generator_files.h"
#include "platform/vga/fontgen/chr_writer.h"
#include "platform/vga/fontgen/jhf_font.h"

namespace {

struct FontChoice {
  const char* name;
  const char* hershey_file;
  const char* face;
  int cap;
  int stretch_num;
  int stretch_den;
};

constexpr FontChoice Fonts[] = {
    {"TRIP", "rowmant.jhf", "Hershey Roman Triplex", 36, 1, 1},
    {"LITT", "rowmans.jhf", "Hershey Roman Simplex, small", 24, 1, 1},
    {"SANS", "rowmand.jhf", "Hershey Roman Duplex", 36, 1, 1},
    {"GOTH", "gothiceng.jhf", "Hershey Gothic English", 36, 1, 1},
    {"SCRI", "scripts.jhf", "Hershey Script Simplex", 36, 1, 1},
    {"SIMP", "rowmans.jhf", "Hershey Roman Simplex", 36, 1, 1},
    {"TSCR", "timesib.jhf", "Hershey Italic Triplex", 36, 1, 1},
    {"LCOM", "timesr.jhf", "Hershey Roman Complex", 36, 1, 1},
    {"EURO", "futuram.jhf", "Hershey Roman Duplex, wide", 32, 5, 4},
};

constexpr char Acknowledgement[] =
    "The Hershey Fonts were originally created by Dr. A. V. Hershey while working at "
    "the U. S. National Bureau of Standards.";

}  // namespace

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
                     choice.cap, choice.stretch_num, choice.stretch_den, 32, 126};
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
