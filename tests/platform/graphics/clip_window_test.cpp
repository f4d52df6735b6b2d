// The clip window. Every drawing operation, in every style, drawn through
// each window of clip_windows.h shows exactly the same drawing made without
// a window, inside the window, and leaves the screen alone outside it; XOR
// drawings drawn twice vanish. FloodFill takes the window's edges as a wall
// and never comes back in through pixels outside it. GetPixel and the images
// ignore the window; SetClipWindow and GetClipWindow agree on the window in
// force, the empty one included; InitGraph resets it.
#include <string>

#include "platform/graphics/device_state.h"
#include "tests/platform/graphics/graphics_fixture.h"

namespace {

enum class Shape { Lines, Rectangles, Bars, Ellipses, Arcs, FilledEllipses, Pixels };

struct DrawCase {
  std::string name;
  Shape shape;
  uint16_t style, pattern, thickness;
  bool xor_mode;
  uint16_t fill;   // fill pattern of bars and filled ellipses
};

constexpr uint8_t LineColour = 11;
constexpr uint8_t FillColour = 13;

std::string Width(uint16_t thickness) { return thickness == ThickWidth ? "_thick" : "_thin"; }
std::string Mode(bool xor_mode) { return xor_mode ? "_xor" : "_copy"; }

std::vector<DrawCase> DrawCases() {
  std::vector<DrawCase> cases;
  const char* styles[] = {"solid", "dotted", "centre", "dashed", "user"};
  const char* fills[] = {"empty",     "solid", "line",   "ltslash",    "slash",    "bkslash",
                         "ltbkslash", "hatch", "xhatch", "interleave", "wide_dot", "close_dot"};
  for (uint16_t style = SolidLn; style <= UserBitLn; ++style)
    for (uint16_t thickness : {NormWidth, ThickWidth})
      for (bool xor_mode : {false, true})
        cases.push_back({std::string("lines_") + styles[style] + Width(thickness) + Mode(xor_mode),
                         Shape::Lines, style, 0x8421, thickness, xor_mode, SolidFill});
  for (uint16_t style : {SolidLn, DottedLn})
    for (uint16_t thickness : {NormWidth, ThickWidth})
      for (bool xor_mode : {false, true})
        cases.push_back(
            {std::string("rectangles_") + styles[style] + Width(thickness) + Mode(xor_mode),
             Shape::Rectangles, style, 0, thickness, xor_mode, SolidFill});
  for (uint16_t fill : {EmptyFill, SolidFill, HatchFill, XHatchFill, LtBkSlashFill, CloseDotFill})
    cases.push_back(
        {std::string("bars_") + fills[fill], Shape::Bars, SolidLn, 0, NormWidth, false, fill});
  for (uint16_t thickness : {NormWidth, ThickWidth}) {
    cases.push_back(
        {"ellipses" + Width(thickness), Shape::Ellipses, SolidLn, 0, thickness, false, SolidFill});
    cases.push_back(
        {"arcs" + Width(thickness), Shape::Arcs, SolidLn, 0, thickness, false, SolidFill});
    for (uint16_t fill : {SolidFill, SlashFill})
      cases.push_back({std::string("filled_ellipses_") + fills[fill] + Width(thickness),
                       Shape::FilledEllipses, SolidLn, 0, thickness, false, fill});
  }
  cases.push_back({"pixels", Shape::Pixels, SolidLn, 0, NormWidth, false, SolidFill});
  return cases;
}

// A coordinate near the edges lo..hi of the window the shapes are aimed at:
// on or just beside an edge, somewhere around the window, or anywhere in 16
// bits.
int16_t Near(uint32_t& state, int32_t lo, int32_t hi) {
  uint32_t r = NextRandom(state);
  switch (r % 8) {
    case 0: return static_cast<int16_t>(NextRandom(state));
    case 1:
    case 2: return static_cast<int16_t>(lo + static_cast<int32_t>(NextRandom(state) % 7) - 3);
    case 3:
    case 4: return static_cast<int16_t>(hi + static_cast<int32_t>(NextRandom(state) % 7) - 3);
    default:
      return static_cast<int16_t>(lo - 80 +
                                  static_cast<int32_t>(NextRandom(state) % (hi - lo + 161)));
  }
}

uint16_t Radius(uint32_t& state) {
  uint32_t r = NextRandom(state);
  return static_cast<uint16_t>(r % 10 == 0 ? NextRandom(state) : r % 140);
}

void ApplyStyle(const DrawCase& c) {
  SetColor(LineColour);
  SetLineStyle(c.style, c.pattern, c.thickness);
  SetWriteMode(c.xor_mode ? XORPut : CopyPut);
  SetFillStyle(c.fill, FillColour);
}

// One shape's numbers: corners or end points (x1, y1, x2, y2), or centre
// (x1, y1), radii and angles.
struct ShapeNumbers {
  int16_t x1, y1, x2, y2;
  uint16_t rx, ry, start, end;
};

// The case's shapes, from seed, aimed at the window w. The first touches the
// window's top-left pixel, so that every window shows something.
std::vector<ShapeNumbers> MakeShapes(const DrawCase& c, const WindowBox& w, uint32_t seed) {
  uint32_t state = seed;
  const int16_t l = static_cast<int16_t>(w.left), t = static_cast<int16_t>(w.top);
  const int count = c.shape == Shape::Lines        ? 60
                    : c.shape == Shape::Rectangles ? 20
                    : c.shape == Shape::Bars       ? 8
                    : c.shape == Shape::Pixels     ? 2000
                                                   : 12;
  std::vector<ShapeNumbers> shapes;
  for (int i = 0; i < count; ++i) {
    ShapeNumbers s{};
    s.x1 = Near(state, w.left, w.right);
    s.y1 = Near(state, w.top, w.bottom);
    s.x2 = Near(state, w.left, w.right);
    s.y2 = Near(state, w.top, w.bottom);
    s.rx = Radius(state);
    s.ry = Radius(state);
    s.start = c.shape == Shape::Arcs ? NextRandom(state) % 720 : 0;
    s.end = c.shape == Shape::Arcs ? s.start + NextRandom(state) % 400 : 360;
    if (i == 0) {
      s.x1 = l;
      s.y1 = t;
      if (c.shape == Shape::Ellipses || c.shape == Shape::Arcs ||
          c.shape == Shape::FilledEllipses) {
        // The rightmost point, at angle 0, is the window's corner.
        s.rx %= 140;
        s.x1 = static_cast<int16_t>(l - s.rx);
        s.start = 0;
      }
    }
    shapes.push_back(s);
  }
  return shapes;
}

void DrawShapes(const DrawCase& c, const std::vector<ShapeNumbers>& shapes) {
  for (size_t i = 0; i < shapes.size(); ++i) {
    const ShapeNumbers& s = shapes[i];
    switch (c.shape) {
      case Shape::Lines: Line(s.x1, s.y1, s.x2, s.y2); break;
      case Shape::Rectangles: Rectangle(s.x1, s.y1, s.x2, s.y2); break;
      case Shape::Bars: Bar(s.x1, s.y1, s.x2, s.y2); break;
      case Shape::Ellipses:
      case Shape::Arcs: Ellipse(s.x1, s.y1, s.start, s.end, s.rx, s.ry); break;
      case Shape::FilledEllipses: FillEllipse(s.x1, s.y1, s.rx, s.ry); break;
      case Shape::Pixels: PutPixel(s.x1, s.y1, static_cast<uint16_t>(10 + i % 6)); break;
    }
  }
}

struct WindowDrawCase {
  DrawCase draw;
  WindowCase window;
};

void PrintTo(const WindowDrawCase& c, std::ostream* out) {
  *out << c.draw.name << " through " << c.window.name;
}

std::vector<WindowDrawCase> WindowDrawCases() {
  std::vector<WindowDrawCase> cases;
  for (const DrawCase& d : DrawCases())
    for (const WindowCase& w : WindowCases) cases.push_back({d, w});
  return cases;
}

class ClipWindowDrawTest : public ::testing::TestWithParam<WindowDrawCase> {
 protected:
  void SetUp() override { OpenScreen(); }
};

TEST_P(ClipWindowDrawTest, ShowsTheUnclippedDrawingInsideTheWindowOnly) {
  const DrawCase& c = GetParam().draw;
  const WindowCase& window = GetParam().window;
  const WindowBox w = ExpectedWindow(window), aim = AimedAt(w);
  PaintBackground(29);
  const Screen background = Snapshot();
  const uint32_t seed =
      0x9E3779B9u ^ static_cast<uint32_t>(aim.left * 7919 + aim.top * 104729 + aim.right);

  const std::vector<ShapeNumbers> shapes = MakeShapes(c, aim, seed);
  bool inside, outside;
  ApplyStyle(c);
  DrawShapes(c, {shapes[0]});
  Differences(Snapshot(), background, w, inside, outside);
  if (!w.Empty()) {
    ASSERT_TRUE(inside) << "the first shape misses the window";
  }
  PaintBackground(29);
  DrawShapes(c, shapes);
  const Screen unclipped = Snapshot();
  Differences(unclipped, background, w, inside, outside);
  ASSERT_TRUE(outside) << "the shapes never leave the window";

  PaintBackground(29);
  SetClipWindow(window.x1, window.y1, window.x2, window.y2);
  ApplyStyle(c);
  DrawShapes(c, shapes);
  EXPECT_TRUE(SameScreen(Snapshot(), Masked(unclipped, background, w)));
  if (c.xor_mode) {
    DrawShapes(c, shapes);
    EXPECT_TRUE(SameScreen(Snapshot(), background)) << "drawn twice in XOR";
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ClipWindowDrawTest, ::testing::ValuesIn(WindowDrawCases()),
                         [](const ::testing::TestParamInfo<WindowDrawCase>& info) {
                           return info.param.draw.name + "_" + info.param.window.name;
                         });

using ClipWindowTest = VgaTest;

TEST_F(ClipWindowTest, GetClipWindowReportsTheWindowInForce) {
  struct Case {
    int16_t x1, y1, x2, y2;
    int16_t left, top, right, bottom;
  } cases[] = {
      {16, 16, 500, 390, 16, 16, 500, 390},
      {500, 390, 16, 16, 16, 16, 500, 390},
      {600, 30, 200, 300, 200, 30, 600, 300},
      {-40, -25, 130, 100, 0, 0, 130, 100},
      {-32768, -32768, 32767, 32767, 0, 0, 639, 479},
      {639, 479, 640, 480, 639, 479, 639, 479},
      {0, 0, 0, 0, 0, 0, 0, 0},
      {700, -50, 900, 300, -1, -1, -1, -1},
      {-32768, -32768, 32767, -1, -1, -1, -1, -1},
      {0, 480, 639, 480, -1, -1, -1, -1},
      {-1, -1, -1, -1, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
    SetClipWindow(c.x1, c.y1, c.x2, c.y2);
    int16_t x1, y1, x2, y2;
    GetClipWindow(x1, y1, x2, y2);
    EXPECT_EQ(x1, c.left);
    EXPECT_EQ(y1, c.top);
    EXPECT_EQ(x2, c.right);
    EXPECT_EQ(y2, c.bottom);
    // What is reported sets the same window again, as a caller restoring it
    // does: the same report, and the same pixels drawn.
    SetFillStyle(SolidFill, 5);
    Bar(-32768, -32768, 32767, 32767);
    const Screen first = Snapshot();
    OpenScreen();
    SetClipWindow(x1, y1, x2, y2);
    int16_t again[4];
    GetClipWindow(again[0], again[1], again[2], again[3]);
    EXPECT_EQ(again[0], x1);
    EXPECT_EQ(again[1], y1);
    EXPECT_EQ(again[2], x2);
    EXPECT_EQ(again[3], y2);
    SetFillStyle(SolidFill, 5);
    Bar(-32768, -32768, 32767, 32767);
    EXPECT_TRUE(SameScreen(Snapshot(), first));
    OpenScreen();
  }
}

TEST_F(ClipWindowTest, InitGraphResetsTheWindowToTheWholeScreen) {
  for (const WindowCase& w : WindowCases) {
    SCOPED_TRACE(w.name);
    SetClipWindow(w.x1, w.y1, w.x2, w.y2);
    OpenScreen();
    int16_t x1, y1, x2, y2;
    GetClipWindow(x1, y1, x2, y2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(x2, ScreenWidth - 1);
    EXPECT_EQ(y2, ScreenHeight - 1);
    SetFillStyle(SolidFill, 6);
    Bar(0, 0, ScreenWidth - 1, ScreenHeight - 1);
    EXPECT_TRUE(SameScreen(Snapshot(), Screen(ScreenWidth * ScreenHeight, 6)));
  }
}

// Images and GetPixel serve the save-under: they read and write the screen
// whatever the window.
TEST_F(ClipWindowTest, GetPixelAndImagesIgnoreTheWindow) {
  PaintRandom(41);
  const Screen before = Snapshot();
  for (const WindowCase& w : {WindowCases[1], WindowCases[6]}) {   // one pixel; empty
    SCOPED_TRACE(w.name);
    Restore(before);
    SetClipWindow(w.x1, w.y1, w.x2, w.y2);
    EXPECT_EQ(GetPixel(5, 7), At(before, 5, 7));
    EXPECT_EQ(GetPixel(639, 479), At(before, 639, 479));
    // A region across the window and off the screen's left edge, put back
    // lower down, then XORed over itself where it was.
    EXPECT_EQ(ImageSize(-20, 100, 300, 200), 10u + 301u * 101u);
    std::vector<uint8_t> image(ImageSize(-20, 100, 300, 200));
    GetImage(-20, 100, 300, 200, image.data());
    PutImage(-20, 300, image.data(), CopyPut);
    PutImage(-20, 100, image.data(), XORPut);
    Screen expected = before;
    for (int32_t y = 100; y <= 200; ++y)
      for (int32_t x = 0; x <= 300; ++x) {
        At(expected, x, y + 200) = At(before, x, y);
        At(expected, x, y) = 0;
      }
    EXPECT_TRUE(SameScreen(Snapshot(), expected));
    SetClipWindow(0, 0, ScreenWidth - 1, ScreenHeight - 1);
  }
}

// A wall down the middle of the window stands from above the window's top
// edge to the bottom of the screen, so its two halves meet only above the
// window: a fill of the left half must not come round into the right one.
TEST_F(ClipWindowTest, FloodFillDoesNotComeBackInThroughPixelsOutsideTheWindow) {
  const WindowBox window{100, 100, 300, 300};
  for (int pattern : {SolidFill, HatchFill}) {
    SCOPED_TRACE(pattern);
    OpenScreen();
    SetColor(15);
    Line(200, 50, 200, 479);
    const Screen before = Snapshot();
    SetFillStyle(pattern, 15);   // paints the border colour too
    SetClipWindow(100, 100, 300, 300);
    FloodFill(150, 200, 15);
    const Screen actual = Snapshot();
    EXPECT_TRUE(SameScreen(actual, OracleFill(before, {150, 200}, 15, pattern, 15, window)));
    for (int32_t y = 100; y <= 300; ++y)
      for (int32_t x = 100; x <= 300; ++x) {
        uint8_t left_half = FillPatternBit(pattern, x, y) ? 15 : 0;
        ASSERT_EQ(At(actual, x, y), x < 200 ? left_half : At(before, x, y)) << x << "," << y;
      }

    SetClipWindow(0, 0, ScreenWidth - 1, ScreenHeight - 1);
    Restore(before);
    FloodFill(150, 200, 15);
    bool inside, outside;
    Differences(Snapshot(), before, {201, 100, 300, 300}, inside, outside);
    EXPECT_TRUE(inside) << "without the window the fill goes round into the right half";
  }
}

// A field of outlines in the border colour over a background of other
// colours, filled from seeds inside, beside and outside each window, in
// patterns that paint the border colour and colour 0: the region is the
// oracle's, taken within the window, and every fill ends.
TEST_F(ClipWindowTest, FloodFillFillsTheRegionWithinTheWindow) {
  constexpr uint8_t Border = 15;
  PaintBackground(53);
  SetColor(Border);
  uint32_t state = 77;
  for (int i = 0; i < 25; ++i) {
    const int16_t x = static_cast<int16_t>(static_cast<int32_t>(NextRandom(state) % 700) - 30);
    const int16_t y = static_cast<int16_t>(static_cast<int32_t>(NextRandom(state) % 540) - 30);
    const uint16_t rx = NextRandom(state) % 150, ry = NextRandom(state) % 120;
    if (i % 2)
      Rectangle(x, y, x + rx, y + ry);
    else
      Ellipse(x, y, 0, 360, rx, ry);
  }
  const Screen before = Snapshot();
  struct Fill {
    int pattern;
    uint8_t colour;
  } fills[] = {{SolidFill, 12}, {HatchFill, Border}, {CloseDotFill, 3}};
  int n = 0;
  for (const WindowCase& window : WindowCases) {
    const WindowBox w = ExpectedWindow(window), aim = AimedAt(w);
    const Point seeds[] = {{aim.left, aim.top},
                           {(aim.left + aim.right) / 2, (aim.top + aim.bottom) / 2},
                           {aim.right, aim.bottom},
                           {aim.left - 1, aim.top},
                           {aim.right, aim.bottom + 1}};
    for (Point seed : seeds) {
      const Fill& f = fills[n++ % 3];
      SCOPED_TRACE(::testing::Message() << window.name << " seed " << seed.x << "," << seed.y
                                        << " pattern " << f.pattern);
      Restore(before);
      SetClipWindow(window.x1, window.y1, window.x2, window.y2);
      SetFillStyle(f.pattern, f.colour);
      FloodFill(static_cast<int16_t>(seed.x), static_cast<int16_t>(seed.y), Border);
      EXPECT_TRUE(SameScreen(Snapshot(), OracleFill(before, seed, Border, f.pattern, f.colour, w)));
      SetClipWindow(0, 0, ScreenWidth - 1, ScreenHeight - 1);
    }
  }
}

}   // namespace
