/*
 * Judges a running random session from outside the program: after a command it examines the icons,
 * the input left over, the pointer, the device, the lists and the canvas, and it compares the
 * session's folder with what it last held plus the save just made. CheckBetweenCommands and
 * CheckFiles stop at the first failure and return it as text. Both lean on Records, which copies a
 * linked list into a vector and vets its links on the way. The Session passed in carries the
 * counts, the flag for the canvas and the folder's last known contents from one call to the next.
 */
#include "tests/soak/soak_checks.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "desktop/graphics_start.h"
#include "desktop_commands/canvas_repaint.h"
#include "desktop_commands/click_dispatch.h"
#include "devices/mouse.h"
#include "platform/host.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"
#include "store/list_files.h"

namespace soak {

// Both pointers start at the head and are compared only after they have moved. With links 1, 2, 1
// and a tail elsewhere, the first pass leaves node at 2 and ahead at 1, the second leaves both at
// 1, and the walk ends. problem is written only on a fault, so the caller must pass it in empty;
// the records gathered so far come back either way.
std::vector<ObjectRecord> Records(int n, std::string& problem) {
  std::vector<ObjectRecord> records;
  const ObjectList& list = ObjectLists[n];
  const ObjectNode* node = list.Head;
  const ObjectNode* ahead = list.Head;   // twice as fast: meets node in a loop of links
  while (node != nullptr) {
    records.push_back(node->Record);
    if (node == list.Tail) break;
    node = node->Next;
    for (int k = 0; k < 2 && ahead != nullptr; ++k) ahead = ahead->Next;
    if (ahead != nullptr && ahead == node) {
      problem = "list " + std::to_string(n) + " runs in a loop";
      return records;
    }
  }
  // An empty list passes, since node and Tail are then both null.
  if (node != list.Tail)
    problem = "list " + std::to_string(n) + ": the walk from the head misses its tail";
  if (list.Tail != nullptr && list.Tail->Next != nullptr) {
    problem = "list " + std::to_string(n) + " goes on past its tail";
  }
  return records;
}

bool SameRecords(const std::vector<ObjectRecord>& a, const std::vector<ObjectRecord>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::memcmp(&a[i], &b[i], sizeof(ObjectRecord)) != 0) return false;
  }
  return true;
}

// A record gives five 16-bit words, low byte first: 300 becomes 2C 01 and -1 becomes FF FF. The
// cast to unsigned keeps the sign out of the shift.
std::string Serialise(const std::vector<ObjectRecord>& records) {
  std::string bytes;
  for (const ObjectRecord& r : records) {
    for (int16_t w : {r.Kind, r.Operand1, r.Operand2, r.Operand3, r.Operand4}) {
      bytes.push_back(static_cast<char>(static_cast<uint16_t>(w) & 0xFF));
      bytes.push_back(static_cast<char>(static_cast<uint16_t>(w) >> 8));
    }
  }
  return bytes;
}

// Loads the file into list n in a child process, so that the session's own
// lists are not touched, and tells whether it gave exactly these records.
bool LoadsBackTo(const std::string& name, int n, const std::vector<ObjectRecord>& expected) {
  // Output still buffered here would be copied into the child, which could then write it a second
  // time.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    std::string problem;
    // The operands run from left to right: the list is walked only after a good load, and problem
    // is read only after Records has had its chance to set it.
    const bool same = LoadList(n, name) == FileDone && SameRecords(Records(n, problem), expected) &&
                      problem.empty();
    _exit(same ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  // A child ended by a signal counts as a failed load, so a crash while loading is reported and
  // does not take the session's own process with it.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct DeviceState {
  uint16_t colour;
  LineSettingsType line;
  FillSettingsType fill;
  TextSettingsType text;
  int16_t write_mode, x, y, clip[4];
};

DeviceState TakeDeviceState() {
  DeviceState s;
  s.colour = GetColor();
  GetLineSettings(s.line);
  GetFillSettings(s.fill);
  GetTextSettings(s.text);
  s.write_mode = GetWriteMode();
  s.x = GetX();
  s.y = GetY();
  GetClipWindow(s.clip[0], s.clip[1], s.clip[2], s.clip[3]);
  return s;
}

void PutDeviceState(const DeviceState& s) {
  SetColor(s.colour);
  SetLineStyle(s.line.style, s.line.pattern, s.line.thickness);
  SetFillStyle(s.fill.pattern, s.fill.colour);
  SetTextStyle(static_cast<uint16_t>(s.text.font), static_cast<uint16_t>(s.text.direction),
               s.text.char_size);
  SetWriteMode(s.write_mode);
  SetClipWindow(s.clip[0], s.clip[1], s.clip[2], s.clip[3]);
  MoveTo(s.x, s.y);
}

// The screen is unchanged by a repaint of the canvas. The device's settings
// are put back afterwards, so that the check does not steer the program.
std::string CanvasAgainstReplay() {
  const uint8_t* pixels = FramebufferPixels();
  // pixels points at the live screen, which the repaint changes, so the earlier picture has to be
  // a copy.
  const std::vector<uint8_t> before(pixels, pixels + ScreenWidth * ScreenHeight);
  const DeviceState state = TakeDeviceState();
  RepaintCanvas();
  PutDeviceState(state);
  for (size_t i = 0; i < before.size(); ++i) {
    if (before[i] != pixels[i]) {
      // Both pictures stay in the session's folder for the report.
      size_t count = 0;
      for (size_t j = i; j < before.size(); ++j) count += before[j] != pixels[j];
      // Kept now because the loop below writes the old picture over the replayed one.
      const uint8_t replayed = pixels[i];
      ScriptWritePng("replayed.png");
      SetClipWindow(0, 0, ScreenWidth - 1, ScreenHeight - 1);
      for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
          PutPixel(static_cast<int16_t>(x), static_cast<int16_t>(y),
                   before[static_cast<size_t>(y) * ScreenWidth + x]);
        }
      }
      ScriptWritePng("screen.png");
      return "the canvas is not an empty panel plus its replay (screen.png, replayed.png): " +
             std::to_string(count) + " pixels differ, the first at (" +
             std::to_string(i % ScreenWidth) + ", " + std::to_string(i / ScreenWidth) +
             "): " + std::to_string(before[i]) + " on the screen, " + std::to_string(replayed) +
             " replayed";
    }
  }
  return "";
}

std::string CheckBetweenCommands(Session& session,
                                 const IconRect (&expected_icons)[DesktopIconCount]) {
  std::string problem;
  for (int i = 0; i < DesktopIconCount; ++i) {
    const IconRect& e = expected_icons[i];
    if (DesktopLayout.IconX[i] != e.x || DesktopLayout.IconY[i] != e.y ||
        DesktopLayout.IconSize[i] != e.s) {
      return "icon " + std::to_string(i) + " stands at (" + std::to_string(DesktopLayout.IconX[i]) +
             ", " + std::to_string(DesktopLayout.IconY[i]) + ") size " +
             std::to_string(DesktopLayout.IconSize[i]) + ", not at (" + std::to_string(e.x) + ", " +
             std::to_string(e.y) + ") size " + std::to_string(e.s);
    }
  }
  // Every step the program has not begun to read must be one it may leave.
  const uint64_t reads = ScriptMouseReads();
  // Walks back from the last step and stops at the first one already begun. With 500 reads made
  // and steps that start at reads 480, 500 and 520, the last two are examined. This counts on
  // StepFirstRead rising from step to step.
  for (size_t k = StepOptional.size(); k-- > 0 && StepFirstRead[k] >= reads;) {
    if (!StepOptional[k]) {
      return "the command ended before input meant for it: step " + std::to_string(k) +
             " (from mouse read " + std::to_string(StepFirstRead[k]) + ") was never read; " +
             std::to_string(reads) + " reads";
    }
  }
  if (ScriptKeysLeft() != 0)
    return std::to_string(ScriptKeysLeft()) + " keys typed for it were not read";
  if (DesktopLayout.SaveUnderImage != nullptr)
    return "the save-under slot is held between commands";
  if (!MouseCursorShown()) return "the cursor is hidden between commands";
  const uint64_t drawn = MouseDrawnWhileShown();
  // The session remembers the count last seen, so only drawing done since the previous check is
  // reported.
  if (drawn != session.drawn_while_shown) {
    session.drawn_while_shown = drawn;
    return "the program drew under the shown cursor";
  }
  if (GetWriteMode() != CopyPut) return "the write mode is XOR between commands";
  // The links of each list are vetted before the code below walks the drawing. problem is still
  // empty on each pass, as a filled one returns at once.
  for (int n = 0; n < ListCount; ++n) {
    Records(n, problem);
    if (!problem.empty()) return problem;
  }
  // A drawing that holds an icon's end marker (an icons file loaded as the
  // drawing) replays only up to it, whatever is drawn after it.
  bool end_marker = false;
  for (const ObjectNode* n = DrawingList.Head; n != nullptr; n = NextInList(DrawingList, n)) {
    end_marker = end_marker || n->Record.Kind == KindIconEnd;
  }
  // With the grid shown the canvas holds more than its records, and the caller clears
  // canvas_is_replay until a repaint.
  if (session.canvas_is_replay && !end_marker) {
    problem = CanvasAgainstReplay();
    if (!problem.empty()) return problem;
    ++session.canvas_checks;
  }
  return "";
}

std::string CheckFiles(Session& session, const PendingSave& save) {
  std::map<std::string, std::string> now = FolderContents();
  std::map<std::string, std::string> expected = session.files;
  if (save.expected) {
    std::string problem;
    const std::vector<ObjectRecord> records = Records(save.list, problem);
    if (!problem.empty()) return problem;
    // Asked with count, since now[save.name] would add an empty entry for a missing file.
    if (now.count(save.name) == 0) return "the save to \"" + save.name + "\" wrote no file";
    if (now[save.name] != Serialise(records)) {
      return "\"" + save.name + "\" does not hold list " + std::to_string(save.list) + " (" +
             std::to_string(now[save.name].size()) + " bytes for " +
             std::to_string(records.size()) + " records)";
    }
    if (!LoadsBackTo(save.name, save.list, records)) {
      return "\"" + save.name + "\" does not load back to list " + std::to_string(save.list);
    }
    // The new bytes join the expectation only once they have matched the list and loaded back.
    expected[save.name] = now[save.name];
    ++session.saves_checked;
  }
  // This pass finds files that are new or changed; the next one finds files that have vanished.
  for (const auto& [name, bytes] : now) {
    if (expected.count(name) == 0) return "a file appeared that no save named: \"" + name + "\"";
    if (expected[name] != bytes) return "\"" + name + "\" changed, though nothing saved to it";
  }
  for (const auto& [name, bytes] : expected) {
    if (now.count(name) == 0) return "\"" + name + "\" has gone";
  }
  // The folder as found becomes the baseline for the next call, and only when every check held.
  session.files = now;
  return "";
}

}   // namespace soak
