#include "vgadraw_file/file_check.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "store/icon_library.h"
#include "store/replay_walk.h"
#include "vgadraw_file/record_listing.h"

namespace {

constexpr int CharactersPerChunk = 4;

// What the walk of one icon on its own spent and reached, when it met none
// of the walk's bounds and no polyline (whose work depends on the point
// before it): a later reference to an icon that is on no loop of references
// finds nothing new inside it, so its walk need not be repeated.
struct IconSummary {
  int32_t Work;          // icon work spent
  int64_t SearchSteps;   // icon search steps spent
  int Depth;             // the deepest nesting reached, the icon itself being 1
};

// What a walk met so far, for its summary.
struct WalkTrack {
  int Depth = 0;
  bool MetBound = false;   // the nesting, work or search bound cut something short
  bool MetPolyline = false;
};

struct CheckState {
  std::vector<std::string> Findings;
  std::set<std::string> Seen;
  std::unordered_map<const ObjectNode*, std::string> Places;   // "record 5"
  // The references passed over already reported (node, reason, list): the
  // replays of a library meet the same ones again and again.
  std::set<std::tuple<const ObjectNode*, int, int>> SkipsSeen;
  std::unordered_map<const ObjectNode*, IconSummary> Summaries;   // by icon header
  std::unordered_set<const ObjectNode*> OnLoops;   // headers of icons on a loop of references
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

const std::string IconBudgetSpent = "the icons take more than the work one replay gives them (" +
                                    std::to_string(MaxIconWork) +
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
  for (const ObjectNode* c = text->Next;
       c != nullptr && c->Record.Kind == KindTextChunk && after <= needed; c = c->Next) {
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
        Report(place + ": reference to " + icon +
               " of list 1, which vgadraw never fills: draws nothing");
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
    case IconWorkSpent: Report(IconBudgetSpent); break;
    case IconEmpty:   // an icon with no records draws nothing, as recorded
      break;
  }
}

// An icon entered inside another one whose walk on its own is summed up
// already: when walking it here would meet no bound it did not meet there,
// and no icon being replayed around it can be met inside it (it is on no
// loop of references), its walk finds nothing new and is passed over.
void PassOverKnownIcon(ReplayWalk& walk, const ReplayWalkStep& step, WalkTrack& track) {
  const auto known = Check.Summaries.find(step.Header);
  if (known == Check.Summaries.end() || Check.OnLoops.count(step.Header) != 0) return;
  const IconSummary& icon = known->second;
  const int depth = step.Icons - 1 + icon.Depth;
  if (depth > MaxIconNesting || icon.Work >= walk.IconWorkLeft ||
      icon.SearchSteps >= walk.IconSearchStepsLeft) {
    return;
  }
  PassOverIconRange(walk, icon.Work, icon.SearchSteps);
  track.Depth = std::max(track.Depth, depth);
}

// Follows the replay's walk and reports what it passes over or treats
// otherwise than as recorded; drawing: the walk's own range is a drawing,
// where an icon end stops the replay.
void CheckSteps(ReplayWalk& walk, bool drawing, WalkTrack& track) {
  ReplayWalkStep step;
  while (NextReplayStep(walk, step)) {
    track.Depth = std::max(track.Depth, step.Icons);
    track.MetPolyline = track.MetPolyline || step.Record.Kind == KindPolylineStart ||
                        step.Record.Kind == KindPolylineVertex;
    const ObjectRecord& r = step.Record;
    switch (step.Kind) {
      case StepRecord:
      case StepPassedOver:
        if (!IsKnownKind(r.Kind)) {
          Report(PlaceOf(step.Node) + ": unknown kind " + std::to_string(r.Kind) +
                 " draws nothing");
        }
        if (step.Kind == StepPassedOver && Acts(r.Kind)) {
          Report(PlaceOf(step.Node) + ": " + KindName(r.Kind) + " at " +
                 std::to_string(r.Operand1) + ", " + std::to_string(r.Operand2) +
                 " is outside the replay range (above " + std::to_string(ReplayLowest) +
                 ", below " + std::to_string(FarCoordinate) + ") and is passed over");
        }
        if (step.Kind == StepRecord && r.Kind == KindText)
          CheckText(step, walk.Frames[step.Frame].Last);
        if (step.StopsRange && drawing && step.Icons == 0) {
          Report(PlaceOf(step.Node) +
                 ": icon end in the drawing: the replay stops there and draws "
                 "nothing after it");
        }
        break;
      case StepIconSkipped:
        CheckSkippedIcon(step);
        track.MetBound = track.MetBound || step.Skip == IconTooDeep || step.Skip == IconWorkSpent ||
                         step.Skip == IconSearchSpent;
        break;
      case StepRangeEnd:
        if (step.BudgetSpent) Report(IconBudgetSpent);
        track.MetBound = track.MetBound || step.BudgetSpent;
        break;
      case StepRangeStart:
        if (step.Icons > 1) PassOverKnownIcon(walk, step, track);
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

// The icons of the library that lie on a loop of references (a reference
// to itself included), by Tarjan's strongly connected components over the
// references of list 0 that the search finds; a reference the replay would
// pass over still counts, which can only make the set larger.
void FindIconLoops(const ObjectList& library, const IconSearchTable& table) {
  std::vector<const ObjectNode*> headers;
  std::unordered_map<const ObjectNode*, int> index_of;
  std::vector<std::vector<int>> refers;
  for (const ObjectNode* before = library.Head; before != library.Tail;) {
    const ObjectNode* header = before->Next;
    index_of.emplace(header, static_cast<int>(headers.size()));
    headers.push_back(header);
    const ObjectNode* node = header;
    while (node != library.Tail && node->Next->Record.Kind != KindIconEnd) node = node->Next;
    before = node == library.Tail ? node : node->Next;
  }
  refers.resize(headers.size());
  for (size_t i = 0; i < headers.size(); ++i) {
    for (const ObjectNode* node = headers[i]; node != library.Tail;) {
      node = node->Next;
      if (node->Record.Kind == KindIconEnd) break;
      if (node->Record.Kind != KindIconRef0) continue;
      int64_t steps = MaxIconSearchSteps;
      const ObjectNode* target = table.Find(node->Record.Operand3, node->Record.Operand4, steps);
      const auto found = index_of.find(target);
      if (found != index_of.end()) refers[i].push_back(found->second);
    }
  }
  // Iterative Tarjan: each frame is an icon and the next of its references.
  const int count = static_cast<int>(headers.size());
  std::vector<int> order(count, -1), low(count, 0);
  std::vector<bool> stacked(count, false);
  std::vector<int> stack;
  std::vector<std::pair<int, size_t>> frames;
  int next_order = 0;
  for (int root = 0; root < count; ++root) {
    if (order[root] >= 0) continue;
    frames.push_back({root, 0});
    order[root] = low[root] = next_order++;
    stack.push_back(root);
    stacked[root] = true;
    while (!frames.empty()) {
      auto& [icon, next] = frames.back();
      if (next < refers[icon].size()) {
        const int to = refers[icon][next++];
        if (order[to] < 0) {
          order[to] = low[to] = next_order++;
          stack.push_back(to);
          stacked[to] = true;
          frames.push_back({to, 0});
        } else if (stacked[to]) {
          low[icon] = std::min(low[icon], order[to]);
        }
        continue;
      }
      const int done = icon;
      frames.pop_back();
      if (!frames.empty()) low[frames.back().first] = std::min(low[frames.back().first], low[done]);
      if (low[done] != order[done]) continue;
      // done is the root of a component: a loop when it has several icons
      // or refers to itself.
      std::vector<int> component;
      int member;
      do {
        member = stack.back();
        stack.pop_back();
        stacked[member] = false;
        component.push_back(member);
      } while (member != done);
      const bool self =
          std::find(refers[done].begin(), refers[done].end(), done) != refers[done].end();
      if (component.size() > 1 || self) {
        for (int m : component) Check.OnLoops.insert(headers[m]);
      }
    }
  }
}

void StartCheck() { Check = CheckState(); }

// The findings; the check keeps nothing once it has reported.
std::vector<std::string> TakeFindings() {
  std::vector<std::string> findings = std::move(Check.Findings);
  Check = CheckState();
  return findings;
}

}   // namespace

std::vector<std::string> CheckDrawing(const FileRecords& drawing, const FileRecords* library) {
  StartCheck();
  NamePlaces(drawing, DrawingList, "");
  if (library != nullptr) {
    NamePlaces(*library, ObjectLists[IconLibraryList], "library ");
    CheckIconEnds("");
  }
  const IconSearchTable list0(ObjectLists[0]), list1(ObjectLists[1]);
  ReplayWalk walk;
  StartReplayWalk(walk, DrawingList.Head, DrawingList.Tail);
  UseIconSearchTables(walk, &list0, &list1);
  WalkTrack track;
  CheckSteps(walk, true, track);
  return TakeFindings();
}

std::vector<std::string> CheckLibrary(const FileRecords& library) {
  StartCheck();
  const ObjectList& list = ObjectLists[IconLibraryList];
  NamePlaces(library, list, "");
  CheckIconEnds("");
  // Every icon's references search the same library: each search is
  // answered from one table.
  const IconSearchTable list0(ObjectLists[0]), list1(ObjectLists[1]);
  FindIconLoops(list, list0);
  const ObjectNode* before = list.Head;
  while (before != list.Tail) {
    const ObjectNode* header = before->Next;
    // Each icon as a reference replays it: a fresh replay with its own budget.
    ReplayWalk walk;
    StartIconBodyWalk(walk, list, header);
    UseIconSearchTables(walk, &list0, &list1);
    WalkTrack track;
    CheckSteps(walk, false, track);
    if (!track.MetBound && !track.MetPolyline) {
      Check.Summaries[header] = {MaxIconWork - walk.IconWorkLeft,
                                 MaxIconSearchSteps - walk.IconSearchStepsLeft, track.Depth};
    }
    const ObjectNode* node = header;
    while (node != list.Tail && node->Next->Record.Kind != KindIconEnd) node = node->Next;
    if (node == list.Tail) break;
    before = node->Next;
  }
  return TakeFindings();
}
