// The listing of a drawing file or icons file: one line per record, its
// index in the file, the name of its kind and what its operands mean. A text
// line shows the whole text, its chunks folded into it; in an icon library
// each icon header shows the icon's identity and number, and the icon's
// records follow it indented, up to its end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/object_list.h"

// The name of a kind in a drawing ("line", "text chunk", "unknown", ...).
const char* KindName(int16_t kind);

// The name of a colour of the 16-colour palette, or "colour N" beyond it.
std::string ColourName(int16_t colour);

// The kind's name and the meaning of the operands of one record; a text
// record shows only its position and length.
std::string DescribeRecord(const ObjectRecord& record);

// How many records after the text record at index i are its chunks: the
// text chunks right after it, at most as many as a text of its length has.
int TextChunksAfter(const std::vector<ObjectRecord>& records, size_t i);

// The characters a text record's chunks hold, at most the text's length.
std::string TextOf(const std::vector<ObjectRecord>& records, size_t i);

// The whole listing, a line per record; as_library reads the records as an
// icon library, otherwise as a drawing.
std::string FileListing(const std::vector<ObjectRecord>& records, bool as_library);
