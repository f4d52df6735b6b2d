/*
 * Gives the store tests access to the object lists, the screen and a scratch folder. Nodes are
 * reached by their position, and the screen is handed out as a copy that later drawing cannot
 * change. The folder is made in SetUp and lasts until TearDown removes it with whatever a test
 * left inside.
 */
#include "tests/store/store_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/graphics/graphics.h"
#include "platform/script/script_host.h"
#include "start_up/start_up.h"

void FreshDevice() {
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
}

// Index 0 is the head, so the first record is 1; a list that ends sooner gives null.
ObjectNode* NodeAt(int n, int i) {
  ObjectNode* node = ObjectLists[n].Head;
  for (; i > 0 && node != nullptr; --i) node = node->Next;
  return node;
}

void Append(int n, const std::vector<ObjectRecord>& records) {
  for (const ObjectRecord& r : records) AppendRecord(ObjectLists[n], r);
}

std::vector<uint8_t> Screen() {
  const uint8_t* pixels = FramebufferPixels();
  return std::vector<uint8_t>(pixels, pixels + ScreenWidth * ScreenHeight);
}

int InkedPixels() {
  const std::vector<uint8_t> pixels = Screen();
  return static_cast<int>(
      std::count_if(pixels.begin(), pixels.end(), [](uint8_t p) { return p != 0; }));
}

void StoreFiles::SetUp() {
  FreshStartUp::SetUp();
  // mkdtemp replaces the X characters in place, so folder_ takes the name only after the call.
  std::string pattern = testing::TempDir() + "store_files_XXXXXX";
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  folder_ = pattern;
}

void StoreFiles::TearDown() {
  // With an error_code the removal reports failure without throwing.
  std::error_code error;
  std::filesystem::remove_all(folder_, error);
}

// A file that cannot be opened reads as empty.
std::vector<unsigned char> StoreFiles::ReadBytes(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void StoreFiles::WriteBytes(const std::string& path,
                            const std::vector<unsigned char>& bytes) const {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good());
}

std::vector<std::string> StoreFiles::FolderEntries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator promises no order.
  std::sort(names.begin(), names.end());
  return names;
}
