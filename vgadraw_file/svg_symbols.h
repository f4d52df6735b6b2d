// Shapes that recur, written once as a definition about the origin and then
// drawn by <use> references moved by whole pixels. A move by whole pixels
// moves every edge by whole pixels, so a reference paints the very pixels
// the shape written out in place would; the caller leaves out shapes whose
// paint is anchored to the screen (the fill patterns), which would move with
// them. A definition is written among the held shapes of a record (see
// SvgWriter::BeginHeld), so it can be referred to only once that record is
// kept: Settle says which.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SvgSymbols {
 public:
  // The memory the remembered keys may take, about; past it new shapes are
  // still defined and referred to, each once, but no longer remembered.
  static constexpr size_t MemoryLimit = 4 << 20;
  static constexpr size_t EntryBytes = 96;   // a key's node, string and bucket, about

  // The id of the shape this key describes, defined before; 0 when none is.
  uint32_t Find(std::string_view key) const;
  // A new id for the key, for a definition the caller writes now.
  uint32_t Add(std::string_view key);
  // The ids added since the last Settle stay (the record holding their
  // definitions was kept) or are forgotten (it was dropped).
  void Settle(bool kept);

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  std::unordered_map<std::string, uint32_t, KeyHash, std::equal_to<>> ids_;
  std::vector<std::string> pending_;
  size_t memory_ = 0;
  uint32_t last_id_ = 0;
};
