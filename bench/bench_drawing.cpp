/*
 * Fills the program's shared DrawingList with pseudo-random records for the benchmarks to work on.
 * The script reset and start-up come before the first record. CountNodes then decides after each
 * draw whether to go on.
 */
#include "bench/bench_drawing.h"

#include <random>
#include <string>

#include "platform/script/script_host.h"
#include "start_up/start_up.h"

int CountNodes(const ObjectList& list) {
  int count = 0;
  // The loop stops at Tail without counting it, so the return adds 1: a list whose head is its
  // tail gives 1.
  for (const ObjectNode* node = list.Head; node != list.Tail; node = node->Next) ++count;
  return count + 1;
}

void BuildMixedDrawing(int records) {
  ScriptReset();
  StartUp();
  RecordObject(KindFont, 0, 0, 0, 0);
  // The fixed seed repeats the drawing within one build; another standard library or compiler may
  // distribute or order the draws differently.
  std::mt19937 random(20240601);
  auto between = [&](int low, int high) {
    return static_cast<int16_t>(std::uniform_int_distribution<int>(low, high)(random));
  };
  auto x = [&] { return between(16, 500); };
  auto y = [&] { return between(16, 390); };
  // Some cases record two objects, so the count can pass `records`; with 0 nothing is drawn.
  while (CountNodes(DrawingList) < records) {
    switch (between(0, 9)) {
      case 0: RecordObject(KindLine, x(), y(), x(), y()); break;
      case 1: RecordObject(KindRectangle, x(), y(), between(-60, 60), between(-60, 60)); break;
      case 2:
        RecordObject(KindFillPattern, between(0, 11), 0, 0, 0);
        RecordObject(KindBar, x(), y(), between(-40, 40), between(-40, 40));
        break;
      case 3: RecordObject(KindEllipse, x(), y(), between(-80, 80), between(-80, 80)); break;
      case 4: RecordObject(KindFilledEllipse, x(), y(), between(-50, 50), between(-50, 50)); break;
      case 5: {
        // One letter repeated: 3 and 'c' give "ccc".
        const std::string text(between(1, 20), static_cast<char>('a' + between(0, 25)));
        RecordObject(KindText, x(), y(), 0, 0, text);
        break;
      }
      case 6: RecordObject(KindColour, between(1, 15), 0, 0, 0); break;
      case 7: RecordObject(KindLineStyle, between(0, 3), between(0, 1) ? 1 : 3, 0, 0); break;
      case 8: RecordObject(KindCharSize, between(1, 3), 0, 0, 0); break;
      default:
        RecordObject(KindPolylineStart, x(), y(), 0, 0);
        RecordObject(KindPolylineVertex, x(), y(), 0, 0);
        break;
    }
  }
}
