// Shared helpers of the text tests: every test runs in a fresh, empty folder
// of its own (the stroked fonts are read from the current directory) on a
// fresh screen, and can copy the generated .CHR fonts into it, write font
// files of its own, and collect what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"

struct Pixel {
  int32_t x, y;
  uint8_t colour;
};

struct Box {
  int32_t left, top, right, bottom;   // inclusive; empty when left > right
  bool Empty() const { return left > right; }
};

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Copies the nine generated fonts (TRIP.CHR ... EURO.CHR) here.
  void CopyFonts();
  void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes);

 private:
  std::string old_dir_;
  std::string dir_;
};

// The generated font file of font 1..9, whole.
std::vector<uint8_t> ReadGeneratedFont(int font);

// Every non-zero pixel of the screen, which is left cleared to colour 0.
std::vector<Pixel> TakePixels();
Box Bounds(const std::vector<Pixel>& pixels);
