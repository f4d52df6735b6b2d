/*
 * Carries the screen of a waiting dialog out of a dying child process and compares it with an
 * expected one. WriteScreenOnScriptEnd stores the path and installs the abort handler, which dumps
 * the framebuffer; ReadScreenFile loads the bytes and deletes the file. The frame has the layout
 * of ScreenPixels, row after row, so the comparisons take either.
 */
#include "tests/dialogs/dialog_probe.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "desktop/desktop_layout.h"
#include "devices/graph.h"
#include "platform/host.h"

namespace {

// The path the abort writes to; a fixed buffer, since the signal handler may
// only use what is already there.
char ScreenFilePath[4096];

void WriteScreenAndExit(int) {
  const int fd = open(ScreenFilePath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd >= 0) {
    const uint8_t* p = FramebufferPixels();
    size_t left = size_t{ScreenWidth} * ScreenHeight;
    while (left > 0) {
      // write may take fewer bytes than asked, so p and left move on by what was really written.
      const ssize_t n = write(fd, p, left);
      // An error ends the dump early; the short file then fails the size check in
      // CAPTURE_OPEN_SCREEN.
      if (n <= 0) break;
      p += n;
      left -= static_cast<size_t>(n);
    }
    close(fd);
  }
  // _exit runs no destructors or exit handlers, which must not run inside a signal handler.
  _exit(0);
}

}  // namespace

std::string OpenScreenFile() {
  static std::atomic<int> serial{0};
  std::string path = testing::TempDir() + "dialog_screen_" + std::to_string(getpid()) + "_" +
                     std::to_string(serial++) + ".bin";
  // Removes a leftover of the same name, so that an old frame cannot pass for a new one.
  std::remove(path.c_str());
  return path;
}

void WriteScreenOnScriptEnd(const std::string& path) {
  std::snprintf(ScreenFilePath, sizeof ScreenFilePath, "%s", path.c_str());
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = WriteScreenAndExit;
  sigemptyset(&action.sa_mask);
  sigaction(SIGABRT, &action, nullptr);
}

Pixels ReadScreenFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  Pixels frame((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  return frame;
}

namespace {

int Differing(const Pixels& a, const Pixels& b, int x1, int y1, int x2, int y2, bool inside) {
  int count = 0;
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      const bool in_rect = x >= x1 && x <= x2 && y >= y1 && y <= y2;
      // Each pixel belongs to one side only, so the inside and outside counts add up to the
      // difference of the whole screen.
      if (in_rect != inside) continue;
      const size_t i = size_t{static_cast<size_t>(y)} * ScreenWidth + x;
      count += a.at(i) != b.at(i);
    }
  }
  return count;
}

}  // namespace

int DifferingOutside(const Pixels& a, const Pixels& b, int x1, int y1, int x2, int y2) {
  return Differing(a, b, x1, y1, x2, y2, false);
}

int DifferingInside(const Pixels& a, const Pixels& b, int x1, int y1, int x2, int y2) {
  return Differing(a, b, x1, y1, x2, y2, true);
}

uint8_t FramePixel(const Pixels& frame, int x, int y) {
  if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) return 0;
  return frame.at(static_cast<size_t>(y) * ScreenWidth + x);
}

bool FieldShows(const Pixels& frame, int16_t x, int16_t y, int16_t w, std::string_view text) {
  // The w cells and the mark's cell end at x + 8 * w + 7; one more column is compared. For w = 17
  // that is column x + 144.
  const int16_t right = static_cast<int16_t>(x + 8 * w + 8);
  SetFillStyle(SolidFill, DesktopLayout.FaceColour);
  Bar(x, y, right, static_cast<int16_t>(y + 7));
  SetColor(DesktopLayout.TextColour);
  OutTextXY(x, y, text);
  const Pixels expected = ScreenPixels();
  return DifferingInside(frame, expected, x, y, right, y + 7) == 0;
}

void SetStrangePen() {
  SetWriteMode(XORPut);
  SetLineStyle(DashedLn, 0, ThickWidth);
}

void ExpectStrangePen() {
  EXPECT_EQ(GetWriteMode(), XORPut);
  LineSettingsType line;
  GetLineSettings(line);
  EXPECT_EQ(line.style, DashedLn);
  EXPECT_EQ(line.thickness, ThickWidth);
}
