/*
 * Plays one random session of the whole program in a fresh folder and returns 0 when every check
 * held, 1 otherwise. Each turn first queues the mouse and keyboard input for one command, noting
 * which icon or menu item it aims at, then lets CommandLoopTurn consume it, and then compares the
 * outcome with that aim and runs the checks. The random choices start from the seed, so a run with
 * fewer turns is a prefix of a longer one. The log and the failure message are also read by the
 * supervising process, which relies on their wording.
 */
#include "tests/soak/soak_session.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "desktop/graphics_start.h"
#include "devices/mouse.h"
#include "platform/host.h"
#include "platform/script/script_host.h"
#include "shell/command_loop.h"
#include "start_up/start_up.h"
#include "store/object_list.h"
#include "tests/soak/soak_checks.h"
#include "tests/soak/soak_user.h"

namespace fs = std::filesystem;
using namespace soak;

namespace {

// Saving, loading and storing drawings as icons can double a list again and
// again; past this many records a person would start afresh, and so does
// the session: the drawing is cleared, the library replaced by a small one.
constexpr size_t MaxListRecords = 20000;

// Counting stops at MaxListRecords + 1, which is enough for the callers, who ask only whether the
// limit is passed; it also bounds the walk if the links run in a loop.
size_t ListSize(int n) {
  size_t size = 0;
  const ObjectList& list = ObjectLists[n];
  for (const ObjectNode* node = list.Head; node != nullptr && size <= MaxListRecords;
       node = NextInList(list, node)) {
    ++size;
  }
  return size;
}

bool CopyDataFiles(const fs::path& from, const fs::path& to) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
    const std::string name = entry.path().filename().string();
    const bool data =
        std::find(std::begin(DataFiles), std::end(DataFiles), name) != std::end(DataFiles);
    const bool font = name.size() > 4 && name.substr(name.size() - 4) == ".CHR";
    if (!data && !font) continue;
    fs::copy_file(entry.path(), to / name, error);
    if (error) return false;
  }
  // The loop above sees only what is there, so a missing data file shows up here. Missing fonts
  // are not reported.
  for (const char* name : DataFiles) {
    if (!fs::exists(to / name)) return false;
  }
  return true;
}

}   // namespace

int RunSoakSession(const SoakOptions& options) {
  Rng.state = options.seed;
  const fs::path start = fs::current_path();
  std::string folder_template = (fs::temp_directory_path() / "vgadraw-soak-XXXXXX").string();
  // mkdtemp writes the folder's real name over the six X's, so it needs the string's own buffer.
  if (mkdtemp(folder_template.data()) == nullptr) {
    std::fprintf(stderr, "soak: cannot make a folder under %s\n",
                 fs::temp_directory_path().c_str());
    return 1;
  }
  const fs::path folder = folder_template;
  if (!CopyDataFiles(start, folder)) {
    std::fprintf(stderr, "soak: the data files are not in %s\n", start.c_str());
    return 1;
  }
  fs::current_path(folder);
  // Made before FolderContents is taken below, so that CheckFiles does not report these files as
  // new.
  MakeForeignFiles();
  if (!options.log_path.empty()) Log = std::fopen(options.log_path.c_str(), "w");

  ScriptReset();
  StartUp();
  QuitRequested = false;
  Session session;
  session.files = FolderContents();
  // Whatever was counted during start-up is not held against the first command.
  session.drawn_while_shown = MouseDrawnWhileShown();
  ReadIcons();

  std::string failure;
  int64_t turn = 0;
  while (!QuitRequested) {
    // A session cut short here never reaches the exit icon and passes if its checks held so far,
    // which is what the supervisor's bisection needs.
    if (options.turns >= 0 && turn >= options.turns) break;
    ++turn;
    // The limit is looked at only between turns: with 1000 polls, a turn begun at read 999 runs in
    // full and the next one heads for the exit icon.
    const bool last = ScriptMouseReads() >= options.polls;
    // The supervisor finds the number of turns by lines that begin with exactly this text; the
    // line logged after the input opens with a bracket and is not counted.
    LogLine("// turn " + std::to_string(turn));
    WaitNoise(MainMenuItems, true);
    int16_t want_icon = -1, want_item = -1;
    CanvasExpectation canvas = CanvasUnchanged;
    PendingSave save;
    // Out of 100 draws, 0 and 1 press the menu off its items, 2 to 41 pick a tool, 42 to 84 a menu
    // item and 85 to 99 a visit to icon mode.
    const int what = Rng.Below(100);
    if (last) {
      want_icon = ExitIcon;
      ChooseIcon(ExitIcon, true, true);
    } else if (ListSize(DrawingListNumber) > MaxListRecords) {
      want_item = ClearScreenItem;   // answered "ok"
      MenuPress(MainMenuItems, want_item);
      AnswerClick(InZone(BoxLeft + 20, BoxTop + 60));
      canvas = CanvasRepainted;
    } else if (ListSize(IconLibraryList) > MaxListRecords) {
      // The small library of four records made elsewhere, loaded in icon mode.
      ChooseIcon(IconModeIcon, false);
      MenuPress(IconModeMenuItems, LoadLibraryItem);
      Keys(TypeExactly("other.dat"));
      AnswerClick(InZone(FormLeft + 20, FormTop + 160));
      ChooseIcon(LeaveIcon, false);
      canvas = CanvasRepainted;
    } else if (what < 2) {
      want_item = MainMenuItems + 1;
      MenuPress(MainMenuItems, -1);
    } else if (what < 42) {
      const int tools[] = {LineIcon,     RectangleIcon, FloodFillIcon,
                           PolylineIcon, EllipseIcon,   TextIcon};
      want_icon = static_cast<int16_t>(tools[Rng.Below(6)]);
      ChooseIcon(want_icon, false);
      if (want_icon == LineIcon || want_icon == PolylineIcon)
        LineToolInput(want_icon == PolylineIcon);
      if (want_icon == RectangleIcon || want_icon == EllipseIcon) ShapeToolInput();
      if (want_icon == FloodFillIcon) FloodFillInput();
      if (want_icon == TextIcon) TextToolInput();
    } else if (what < 85) {
      want_item = static_cast<int16_t>(Rng.Range(1, MainMenuItems));
      MenuPress(MainMenuItems, want_item);
      canvas = MenuCommandInput(want_item);
    } else {
      ChooseIcon(IconModeIcon, false);   // the command loop leaves both at -1 after it
      IconModeVisitInput(save);
      canvas = CanvasRepainted;
    }
    Rest();
    LogLine(want_icon >= 0 ? "// (turn " + std::to_string(turn) + " aims at icon " +
                                 std::to_string(want_icon) + ")"
            : want_item >= 0 ? "// (turn " + std::to_string(turn) + " aims at menu item " +
                                   std::to_string(want_item) + ")"
                             : "// (turn " + std::to_string(turn) + " visits icon mode)");
    // The log must be on disk before the command runs, or a crash would lose the very input that
    // caused it.
    if (Log != nullptr) std::fflush(Log);

    CommandLoopTurn();

    if (ChosenIcon != want_icon || ChosenMenuItem != want_item) {
      failure = "the command run was icon " + std::to_string(ChosenIcon) + " / menu item " +
                std::to_string(ChosenMenuItem) + ", not icon " + std::to_string(want_icon) +
                " / menu item " + std::to_string(want_item);
    }
    // A turn that leaves the canvas unchanged keeps the flag as it was, so a grid once shown
    // suspends the replay check until a repaint.
    if (canvas == CanvasRepainted) session.canvas_is_replay = true;
    if (canvas == CanvasGridShown) session.canvas_is_replay = false;
    if (failure.empty()) failure = CheckBetweenCommands(session, Icons);
    // Both are -1 only for turns in icon mode. A file altered in any other turn is therefore
    // noticed at the next such visit.
    if (failure.empty() && want_icon == -1 && want_item == -1) failure = CheckFiles(session, save);
    if (!failure.empty()) break;
    // Icons is what the check has just compared against, so it is read afresh only afterwards.
    ReadIcons();
  }

  const uint64_t polls = ScriptMouseReads();
  // The drawing's last records, for the report of a failure.
  std::string tail;
  {
    std::string problem;
    const std::vector<ObjectRecord> drawing = Records(DrawingListNumber, problem);
    // The test comes first because the sizes are unsigned and 5 - 12 would wrap round. With 30
    // records, 18 to 29 are shown.
    for (size_t i = drawing.size() > 12 ? drawing.size() - 12 : 0; i < drawing.size(); ++i) {
      const ObjectRecord& r = drawing[i];
      tail += " (" + std::to_string(r.Kind) + ", " + std::to_string(r.Operand1) + ", " +
              std::to_string(r.Operand2) + ", " + std::to_string(r.Operand3) + ", " +
              std::to_string(r.Operand4) + ")";
    }
  }
  StopGraphics();
  // The lists are freed as a new start would free them, so that a node lost
  // by the session is what the leak check finds.
  SetUpStore();
  if (Log != nullptr) std::fclose(Log);
  // The process steps out of the session's folder before that folder is removed.
  fs::current_path(start);
  if (!failure.empty()) {
    std::fprintf(stderr, "soak: the drawing's last records:%s\n", tail.c_str());
    // The supervisor cuts the folder's name out of this message, from "(its folder: " to the
    // closing bracket, in order to delete it.
    std::fprintf(stderr, "soak: seed %llu: check failed after turn %lld: %s\n  (its folder: %s)\n",
                 static_cast<unsigned long long>(options.seed), static_cast<long long>(turn),
                 failure.c_str(), folder.c_str());
    return 1;
  }
  std::error_code error;
  fs::remove_all(folder, error);
  std::printf(
      "soak: seed %llu: %lld turns, %llu polls, every check passed (the canvas against "
      "its replay %llu times, %llu saved files loaded back)\n",
      static_cast<unsigned long long>(options.seed), static_cast<long long>(turn),
      static_cast<unsigned long long>(polls),
      static_cast<unsigned long long>(session.canvas_checks),
      static_cast<unsigned long long>(session.saves_checked));
  return 0;
}
