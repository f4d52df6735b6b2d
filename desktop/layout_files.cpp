#include "desktop/layout_files.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "desktop/desktop_layout.h"
#include "platform/files/data_files.h"
#include "platform/files/file_reader.h"
#include "platform/files/files_in_use.h"
#include "platform/runtime_error.h"
#include "program/drawing_settings.h"
#include "program/words.h"

namespace {

constexpr size_t IconSetBytes = DesktopIconCount * IconPictureWords * 2;   // 4800
constexpr int IgnoredLayoutWords = 5;
constexpr int LayoutEntryWords = 7;
constexpr size_t LayoutBytes =
    (IgnoredLayoutWords + TextWindowCount * LayoutEntryWords) * 2;   // 122

// Reads the first `count` bytes of the named data file, found where the
// data files are looked for, ending the program with the run-time error of
// the failure: the file is in none of those folders (2, naming them), its
// folder is missing (3), it may not be read or is not a regular file (5), it
// is shorter or a read fails (100). A special file is opened without
// blocking and refused. The file read is noted as one the program uses.
void ReadFileStart(std::string_view operation, std::string_view file_name, unsigned char* bytes,
                   size_t count) {
  const std::string name = FindDataFile(file_name);
  if (name.empty()) RuntimeError(ErrorFileNotFound, operation, file_name, DataFolderList());
  std::vector<unsigned char> read;
  ReadDetails details;
  switch (ReadRegularFile(name, read, count, &details)) {
    case ReadResult::Done: break;
    case ReadResult::NotFound: RuntimeError(ErrorFileNotFound, operation, file_name);
    case ReadResult::NoFolder: RuntimeError(ErrorPathNotFound, operation, file_name);
    case ReadResult::NotRegular:
    case ReadResult::CannotOpen: RuntimeError(ErrorAccessDenied, operation, file_name);
    case ReadResult::ReadFailed: RuntimeError(ErrorReadFailed, operation, file_name);
  }
  NoteFileInUse(details.Device, details.Inode);
  if (read.size() < count) RuntimeError(ErrorReadFailed, operation, file_name);
  std::memcpy(bytes, read.data(), count);
}

int16_t WordAt(const unsigned char* bytes, size_t index) { return ReadWord(bytes + 2 * index); }

}   // namespace

void ReadIconPictures(std::string_view file_name) {
  unsigned char bytes[IconSetBytes];
  ReadFileStart("read icon pictures", file_name, bytes, sizeof bytes);
  for (int n = 0; n < DesktopIconCount; ++n) {
    for (int k = 0; k < IconPictureWords; ++k) {
      IconPictures[n][k] = WordAt(bytes, static_cast<size_t>(n * IconPictureWords + k));
    }
  }
}

void ReadDesktopInf(std::string_view file_name) {
  unsigned char bytes[LayoutBytes];
  ReadFileStart("read desktop layout", file_name, bytes, sizeof bytes);
  for (int i = 0; i < DesktopIconCount; ++i) {
    // Each entry holds four window words, then three icon words. Entry 1 starts at word 5 + 7 =
    // 12, so IconX[1] is word 16. One index serves both tables, which relies on the icon and
    // window counts being equal.
    const size_t entry = IgnoredLayoutWords + static_cast<size_t>(i) * LayoutEntryWords;
    DesktopLayout.WindowX[i] = WordAt(bytes, entry + 0);
    DesktopLayout.WindowY[i] = WordAt(bytes, entry + 1);
    DesktopLayout.WindowWidth[i] = WordAt(bytes, entry + 2);
    DesktopLayout.WindowHeight[i] = WordAt(bytes, entry + 3);
    DesktopLayout.IconX[i] = WordAt(bytes, entry + 4);
    DesktopLayout.IconY[i] = WordAt(bytes, entry + 5);
    DesktopLayout.IconSize[i] = WordAt(bytes, entry + 6);
  }
}

void LoadDesktopLayout() {
  // Has to run first, since it resets the whole record and would wipe out places already read.
  SetLayoutDefaults();
  ReadIconPictures(MainIconSetFile);
  ReadDesktopInf(DesktopLayoutFile);
  DrawingSettings.SoundOn = false;
}
