#include "store/record_kinds.h"

namespace {

constexpr int KindCount = sizeof KindTable / sizeof KindTable[0];

// The index of a kind's entry, or KindCount for none.
constexpr int IndexOf(ObjectKind kind) {
  int i = 0;
  while (i < KindCount && KindTable[i].Kind != kind) ++i;
  return i;
}

// The entry of a kind, found when the program is compiled: a kind without
// one does not compile.
template <ObjectKind Kind>
const KindFacts* Entry() {
  static_assert(IndexOf(Kind) < KindCount, "every kind has its entry in KindTable");
  return &KindTable[IndexOf(Kind)];
}

// What a kind the table does not name is: picked by the hit test like any
// other record, and nothing else.
constexpr KindFacts UnknownKind = {KindHead, "unknown", "", false, false, false, true, false};

const KindFacts& FactsOf(int16_t kind) {
  const KindFacts* facts = FindKind(kind);
  return facts != nullptr ? *facts : UnknownKind;
}

}   // namespace

const KindFacts* FindKind(int16_t kind) {
  switch (static_cast<ObjectKind>(kind)) {
    case KindHead: return Entry<KindHead>();
    case KindLine: return Entry<KindLine>();
    case KindPolylineStart: return Entry<KindPolylineStart>();
    case KindPolylineVertex: return Entry<KindPolylineVertex>();
    case KindRectangle: return Entry<KindRectangle>();
    case KindBar: return Entry<KindBar>();
    case KindEllipse: return Entry<KindEllipse>();
    case KindFilledEllipse: return Entry<KindFilledEllipse>();
    case KindText: return Entry<KindText>();
    case KindFloodFill: return Entry<KindFloodFill>();
    case KindColour: return Entry<KindColour>();
    case KindFillPattern: return Entry<KindFillPattern>();
    case KindLineStyle: return Entry<KindLineStyle>();
    case KindFont: return Entry<KindFont>();
    case KindCharSize: return Entry<KindCharSize>();
    case KindTextChunk: return Entry<KindTextChunk>();
    case KindIconRef1: return Entry<KindIconRef1>();
    case KindIconRef0: return Entry<KindIconRef0>();
    case KindNoSelect: return Entry<KindNoSelect>();
    case KindIconEnd: return Entry<KindIconEnd>();
  }
  return nullptr;
}

bool IsKnownKind(int16_t kind) { return FindKind(kind) != nullptr; }
bool IsGeometric(int16_t kind) { return kind >= LowestGeometricKind; }
bool HasSecondPoint(int16_t kind) { return FactsOf(kind).SecondPoint; }
bool IsFrameKind(int16_t kind) { return FactsOf(kind).Frame; }
bool TakesChunks(int16_t kind) { return FactsOf(kind).TakesChunks; }
bool IsSelectable(int16_t kind) { return FactsOf(kind).Selectable; }
bool Acts(int16_t kind) { return FactsOf(kind).Acts; }
