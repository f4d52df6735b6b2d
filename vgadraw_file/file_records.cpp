/*
 * Loads a file into a store list through LoadList, then reads the same file again to keep its
 * records by position. FileIndexes ties the two views together through HeadReplaced, so it needs
 * the list and the FileRecords of one load.
 */
#include "vgadraw_file/file_records.h"

#include <cstdint>
#include <vector>

#include "platform/files/file_reader.h"
#include "store/record_format.h"

FileResult LoadFileRecords(int list, const std::string& name, FileRecords& file) {
  file.Records.clear();
  file.HeadReplaced = false;
  const FileResult loaded = LoadList(list, name);
  if (loaded != FileDone) return loaded;
  std::vector<unsigned char> bytes;
  const bool failed = ReadRegularFile(name, bytes) != ReadResult::Done;
  // The loader has just checked the file; one that changed since is a failed read.
  if (failed || bytes.empty() || bytes.size() % RecordBytes != 0) return FileReadFailed;
  file.Records.reserve(bytes.size() / RecordBytes);
  for (size_t at = 0; at < bytes.size(); at += RecordBytes) {
    file.Records.push_back(DecodeRecord(bytes.data() + at));
  }
  file.HeadReplaced = file.Records.front().Kind >= KindHead;
  return FileDone;
}

bool LooksLikeLibrary(const FileRecords& file) {
  const std::vector<ObjectRecord>& r = file.Records;
  // The size test must come first, since r[2] needs three records.
  if (r.size() < 3 || r[0].Kind != KindHead || r[2].Kind != KindHead) return false;
  for (const ObjectRecord& record : r) {
    if (record.Kind == KindIconEnd) return true;
  }
  return false;
}

std::vector<int> FileIndexes(const FileRecords& file, const ObjectList& list) {
  std::vector<int> indexes;
  // Three nodes are numbered 0, 1, 2 when the file's first record became the head, otherwise -1,
  // 0, 1.
  int index = file.HeadReplaced ? 0 : -1;
  for (const ObjectNode* node = list.Head; node != nullptr; node = NextInList(list, node)) {
    indexes.push_back(index++);
  }
  return indexes;
}
