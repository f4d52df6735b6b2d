// What the tests of icon mode share. Each case runs in a fresh folder of its
// own under the test temporary folder, with the data files linked in: the
// commands take file names relative to the current folder, so every file a
// case saves or loads lies there, and the folder goes when the case ends.
// Scripted choices of icons and menu items, the click points of the boxes,
// files as bytes and records, and a probe that sees the screen and the
// drawing while a dialog waits.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics.h"
#include "store/object_list.h"
#include "tests/fixture/records.h"
#include "tests/fixture/script_input.h"
#include "tests/fixture/session.h"

using Bytes = std::vector<uint8_t>;
using Records = std::vector<ObjectRecord>;

// A place right of the canvas and below the icons, where a right press opens
// no menu.
constexpr uint16_t AwayX = 560;
constexpr uint16_t AwayY = 400;

// A press of the left button at (x, y) held for the three reads a press
// wait takes, then the button up.
void Click(int x, int y);

// The form dialog's buttons and the message box's "fine!".
void ClickFormOk();
void ClickFormCancel();
void ClickFormAbort();
void ClickFine();

// The line typed into a field and ended with Enter.
void TypeLine(std::string_view text);

// The ten bytes of each record, little-endian words, as a file holds them.
Bytes RecordBytes(const Records& records);

// The whole file, or nothing when it cannot be read.
Bytes FileBytes(const std::string& path);
void WriteFile(const std::string& path, const Bytes& bytes);

// What a folder holds: each entry's name with its kind and, for a regular
// file, its bytes.
std::vector<std::string> FolderContents(const std::string& path);

// The screen while MessageBox(line1, line2, line3) waits, drawn over the
// screen as it is now.
void OpenMessageBox(std::string_view line1, std::string_view line2, std::string_view line3,
                    Pixels& frame);

// Whether frame is the screen as it is now with that message box open.
void ExpectMessage(const Pixels& frame, std::string_view line1, std::string_view line2,
                   std::string_view line3);

// The screen and the DrawingList's records (head included) written by the
// script host's abort: see CAPTURE_OPEN_STATE.
std::string OpenStateFile();
void WriteStateOnScriptEnd(const std::string& path);
void ReadStateFile(const std::string& path, Pixels& frame, Records& records);

// Runs statement in a death-test child until its script is used up; frame
// gets the screen and records the DrawingList at that moment.
#define CAPTURE_OPEN_STATE(statement, frame, records)                                  \
  do {                                                                                 \
    const std::string state_path_ = OpenStateFile();                                   \
    EXPECT_EXIT(                                                                       \
        {                                                                              \
          WriteStateOnScriptEnd(state_path_);                                          \
          statement;                                                                   \
        },                                                                             \
        testing::ExitedWithCode(0), "script is used up");                              \
    ReadStateFile(state_path_, frame, records);                                        \
    ASSERT_EQ(frame.size(), size_t{ScreenWidth} * ScreenHeight) << "no state written"; \
  } while (false)

class IconModeTest : public SessionTest {
 protected:
  // A fresh folder with links to the data files becomes the current folder,
  // then the session starts there.
  void SetUp() override;
  // Back to the folder the tests run in; the case's folder is removed.
  void TearDown() override;

  // The case's folder.
  std::filesystem::path folder_;

 private:
  std::filesystem::path run_folder_;
};
