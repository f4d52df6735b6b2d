/*
 * Walks the drawing and the icon library as a replay would and collects a sentence for each thing
 * that would be cut, passed over or not drawn. CheckRange steps through a range and hands texts to
 * CheckText and icon references to CheckReference, which calls CheckRange again for the icon's
 * body. They share Walk, whose budgets and stack of open icons carry over between the calls, so
 * both public checks reset it first. The object lists must already hold the records of the files
 * passed in, which serve here to name places.
 */
#include "file_tool/file_check.h"

#include <set>
#include <unordered_map>

#include "file_tool/record_listing.h"
#include "store/icon_library.h"
#include "store/replay.h"

namespace {

constexpr int CharactersPerChunk = 4;

struct CheckWalk {
  std::vector<std::string> Findings;
  // Sentences already reported; an icon referenced many times would otherwise repeat its findings
  // at each reference.
  std::set<std::string> Seen;
  std::unordered_map<const ObjectNode*, std::string> Places;   // "record 5"
  // Headers of the icons being replayed, outermost first. Empty while the drawing's own records
  // are walked, and those cost no icon budget.
  std::vector<const ObjectNode*> ActiveIcons;
  int32_t IconRecordsLeft = MaxIconRecords;
  int64_t IconSearchStepsLeft = MaxIconSearchSteps;
};

CheckWalk Walk;

void Report(const std::string& finding) {
  if (Walk.Seen.insert(finding).second) Walk.Findings.push_back(finding);
}

std::string PlaceOf(const ObjectNode* node) {
  auto found = Walk.Places.find(node);
  return found == Walk.Places.end() ? std::string("a record") : found->second;
}

// Takes one index for each node in list order, so FileIndexes must return at least as many indexes
// as the list has nodes.
void NamePlaces(const FileRecords& file, const ObjectList& list, const std::string& prefix) {
  const std::vector<int> indexes = FileIndexes(file, list);
  size_t at = 0;
  for (const ObjectNode* node = list.Head; node != nullptr; node = NextInList(list, node)) {
    Walk.Places[node] = prefix + "record " + std::to_string(indexes[at++]);
  }
}

std::string IconName(int16_t identity, int16_t number) {
  return "icon " + std::to_string(identity) + "/" + std::to_string(number);
}

// Kinds whose record does something when it is replayed.
bool Acts(int16_t kind) {
  // An unknown kind does not count, because CheckRange has already reported it by itself.
  return KnownKind(kind) && kind != KindHead && kind != KindTextChunk && kind != KindNoSelect &&
         kind != KindIconEnd;
}

// The text at node, as DrawText takes it: its chunks right after it, at most
// Round(n / 4) + 1 and, inside an icon, no more than the icon budget. Moves
// node to the last chunk taken.
void CheckText(const ObjectNode*& node, const ObjectNode* last) {
  // Kept because node moves on to the chunks while the later checks still start from the text
  // record.
  const ObjectNode* text = node;
  const int16_t n = text->Record.Operand3;
  const std::string place = PlaceOf(text);
  if (n < 0 || n > MaxTextLength) {
    Report(place + ": text length " + std::to_string(n) + " is outside 0.." +
           std::to_string(MaxTextLength));
  }
  // Halves round away from zero: n = 5 gives 7 / 4 = 1 and so 2 chunks, n = 6 gives 2 and so 3
  // chunks, n = -2 gives -1 and so none.
  const int count = (n >= 0 ? (n + 2) / 4 : -((2 - n) / 4)) + 1;
  const bool limited = !Walk.ActiveIcons.empty();
  std::string drawn;
  int stepped = 0;
  while (stepped < count && (!limited || stepped < Walk.IconRecordsLeft) && node != last &&
         node->Next != nullptr && node->Next->Record.Kind == KindTextChunk) {
    node = node->Next;
    ++stepped;
    const ObjectRecord& chunk = node->Record;
    for (int16_t code : {chunk.Operand1, chunk.Operand2, chunk.Operand3, chunk.Operand4}) {
      if (drawn.size() < static_cast<size_t>(MaxTextLength)) drawn.push_back(static_cast<char>(code & 0xFF));
    }
  }
  // CheckRange has already charged the text record itself, so the chunks alone are charged here.
  if (limited) Walk.IconRecordsLeft -= stepped;
  const int length = n < 0 ? 0 : (n > MaxTextLength ? MaxTextLength : n);
  // Rounded up: 5 characters need (5 + 3) / 4 = 2 chunks, and the test below then wants a third to
  // close the text. Counting can stop at needed + 1, as more chunks would not change the result.
  const int needed = (length + CharactersPerChunk - 1) / CharactersPerChunk;
  int after = 0;   // chunks right after the text, whether taken or not
  for (const ObjectNode* c = text->Next; c != nullptr && c->Record.Kind == KindTextChunk &&
                                         after <= needed;
       c = c->Next) {
    ++after;
    if (c == last) break;
  }
  if (stepped * CharactersPerChunk < length) {
    Report(place + ": text of " + std::to_string(length) + " characters is cut: its chunks hold " +
           std::to_string(stepped * CharactersPerChunk) + " of them");
  } else if (after < needed + 1) {
    Report(place + ": text lacks its closing all-zero chunk");
  }
  // Chunks bring four characters each, so a length of 5 with two chunks taken leaves indexes 5 to
  // 7, which must be zero.
  for (size_t i = static_cast<size_t>(length); i < drawn.size(); ++i) {
    if (drawn[i] != '\0') {
      Report(place + ": text draws characters beyond its length " + std::to_string(length));
      break;
    }
  }
}

// Declared ahead because CheckRange and CheckReference call each other.
void CheckReference(int list, const ObjectNode* reference);

// The replay of first..last, as ReplayRange walks it.
void CheckRange(const ObjectNode* first, const ObjectNode* last, bool drawing) {
  const ObjectNode* node = first;
  while (node != nullptr) {
    if (!Walk.ActiveIcons.empty()) {
      if (Walk.IconRecordsLeft == 0) {
        Report("the icons take more than the " + std::to_string(MaxIconRecords) +
               " records one replay draws of icons: the rest of the icons is not drawn");
        break;
      }
      // Charged before the record is examined, so an unknown or passed-over record inside an icon
      // uses up budget too.
      --Walk.IconRecordsLeft;
    }
    const ObjectRecord& r = node->Record;
    const std::string place = PlaceOf(node);
    if (!KnownKind(r.Kind)) {
      Report(place + ": unknown kind " + std::to_string(r.Kind) + " draws nothing");
    }
    if (InReplayRange(r.Operand1, r.Operand2)) {
      if (r.Kind == KindText) CheckText(node, last);
      if (r.Kind == KindIconRef1) CheckReference(1, node);
      if (r.Kind == KindIconRef0) CheckReference(0, node);
    } else if (Acts(r.Kind)) {
      Report(place + ": " + KindName(r.Kind) + " at " + std::to_string(r.Operand1) + ", " +
             std::to_string(r.Operand2) + " is outside the replay range (above " +
             std::to_string(ReplayLowest) + ", below " + std::to_string(FarCoordinate) +
             ") and is passed over");
    }
    // CheckText may have moved node on to its last chunk, perhaps to last itself, so the tests
    // from here on read node and not r, which still refers to the text record.
    if (node == last) break;
    if (node->Record.Kind == KindIconEnd) {
      // Inside an icon this record is the normal stop; in the drawing it cuts off the rest and is
      // worth a finding.
      if (drawing) {
        Report(PlaceOf(node) + ": icon end in the drawing: the replay stops there and draws "
               "nothing after it");
      }
      break;
    }
    node = node->Next;
  }
}

// Finds the icon a reference names and walks its body one level deeper. Each early return gives up
// this one reference and leaves ActiveIcons as it was, so the caller can carry on from the
// reference.
void CheckReference(int list, const ObjectNode* reference) {
  const ObjectRecord& r = reference->Record;
  const std::string place = PlaceOf(reference);
  const std::string icon = IconName(r.Operand3, r.Operand4);
  const ObjectList& library = ObjectLists[list];
  const ObjectNode* header = FindIconHeader(library, r.Operand3, r.Operand4, Walk.IconSearchStepsLeft);
  if (Walk.IconSearchStepsLeft < 0) Walk.IconSearchStepsLeft = 0;
  if (header == nullptr) {
    // When the steps have run out, a null header does not tell whether the icon exists, so this
    // case is separated before the reference is called unknown.
    if (Walk.IconSearchStepsLeft == 0) {
      Report(place + ": the icon searches pass more than the " +
             std::to_string(MaxIconSearchSteps) + " library records one replay allows: " + icon +
             " is not drawn");
    } else if (list == 1) {
      Report(place + ": reference to " + icon + " of list 1, which vgadraw never fills: draws nothing");
    } else {
      Report(place + ": reference to " + icon + ", which is not in the library: draws nothing");
    }
    return;
  }
  if (header == library.Tail) return;   // an icon with no records draws nothing as recorded
  // Compares with icons still open: A inside B inside A is caught, while A referenced twice in a
  // row passes, since the first use has been popped.
  for (const ObjectNode* active : Walk.ActiveIcons) {
    if (active == header) {
      Report(place + ": reference to " + icon + " recurses into the icon being drawn: passed over");
      return;
    }
  }
  if (static_cast<int>(Walk.ActiveIcons.size()) >= MaxIconNesting) {
    Report(place + ": reference to " + icon + " nests deeper than " +
           std::to_string(MaxIconNesting) + " icons: passed over");
    return;
  }
  // All icons of one replay draw on the same budget, so earlier ones may have spent it before this
  // reference is reached.
  if (Walk.IconRecordsLeft <= 0) {
    Report("the icons take more than the " + std::to_string(MaxIconRecords) +
           " records one replay draws of icons: the rest of the icons is not drawn");
    return;
  }
  // Pushed before the body is walked, because a non-empty ActiveIcons is what makes CheckRange and
  // CheckText charge the icon budget.
  Walk.ActiveIcons.push_back(header);
  CheckRange(header->Next, library.Tail, false);
  Walk.ActiveIcons.pop_back();
}

// Icons of list 0 that run to the library's tail without an icon end.
void CheckIconEnds(const std::string& prefix) {
  const ObjectList& library = ObjectLists[IconLibraryList];
  // The record before an icon's header: the list's head at first, then the icon end of the icon
  // just passed.
  const ObjectNode* before = library.Head;
  while (before != library.Tail) {
    const ObjectNode* header = before->Next;
    // Starting at the header and testing node->Next keeps the header's own Kind out of the search.
    // That field holds the icon's identity there, which could equal KindIconEnd.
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

void StartWalk() { Walk = CheckWalk(); }

}  // namespace

// With a null library the references are still followed through ObjectLists, but library records
// are then called "a record" and the icon ends are not checked.
std::vector<std::string> CheckDrawing(const FileRecords& drawing, const FileRecords* library) {
  StartWalk();
  NamePlaces(drawing, DrawingList, "");
  if (library != nullptr) {
    NamePlaces(*library, ObjectLists[IconLibraryList], "library ");
    CheckIconEnds("");
  }
  CheckRange(DrawingList.Head, DrawingList.Tail, true);
  return Walk.Findings;
}

std::vector<std::string> CheckLibrary(const FileRecords& library) {
  StartWalk();
  const ObjectList& list = ObjectLists[IconLibraryList];
  NamePlaces(library, list, "");
  CheckIconEnds("");
  const ObjectNode* before = list.Head;
  while (before != list.Tail) {
    // Findings and Seen are kept from icon to icon, so a finding met again through another icon's
    // reference is listed once.
    const ObjectNode* header = before->Next;
    // Each icon as a reference replays it: a fresh replay with its own budget.
    Walk.IconRecordsLeft = MaxIconRecords;
    Walk.IconSearchStepsLeft = MaxIconSearchSteps;
    // No reference leads here, so the header is entered by hand; a reference back to this icon
    // then counts as recursion, and its records are charged.
    Walk.ActiveIcons = {header};
    if (header != list.Tail) CheckRange(header->Next, list.Tail, false);
    const ObjectNode* node = header;
    while (node != list.Tail && node->Next->Record.Kind != KindIconEnd) node = node->Next;
    // This last icon has no icon end, which CheckIconEnds has already reported.
    if (node == list.Tail) break;
    before = node->Next;
  }
  return Walk.Findings;
}
