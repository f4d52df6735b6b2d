/*
 * Numbers shape definitions by key, and takes back the keys of a dropped record so that later
 * shapes cannot refer to them.
 */
#include "vgadraw_file/svg_symbols.h"

uint32_t SvgSymbols::Find(std::string_view key) const {
  const auto found = ids_.find(key);
  return found == ids_.end() ? 0 : found->second;
}

uint32_t SvgSymbols::Add(std::string_view key) {
  // Ids start at 1, which leaves 0 for Find's none.
  ++last_id_;
  if (memory_ + EntryBytes + key.size() > MemoryLimit) return last_id_;
  memory_ += EntryBytes + key.size();
  ids_.emplace(std::string(key), last_id_);
  pending_.emplace_back(key);
  return last_id_;
}

void SvgSymbols::Settle(bool kept) {
  if (!kept) {
    for (const std::string& key : pending_) {
      memory_ -= EntryBytes + key.size();
      ids_.erase(key);
    }
  }
  pending_.clear();
}
