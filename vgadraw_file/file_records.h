// A drawing file or icons file as the tool sees it: loaded into one of the
// store's lists by LoadList, exactly as vgadraw loads it, and the same file's
// records as they stand, one per 10 bytes, so that a listing shows every
// record by its index in the file, the head included.
#pragma once

#include <string>
#include <vector>

#include "store/list_files.h"
#include "store/object_list.h"

struct FileRecords {
  std::vector<ObjectRecord> Records;   // record i of the file
  bool HeadReplaced;                   // record 0 stands for the list's own head
};

// LoadList(list, name), then the file's records. On any result but FileDone
// the records are empty.
FileResult LoadFileRecords(int list, const std::string& name, FileRecords& file);

// Whether the records are laid out as an icon library: the head, then an
// icon header whose icon starts with its copy of a drawing's head, and at
// least one icon end. A drawing file never holds an icon end.
bool LooksLikeLibrary(const FileRecords& file);

// The index in the file of each node of list loaded from it, in list order
// (-1 for the list's own head when the file's first record was kept).
std::vector<int> FileIndexes(const FileRecords& file, const ObjectList& list);
