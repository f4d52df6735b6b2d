/*
 * Moves SVG text through one buffer to the file and forms its numbers and colours. Outside a hold
 * the buffer is emptied when the next text does not fit below limit_; within one, text stays from
 * held_start_ on until Keep leaves it in place or Drop cuts the buffer back to there. Once a write
 * fails, failed_ stays set and later text is discarded.
 */
#include "vgadraw_file/svg_writer.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/graphics.h"

namespace {

constexpr int ColourCount = 16;

}   // namespace

bool SvgWriter::Flush() {
  // Held text must stay in the buffer, or Drop could not take it back.
  if (holding_) return !failed_;
  if (!failed_ && size_ > 0 && !file_.Write(buffer_.get(), size_)) failed_ = true;
  size_ = 0;
  return !failed_;
}

SvgWriter& SvgWriter::PutSlowly(std::string_view text) {
  if (holding_) {
    // Past the limit the held text is only counted: it is dropped.
    uncounted_ += text.size();
    return *this;
  }
  Flush();
  if (text.size() > limit_) {
    if (!failed_ && !file_.Write(text.data(), text.size())) failed_ = true;
    return *this;
  }
  return Put(text);
}

SvgWriter& SvgWriter::Num(double value, int decimals) {
  // In units of the last decimal, rounded half away from zero as printf rounds.
  static constexpr uint32_t Units[] = {1,      10,      100,      1000,      10000,
                                       100000, 1000000, 10000000, 100000000, 1000000000};
  decimals = std::clamp(decimals, 1, 9);
  const uint32_t unit = Units[decimals];
  const double largest = 1e18 / unit;
  // The negated test also catches NaN, which is written as 0.
  if (!(std::fabs(value) < largest)) return Int(0);
  const int64_t scaled = std::llround(value * unit);
  const uint64_t magnitude = static_cast<uint64_t>(scaled < 0 ? -scaled : scaled);
  // The sign goes out by itself, since the whole part of -0.5 is 0 and would lose it.
  if (scaled < 0) Put('-');
  Int(static_cast<int64_t>(magnitude / unit));
  uint32_t fraction = static_cast<uint32_t>(magnitude % unit);
  if (fraction == 0) return *this;
  char text[10] = {'.'};
  int digits = decimals;
  // With 4 decimals 1.05 is scaled to 10500, which leaves the fraction 500; stripped, it is 5 with
  // two digits left, so the text is .05.
  while (fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  for (int i = digits; i > 0; --i) {
    text[i] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  return Put(std::string_view(text, static_cast<size_t>(digits + 1)));
}

SvgWriter& SvgWriter::Colour(uint16_t index) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  const uint32_t rgb = Palette[index & (ColourCount - 1)];
  char text[7] = {'#'};
  for (int i = 0; i < 6; ++i) text[1 + i] = Digits[(rgb >> (20 - 4 * i)) & 0xF];
  return Put(std::string_view(text, sizeof text));
}

void SvgWriter::BeginHeld() {
  if (size_ > FlushAt) Flush();
  holding_ = true;
  held_start_ = size_;
  uncounted_ = 0;
  limit_ = std::min(held_start_ + HeldLimit, Capacity);
}

void SvgWriter::PutBeforeHeld(std::string_view text) {
  if (!holding_ || size_ + text.size() > Capacity) {
    Put(text);
    return;
  }
  char* start = buffer_.get() + held_start_;
  std::memmove(start + text.size(), start, size_ - held_start_);
  std::memcpy(start, text.data(), text.size());
  // The start of the held text moves along, so that Drop keeps the text put before it.
  held_start_ += text.size();
  size_ += text.size();
  limit_ = std::min(held_start_ + HeldLimit, Capacity);
}

void SvgWriter::Keep() {
  holding_ = false;
  limit_ = FlushAt;
  if (size_ > FlushAt) Flush();
}

void SvgWriter::Drop() {
  size_ = held_start_;
  holding_ = false;
  limit_ = FlushAt;
}
