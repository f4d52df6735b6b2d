// The tree's layering, as docs/design.md's table of layers states it: every
// source file lies in a folder of the table, and includes only headers of
// its own folder and of the folders of the rows above its row. So no include
// runs up a layer, two folders of one row never include each other, and the
// design page cannot fall behind the tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path Source = VGADRAW_SOURCE_DIR;

// The folders of the table, each with its row, bottom first.
std::map<std::string, int> LayerRows() {
  std::ifstream page(Source / "docs/design.md");
  std::map<std::string, int> rows;
  std::string line;
  bool in_layers = false;
  int row = 0;
  const std::regex folder("`([a-z_/]+/)`");
  while (std::getline(page, line)) {
    if (line.rfind("## ", 0) == 0) in_layers = line == "## Layers";
    if (!in_layers || line.rfind("| `", 0) != 0) continue;
    const std::string first_cell = line.substr(0, line.find('|', 1));
    for (std::sregex_iterator m(first_cell.begin(), first_cell.end(), folder), end; m != end; ++m) {
      rows[(*m)[1]] = row;
    }
    ++row;
  }
  return rows;
}

// The folder of the table that holds path: the longest that begins it.
std::string FolderOf(const std::map<std::string, int>& rows, const std::string& path) {
  std::string best;
  for (const auto& [folder, row] : rows) {
    if (path.rfind(folder, 0) == 0 && folder.size() > best.size()) best = folder;
  }
  return best;
}

// The program's source files, by their path from the root: the tests, the
// benchmarks and the build folders are not layers.
std::vector<std::string> SourceFiles() {
  std::vector<std::string> files;
  for (auto it = fs::recursive_directory_iterator(Source); it != fs::recursive_directory_iterator();
       ++it) {
    const std::string relative = fs::relative(it->path(), Source).string();
    if (it->is_directory()) {
      const std::string name = it->path().filename().string();
      if (name[0] == '.' || name.rfind("build", 0) == 0 || name == "node_modules" ||
          relative == "tests" || relative == "bench") {
        it.disable_recursion_pending();
      }
      continue;
    }
    const std::string extension = it->path().extension().string();
    if (extension == ".cpp" || extension == ".h") files.push_back(relative);
  }
  return files;
}

TEST(LayersTest, EveryIncludeRunsToTheFileOwnFolderOrALowerLayer) {
  const std::map<std::string, int> rows = LayerRows();
  ASSERT_GE(rows.size(), 10u) << "no table of layers in docs/design.md";
  const std::vector<std::string> files = SourceFiles();
  ASSERT_GT(files.size(), 100u);
  const std::regex include("^\\s*#include \"([^\"]+/[^\"]+)\"");
  std::string faults;
  for (const std::string& file : files) {
    const std::string folder = FolderOf(rows, file);
    if (folder.empty()) {
      faults += file + ": its folder is not in docs/design.md's table of layers\n";
      continue;
    }
    std::ifstream in(Source / file);
    std::string line;
    while (std::getline(in, line)) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string header = m[1];
      const std::string to = FolderOf(rows, header);
      if (to == folder) continue;
      if (to.empty() || rows.at(to) >= rows.at(folder)) {
        faults += file + " (" + folder + ") includes " + header + " (" +
                  (to.empty() ? std::string("no layer") : to) + ")\n";
      }
    }
  }
  EXPECT_EQ(faults, "");
}

}   // namespace
