// The stroked-font reader: the input is a .CHR file, read by the parser
// directly and then by the graphics device as font 1 from the current
// folder, followed by text drawn at every size, on the screen and running
// off its edges, each character at one of the sizes (drawing all of them at
// every size would take ten times as long for little more), and every
// character measured at every size. Checked besides the sanitizers: the
// device takes the font exactly when the parser accepts it, and gives font 0
// at size 1 otherwise.
#include <cstdint>
#include <string>

#include <unistd.h>

#include "platform/graphics/graphics.h"
#include "platform/graphics/text/chr_font.h"
#include "platform/graphics/text/stroked_fonts.h"
#include "platform/graphics/text/text_style.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr int FuzzedFont = 1;   // read from TRIP.CHR

constexpr int CodesPerSize = 26;   // ten sizes take codes 1..255

std::string EveryCharacter() {
  std::string text;
  for (int c = 1; c <= 255; ++c) text.push_back(static_cast<char>(c));
  return text;
}

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterRunFolder();
  StartProgramOnce();
  // From here on the fonts are read from the work folder, where the input
  // stands under font 1's name.
  const std::string folder = WorkPath("");
  if (chdir(folder.c_str()) != 0) FuzzFail("cannot enter the work folder");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StrokedFont parsed;
  const bool accepted = ParseChrFont(data, size, parsed);

  WriteInputFile(StrokedFontFileName(FuzzedFont), data, size);
  ForgetLoadedFonts();
  static const std::string text = EveryCharacter();
  for (int char_size = MinCharSize; char_size <= MaxCharSize; ++char_size) {
    SetTextStyle(FuzzedFont, HorizDir, static_cast<uint16_t>(char_size));
    TextSettingsType settings;
    GetTextSettings(settings);
    const bool stroked = settings.font == FuzzedFont;
    if (stroked != accepted) FuzzFail("the device and the parser disagree on the font");
    if (!stroked && settings.char_size != MinCharSize) FuzzFail("a refused font is not size 1");
    if (!accepted) break;
    SetColor(static_cast<uint16_t>(char_size));
    const std::string part =
        text.substr(static_cast<size_t>((char_size - 1) * CodesPerSize), CodesPerSize);
    OutTextXY(0, static_cast<int16_t>(char_size * 40 - 30), part);
    OutTextXY(static_cast<int16_t>(ScreenWidth - 40), static_cast<int16_t>(ScreenHeight - 10),
              part);
    OutTextXY(-30, -5, part);
    (void)TextWidth(text);
    (void)TextHeight(text);
  }
  SetTextStyle(DefaultFont, HorizDir, MinCharSize);
  ReleaseInputState();
  return 0;
}
