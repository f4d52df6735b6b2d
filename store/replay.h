// Replay: the canvas is redrawn by walking records in list order; settings
// records change the graphics settings, object records draw with the settings
// in force, icon references replay a stored icon at a screen point. The walk
// itself, which records are visited and in what order, is the replay walk's
// (store/replay_walk.h); this unit carries its steps out on the device. The
// replay only draws: it changes no list and records nothing. The
// ReplayState (store/replay_state.h) carries from one replay to the next.
#pragma once

#include <cstdint>
#include <string_view>

#include "store/object_list.h"
#include "store/replay_state.h"
#include "store/replay_walk.h"

// Replays from first, following the links, up to and including last or the
// first KindIconEnd node, whichever comes first, from the ReplayState in
// force. Restores the device's text style afterwards and leaves solid thin
// lines; colour, fill and ReplayState stay as the records set them. Inside
// an icon it stops early when the icon budget runs out.
void ReplayRange(const ObjectNode* first, const ObjectNode* last);

// ReplayRange over the whole DrawingList from the start state, clipped to
// the canvas panel (a flood fill to the inside of its frame), so that the
// same drawing always comes back the same and never paints outside the
// canvas. The caller paints the empty canvas first, which takes any selection
// handles with it, so no node is marked afterwards. Leaves the caller's text
// style and clip window.
void RedrawDrawing();

// What looks at a redraw as it goes (vgadraw-file's vector pictures): Start
// once the device is set up as the redraw draws (its clip window in force),
// Before each step of the walk before the replay carries it out, After once
// it has.
class ReplayWatcher {
 public:
  virtual void Start() {}
  virtual void Before(const ReplayWalkStep&) {}
  virtual void After(const ReplayWalkStep&) {}

 protected:
  ~ReplayWatcher() = default;
};

// RedrawDrawing, every step shown to watcher.
void RedrawDrawing(ReplayWatcher& watcher);

// Carries out one record; text is drawn only for KindText.
void ApplyRecord(int16_t kind, int16_t a1, int16_t a2, int16_t a3, int16_t a4,
                 std::string_view text);

// Draws the KindText node at node from the characters of the chunks that
// follow it (Round(n / 4) + 1 of them, at most 255 characters) and moves node
// to the last chunk used. Only KindTextChunk nodes are characters: it stops
// early, drawing what it has, at last or before any other node, so a text
// that lost chunks never swallows the records after it.
void DrawTextRecord(const ObjectNode*& node, const ObjectNode* last);

// Replays the icon (identity, number) of library list 0 or 1 with the drawing
// origin at (x, y), then restores the origin. A missing icon draws nothing;
// an icon already being replayed further up, one nested deeper than
// MaxIconNesting, or any once the icon budget is spent, is passed over.
void DrawIconAt(int list, int16_t x, int16_t y, int16_t identity, int16_t number);

// What the latest replay spent on icons: the work of the records replayed
// inside icons (at most MaxIconWork) and the library nodes the icon searches
// passed (at most MaxIconSearchSteps).
void IconReplayWork(int32_t& work, int64_t& search_steps);
