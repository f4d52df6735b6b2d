// Extreme coordinates for every drawing operation: nothing is written off the
// screen (the sanitizer build checks that), and the visible part is what the
// unclipped shape would show there.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics/device_state.h"
#include "tests/platform/graphics/graphics_fixture.h"

namespace {

// Drives the drawing calls with coordinates from the ends of the 16-bit range and from both sides
// of the screen's borders, and compares whole snapshots with pictures worked out in 32-bit
// integers or doubles. A case opens the screen, sets styles and colours, draws, takes a snapshot
// and compares. Lines and frames go against reference drawings, huge ellipses against the curve's
// equation, and moved ellipses against a second drawing of themselves. All cases share the
// device's one screen and its current styles, so a test that draws on without reopening the screen
// has to undo or overwrite its last drawing first.
const int32_t EdgeX[] = {-32768, -30000, -1, 0, 1, 320, 639, 640, 32767};
const int32_t EdgeY[] = {-32768, -1, 0, 240, 479, 480, 32767};

// Crosses the two tables into 9 * 7 = 63 points. The line test pairs them with i < j, 63 * 62 / 2
// = 1953 pairs, so one more edge value costs far more than one more line.
std::vector<Point> EdgePoints() {
  std::vector<Point> points;
  for (int32_t x : EdgeX)
    for (int32_t y : EdgeY) points.push_back({x, y});
  return points;
}

// The device is given style and pattern, the reference is given word, so word has to be the bit
// pattern that the style stands for; for the user style it equals pattern. Keep every odd: the
// line test relies on that to alternate the drawing direction.
struct LineCase {
  const char* name;
  uint16_t style, pattern, word, thickness;
  bool xor_mode;
  int every;   // test every n-th pair of edge points
};

const LineCase LineCases[] = {
    {"solid thin", SolidLn, 0, 0xFFFF, NormWidth, false, 1},
    {"solid thick", SolidLn, 0, 0xFFFF, ThickWidth, false, 3},
    {"dotted thin", DottedLn, 0, 0xCCCC, NormWidth, false, 5},
    {"centre thick", CenterLn, 0, 0xFC78, ThickWidth, false, 5},
    {"dashed thin xor", DashedLn, 0, 0xF8F8, NormWidth, true, 5},
    {"user thick xor", UserBitLn, 0x8421, 0x8421, ThickWidth, true, 5},
    {"solid thin xor", SolidLn, 0, 0xFFFF, NormWidth, true, 5},
};

// Colour 11 is also written into the ReferenceDraw call of CheckLine; the two have to change
// together.
void ApplyStyle(const LineCase& c) {
  SetLineStyle(c.style, c.pattern, c.thickness);
  SetColor(11);
  SetWriteMode(c.xor_mode ? XORPut : CopyPut);
}

// Draws one line over the background and compares it with the reference;
// then takes it away again (XOR: by drawing it again; copy: a fresh screen).
void CheckLine(const LineCase& c, const Screen& background, Point a, Point b) {
  // The background must be what the screen shows on entry. The code at the end of this function
  // restores that state for the next call.
  Screen expected = background;
  ReferenceDraw(expected, a.x, a.y, b.x, b.y, 11, c.word, c.thickness == ThickWidth, c.xor_mode);
  Line(static_cast<int16_t>(a.x), static_cast<int16_t>(a.y), static_cast<int16_t>(b.x),
       static_cast<int16_t>(b.y));
  // The plain comparison comes first, so the message is built for a mismatch alone. The failure is
  // not fatal: the line is still taken away below and the next pair starts from the right screen.
  if (Snapshot() != expected)
    ADD_FAILURE() << c.name << " line " << a.x << "," << a.y << " to " << b.x << "," << b.y << ": "
                  << SameScreen(Snapshot(), expected).message();
  if (c.xor_mode) {
    Line(static_cast<int16_t>(a.x), static_cast<int16_t>(a.y), static_cast<int16_t>(b.x),
         static_cast<int16_t>(b.y));
  } else {
    // The style is set again after reopening, so that the next line does not depend on what
    // OpenScreen leaves set. The fresh screen equals the background because the callers paint one
    // for XOR cases alone.
    OpenScreen();
    ApplyStyle(c);
  }
}

// A clipped line shows exactly the on-screen pixels of the unclipped line,
// with the same pattern phase: every pair of edge points, both directions.
class ClippedLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ClippedLineTest, ShowsTheVisiblePixelsOfTheUnclippedLine) {
  const LineCase& c = GetParam();
  std::vector<Point> points = EdgePoints();
  OpenScreen();
  // On an all-zero screen XOR and copy leave the same colours (0 ^ 11 = 11); random pixels tell
  // them apart.
  if (c.xor_mode) PaintRandom(17);
  Screen background = Snapshot();
  ApplyStyle(c);
  int pair = 0;
  for (size_t i = 0; i < points.size(); ++i)
    for (size_t j = i + 1; j < points.size(); ++j)
      if (pair++ % c.every == 0) {
        // The counter has already moved on here. With a stride of 5 the tested pairs 0, 5, 10 give
        // 1, 6, 11, so the direction alternates; an even stride would give odd values throughout
        // and draw all lines the same way round.
        bool flip = pair % 2;
        CheckLine(c, background, flip ? points[j] : points[i], flip ? points[i] : points[j]);
      }
  // Each XOR line was drawn twice, so the background must be back. Copy cases end on a reopened
  // screen, which leaves nothing to check.
  if (c.xor_mode) {
    EXPECT_TRUE(SameScreen(Snapshot(), background));
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, ClippedLineTest, ::testing::ValuesIn(LineCases),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                           std::string name = info.param.name;
                           // GoogleTest accepts letters, digits and underscores in a parameter
                           // name, so "solid thin" becomes "solid_thin".
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

using ClippingTest = VgaTest;

TEST_F(ClippingTest, RandomLinesOverTheWholeRangeMatchTheReference) {
  // The generator runs on through the three styles, so each gets lines of its own, the same ones
  // on every run.
  uint32_t state = 12345;
  for (const LineCase& c : {LineCases[0], LineCases[1], LineCases[4]}) {
    OpenScreen();
    if (c.xor_mode) PaintRandom(18);
    Screen background = Snapshot();
    ApplyStyle(c);
    for (int k = 0; k < 300; ++k) {
      // Half the lines anywhere, half near the screen.
      auto coordinate = [&](int32_t size) {
        uint32_t r = NextRandom(state);
        // Odd k keeps the low 16 bits as a signed number, the whole coordinate range. Even k gives
        // -size to 2 * size - 1, for x -640 to 1279: the screen with one screen's width on either
        // side.
        return k % 2 ? static_cast<int32_t>(static_cast<int16_t>(r))
                     : static_cast<int32_t>(r % (3 * size)) - size;
      };
      // Braces evaluate their items from left to right, which fixes x as the first random number
      // and y as the second.
      Point a{coordinate(ScreenWidth), coordinate(ScreenHeight)};
      Point b{coordinate(ScreenWidth), coordinate(ScreenHeight)};
      CheckLine(c, background, a, b);
    }
  }
}

const int32_t CornerX[] = {-32768, -30000, -1, 0, 1, 320, 638, 639, 640, 32767};
const int32_t CornerY[] = {-32768, -1, 0, 1, 240, 478, 479, 480, 32767};

TEST_F(ClippingTest, RectanglesAndBarsWithExtremeCornersShowTheirVisiblePart) {
  int n = 0;
  for (int32_t x1 : CornerX)
    for (int32_t x2 : CornerX)
      for (int32_t y1 : CornerY)
        for (int32_t y2 : CornerY) {
          // Takes one in 11 of the 10 * 10 * 9 * 9 = 8100 corner pairs. 11 shares no factor with 9
          // or 10, so the sample does not stick to a few table entries.
          if (n++ % 11) continue;
          SCOPED_TRACE(::testing::Message() << x1 << "," << y1 << " " << x2 << "," << y2);
          int32_t l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2),
                  b = std::max(y1, y2);
          // n is already incremented and reads 1, 12, 23 and so on, so thick and thin frames
          // alternate.
          bool thick = n % 2;
          OpenScreen();
          SetLineStyle(SolidLn, 0, thick ? ThickWidth : NormWidth);
          Rectangle(x1, y1, x2, y2);
          Screen empty(ScreenWidth * ScreenHeight, 0);
          EXPECT_TRUE(SameScreen(Snapshot(), ReferenceFrame(empty, l, t, r, b, thick, 15, false)));

          OpenScreen();
          SetFillStyle(HatchFill, 5);
          Bar(x1, y1, x2, y2);
          Screen expected = empty;
          // Cutting the loops to the screen first keeps a bar from -32768 to 32767 down to 640
          // columns. The pattern bit is looked up by screen position, not by distance from the
          // bar's corner.
          for (int32_t y = std::max(t, 0); y <= std::min(b, ScreenHeight - 1); ++y)
            for (int32_t x = std::max(l, 0); x <= std::min(r, ScreenWidth - 1); ++x)
              At(expected, x, y) = FillPatternBit(HatchFill, x, y) ? 5 : 0;
          EXPECT_TRUE(SameScreen(Snapshot(), expected));
        }
}

TEST_F(ClippingTest, XorRectanglesWithExtremeCornersVanishWhenDrawnTwice) {
  PaintRandom(23);
  Screen background = Snapshot();
  SetWriteMode(XORPut);
  SetColor(9);
  int n = 0;
  for (int32_t x1 : CornerX)
    for (int32_t y1 : CornerY)
      for (int32_t x2 : CornerX) {
        // n steps once per rectangle and picks y2 here; the incremented value then selects the
        // style and the thickness below.
        int32_t y2 = CornerY[n++ % 9];
        SetLineStyle(n % 3 ? SolidLn : DottedLn, 0, n % 2 ? ThickWidth : NormWidth);
        Rectangle(x1, y1, x2, y2);
        // The corners are swapped in the second call. It cancels the first only if both touch the
        // same pixels, so the dotted pattern's phase must not depend on the order of the corners.
        Rectangle(x2, y2, x1, y1);
      }
  EXPECT_TRUE(SameScreen(Snapshot(), background));
}

// Ellipses far larger than the screen, centred anywhere.

struct EllipseCase {
  // Held in 32 bits so that x - cx and cx + rx cannot wrap; the centres must still fit int16_t and
  // the radii uint16_t.
  int32_t cx, cy, rx, ry;
};

// Some curves just reach the screen: -30000 + 30300 puts the rightmost point of the first at x =
// 300. Others, such as radius 30000 around the middle, leave the whole screen inside and no
// outline on it.
const EllipseCase BigEllipses[] = {
    {-30000, 240, 30300, 200},
    {320, -29900, 400, 30000},
    {320, 30239, 30000, 30000},
    {-32768, 240, 33088, 33088},
    {639, 479, 700, 500},
    {320, 240, 30000, 30000},
    {32767, 32767, 65535, 65535},
    {-32768, -32768, 65535, 65535},
    {0, 0, 65535, 65535},
    {700, 240, 200, 65535},
    {-1, -1, 1, 1},
    {640, 480, 2, 2},
};

double Normalised(double dx, double dy, double rx, double ry) {
  // Gives 0 at the centre, 1 on the curve and more outside it. A zero radius would divide by zero,
  // so the table above has none.
  return std::sqrt(dx * dx / (rx * rx) + dy * dy / (ry * ry));
}

// Distance of (dx, dy) from the curve, to first order.
double CurveDistance(double dx, double dy, double rx, double ry) {
  double f = dx * dx / (rx * rx) + dy * dy / (ry * ry) - 1;
  double gx = 2 * dx / (rx * rx), gy = 2 * dy / (ry * ry);
  // The equation's error divided by its slope. With radii 100 the point (101, 0) gives 0.0201 /
  // 0.0202, about 1 pixel. At the exact centre the slope is 0 and the result infinite, which the
  // fill check accepts because the centre counts as inside.
  return std::abs(f) / std::sqrt(gx * gx + gy * gy);
}

TEST_F(ClippingTest, HugeEllipsesShowTheVisiblePartOfTheCurve) {
  for (const EllipseCase& e : BigEllipses) {
    SCOPED_TRACE(::testing::Message() << e.cx << "," << e.cy << " radii " << e.rx << "," << e.ry);
    OpenScreen();
    Ellipse(e.cx, e.cy, 0, 360, e.rx, e.ry);
    Screen s = Snapshot();
    for (int32_t y = 0; y < ScreenHeight; ++y)
      for (int32_t x = 0; x < ScreenWidth; ++x)
        if (At(s, x, y)) {
          ASSERT_LE(CurveDistance(x - e.cx, y - e.cy, e.rx, e.ry), 1.5) << x << "," << y;
        }
    // Every point of the true curve that is on the screen has a pixel by it.
    double step = 0.5 / std::max(e.rx, e.ry);
    // A step moves the point by at most half a pixel, as its speed is at most the larger radius.
    // Radius 30000 takes about 377000 steps.
    for (double t = 0; t < 2 * std::numbers::pi; t += step) {
      double px = e.cx + e.rx * std::cos(t), py = e.cy + e.ry * std::sin(t);
      // Points on the border are skipped, so the 3 by 3 square searched below stays on the screen:
      // x = 638 reads up to 639.
      if (px < 1 || py < 1 || px > ScreenWidth - 2 || py > ScreenHeight - 2) continue;
      int32_t x = static_cast<int32_t>(std::lround(px)), y = static_cast<int32_t>(std::lround(py));
      bool near = false;
      for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx) near = near || At(s, x + dx, y + dy);
      ASSERT_TRUE(near) << "nothing near " << px << "," << py;
    }

    OpenScreen();
    SetFillStyle(SolidFill, 4);
    SetColor(14);
    FillEllipse(e.cx, e.cy, e.rx, e.ry);
    s = Snapshot();
    for (int32_t y = 0; y < ScreenHeight; ++y)
      for (int32_t x = 0; x < ScreenWidth; ++x) {
        double dx = x - e.cx, dy = y - e.cy;
        uint8_t p = At(s, x, y);
        double distance = CurveDistance(dx, dy, e.rx, e.ry);
        bool inside = Normalised(dx, dy, e.rx, e.ry) < 1;
        // Within 1.5 pixels of the curve outline, fill and empty are all accepted. Beyond that
        // band the outline may not appear, the inside must be filled and the outside must be
        // empty.
        if (p == 14)
          ASSERT_LE(distance, 1.5) << x << "," << y;
        else if (p == 4)
          ASSERT_TRUE(inside || distance <= 1.5) << x << "," << y;
        else
          ASSERT_TRUE(!inside || distance <= 1.5) << x << "," << y << " left empty";
      }
  }
}

// The same ellipse moved by a multiple of the pattern cell shows the same
// pixels where both are on the screen: clipping never changes the shape.
TEST_F(ClippingTest, MovingAnEllipseAcrossTheEdgeMovesItsPixels) {
  const EllipseCase cases[] = {{10, 240, 100, 60},         {630, 20, 60, 100},
                               {300, 470, 250, 40},        {-30000, 240, 30300, 200},
                               {320, 30239, 30000, 30000}, {0, 0, 1, 1},
                               {639, 479, 0, 5},           {5, 475, 7, 0}};
  // Fill patterns are fixed to the screen, so each shift is a multiple of 8 both ways; another
  // shift would change the filled pixels even if the shape stayed the same.
  const Point shifts[] = {{16, 0}, {-16, 8}, {0, -24}, {40, 40}};
  for (const EllipseCase& e : cases)
    for (Point shift : shifts)
      for (bool fill : {false, true})
        for (uint16_t thickness : {NormWidth, ThickWidth}) {
          SCOPED_TRACE(::testing::Message()
                       << e.cx << "," << e.cy << " by " << shift.x << "," << shift.y
                       << (fill ? " filled" : "") << " thickness " << thickness);
          Screen drawn[2];
          for (int k = 0; k < 2; ++k) {
            OpenScreen();
            SetLineStyle(SolidLn, 0, thickness);
            SetFillStyle(SlashFill, 3);
            // The sum is worked out in 32 bits and has to fit 16 again; the largest here is 30239
            // + 40 = 30279.
            int16_t cx = static_cast<int16_t>(e.cx + k * shift.x);
            int16_t cy = static_cast<int16_t>(e.cy + k * shift.y);
            if (fill)
              FillEllipse(cx, cy, e.rx, e.ry);
            else
              Ellipse(cx, cy, 0, 360, e.rx, e.ry);
            drawn[k] = Snapshot();
          }
          for (int32_t y = 0; y < ScreenHeight; ++y)
            for (int32_t x = 0; x < ScreenWidth; ++x) {
              int32_t mx = x + shift.x, my = y + shift.y;
              // Pixels whose partner falls off the screen are skipped: with the shift (-16, 8)
              // these are columns 0 to 15 and the last 8 rows.
              if (Inside(mx, my)) {
                ASSERT_EQ(At(drawn[0], x, y), At(drawn[1], mx, my)) << x << "," << y;
              }
            }
        }
}

TEST_F(ClippingTest, DegenerateEllipsesAlongTheEdgeFillTheirRowOrColumn) {
  // A zero radius leaves a straight line: this one runs from x = -65535 to 65535 and so covers row
  // 0 from end to end.
  Ellipse(0, 0, 0, 360, 65535, 0);
  Ellipse(639, 0, 0, 360, 0, 65535);
  Screen expected(ScreenWidth * ScreenHeight, 0);
  for (int32_t x = 0; x < ScreenWidth; ++x) At(expected, x, 0) = 15;
  for (int32_t y = 0; y < ScreenHeight; ++y) At(expected, 639, y) = 15;
  EXPECT_TRUE(SameScreen(Snapshot(), expected));
}

TEST_F(ClippingTest, FloodFillInsideAShapeThatReachesFarOffTheScreen) {
  SetColor(1);
  // Its right and bottom sides, x = 300 and y = 200, are the ones on the screen; the screen's own
  // edges have to close the region on the left and at the top.
  Rectangle(-32768, -32768, 300, 200);
  // A second shape in the border colour, on rows 370 to 430. The fill must not reach it.
  Ellipse(-30000, 400, 0, 360, 30300, 30);
  Screen before = Snapshot();
  SetFillStyle(SolidFill, 6);
  FloodFill(100, 100, 1);
  Screen s = Snapshot();
  for (int32_t y = 0; y < ScreenHeight; ++y)
    for (int32_t x = 0; x < ScreenWidth; ++x)
      ASSERT_EQ(At(s, x, y), x < 300 && y < 200 ? 6 : At(before, x, y)) << x << "," << y;
}

// Each region is saved, the screen painted over, and the image put back at
// the region's corner: the on-screen part comes back, nothing else.
TEST_F(ClippingTest, ImagesOfExtremeRegionsRoundTrip) {
  PaintRandom(71);
  Screen saved = Snapshot();
  int n = 0;
  for (int32_t x1 : CornerX)
    for (int32_t y1 : CornerY) {
      // The other corner is stepped through the tables at different strides, 7 sharing no factor
      // with 9, so reversed, equal and wholly off-screen regions all turn up without trying all
      // pairs.
      int32_t x2 = CornerX[(n + 3) % 10], y2 = CornerY[(n * 7) % 9];
      uint8_t cover = static_cast<uint8_t>(++n & 15);
      SCOPED_TRACE(::testing::Message() << x1 << "," << y1 << " " << x2 << "," << y2);
      Restore(saved);
      std::vector<uint8_t> image(ImageSize(x1, y1, x2, y2));
      GetImage(x1, y1, x2, y2, image.data());
      SetFillStyle(SolidFill, cover);
      Bar(-32768, -32768, 32767, 32767);
      // The image goes to the region's upper left corner, which can be as far out as -32768,
      // whichever way round the corners were given.
      PutImage(std::min(x1, x2), std::min(y1, y2), image.data(), 0);
      Screen expected(ScreenWidth * ScreenHeight, cover);
      // For a region wholly off the screen these loops do not run, and the screen must stay in the
      // cover colour.
      for (int32_t y = std::max(std::min(y1, y2), 0); y <= std::min(std::max(y1, y2), 479); ++y)
        for (int32_t x = std::max(std::min(x1, x2), 0); x <= std::min(std::max(x1, x2), 639); ++x)
          At(expected, x, y) = At(saved, x, y);
      ASSERT_TRUE(SameScreen(Snapshot(), expected));
    }
}

}   // namespace
