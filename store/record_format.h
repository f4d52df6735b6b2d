// The record as drawing files and icons files hold it: ten bytes, five
// 16-bit little-endian words (the kind, then operands 1 to 4), with nothing
// between records and no header. The one decoder and encoder of the format.
#pragma once

#include <cstddef>

#include "store/object_list.h"

constexpr size_t RecordBytes = 10;

ObjectRecord DecodeRecord(const unsigned char* bytes);
void EncodeRecord(const ObjectRecord& record, unsigned char* bytes);
