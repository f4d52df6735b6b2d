/*
 * Keeps the text style exactly as given in Vga.text, draws nothing, and measures text as 8 x 8
 * cells whatever font or size is set.
 */
#include "devices/graph.h"
#include "platform/vga/vga_state.h"

// Placeholder until text lands.
void SetTextStyle(uint16_t font, uint16_t direction, uint16_t char_size) {
  Vga.text = {static_cast<int16_t>(font), static_cast<int16_t>(direction), char_size};
}
void GetTextSettings(TextSettingsType& settings) { settings = Vga.text; }
void OutTextXY(int16_t, int16_t, std::string_view) {}
uint16_t TextWidth(std::string_view text) { return static_cast<uint16_t>(8 * text.size()); }
uint16_t TextHeight(std::string_view) { return 8; }
