/*
 * Gives the command tests a folder of their own, record files to put in it, and a way to run the
 * tool there as a subprocess. SetUp empties the folder and links the data files into it, so it
 * must come before any Write or Run. Text and Join build the records that Write stores. A run goes
 * through the shell, which sends the tool's output to two files in the folder; these are read back
 * into a ToolRun, and StrayFiles passes over them.
 */
#include "tests/vgadraw_file/tool_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "store/record_format.h"

namespace fs = std::filesystem;

Records Text(int16_t x, int16_t y, const std::string& text) {
  Records r = {{KindText, x, y, static_cast<int16_t>(text.size()), 0}};
  // Adds a chunk of zeros after the last character: "Hi" gives two chunks, four characters also
  // two, and an empty text one.
  for (size_t i = 0; i <= text.size() + 3; i += 4) {
    int16_t c[4] = {0, 0, 0, 0};
    for (size_t k = 0; k < 4; ++k) {
      // Where char is signed, a byte such as 0xFF would become -1 without the cast instead of the
      // code 255.
      if (i + k < text.size()) c[k] = static_cast<unsigned char>(text[i + k]);
    }
    r.push_back({KindTextChunk, c[0], c[1], c[2], c[3]});
  }
  return r;
}

Records Join(std::initializer_list<Records> parts) {
  Records all;
  for (const Records& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

void WriteRecords(const fs::path& path, const Records& records) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const ObjectRecord& r : records) {
    unsigned char bytes[RecordBytes];
    EncodeRecord(r, bytes);
    out.write(reinterpret_cast<const char*>(bytes), RecordBytes);
  }
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Quote(const std::string& s) {
  std::string out = "'";
  // Nothing can be escaped inside single quotes, so a quote in the string closes them, adds an
  // escaped quote and opens them again: it's becomes 'it'\''s'.
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

void FileToolTest::SetUp() {
  SessionTest::SetUp();
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  folder_ = fs::path(testing::TempDir()) / "file_tool" /
            (std::string(info->test_suite_name()) + "." + info->name());
  // Files from an earlier run of the same test would otherwise show up as stray ones.
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path())) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    if (name == "icons.dat" || name == "icons2.dat" || name == "desktop.inf" || ext == ".CHR") {
      // The target is made absolute because a relative one would be looked up from folder_. RunIn
      // also knows these links by their absolute targets.
      fs::create_symlink(fs::absolute(entry.path()), folder_ / name);
    }
  }
}

fs::path FileToolTest::Write(const std::string& name, const Records& records) const {
  WriteRecords(Path(name), records);
  return Path(name);
}

ToolRun FileToolTest::Run(const std::vector<std::string>& args, bool as_nobody) const {
  return RunIn(folder_, VGADRAW_FILE_TOOL, args, as_nobody);
}

ToolRun FileToolTest::RunIn(const fs::path& folder, const fs::path& tool,
                            const std::vector<std::string>& args, bool as_nobody) const {
  // Only root can change to another user, so without root the tool runs as the present user even
  // when as_nobody is set.
  const bool nobody = as_nobody && geteuid() == 0;
  fs::path program = tool;
  if (nobody) {
    // The checkout may lie in a folder that only its owner may enter: the
    // tool and the data files it reads are copied to where nobody reaches.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      // The link test comes first because read_symlink fails on anything else. Links with a
      // relative target, such as a test may make itself, stay as they are.
      if (!entry.is_symlink() || !fs::read_symlink(entry.path()).is_absolute()) continue;
      const fs::path target = fs::read_symlink(entry.path());
      // The link must go before the copy, since copy_file refuses a name that exists. A later run
      // in this folder finds the copies and leaves them.
      fs::remove(entry.path());
      fs::copy_file(target, entry.path());
    }
    program = folder / "nobody-bin" / tool.filename();
    fs::create_directories(program.parent_path());
    fs::copy_file(tool, program, fs::copy_options::overwrite_existing);
  }
  const std::string user = nobody ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  std::string command = "cd " + Quote(folder.string()) + " && " + user + Quote(program.string());
  for (const std::string& arg : args) command += " " + Quote(arg);
  // The shell opens these files before setpriv changes the user, so nobody needs no right to write
  // them. They lie in folder_ even when the tool runs in another folder.
  command += " >" + Quote(Path("tool.out").string()) + " 2>" + Quote(Path("tool.err").string());
  const int raw = std::system(command.c_str());
  ToolRun run;
  // The status is the one the shell passes on; -1 means that the shell itself did not end
  // normally.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadText(Path("tool.out"));
  run.err = ReadText(Path("tool.err"));
  return run;
}

// Looks at the top level only and counts folders too. An expected file that is missing is not
// reported, only names beyond the list.
std::vector<std::string> FileToolTest::StrayFiles(const std::vector<std::string>& expected) const {
  std::vector<std::string> stray;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_symlink() || name == "tool.out" || name == "tool.err") continue;
    if (std::find(expected.begin(), expected.end(), name) == expected.end()) stray.push_back(name);
  }
  return stray;
}
