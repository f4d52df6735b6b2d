// Looking at a modal dialog from a test. The dialog waits for the mouse or
// the keyboard until it is answered, so its open state is seen by running it
// in a death-test child whose script ends while it waits: the script host
// aborts, and the abort writes the framebuffer to a file that the test then
// reads. Helpers to compare frames inside and outside a rectangle, and the
// caller's pen that every dialog must take over and give back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "tests/fixture/session.h"

// A fresh file name for a frame written by the abort.
std::string OpenScreenFile();

// From now on, the abort of the script host writes the framebuffer to path
// and ends the process with status 0.
void WriteScreenOnScriptEnd(const std::string& path);

// The frame written to path; empty when there is none.
Pixels ReadScreenFile(const std::string& path);

// Runs statement in a child until the script is used up and sets frame to
// the screen at that moment.
#define CAPTURE_OPEN_SCREEN(statement, frame)                                        \
  do {                                                                               \
    const std::string capture_path_ = OpenScreenFile();                              \
    EXPECT_EXIT(                                                                     \
        {                                                                            \
          WriteScreenOnScriptEnd(capture_path_);                                     \
          statement;                                                                 \
        },                                                                           \
        testing::ExitedWithCode(0), "script is used up");                            \
    frame = ReadScreenFile(capture_path_);                                           \
    ASSERT_EQ(frame.size(), size_t{ScreenWidth} * ScreenHeight) << "no frame written"; \
  } while (false)

// Pixels that differ between a and b outside the rectangle (x1, y1)-(x2, y2),
// corners included, and inside it.
int DifferingOutside(const Pixels& a, const Pixels& b, int x1, int y1, int x2, int y2);
int DifferingInside(const Pixels& a, const Pixels& b, int x1, int y1, int x2, int y2);

// The pixel of a frame, 0 off the screen.
uint8_t FramePixel(const Pixels& frame, int x, int y);

// Whether the rows y .. y + 7 of the field at (x, y) that is w characters
// wide (with the cell of the mark) show exactly text in TextColour on
// FaceColour in frame. Draws the expected field on the live screen to
// compare.
bool FieldShows(const Pixels& frame, int16_t x, int16_t y, int16_t w, std::string_view text);

// A pen no dialog draws with: XOR mode and a dashed thick line.
void SetStrangePen();
// The pen is still XOR and dashed thick.
void ExpectStrangePen();
