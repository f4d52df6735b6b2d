// The text of an SVG as it is made, streamed to a FileWriter: numbers are
// formatted in place (std::to_chars) into one buffer that goes to the file
// whenever it fills, so that memory does not grow with the output. The
// shapes of one record can be held back (BeginHeld) until it is known
// whether they are kept (Keep) or given up (Drop); held text has a limit,
// past which it is only counted.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/files/file_writer.h"

class SvgWriter {
 public:
  static constexpr size_t HeldLimit = 64 * 1024;   // above any record's shapes the SVG keeps

  explicit SvgWriter(FileWriter& file) : file_(file), buffer_(new char[Capacity]) {}

  SvgWriter& Put(std::string_view text) {
    if (size_ + text.size() > limit_) return PutSlowly(text);
    std::memcpy(buffer_.get() + size_, text.data(), text.size());
    size_ += text.size();
    return *this;
  }
  SvgWriter& Put(char c) { return Put(std::string_view(&c, 1)); }
  SvgWriter& Int(int64_t value) {
    char text[24];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, value);
    return Put(std::string_view(text, static_cast<size_t>(r.ptr - text)));
  }
  // A coordinate with at most `decimals` (1 to 9) decimals and no trailing
  // zeros.
  SvgWriter& Num(double value, int decimals = 4);
  // A palette colour as #RRGGBB.
  SvgWriter& Colour(uint16_t index);

  // Holds back what follows, up to HeldLimit bytes.
  void BeginHeld();
  size_t HeldSize() const { return holding_ ? size_ - held_start_ + uncounted_ : 0; }
  // Puts text before what is held (it is kept whatever becomes of the rest).
  void PutBeforeHeld(std::string_view text);
  void Keep();
  void Drop();

  // Sends what is buffered to the file; false once writing failed.
  bool Flush();

 private:
  SvgWriter& PutSlowly(std::string_view text);

  static constexpr size_t FlushAt = 64 * 1024;
  static constexpr size_t Room = 64 * 1024;   // for text put before held text
  static constexpr size_t Capacity = FlushAt + HeldLimit + Room;
  FileWriter& file_;
  std::unique_ptr<char[]> buffer_;
  size_t size_ = 0;
  size_t limit_ = FlushAt;   // Put goes the fast way up to here
  bool holding_ = false;
  size_t held_start_ = 0;
  size_t uncounted_ = 0;   // held bytes past the limit, counted only
  bool failed_ = false;
};
