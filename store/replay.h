// Replay: the canvas is redrawn by walking records in list order; settings
// records change the graphics settings, object records draw with the settings
// in force, icon references replay a stored icon at a screen point. The
// replay only draws: it changes no list and records nothing. The
// ReplayState (store/replay_state.h) carries from one replay to the next.
#pragma once

#include <cstdint>
#include <string_view>

#include "store/object_list.h"
#include "store/replay_state.h"


// Icon references nest at most this deep; deeper ones are passed over.
constexpr int MaxIconNesting = 16;

// What one replay (a RedrawDrawing, or a ReplayRange or DrawIconAt that is
// not part of another replay) spends on icons at most: the records it
// replays inside icons, and the library nodes its icon searches pass. Each
// level of nesting may refer to the next several times, so a library of a
// few hundred bytes could otherwise keep a replay busy for hours; no drawing
// a person makes comes near either bound. Once one is reached, the replay
// draws no more of any icon and goes on with its own records.
constexpr int32_t MaxIconRecords = 300000;
constexpr int64_t MaxIconSearchSteps = 50000000;

// Records whose first operands lie outside (ReplayLowest, FarCoordinate)
// are not replayed.
constexpr int16_t ReplayLowest = -100;

// Whether a record with these first operands is replayed at all: both lie
// above -100 and below 16000.
bool InReplayRange(int16_t a1, int16_t a2);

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

// What the latest replay spent on icons: the records replayed inside icons
// (at most MaxIconRecords) and the library nodes the icon searches passed (at
// most MaxIconSearchSteps).
void IconReplayWork(int32_t& records, int64_t& search_steps);
