#include "vgadraw_file/file_check.h"

#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "vgadraw_file/record_listing.h"
#include "store/icon_library.h"
#include "store/replay_walk.h"

namespace {

constexpr int CharactersPerChunk = 4;

struct CheckState {
  std::vector<std::string> Findings;
  std::set<std::string> Seen;
  std::unordered_map<const ObjectNode*, std::string> Places;   // "record 5"
  // The references passed over already reported (node, reason, list): the
  // replays of a library meet the same ones again and again.
  std::set<std::tuple<const ObjectNode*, int, int>> SkipsSeen;
};

CheckState Check;

void Report(const std::string& finding) {
  if (Check.Seen.insert(finding).second) Check.Findings.push_back(finding);
}

std::string PlaceOf(const ObjectNode* node) {
  auto found = Check.Places.find(node);
  return found == Check.Places.end() ? std::string("a record") : found->second;
}

void NamePlaces(const FileRecords& file, const ObjectList& list, const std::string& prefix) {
  const std::vector<int> indexes = FileIndexes(file, list);
  size_t at = 0;
  for (const ObjectNode* node = list.Head; node != nullptr; node = NextInList(list, node)) {
    Check.Places[node] = prefix + "record " + std::to_string(indexes[at++]);
  }
}

std::string IconName(int16_t identity, int16_t number) {
  return "icon " + std::to_string(identity) + "/" + std::to_string(number);
}

const std::string IconBudgetSpent =
    "the icons take more than the work one replay gives them (" + std::to_string(MaxIconWork) +
    " units): the rest of the icons is not drawn";

// A text as the walk took it, against the length it was recorded with and
// the chunks the file holds right after it (up to last, its range's end).
void CheckText(const ReplayWalkStep& step, const ObjectNode* last) {
  const ObjectNode* text = step.Node;
  const int16_t n = step.Record.Operand3;
  const std::string place = PlaceOf(text);
  if (n < 0 || n > MaxTextLength) {
    Report(place + ": text length " + std::to_string(n) + " is outside 0.." +
           std::to_string(MaxTextLength));
  }
  const int length = n < 0 ? 0 : (n > MaxTextLength ? MaxTextLength : n);
  const int needed = (length + CharactersPerChunk - 1) / CharactersPerChunk;
  int after = 0;   // chunks right after the text, whether taken or not
  for (const ObjectNode* c = text->Next; c != nullptr && c->Record.Kind == KindTextChunk &&
                                         after <= needed;
       c = c->Next) {
    ++after;
    if (c == last) break;
  }
  if (step.ChunksTaken * CharactersPerChunk < length) {
    Report(place + ": text of " + std::to_string(length) + " characters is cut: its chunks hold " +
           std::to_string(step.ChunksTaken * CharactersPerChunk) + " of them");
  } else if (after < needed + 1) {
    Report(place + ": text lacks its closing all-zero chunk");
  }
  for (int i = length; i < step.TextLength; ++i) {
    if (step.Text[i] != '\0') {
      Report(place + ": text draws characters beyond its length " + std::to_string(length));
      break;
    }
  }
}

void CheckSkippedIcon(const ReplayWalkStep& step) {
  if (!Check.SkipsSeen.emplace(step.Node, step.Skip, step.List).second) return;
  const std::string place = PlaceOf(step.Node);
  const std::string icon = IconName(step.Record.Operand3, step.Record.Operand4);
  switch (step.Skip) {
    case IconSearchSpent:
      Report(place + ": the icon searches pass more than the " +
             std::to_string(MaxIconSearchSteps) + " library records one replay allows: " + icon +
             " is not drawn");
      break;
    case IconMissing:
      if (step.List == 1) {
        Report(place + ": reference to " + icon + " of list 1, which vgadraw never fills: draws nothing");
      } else {
        Report(place + ": reference to " + icon + ", which is not in the library: draws nothing");
      }
      break;
    case IconRecursion:
      Report(place + ": reference to " + icon + " recurses into the icon being drawn: passed over");
      break;
    case IconTooDeep:
      Report(place + ": reference to " + icon + " nests deeper than " +
             std::to_string(MaxIconNesting) + " icons: passed over");
      break;
    case IconWorkSpent:
      Report(IconBudgetSpent);
      break;
    case IconEmpty:   // an icon with no records draws nothing, as recorded
      break;
  }
}

// Follows the replay's walk and reports what it passes over or treats
// otherwise than as recorded; drawing: the walk's own range is a drawing,
// where an icon end stops the replay.
void CheckSteps(ReplayWalk& walk, bool drawing) {
  ReplayWalkStep step;
  while (NextReplayStep(walk, step)) {
    const ObjectRecord& r = step.Record;
    switch (step.Kind) {
      case StepRecord:
      case StepPassedOver:
        if (!IsKnownKind(r.Kind)) {
          Report(PlaceOf(step.Node) + ": unknown kind " + std::to_string(r.Kind) + " draws nothing");
        }
        if (step.Kind == StepPassedOver && Acts(r.Kind)) {
          Report(PlaceOf(step.Node) + ": " + KindName(r.Kind) + " at " + std::to_string(r.Operand1) +
                 ", " + std::to_string(r.Operand2) + " is outside the replay range (above " +
                 std::to_string(ReplayLowest) + ", below " + std::to_string(FarCoordinate) +
                 ") and is passed over");
        }
        if (step.Kind == StepRecord && r.Kind == KindText) CheckText(step, walk.Frames[step.Frame].Last);
        if (step.StopsRange && drawing && step.Icons == 0) {
          Report(PlaceOf(step.Node) + ": icon end in the drawing: the replay stops there and draws "
                 "nothing after it");
        }
        break;
      case StepIconSkipped:
        CheckSkippedIcon(step);
        break;
      case StepRangeEnd:
        if (step.BudgetSpent) Report(IconBudgetSpent);
        break;
      case StepRangeStart:
        break;
    }
  }
}

// Icons of list 0 that run to the library's tail without an icon end.
void CheckIconEnds(const std::string& prefix) {
  const ObjectList& library = ObjectLists[IconLibraryList];
  const ObjectNode* before = library.Head;
  while (before != library.Tail) {
    const ObjectNode* header = before->Next;
    const ObjectNode* node = header;
    while (node != library.Tail && node->Next->Record.Kind != KindIconEnd) node = node->Next;
    if (node == library.Tail) {
      Report(prefix + PlaceOf(header) + ": " +
             IconName(header->Record.Kind, header->Record.Operand1) +
             " has no icon end: it runs to the end of the library");
      return;
    }
    before = node->Next;
  }
}

void StartCheck() { Check = CheckState(); }

// The findings; the check keeps nothing once it has reported.
std::vector<std::string> TakeFindings() {
  std::vector<std::string> findings = std::move(Check.Findings);
  Check = CheckState();
  return findings;
}

}  // namespace

std::vector<std::string> CheckDrawing(const FileRecords& drawing, const FileRecords* library) {
  StartCheck();
  NamePlaces(drawing, DrawingList, "");
  if (library != nullptr) {
    NamePlaces(*library, ObjectLists[IconLibraryList], "library ");
    CheckIconEnds("");
  }
  ReplayWalk walk;
  StartReplayWalk(walk, DrawingList.Head, DrawingList.Tail);
  CheckSteps(walk, true);
  return TakeFindings();
}

std::vector<std::string> CheckLibrary(const FileRecords& library) {
  StartCheck();
  const ObjectList& list = ObjectLists[IconLibraryList];
  NamePlaces(library, list, "");
  CheckIconEnds("");
  const ObjectNode* before = list.Head;
  while (before != list.Tail) {
    const ObjectNode* header = before->Next;
    // Each icon as a reference replays it: a fresh replay with its own budget.
    ReplayWalk walk;
    StartIconBodyWalk(walk, list, header);
    CheckSteps(walk, false);
    const ObjectNode* node = header;
    while (node != list.Tail && node->Next->Record.Kind != KindIconEnd) node = node->Next;
    if (node == list.Tail) break;
    before = node->Next;
  }
  return TakeFindings();
}
