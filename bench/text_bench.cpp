// OutTextXY throughput: 1,000 texts of 20 characters per iteration, in the
// bitmap font and in stroked fonts, spread over the screen. Run it from a
// folder holding the .CHR fonts (build/run/).
#include <benchmark/benchmark.h>

#include "platform/graphics/graphics.h"

namespace {

constexpr char Text[] = "Twenty chars: Hgjpq!";   // 20 characters

void OpenScreen() {
  int driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
}

void ThousandTexts(benchmark::State& state) {
  OpenScreen();
  uint16_t font = static_cast<uint16_t>(state.range(0));
  uint16_t size = static_cast<uint16_t>(state.range(1));
  SetTextStyle(font, HorizDir, size);
  TextSettingsType settings;
  GetTextSettings(settings);
  if (settings.font != font) {
    state.SkipWithError("stroked font not found: run from the folder with the .CHR files");
    return;
  }
  int16_t width = static_cast<int16_t>(TextWidth(Text));
  int16_t height = static_cast<int16_t>(TextHeight(Text));
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      SetColor(static_cast<uint16_t>(i & 15));
      int16_t x = static_cast<int16_t>(i * 37 % (ScreenWidth - width));
      int16_t y = static_cast<int16_t>(i * 53 % (ScreenHeight - height));
      OutTextXY(x, y, Text);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}

}   // namespace

// Font 0 at size 1 (the dialogs' text), simplex and triplex at sizes 1 and 4.
BENCHMARK(ThousandTexts)
    ->ArgNames({"font", "size"})
    ->Args({0, 1})
    ->Args({6, 1})
    ->Args({6, 4})
    ->Args({1, 1})
    ->Args({1, 4})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
