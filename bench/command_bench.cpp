// How fast the program answers the user: from a right press on a tool icon
// to the crosshair on the canvas, and from a menu command's last click to
// the canvas repainted with a drawing of 10,000 records. Both should take
// less than one frame of the window (8 ms). The script host answers the
// mouse and keyboard, so the figures are the program's own work.
#include <benchmark/benchmark.h>

#include "bench/bench_drawing.h"
#include "desktop/desktop_layout.h"
#include "desktop_commands/click_dispatch.h"
#include "devices/mouse.h"
#include "platform/script/script_host.h"
#include "settings/drawing_commands.h"
#include "settings/grid_commands.h"
#include "shell/command_loop.h"
#include "store/object_list.h"
#include "tools/line_tool.h"

namespace {

constexpr int DrawingRecords = 10000;
// The confirm box's "ok" and the form dialog's "ok", on the centred boxes.
constexpr uint16_t ConfirmOkX = 240, ConfirmOkY = 260;
constexpr uint16_t FormOkX = 240, FormOkY = 330;
// A point on the canvas, and one on the desktop outside it and the icons.
constexpr uint16_t CanvasX = 250, CanvasY = 200;
constexpr uint16_t AwayX = 600, AwayY = 450;

// The right press on the line icon, held for the command wait's four reads,
// then the pointer on the canvas until the tool has drawn its crosshair,
// then away so that the tool ends.
void ScriptLineToolStart() {
  const uint16_t x = static_cast<uint16_t>(DesktopLayout.IconX[LineIcon] + 10);
  const uint16_t y = static_cast<uint16_t>(DesktopLayout.IconY[LineIcon] + 10);
  ScriptMouse(x, y, RightButton, 4);
  ScriptMouse(CanvasX, CanvasY, NoButton, 12);
  ScriptMouse(AwayX, AwayY, NoButton, 50);
}

void BM_ToolIconToCrosshair(benchmark::State& state) {
  BuildMixedDrawing(DrawingRecords);
  for (auto _ : state) {
    state.PauseTiming();
    ScriptReset();
    ScriptLineToolStart();
    state.ResumeTiming();
    WaitForCommand(ChosenIcon, ChosenMenuItem);
    LineTool(false);
  }
}
BENCHMARK(BM_ToolIconToCrosshair)->Unit(benchmark::kMillisecond);

void BM_UndoToRepaintedCanvas(benchmark::State& state) {
  BuildMixedDrawing(DrawingRecords);
  for (auto _ : state) {
    state.PauseTiming();
    ScriptReset();
    ScriptMouse(ConfirmOkX, ConfirmOkY, LeftButton, 3);
    ScriptMouse(ConfirmOkX, ConfirmOkY, NoButton, 10);
    RecordObject(KindLine, 30, 30, 300, 300);   // what the undo takes away
    state.ResumeTiming();
    UndoCommand();
  }
}
BENCHMARK(BM_UndoToRepaintedCanvas)->Unit(benchmark::kMillisecond);

void BM_SetGridToRepaintedCanvas(benchmark::State& state) {
  BuildMixedDrawing(DrawingRecords);
  for (auto _ : state) {
    state.PauseTiming();
    ScriptReset();
    ScriptKeys("8\r");
    ScriptMouse(FormOkX, FormOkY, LeftButton, 3);
    ScriptMouse(FormOkX, FormOkY, NoButton, 10);
    state.ResumeTiming();
    SetGridCommand();
  }
}
BENCHMARK(BM_SetGridToRepaintedCanvas)->Unit(benchmark::kMillisecond);

}   // namespace

BENCHMARK_MAIN();
