// Runs vgadraw-file's command entry in the fuzz targets on files made from
// the input.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The input after its option byte: a word giving the library's number of
// records, the library, then the file, each cut to whole records unless raw
// is set (then the file keeps every byte, so that short and odd lengths are
// read too).
struct ToolFiles {
  std::string File;      // path of the drawing or icons file
  std::string Library;   // path of the library, empty when there is none
  size_t FileBytes;
  size_t LibraryBytes;
};
ToolFiles WriteToolFiles(std::string_view input, bool raw);

// The option byte's bit that asks for a raw file.
constexpr uint8_t RawFileOption = 0x80;

// The render target's option byte. The picture of the whole screen holds the
// same desktop for every input and costs twenty times the canvas's, so it is
// asked for by three bits together; a PNG, whose writer has no branch the
// drawing chooses, by two bits both clear.
constexpr uint8_t RenderSvgBits = 0x03;   // PNG when both are clear, else SVG
constexpr uint8_t RenderScale2Bit = 0x04;
constexpr uint8_t RenderLibraryBit = 0x08;
constexpr uint8_t RenderScreenBits = 0x70;   // --screen when all three are set

// A whole input of the file tool's targets: the option byte into options,
// and the files written from the rest (raw as the option byte says); false
// for an empty input.
bool WriteToolInput(const uint8_t* data, size_t size, uint8_t& options, ToolFiles& files);

// RunFileTool with these arguments (the program's name is put first).
int RunTool(const std::vector<std::string>& args);
