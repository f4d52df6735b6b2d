// Replay: each kind against the same direct device calls, range limits, text
// collection, the start state of every redraw, and icon references.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "canvas/canvas_clip.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "store/ellipse_frame.h"
#include "store/object_list.h"
#include "store/replay.h"
#include "store/replay_walk.h"
#include "tests/store/store_fixture.h"

namespace {

using Records = std::vector<ObjectRecord>;

// Replays the DrawingList on a fresh device and on another fresh device
// makes the direct calls, clipped to the canvas as the redraw is; the
// screens must be equal and not blank.
void ExpectRedrawEquals(const std::function<void()>& direct) {
  // Both halves begin on a fresh device, so neither picks up pixels, colour or style from the
  // other or from an earlier test.
  FreshDevice();
  RedrawDrawing();
  // The pixels are copied now, because the next FreshDevice replaces them.
  const std::vector<uint8_t> replayed = Screen();
  // Two blank screens would compare equal, so each side has to show ink before the comparison
  // means anything.
  EXPECT_GT(InkedPixels(), 0) << "the replay drew nothing";
  FreshDevice();
  ClipToCanvas();
  direct();
  ClipToScreen();
  EXPECT_GT(InkedPixels(), 0) << "the direct calls drew nothing";
  // Compared inside EXPECT_TRUE, since EXPECT_EQ would try to print the contents of both screens
  // on a mismatch.
  EXPECT_TRUE(Screen() == replayed) << "replay and direct calls differ";
}

struct KindCase {
  const char* name;
  std::function<void()> record;   // after the start-up records, origin (16, 16)
  std::function<void()> direct;   // the same drawing by device calls, colour 15 set
};
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

// FreshStartUp already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class ReplayKindTest : public FreshStartUp, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ReplayKindTest, DrawsWhatTheDeviceCallsDraw) {
  GetParam().record();
  // The direct side first sets colour 15 and a solid fill, which a replay has from its start state
  // and the start-up records. Each case then lists only what differs from that.
  ExpectRedrawEquals([] {
    SetColor(15);
    SetFillStyle(SolidFill, 15);
    GetParam().direct();
  });
}

// Appends the record as it stands, without RecordObject's origin arithmetic. Positions given here
// are therefore relative to the origin, and the replay adds 16 to each: an operand of 4 appears at
// 20.
void Add(const ObjectRecord& r) { AppendRecord(DrawingList, r); }

INSTANTIATE_TEST_SUITE_P(Kinds, ReplayKindTest,
                         ::testing::Values(KindCase{"Line",
                                                    [] {
                                                      Add({-1, 4, 14, 104, 114});
                                                    },
                                                    [] {
                                                      MoveTo(20, 30);
                                                      LineTo(120, 130);
                                                    }},
                                           KindCase{"Polyline",
                                                    [] {
                                                      // The start record only places the pen, and each
                                                      // vertex draws from the pen to itself: (10, 10),
                                                      // (50, 10), (50, 60) become (26, 26), (66, 26), (66,
                                                      // 76).
                                                      Add({-2, 10, 10, 0, 0});
                                                      Add({-3, 50, 10, 0, 0});
                                                      Add({-3, 50, 60, 0, 0});
                                                    },
                                                    [] {
                                                      Line(26, 26, 66, 26);
                                                      Line(66, 26, 66, 76);
                                                    }},
                                           KindCase{"Rectangle",
                                                    [] {
                                                      // Operands 3 and 4 are a size, not a second corner:
                                                      // 36 + 100 = 136 and 46 + 50 = 96.
                                                      Add({-4, 20, 30, 100, 50});
                                                    },
                                                    [] { Rectangle(36, 96, 136, 46); }},
                                           KindCase{"RectangleNegativeSize",
                                                    [] {
                                                      // A negative size runs left and up from the corner:
                                                      // 136 - 100 = 36 and 46 - 20 = 26.
                                                      Add({-4, 120, 30, -100, -20});
                                                    },
                                                    [] { Rectangle(136, 26, 36, 46); }},
                                           KindCase{"BarWithPattern",
                                                    [] {
                                                      // The fill record changes only the pattern; the bar
                                                      // is still filled in the current colour, 15.
                                                      Add({-51, 7, 0, 0, 0});
                                                      Add({-5, 20, 30, 100, 50});
                                                    },
                                                    [] {
                                                      SetFillStyle(HatchFill, 15);
                                                      Bar(36, 96, 136, 46);
                                                    }},
                                           KindCase{"EllipseOddSize",
                                                    [] {
                                                      // Odd sizes round up when halved: 51 gives 26 and 21
                                                      // gives 11, so the centre is (116 + 26, 66 + 11) =
                                                      // (142, 77) with the same numbers as radii.
                                                      Add({-6, 100, 50, 51, 21});
                                                    },
                                                    [] { Ellipse(142, 77, 0, 360, 26, 11); }},
                                           KindCase{"EllipseNegativeSize",
                                                    [] {
                                                      // With a negative size the centre lies left of and
                                                      // above the corner, 116 - 20 = 96 and 66 - 11 = 55,
                                                      // while the radii stay positive.
                                                      Add({-6, 100, 50, -40, -21});
                                                    },
                                                    [] { Ellipse(96, 55, 0, 360, 20, 11); }},
                                           KindCase{"FilledEllipse",
                                                    [] {
                                                      Add({-50, 4, 0, 0, 0});
                                                      Add({-51, 9, 0, 0, 0});
                                                      Add({-7, 100, 50, 60, 40});
                                                    },
                                                    [] {
                                                      SetColor(4);
                                                      SetFillStyle(InterleaveFill, 4);
                                                      FillEllipse(146, 86, 30, 20);
                                                    }},
                                           KindCase{"FloodFill",
                                                    [] {
                                                      // The outline is drawn in the start colour 15, the
                                                      // border colour named in the flood fill's operand 3.
                                                      // Without a closed outline in that colour the fill
                                                      // would run on past the rectangle.
                                                      Add({-51, 10, 0, 0, 0});
                                                      Add({-4, 20, 20, 100, 100});
                                                      Add({-11, 50, 50, 15, 0});
                                                    },
                                                    [] {
                                                      SetFillStyle(WideDotFill, 15);
                                                      Rectangle(36, 136, 136, 36);
                                                      FloodFill(66, 66, 15);
                                                    }},
                                           KindCase{"TextInFont0Size2",
                                                    [] {
                                                      Add({-53, 0, 0, 0, 0});
                                                      Add({-54, 2, 0, 0, 0});
                                                      // RecordObject takes screen positions, so the same
                                                      // (56, 60) appears on both sides: the origin is
                                                      // subtracted here and added again by the replay.
                                                      RecordObject(-10, 56, 60, 0, 0, "Hello");
                                                    },
                                                    [] {
                                                      SetTextStyle(DefaultFont, HorizDir, 2);
                                                      OutTextXY(56, 60, "Hello");
                                                    }},
                                           KindCase{"LineStyleDottedThick",
                                                    [] {
                                                      // Operand 1 is the line style and operand 2 the
                                                      // thickness, both handed to the device.
                                                      Add({-52, 1, 3, 0, 0});
                                                      Add({-1, 4, 14, 204, 114});
                                                    },
                                                    [] {
                                                      SetLineStyle(DottedLn, 0, ThickWidth);
                                                      Line(20, 30, 220, 130);
                                                    }},
                                           KindCase{"ColourChange",
                                                    [] {
                                                      Add({-50, 12, 0, 0, 0});
                                                      Add({-1, 4, 14, 104, 14});
                                                    },
                                                    [] {
                                                      SetColor(12);
                                                      Line(20, 30, 120, 30);
                                                    }},
                                           KindCase{"ColourAlsoSetsTheFillColour",
                                                    [] {
                                                      // The colour record comes after the fill record and
                                                      // must recolour the fill while leaving its pattern
                                                      // alone.
                                                      Add({-51, 7, 0, 0, 0});
                                                      Add({-50, 4, 0, 0, 0});
                                                      Add({-5, 20, 30, 100, 50});
                                                    },
                                                    [] {
                                                      SetColor(4);
                                                      SetFillStyle(HatchFill, 4);
                                                      Bar(36, 96, 136, 46);
                                                    }},
                                           KindCase{"IconReference",
                                                    [] {
                                                      // The icon's first record is its header, identity -5
                                                      // and number 1, which the reference looks for. It is
                                                      // not drawn, although -5 is also the kind of a bar.
                                                      // The reference point (200, 100) is a screen
                                                      // position: the line ends at 200 + 50 = 250 and 100
                                                      // + 20 = 120, with no 16 added.
                                                      Append(0, {{-5, 1, 0, 0, 0},
                                                                 {0, 16000, 16000, 0, 0},
                                                                 {-1, 0, 0, 50, 20},
                                                                 {KindIconEnd, 0, 0, 0, 0}});
                                                      Add({-61, 200, 100, -5, 1});
                                                    },
                                                    [] { Line(200, 100, 250, 120); }}),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                           return info.param.name;
                         });

// The centre is the corner plus half the size, and the radii are the same halves without their
// sign. Halves round away from zero, so a frame drawn backwards gives the mirror image of the
// forward one.
TEST(EllipseInFrameTest, InscribesTheEllipseWhicheverWayTheFramePoints) {
  struct Case {
    int16_t x, y, w, h, cx, cy;
    uint16_t rx, ry;
  };
  // Width -21 at x 100 gives the centre 100 - 11 = 89 and radius 11. In the last case 32767 + 1
  // wraps to -32768, and half of -32768 gives the radius 16384, which still fits.
  const Case cases[] = {
      {100, 100, 20, 20, 110, 110, 10, 10},
      {100, 100, 21, 21, 111, 111, 11, 11},
      {100, 100, -20, -30, 90, 85, 10, 15},
      {100, 100, -21, 5, 89, 103, 11, 3},
      {0, 0, 0, 0, 0, 0, 0, 0},
      {32767, 0, 2, -32768, -32768, -16384, 1, 16384},
  };
  for (const Case& c : cases) {
    int16_t cx, cy;
    uint16_t rx, ry;
    EllipseInFrame(c.x, c.y, c.w, c.h, cx, cy, rx, ry);
    EXPECT_EQ(cx, c.cx) << c.w << " x " << c.h;
    EXPECT_EQ(cy, c.cy) << c.w << " x " << c.h;
    EXPECT_EQ(rx, c.rx) << c.w << " x " << c.h;
    EXPECT_EQ(ry, c.ry) << c.w << " x " << c.h;
  }
  EXPECT_EQ(HalfRounded(51), 26);
  EXPECT_EQ(HalfRounded(-51), -26);
  EXPECT_EQ(HalfRounded(5), 3);
  EXPECT_EQ(HalfRounded(-5), -3);
  EXPECT_EQ(HalfRounded(4), 2);
}

struct RangeCase {
  const char* name;
  int16_t a1, a2;
  bool applied;
};
void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class ReplayRangeLimitTest : public FreshStartUp,
                             public ::testing::WithParamInterface<RangeCase> {};

// The first two records set values that would stay if the next two were passed over. The same pair
// of operands is then tried in a colour and in a line style, so a colour is refused even for an
// operand 2 it has no use for.
TEST_P(ReplayRangeLimitTest, SettingsRecordsObeyTheLimitsToo) {
  const RangeCase& c = GetParam();
  Add({KindColour, 3, 0, 0, 0});
  Add({KindLineStyle, 2, 3, 0, 0});
  Add({KindColour, c.a1, c.a2, 0, 0});
  Add({KindLineStyle, c.a1, c.a2, 0, 0});
  RedrawDrawing();
  // Applied means copied as it is: even -99 ends up in ReplayState, with no check that it is a
  // real colour.
  EXPECT_EQ(ReplayState.Colour, c.applied ? c.a1 : 3);
  EXPECT_EQ(ReplayState.LineStyle, c.applied ? c.a1 : 2);
  EXPECT_EQ(ReplayState.Thickness, c.applied ? c.a2 : 3);
}

// Both operands have to lie strictly between -100 and 16000. The last two cases are the outermost
// values that still pass.
INSTANTIATE_TEST_SUITE_P(Limits, ReplayRangeLimitTest,
                         ::testing::Values(RangeCase{"Operand1Minus100", -100, 0, false},
                                           RangeCase{"Operand2Minus100", 0, -100, false},
                                           RangeCase{"Operand1At16000", 16000, 0, false},
                                           RangeCase{"Operand2At16000", 5, 16000, false},
                                           RangeCase{"FarOutside", -32768, 32767, false},
                                           RangeCase{"Minus99Applied", -99, -99, true},
                                           RangeCase{"Just15999Applied", 15999, 15999, true}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) {
                           return info.param.name;
                         });

TEST_F(FreshStartUp, LineOutsideTheLimitsIsPassedOverAndOneJustInsideDrawn) {
  Add({-1, -100, 10, 100, 10});
  FreshDevice();
  RedrawDrawing();
  EXPECT_EQ(InkedPixels(), 0);

  // Changes the stored record in place by one, so the limit is the only difference between the two
  // redraws. The line then starts at -99 + 16 = -83, off the canvas, and its visible part is
  // drawn.
  DrawingList.Tail->Record.Operand1 = -99;
  ExpectRedrawEquals([] { Line(-83, 26, 116, 26); });
}

TEST_F(FreshStartUp, TextOutsideTheLimitsDrawsNothingAndTheReplayGoesOn) {
  // RecordObject subtracts 16 from -84 and stores -100, the first value below the range the replay
  // accepts.
  RecordObject(KindText, 16 - 100, 40, 0, 0, "abcdefg");
  Add({KindColour, 6, 0, 0, 0});
  FreshDevice();
  RedrawDrawing();
  EXPECT_EQ(InkedPixels(), 0);
  // The colour record stands behind the text's chunks, so reaching it shows that the replay got
  // past them.
  EXPECT_EQ(ReplayState.Colour, 6);
}

// The range begins and ends at the head, so the walk has to stop before following Next. The 9
// survives also because ReplayRange, unlike RedrawDrawing, does not begin by restoring the start
// state.
TEST_F(FreshStartUp, HeadAloneDrawsNothing) {
  FreshDevice();
  ReplayState.Colour = 9;
  ReplayRange(DrawingList.Head, DrawingList.Head);
  EXPECT_EQ(InkedPixels(), 0);
  EXPECT_EQ(ReplayState.Colour, 9) << "the colour record after the head was replayed";
}

// The last node belongs to the range: colour 3 is applied, and colour 4 right behind it is not.
TEST_F(FreshStartUp, RangeStopsAtItsLastNode) {
  Add({KindColour, 3, 0, 0, 0});
  ObjectNode* last = DrawingList.Tail;
  Add({KindColour, 4, 0, 0, 0});
  ReplayRange(DrawingList.Head, last);
  EXPECT_EQ(ReplayState.Colour, 3);
}

struct CountCase {
  int n;
  int count;   // chunks DrawTextRecord steps over
};
void PrintTo(const CountCase& c, std::ostream* out) { *out << "n = " << c.n; }

class DrawTextCountTest : public FreshStartUp, public ::testing::WithParamInterface<CountCase> {};

TEST_P(DrawTextCountTest, StepsRoundOfAQuarterPlusOneChunks) {
  const CountCase& c = GetParam();
  RecordObject(KindText, 16, 16, 0, 0, std::string(c.n, 'q'));
  // The head and the two start-up records are nodes 0 to 2, so the text record is node 3.
  const ObjectNode* node = NodeAt(2, 3);
  ASSERT_EQ(node->Record.Kind, KindText);
  // DrawTextRecord takes the node by reference and leaves it on the last chunk it used, not on the
  // record after it, so a caller still has to step on.
  DrawTextRecord(node, DrawingList.Tail);
  EXPECT_EQ(node, NodeAt(2, 3 + c.count));
}

// Halves round up here: 2 / 4 gives 1, plus 1 makes 2 chunks, while 5 / 4 gives 1 and again 2.
// This can be fewer than RecordObject wrote: five characters have three chunks, and the end chunk
// is left for the caller's walk.
INSTANTIATE_TEST_SUITE_P(Lengths, DrawTextCountTest,
                         ::testing::Values(CountCase{0, 1}, CountCase{1, 1}, CountCase{2, 2},
                                           CountCase{5, 2}, CountCase{6, 3}, CountCase{9, 3},
                                           CountCase{255, 65}));

// A text record as a loaded file may hold it, with a negative length.
class NegativeTextLengthTest : public FreshStartUp,
                               public ::testing::WithParamInterface<CountCase> {};

TEST_P(NegativeTextLengthTest, StepsNoChunkUnlessRoundOfAQuarterPlusOneIsPositive) {
  const CountCase& c = GetParam();
  // Added directly, because RecordObject takes the length from a string and could not produce a
  // negative one.
  Add({KindText, 100, 100, static_cast<int16_t>(c.n), 0});
  Add({KindTextChunk, 'a', 'b', 'c', 'd'});
  Add({KindTextChunk, 'e', 'f', 'g', 'h'});
  Add({KindTextChunk, 0, 0, 0, 0});
  const ObjectNode* node = NodeAt(2, 3);
  FreshDevice();
  DrawTextRecord(node, DrawingList.Tail);
  EXPECT_EQ(node, NodeAt(2, 3 + c.count));
  const std::vector<uint8_t> drawn = Screen();
  FreshDevice();
  // The expected text is whatever the stepped chunks hold, four characters each, at 100 + 16 =
  // 116. With length -1 that is "abcd"; with a count of 0 it is empty and the screen must stay
  // blank.
  OutTextXY(116, 116, std::string("abcdefgh").substr(0, 4 * c.count));
  EXPECT_EQ(InkedPixels() > 0, c.count > 0);
  EXPECT_TRUE(Screen() == drawn);
}

// Round(-1 / 4) = 0, Round(-2 / 4) = -1 (halves away from zero), Round(-6 / 4) = -2.
INSTANTIATE_TEST_SUITE_P(Lengths, NegativeTextLengthTest,
                         ::testing::Values(CountCase{-1, 1}, CountCase{-2, 0}, CountCase{-6, 0},
                                           CountCase{-32768, 0}));

TEST_F(FreshStartUp, DrawTextRecordStopsAtTheLastNodeOfTheRange) {
  RecordObject(KindText, 16, 16, 0, 0, "abcdefghi");
  const ObjectNode* node = NodeAt(2, 3);
  // Node 4 is the first chunk. Nine characters would take Round(9 / 4) + 1 = 3 chunks, up to node
  // 6, so only the end of the range can stop the walk here.
  const ObjectNode* last = NodeAt(2, 4);
  DrawTextRecord(node, last);
  EXPECT_EQ(node, last);
}

TEST_F(FreshStartUp, TextOf255CharactersDrawsAllOfThem) {
  std::string text;
  for (int i = 0; i < 255; ++i) text.push_back(static_cast<char>('A' + i % 26));
  // The origin far to the left puts the end of the text on the screen.
  DrawingOriginX = -1500;
  Add({KindFont, 0, 0, 0, 0});
  // Position and origin are both -1500, so the stored x is 0. With the origin at 16 the record
  // would hold -1516 and the replay would refuse it.
  RecordObject(KindText, -1500, 100, 0, 0, text);
  ExpectRedrawEquals([&] { OutTextXY(-1500, 100, text); });
}

TEST_F(FreshStartUp, TextRecordDrawsNoMoreThan255Characters) {
  // Chunks built as a loaded file may hold them: every code is a letter, so
  // the 65th chunk (n = 255 and n = 257) and any further ones (n = 1000)
  // carry characters beyond the 255th.
  DrawingOriginX = -1700;   // puts characters 250 to 300 on the screen
  // The lengths need 65, 65 and 251 chunks. ClearList also removes the start-up records, so colour
  // and line style come from the replay's start state alone.
  for (int16_t n : {255, 257, 1000}) {
    ClearList(2);
    Add({KindFont, 0, 0, 0, 0});
    Add({KindText, 0, 100, n, 0});
    std::string codes;
    // Integer form of Round(n / 4) + 1 for a positive n: 257 gives 259 / 4 + 1 = 65, as many
    // chunks as the length calls for.
    for (int chunk = 0; chunk < (n + 2) / 4 + 1; ++chunk) {
      int16_t c[4];
      for (int16_t& code : c) {
        code = static_cast<int16_t>('A' + codes.size() % 26);
        codes.push_back(static_cast<char>(code));
      }
      Add({KindTextChunk, c[0], c[1], c[2], c[3]});
    }
    // The comparison cuts the codes at 255 for each length, so a 256th letter drawn by the replay
    // would show as a difference.
    ExpectRedrawEquals([&] { OutTextXY(-1700, 116, codes.substr(0, 255)); });
  }
}

TEST_F(FreshStartUp, EveryRedrawStartsFromTheStartState) {
  // A vertex with no start before it: the pen starts at screen (0, 0).
  Add({-3, 100, 100, 0, 0});
  ExpectRedrawEquals([] { Line(0, 0, 116, 116); });

  // The pen a polyline left in one redraw does not reach the next one.
  ClearList(2);
  Add({-2, 10, 10, 0, 0});
  Add({-3, 50, 10, 0, 0});
  RedrawDrawing();
  // The pen is kept in screen coordinates, 50 + 16 = 66 and 10 + 16 = 26. It stays readable after
  // the redraw, and the next redraw sets it back to (0, 0).
  EXPECT_EQ(ReplayState.PenX, 66);
  EXPECT_EQ(ReplayState.PenY, 26);
  ClearList(2);
  Add({-3, 50, 60, 0, 0});
  ExpectRedrawEquals([] { Line(0, 0, 66, 76); });
}

TEST_F(FreshStartUp, ABarComesBackInTheFillItWasDrawnWithAfterALaterFillRecord) {
  // Drawn with the start-up fill (solid), then the hatch fill chosen.
  Add({KindBar, 20, 20, 60, 40});
  Add({KindFillPattern, HatchFill, 0, 0, 0});
  FreshDevice();
  RedrawDrawing();
  const std::vector<uint8_t> first = Screen();
  // Run without a fresh device in between, so the second redraw meets the hatch fill the first one
  // ended with. It has to go back to the solid fill before it reaches the bar.
  RedrawDrawing();
  EXPECT_TRUE(Screen() == first) << "the second redraw drew the bar in the fill of the first";
  ExpectRedrawEquals([] {
    SetFillStyle(SolidFill, 15);
    Bar(36, 76, 96, 36);
  });
}

// The drawing opens with a colour and a line style but no font or size record, so both have to
// come from ReplayStartState.
TEST_F(FreshStartUp, TextBeforeAnyFontRecordIsDrawnInTheStartUpFont) {
  RecordObject(KindText, 50, 60, 0, 0, "Abc");
  ExpectRedrawEquals([] { OutTextXY(50, 60, "Abc"); });   // font 0 at size 1
}

// The two are kept separately but must match. A shape drawn before the first settings record of
// its sort is replayed with the start state, and a difference would bring it back looking unlike
// what was drawn.
TEST_F(FreshStartUp, TheStartStateAgreesWithTheStartUpSettings) {
  EXPECT_EQ(ReplayStartState.Colour, DrawingSettings.CurrentColour);
  EXPECT_EQ(ReplayStartState.FillPattern, DrawingSettings.FillPattern);
  EXPECT_EQ(ReplayStartState.LineStyle, DrawingSettings.LineStyle);
  EXPECT_EQ(ReplayStartState.Thickness, DrawingSettings.LineThickness);
  EXPECT_EQ(ReplayStartState.Font, DrawingSettings.FontNumber);
  EXPECT_EQ(ReplayStartState.CharSize, DrawingSettings.PointSize);
}

TEST_F(FreshStartUp, LinesAreSolidAndThinAfterAReplay) {
  Add({KindLineStyle, DashedLn, ThickWidth, 0, 0});
  FreshDevice();
  RedrawDrawing();
  EXPECT_EQ(ReplayState.LineStyle, DashedLn);
  EXPECT_EQ(ReplayState.Thickness, ThickWidth);
  // Drawn with no style set after the replay. It must match the same line on a fresh device, so
  // the replay has to put the device's line style back, while ReplayState still shows the dashed,
  // thick one.
  Line(10, 400, 600, 400);
  const std::vector<uint8_t> after_replay = Screen();
  FreshDevice();
  Line(10, 400, 600, 400);
  EXPECT_GT(InkedPixels(), 0);
  EXPECT_TRUE(Screen() == after_replay);
}

TEST_F(FreshStartUp, ReplayRestoresTheTextStyleItFound) {
  Add({KindFont, 0, 0, 0, 0});
  Add({KindCharSize, 4, 0, 0, 0});
  // Size 2 is what the caller had set, and the drawing asks for 4. Afterwards the device must be
  // at 2 again, although ReplayState keeps the 4 of the last size record.
  SetTextStyle(DefaultFont, HorizDir, 2);
  RedrawDrawing();
  TextSettingsType settings;
  GetTextSettings(settings);
  EXPECT_EQ(settings.font, DefaultFont);
  EXPECT_EQ(settings.char_size, 2);
  EXPECT_EQ(ReplayState.CharSize, 4);
}

// The outer drawing sets a dashed line and the icon a dotted one, both thick. After the icon the
// device draws solid and thin, so neither style reaches the next line, while ReplayState still
// reports the icon's.
TEST_F(FreshStartUp, LineAfterAnIconReferenceIsSolidAndThin) {
  Append(0,
         {{5, 1, 0, 0, 0}, {KindLineStyle, DottedLn, ThickWidth, 0, 0}, {KindIconEnd, 0, 0, 0, 0}});
  Add({KindLineStyle, DashedLn, ThickWidth, 0, 0});
  Add({KindIconRef0, 300, 300, 5, 1});
  Add({KindLine, 10, 350, 500, 350});
  ExpectRedrawEquals([] { Line(26, 366, 516, 366); });
  EXPECT_EQ(ReplayState.LineStyle, DottedLn) << "the icon's settings stay in force";
}

// The kind of the reference selects the list to search, here list 1. The origin has to be the
// reference point while the icon is drawn, which takes its line from (300, 200) to (300, 240), and
// must be (16, 16) again afterwards.
TEST_F(FreshStartUp, IconReferenceOfList1DrawsAtItsScreenPoint) {
  Append(1, {{9, 2, 0, 0, 0}, {KindLine, 0, 0, 0, 40}, {KindIconEnd, 0, 0, 0, 0}});
  Add({KindIconRef1, 300, 200, 9, 2});
  ExpectRedrawEquals([] { Line(300, 200, 300, 240); });
  EXPECT_EQ(DrawingOriginX, 16);
  EXPECT_EQ(DrawingOriginY, 16);
}

// A second icon follows directly in the same list. Only the end marker separates them, so a replay
// that ran past it would add a line ten pixels lower.
TEST_F(FreshStartUp, IconReplayStopsAtItsEndMarker) {
  Append(0, {{5, 1, 0, 0, 0},
             {KindLine, 0, 0, 40, 0},
             {KindIconEnd, 0, 0, 0, 0},
             {6, 1, 0, 0, 0},
             {KindLine, 0, 10, 40, 10},
             {KindIconEnd, 0, 0, 0, 0}});
  Add({KindIconRef0, 300, 200, 5, 1});
  ExpectRedrawEquals([] { Line(300, 200, 340, 200); });
}

// Nine characters call for three chunks, but the second record after the text is already the
// icon's end. Neither the text nor the icon may go beyond it: the line must not appear and the
// colour must stay at the start value 15.
TEST_F(FreshStartUp, TextCutShortInsideAnIconDoesNotRunPastTheIconEnd) {
  // The text claims 9 characters, but its icon ends after one chunk.
  Append(0, {{5, 1, 0, 0, 0},
             {KindFont, 0, 0, 0, 0},
             {KindText, 0, 0, 9, 0},
             {KindTextChunk, 'a', 'b', 'c', 'd'},
             {KindIconEnd, 0, 0, 0, 0},
             {KindLine, 0, 10, 40, 10},
             {KindColour, 4, 0, 0, 0}});
  Add({KindIconRef0, 300, 200, 5, 1});
  ExpectRedrawEquals([] { OutTextXY(300, 200, "abcd"); });
  EXPECT_EQ(ReplayState.Colour, 15);
}

TEST_F(FreshStartUp, MissingIconDrawsNothingAndKeepsTheOrigin) {
  Append(0, {{5, 1, 0, 0, 0},
             {KindLine, 0, 0, 40, 0},
             {KindIconEnd, 0, 0, 0, 0},
             {7, 3, 0, 0, 0}});   // a header that is the tail holds nothing
  // Three ways to find nothing: the identity exists but not with number 2, the header is there
  // with no records behind it, and list 1 is empty.
  for (const ObjectRecord& ref :
       {ObjectRecord{KindIconRef0, 300, 200, 5, 2}, ObjectRecord{KindIconRef0, 300, 200, 7, 3},
        ObjectRecord{KindIconRef1, 300, 200, 5, 1}}) {
    ClearList(2);
    Add(ref);
    FreshDevice();
    RedrawDrawing();
    EXPECT_EQ(InkedPixels(), 0);
    EXPECT_EQ(DrawingOriginX, 16);
    EXPECT_EQ(DrawingOriginY, 16);
  }
}

// The reference to icon 7 inside icon 7 is passed over because that icon is already being
// replayed. If it were followed, a second line would appear at (10, 10). Colour 4 behind it shows
// that the rest of the icon is still replayed.
TEST_F(FreshStartUp, SelfReferencingIconIsDrawnOnce) {
  Append(0, {{7, 1, 0, 0, 0},
             {KindColour, 3, 0, 0, 0},
             {KindIconRef0, 10, 10, 7, 1},
             {KindLine, 0, 0, 40, 0},
             {KindColour, 4, 0, 0, 0},
             {KindIconEnd, 0, 0, 0, 0}});
  Add({KindIconRef0, 300, 200, 7, 1});
  ExpectRedrawEquals([] {
    SetColor(3);
    Line(300, 200, 340, 200);
  });
  EXPECT_EQ(ReplayState.Colour, 4);
  EXPECT_EQ(DrawingOriginX, 16);
}

// Icon 7 enters icon 8 at (100, 100), whose reference back to 7 is passed over. Icon 8 then draws
// its vertical line, and icon 7 goes on with its horizontal one at (300, 200), so the origin has
// to be restored at each level.
TEST_F(FreshStartUp, MutuallyReferencingIconsTerminate) {
  Append(0, {{7, 1, 0, 0, 0},
             {KindIconRef0, 100, 100, 8, 1},
             {KindLine, 0, 0, 40, 0},
             {KindIconEnd, 0, 0, 0, 0},
             {8, 1, 0, 0, 0},
             {KindIconRef0, 300, 200, 7, 1},
             {KindLine, 0, 0, 0, 40},
             {KindIconEnd, 0, 0, 0, 0}});
  Add({KindIconRef0, 300, 200, 7, 1});
  ExpectRedrawEquals([] {
    Line(100, 100, 100, 140);
    Line(300, 200, 340, 200);
  });
  EXPECT_EQ(DrawingOriginX, 16);
  EXPECT_EQ(DrawingOriginY, 16);
}

// With 20 icons in the chain the colour shows how deep the replay got: the icon numbered
// MaxIconNesting is the last one to set its colour, and the reference to the next finds no effect.
TEST_F(FreshStartUp, IconNestingStopsAtSixteenLevels) {
  // Icon k sets colour k, then refers to icon k + 1.
  for (int16_t k = 1; k <= 20; ++k) {
    Append(0, {{50, k, 0, 0, 0},
               {KindColour, k, 0, 0, 0},
               {KindIconRef0, 0, 0, 50, static_cast<int16_t>(k + 1)},
               {KindIconEnd, 0, 0, 0, 0}});
  }
  Add({KindIconRef0, 0, 0, 50, 1});
  RedrawDrawing();
  EXPECT_EQ(ReplayState.Colour, MaxIconNesting);
  EXPECT_EQ(DrawingOriginX, 16);
}

// Icon k of list 0 (identity 50, number k, for k = 1 to icons) holds a line
// and then `references` references to icon k + 1, all at the screen point
// (300, 200): each level replays the next one `references` times. The
// deepest icons come first, where the searches for them are short.
void BuildIconChain(int icons, int references) {
  // Counts down, so icon `icons` is appended first. Its references name number icons + 1, which
  // does not exist, and end the chain without drawing.
  for (int16_t k = static_cast<int16_t>(icons); k >= 1; --k) {
    Append(0, {{50, k, 0, 0, 0}, {KindLine, 0, 0, 40, 0}});
    for (int r = 0; r < references; ++r) {
      Append(0, {{KindIconRef0, 300, 200, 50, static_cast<int16_t>(k + 1)}});
    }
    Append(0, {{KindIconEnd, 0, 0, 0, 0}});
  }
}

TEST_F(FreshStartUp, IconChainBelowTheBudgetIsReplayedWhole) {
  // Four levels, each replaying the next twice: 1 + 2 + 4 + 8 replays of
  // four records (the line, two references, the end marker).
  BuildIconChain(4, 2);
  Add({KindIconRef0, 300, 200, 50, 1});
  ExpectRedrawEquals([] { Line(300, 200, 340, 200); });
  int32_t records;
  int64_t steps;
  IconReplayWork(records, steps);
  // References count as records even in the deepest icons, where they find nothing: 15 icon
  // replays of four records make 60. Headers are not counted.
  EXPECT_EQ(records, 15 * 4);
  EXPECT_GT(steps, 0);
  EXPECT_LT(steps, MaxIconSearchSteps);
}

TEST_F(FreshStartUp, IconChainThatWouldRunForMinutesStopsAtTheBudget) {
  // Seventeen icons each referring three (or four) times to the next, nested
  // sixteen deep: 3^16 or 4^16 icon replays without a bound.
  for (int references : {3, 4}) {
    SetUpStore();
    DrawingOriginX = 16;
    DrawingOriginY = 16;
    BuildIconChain(17, references);
    Add({KindIconRef0, 300, 200, 50, 1});
    Add({KindColour, 6, 0, 0, 0});
    // The order matters: the first reference uses up the budget, the colour shows that the
    // drawing's own records are still replayed, and this reference, cheap in itself, must then be
    // refused.
    Add({KindIconRef0, 300, 200, 50, 17});   // the budget is spent: draws nothing
    RedrawDrawing();
    int32_t records;
    int64_t steps;
    IconReplayWork(records, steps);
    // Checks for equality: the replay stops exactly when the work is used up, not merely somewhere
    // below it.
    EXPECT_EQ(records, MaxIconWork) << references;
    EXPECT_EQ(ReplayState.Colour, 6) << "the drawing's own records go on";
    EXPECT_EQ(DrawingOriginX, 16);
    EXPECT_EQ(DrawingOriginY, 16);
  }
  // The next replay has the whole budget again.
  ClearList(2);
  // Icon 17 from the round with four references is still in list 0. ClearList(2) empties the
  // drawing only, so just this reference is left to replay.
  Add({KindIconRef0, 300, 200, 50, 17});
  ExpectRedrawEquals([] { Line(300, 200, 340, 200); });
  int32_t records;
  int64_t steps;
  IconReplayWork(records, steps);
  EXPECT_EQ(records, 6) << "the line, four references to no icon and the end";

  // So has a ReplayRange or DrawIconAt that is no part of another replay.
  DrawIconAt(0, 300, 200, 50, 1);
  IconReplayWork(records, steps);
  EXPECT_EQ(records, MaxIconWork);
  ReplayRange(DrawingList.Head, DrawingList.Tail);
  IconReplayWork(records, steps);
  EXPECT_EQ(records, 6);
}

TEST_F(FreshStartUp, CostlyRecordsInsideIconsWeighOnTheBudgetByWhatTheyPaint) {
  // Eight levels each replaying the next eight times down to one costly
  // record: counted as one record each, whole-canvas fills and outlines
  // would take as long as hundreds of times as many short lines.
  const ObjectRecord costly[] = {
      {KindFloodFill, 5, 5, 14, 0},        {KindBar, 0, 0, 480, 370},
      {KindFilledEllipse, 0, 0, 480, 370}, {KindRectangle, 0, 0, 480, 370},
      {KindEllipse, 0, 0, 480, 370},       {KindLine, 0, 0, 480, 370},
  };
  for (const ObjectRecord& r : costly) {
    SCOPED_TRACE(testing::PrintToString(r));
    SetUpStore();
    DrawingOriginX = 16;
    DrawingOriginY = 16;
    // The costly record sits in icon 9, and each of the icons 1 to 8 refers eight times to the
    // next. Without a budget it would be replayed 8^8 = 16,777,216 times.
    Append(0, {{50, 9, 0, 0, 0}, r, {KindIconEnd, 0, 0, 0, 0}});
    for (int16_t k = 1; k <= 8; ++k) {
      Append(0, {{50, k, 0, 0, 0}});
      for (int i = 0; i < 8; ++i) {
        Append(0, {{KindIconRef0, 16, 16, 50, static_cast<int16_t>(k + 1)}});
      }
      Append(0, {{KindIconEnd, 0, 0, 0, 0}});
    }
    Add({KindIconRef0, 16, 16, 50, 1});
    ReplayWalk walk;
    // Steps through the walk directly and draws nothing, which lets the test count how often the
    // costly record comes up without painting it.
    StartReplayWalk(walk, DrawingList.Head, DrawingList.Tail);
    ReplayWalkStep step;
    int replayed = 0;
    while (NextReplayStep(walk, step)) replayed += step.Kind == StepRecord && step.Record == r;
    // Measured with the point before the record at (0, 0). The other icons hold only references,
    // so each match counted above is a replay of this record.
    const int32_t work = IconRecordWork(r, 0, 0);
    EXPECT_GE(work, 10) << "the work of ten short lines at least";
    EXPECT_GT(replayed, 0);
    // The budget divided by the cost of one record bounds the count; the extra one leaves room for
    // a last record begun when less than its full work remained.
    EXPECT_LE(replayed, MaxIconWork / work + 1);
    EXPECT_EQ(walk.IconWorkLeft, 0);
    // The walk ends in the middle of nested icons, and the drawing's origin must be back even so.
    EXPECT_EQ(DrawingOriginX, 16);
  }
}

// The unit is set so that ordinary small shapes, settings, chunks and references all weigh the
// same. A record's cost only grows with what it can paint, up to the size of the screen.
TEST_F(FreshStartUp, TheWorkOfARecordIsOneForWhatAPersonDrawsMostAndTheScreenBoundsIt) {
  const ObjectRecord one_unit[] = {
      {KindPolylineVertex, 3, 2, 0, 0},   // a freehand step from (0, 0)
      {KindLine, 10, 10, 50, 30},          {KindColour, 4, 0, 0, 0},
      {KindTextChunk, 'a', 'b', 'c', 'd'}, {KindText, 10, 10, 40, 0},
      {KindRectangle, 10, 10, 3, 2},       {KindBar, 10, 10, 60, 40},
      {KindEllipse, 10, 10, 20, 20},       {KindIconRef0, 100, 100, 5, 1},
  };
  for (const ObjectRecord& r : one_unit) {
    EXPECT_EQ(IconRecordWork(r, 0, 0), 1) << testing::PrintToString(r);
  }
  // Past the screen's size a shape costs no more: the device draws none of
  // the rest.
  const ObjectRecord screen_sized[][2] = {
      {{KindBar, 0, 0, 640, 480}, {KindBar, 0, 0, 15000, -15000}},
      {{KindLine, 0, 0, 640, 0}, {KindLine, -90, 15000, 15900, 15000}},
      {{KindRectangle, 0, 0, 640, 480}, {KindRectangle, 0, 0, 32767, 32767}},
      {{KindFilledEllipse, 0, 0, 640, 480}, {KindFilledEllipse, 0, 0, -32768, 30000}},
  };
  // In each pair the first shape just spans the screen and the second reaches far beyond it. The
  // line of 15990 pixels, for instance, must cost no more than the one of 640.
  for (const auto& pair : screen_sized) {
    EXPECT_EQ(IconRecordWork(pair[1], 0, 0), IconRecordWork(pair[0], 0, 0))
        << testing::PrintToString(pair[1]);
  }
  // A polyline point costs the line from the point before it.
  EXPECT_EQ(IconRecordWork({KindPolylineVertex, 480, 370, 0, 0}, 0, 0),
            IconRecordWork({KindLine, 0, 0, 480, 370}, 0, 0));
  // The last two arguments are the point the vertex is joined to. The same vertex is costly from
  // (0, 0), but from (479, 368) it is a step of one pixel across and two down.
  EXPECT_EQ(IconRecordWork({KindPolylineVertex, 480, 370, 0, 0}, 479, 368), 1);
}

TEST_F(FreshStartUp, IconsPlacedAsAPersonPlacesThemDrawWholeUpToAMillionRecords) {
  // An icon of one freehand polyline of 2,000 short steps, placed 20 and 500
  // times (a million records of icons).
  for (int placements : {20, 500}) {
    SCOPED_TRACE(testing::Message() << placements << " placements");
    SetUpStore();
    DrawingOriginX = 16;
    DrawingOriginY = 16;
    std::vector<ObjectRecord> icon = {{60, 1, 0, 0, 0}, {KindPolylineStart, 0, 0, 0, 0}};
    for (int i = 1; i < 2000; ++i) {
      // The points sweep rows of 40 and stay within 40 by 22 pixels. The longest step, back from x
      // 39 to x 0, is about as long as the line that costs one unit in the test above.
      icon.push_back({KindPolylineVertex, static_cast<int16_t>(i % 40),
                      static_cast<int16_t>((i / 40) % 20 + i % 3), 0, 0});
    }
    icon.push_back({KindIconEnd, 0, 0, 0, 0});
    Append(0, icon);
    // Twenty placements to a row, 22 pixels apart, with rows 14 pixels apart: placement 21 is at
    // (42, 34) and the last of 500 at (438, 356).
    auto place = [](int p) {
      return std::pair<int16_t, int16_t>(static_cast<int16_t>(20 + p % 20 * 22),
                                         static_cast<int16_t>(20 + p / 20 * 14));
    };
    for (int p = 0; p < placements; ++p) {
      Add({KindIconRef0, place(p).first, place(p).second, 60, 1});
    }
    ExpectRedrawEquals([&] {
      for (int p = 0; p < placements; ++p) {
        const auto [x, y] = place(p);
        MoveTo(x, y);
        // Starts at 2 to skip the header and the polyline start, which the MoveTo stands for, and
        // stops before the icon end.
        for (size_t i = 2; i + 1 < icon.size(); ++i) {
          LineTo(static_cast<int16_t>(x + icon[i].Operand1),
                 static_cast<int16_t>(y + icon[i].Operand2));
        }
      }
    });
    int32_t work;
    int64_t steps;
    IconReplayWork(work, steps);
    // One start, 1999 vertices and the end marker make 2001, or 1,000,500 for 500 placements. The
    // references themselves stand in the drawing, not in an icon, and are not counted.
    EXPECT_EQ(work, placements * 2001) << "every record, the icon end included, at one unit";
  }
}

// Searching and replaying are bounded separately. The long icon stands first in the list, so each
// search for a chain icon has to walk over its 100,000 records before it can find anything.
TEST_F(FreshStartUp, IconSearchesThroughALongLibraryStopAtTheBudget) {
  // Every search for a chain icon passes the long icon in front of it.
  Append(0, {{1, 1, 0, 0, 0}});
  for (int i = 0; i < 100000; ++i) Append(0, {{KindColour, 3, 0, 0, 0}});
  Append(0, {{KindIconEnd, 0, 0, 0, 0}});
  BuildIconChain(20, 3);
  Add({KindIconRef0, 300, 200, 50, 1});
  Add({KindColour, 6, 0, 0, 0});
  RedrawDrawing();
  int32_t records;
  int64_t steps;
  IconReplayWork(records, steps);
  // The search limit is reached exactly while replay work is still left, so it was the searching
  // that ended the icons. The colour record after the reference is replayed all the same.
  EXPECT_EQ(steps, MaxIconSearchSteps);
  EXPECT_LT(records, MaxIconWork);
  EXPECT_EQ(ReplayState.Colour, 6);
  EXPECT_EQ(DrawingOriginX, 16);
}

// Five characters need only Round(5 / 4) + 1 = 2 chunks for drawing, yet the third, all zero, is
// counted as well: skipped or used, a chunk weighs on the budget like any other record.
TEST_F(FreshStartUp, TextInsideAnIconCountsItsChunks) {
  Append(0, {{5, 1, 0, 0, 0},
             {KindFont, 0, 0, 0, 0},
             {KindText, 0, 0, 5, 0},
             {KindTextChunk, 'a', 'b', 'c', 'd'},
             {KindTextChunk, 'e', 0, 0, 0},
             {KindTextChunk, 0, 0, 0, 0},
             {KindIconEnd, 0, 0, 0, 0}});
  Add({KindIconRef0, 300, 200, 5, 1});
  ExpectRedrawEquals([] { OutTextXY(300, 200, "abcde"); });
  int32_t records;
  int64_t steps;
  IconReplayWork(records, steps);
  EXPECT_EQ(records, 6) << "font, text, three chunks, end";
}

// A text whose chunks were cut short by a deletion, followed by other
// records: they are replayed as records, never taken for characters.
struct ShortTextCase {
  const char* name;
  Records after_text;   // the records after the text record and its chunks
  int chunks;           // of the text's "abcdefgh" chunks that are left
  std::function<void()> direct;
};
void PrintTo(const ShortTextCase& c, std::ostream* out) { *out << c.name; }

class ShortTextTest : public FreshStartUp, public ::testing::WithParamInterface<ShortTextCase> {};

TEST_P(ShortTextTest, StopsAtTheFirstRecordThatIsNoChunk) {
  const ShortTextCase& c = GetParam();
  Add({KindFont, 0, 0, 0, 0});
  Add({KindText, 50, 60, 10, 0});   // claims three chunks of characters and the end chunk
  // Added one by one, so the text claims ten characters in each case but finds zero, four or eight
  // of them.
  if (c.chunks >= 1) Add({KindTextChunk, 'a', 'b', 'c', 'd'});
  if (c.chunks >= 2) Add({KindTextChunk, 'e', 'f', 'g', 'h'});
  for (const ObjectRecord& r : c.after_text) Add(r);
  ExpectRedrawEquals([&] {
    OutTextXY(66, 76, std::string("abcdefgh").substr(0, 4 * c.chunks));
    c.direct();
  });
  // The font record is node 3 here, which puts the text at node 4.
  const ObjectNode* node = NodeAt(2, 4);
  DrawTextRecord(node, DrawingList.Tail);
  // With no chunk left the node stays on the text record itself, so the caller's next step lands
  // on the first record after it and skips nothing.
  EXPECT_EQ(node, NodeAt(2, 4 + c.chunks));
}

// Read as a chunk, the rectangle's operands 100, 100, 50, 50 would be the letters "dd22". It has
// to be drawn as a rectangle instead, from (116, 116) to (166, 166), right after "abcd".
INSTANTIATE_TEST_SUITE_P(
    Texts, ShortTextTest,
    ::testing::Values(ShortTextCase{"NoChunkLeftBeforeTwoLines",
                                    {{-1, 4, 14, 104, 14}, {-1, 4, 34, 104, 34}},
                                    0,
                                    [] {
                                      Line(20, 30, 120, 30);
                                      Line(20, 50, 120, 50);
                                    }},
                      ShortTextCase{"OneChunkLeftBeforeARectangle",
                                    {{-4, 100, 100, 50, 50}},
                                    1,
                                    [] { Rectangle(116, 166, 166, 116); }},
                      ShortTextCase{"TwoChunksLeftBeforeAColourAndALine",
                                    {{KindColour, 4, 0, 0, 0}, {-1, 4, 14, 104, 14}},
                                    2,
                                    [] {
                                      SetColor(4);
                                      Line(20, 30, 120, 30);
                                    }}),
    [](const ::testing::TestParamInfo<ShortTextCase>& info) { return info.param.name; });

}   // namespace
