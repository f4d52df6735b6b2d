// Shared set-up for the store tests: the program's own start-up before each
// case, views of the lists as plain records, screen captures, and
// a temporary folder for the file tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "store/object_list.h"

bool operator==(const ObjectRecord& a, const ObjectRecord& b);
void PrintTo(const ObjectRecord& r, std::ostream* out);

// The two records start-up puts first into the DrawingList.
constexpr ObjectRecord StartColour = {KindColour, 15, 1, 0, 0};
constexpr ObjectRecord StartLineStyle = {KindLineStyle, 0, 1, 0, 0};

// A fresh graphics device only.
void FreshDevice();

// Every record of list n from the head on; fails the test when the links and
// the tail disagree (the tail not reached, or a link after it).
std::vector<ObjectRecord> ListRecords(int n);
// The records of the DrawingList after the head.
std::vector<ObjectRecord> Drawing();
// Node i of list n, the head being node 0.
ObjectNode* NodeAt(int n, int i);
// Appends records as stored (no origin arithmetic).
void Append(int n, const std::vector<ObjectRecord>& records);

std::vector<uint8_t> Screen();
int InkedPixels();   // pixels of the framebuffer that are not colour 0

class FreshStartUp : public ::testing::Test {
 protected:
  // A fresh script and the program's own start-up.
  void SetUp() override;
};

// A fresh temporary folder for each test, removed afterwards.
class StoreFiles : public FreshStartUp {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  std::vector<unsigned char> ReadBytes(const std::string& path) const;
  void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) const;
  std::vector<std::string> FolderEntries() const;
  std::string folder_;
};
