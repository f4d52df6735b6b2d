#include "store/record_kinds.h"

namespace {

// What a kind the table does not name is: picked by the hit test like any
// other record, and nothing else.
constexpr KindFacts UnknownKind = {KindHead, "unknown", "", false, false, false, true, false};

const KindFacts& FactsOf(int16_t kind) {
  const KindFacts* facts = FindKind(kind);
  return facts != nullptr ? *facts : UnknownKind;
}

}  // namespace

const KindFacts* FindKind(int16_t kind) {
  for (const KindFacts& facts : KindTable) {
    if (facts.Kind == kind) return &facts;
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
