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
#include "tests/fixture/records.h"
#include "tests/fixture/session.h"

// A fresh graphics device only.
void FreshDevice();

// Node i of list n, the head being node 0.
ObjectNode* NodeAt(int n, int i);
// Appends records as stored (no origin arithmetic).
void Append(int n, const std::vector<ObjectRecord>& records);

std::vector<uint8_t> Screen();
int InkedPixels();   // pixels of the framebuffer that are not colour 0

// A fresh script and the program's own start-up before each case.
class FreshStartUp : public SessionTest {};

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
