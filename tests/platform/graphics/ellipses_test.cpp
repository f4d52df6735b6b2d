// Ellipse outlines and filled ellipses: extents, symmetry, a closed connected
// outline close to the true curve, thickness, arcs, and the fill inside.
#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "platform/graphics/device_state.h"
#include "tests/platform/graphics/graphics_fixture.h"

namespace {

// Judges ellipses by properties of the snapshot instead of a full reference drawing. Lit lists the
// pixels of one colour, and the bounds, the connection test and the distance from the curve work
// on that list or on the snapshot itself. Enclosed walks outwards from the centre: it shows that
// an outline is closed, and its region tells the fill test which pixels must be painted. The tests
// reopen the screen between shapes, because leftover pixels would count as part of the next
// outline.
std::vector<Point> Lit(const Screen& s, uint8_t colour) {
  std::vector<Point> points;
  for (int32_t y = 0; y < ScreenHeight; ++y)
    for (int32_t x = 0; x < ScreenWidth; ++x)
      if (At(s, x, y) == colour) points.push_back({x, y});
  return points;
}

// Whether the pixels of colour form one 8-connected set.
bool Connected(const Screen& s, uint8_t colour) {
  // Walks from the first lit pixel through its eight neighbours and compares the number reached
  // with the number lit. No lit pixels at all counts as a failure, so a missing drawing cannot
  // pass.
  std::vector<Point> lit = Lit(s, colour);
  if (lit.empty()) return false;
  std::vector<bool> seen(s.size());
  std::deque<Point> queue{lit[0]};
  seen[lit[0].y * ScreenWidth + lit[0].x] = true;
  size_t reached = 0;
  while (!queue.empty()) {
    Point p = queue.front();
    queue.pop_front();
    ++reached;
    for (int32_t dy = -1; dy <= 1; ++dy)
      for (int32_t dx = -1; dx <= 1; ++dx) {
        Point q{p.x + dx, p.y + dy};
        if (!Inside(q.x, q.y) || At(s, q.x, q.y) != colour || seen[q.y * ScreenWidth + q.x])
          continue;
        // Marked when queued, not when taken out; otherwise a pixel with several lit neighbours
        // would be queued and counted more than once.
        seen[q.y * ScreenWidth + q.x] = true;
        queue.push_back(q);
      }
  }
  return reached == lit.size();
}

// The pixels 4-connected to start that are not of colour; false if they
// reach the edge of the screen.
bool Enclosed(const Screen& s, Point start, uint8_t colour, std::vector<bool>& region) {
  region.assign(s.size(), false);
  // A start on the outline gives true with an empty region, as when a thick outline covers the
  // centre.
  if (At(s, start.x, start.y) == colour) return true;
  std::deque<Point> queue{start};
  region[start.y * ScreenWidth + start.x] = true;
  while (!queue.empty()) {
    Point p = queue.front();
    queue.pop_front();
    // Tested before the neighbours are read, which keeps them on the screen with no check of their
    // own. On this return the region is only partly filled.
    if (p.x == 0 || p.y == 0 || p.x == ScreenWidth - 1 || p.y == ScreenHeight - 1) return false;
    // Four directions, not eight: an outline may be joined by corners alone, and a diagonal step
    // would slip through it.
    for (Point q :
         {Point{p.x + 1, p.y}, Point{p.x - 1, p.y}, Point{p.x, p.y + 1}, Point{p.x, p.y - 1}}) {
      if (At(s, q.x, q.y) == colour || region[q.y * ScreenWidth + q.x]) continue;
      region[q.y * ScreenWidth + q.x] = true;
      queue.push_back(q);
    }
  }
  return true;
}

// Approximate distance of (dx, dy) from the ellipse of radii rx, ry.
double DistanceFromCurve(double dx, double dy, double rx, double ry) {
  double f = dx * dx / (rx * rx) + dy * dy / (ry * ry) - 1;
  double gx = 2 * dx / (rx * rx), gy = 2 * dy / (ry * ry);
  // The equation's error divided by its slope. With radii 25 the point (26, 0) gives 0.0816 /
  // 0.0832, about 0.98 pixels. Both radii must be above zero, and the centre itself has no finite
  // result.
  return std::abs(f) / std::sqrt(gx * gx + gy * gy);
}

// Compares each pixel with its left-right and its top-bottom mirror image; symmetry through the
// centre follows from the two. The centre plus and minus the reach must stay on the screen.
bool Symmetric(const Screen& s, int32_t cx, int32_t cy, int32_t reach_x, int32_t reach_y) {
  for (int32_t dy = -reach_y; dy <= reach_y; ++dy)
    for (int32_t dx = -reach_x; dx <= reach_x; ++dx) {
      uint8_t p = At(s, cx + dx, cy + dy);
      if (p != At(s, cx - dx, cy + dy) || p != At(s, cx + dx, cy - dy)) return false;
    }
  return true;
}

struct Radii {
  int32_t rx, ry;
};
// The last shape is the largest that fits around (320, 240): it covers columns 1 to 639 and rows 1
// to 479, so its inside stays clear of the screen's edge, which Enclosed would take for a gap.
const Radii Shapes[] = {{1, 1},   {2, 1},   {1, 3},   {4, 4},     {10, 3},   {3, 10},
                        {25, 25}, {60, 20}, {20, 60}, {150, 100}, {319, 239}};

const int32_t Cx = 320, Cy = 240;

// Starts inside out, so the first point sets all four edges. With no points left stays above
// right.
struct Box {
  int32_t left = ScreenWidth, top = ScreenHeight, right = -1, bottom = -1;
};
Box Bounds(const std::vector<Point>& points) {
  Box b;
  for (Point p : points) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.top = std::min(b.top, p.y);
    b.bottom = std::max(b.bottom, p.y);
  }
  return b;
}

using EllipseTest = VgaTest;

TEST_F(EllipseTest, OutlineSpansTheRadiiSymmetricClosedAndOnTheCurve) {
  for (const Radii& r : Shapes) {
    SCOPED_TRACE(::testing::Message() << "radii " << r.rx << "," << r.ry);
    OpenScreen();
    Ellipse(Cx, Cy, 0, 360, r.rx, r.ry);
    Screen s = Snapshot();
    std::vector<Point> lit = Lit(s, 15);
    Box b = Bounds(lit);
    EXPECT_EQ(b.left, Cx - r.rx);
    EXPECT_EQ(b.right, Cx + r.rx);
    EXPECT_EQ(b.top, Cy - r.ry);
    EXPECT_EQ(b.bottom, Cy + r.ry);
    EXPECT_EQ(lit.size() + Lit(s, 0).size(), s.size());   // nothing but colour 15
    EXPECT_TRUE(Symmetric(s, Cx, Cy, r.rx, r.ry));
    EXPECT_TRUE(Connected(s, 15));
    std::vector<bool> region;
    EXPECT_TRUE(Enclosed(s, {Cx, Cy}, 15, region));
    // For a radius of 1 a tolerance of 1.5 pixels is wider than the radius and would prove little.
    if (r.rx >= 2 && r.ry >= 2) {
      for (Point p : lit)
        ASSERT_LE(DistanceFromCurve(p.x - Cx, p.y - Cy, r.rx, r.ry), 1.5) << p.x << "," << p.y;
      // Half-degree steps, 720 for the full turn. On the widest shape neighbouring samples are up
      // to 319 * pi / 360, about 2.8 pixels, apart.
      for (int k = 0; k < 720; ++k) {
        double t = k * std::numbers::pi / 360;
        int32_t x = static_cast<int32_t>(std::lround(Cx + r.rx * std::cos(t)));
        int32_t y = static_cast<int32_t>(std::lround(Cy + r.ry * std::sin(t)));
        bool near = false;
        for (int32_t dy = -1; dy <= 1; ++dy)
          for (int32_t dx = -1; dx <= 1; ++dx) near = near || At(s, x + dx, y + dy) == 15;
        ASSERT_TRUE(near) << "no pixel near the curve at " << x << "," << y;
      }
    }
  }
}

TEST_F(EllipseTest, ZeroRadiiGiveALineOrAPoint) {
  struct Case {
    int32_t rx, ry;
  } cases[] = {{0, 0}, {0, 7}, {9, 0}};
  for (const Case& c : cases) {
    OpenScreen();
    Ellipse(100, 100, 0, 360, c.rx, c.ry);
    Screen expected(ScreenWidth * ScreenHeight, 0);
    // One radius is zero in each case, so the box of 2 * rx + 1 by 2 * ry + 1 pixels is already
    // the line: radii 0, 7 light the 15 pixels from y = 93 to 107.
    for (int32_t y = 100 - c.ry; y <= 100 + c.ry; ++y)
      for (int32_t x = 100 - c.rx; x <= 100 + c.rx; ++x) At(expected, x, y) = 15;
    EXPECT_TRUE(SameScreen(Snapshot(), expected)) << c.rx << "," << c.ry;
  }
}

// Thickness 3: the ring from one pixel inside to one pixel outside the thin
// outline, which it contains.
TEST_F(EllipseTest, ThickOutlineIsThreePixelsWideAroundTheThinOne) {
  for (const Radii& r : Shapes) {
    // The thick outline reaches one pixel further, and 320 + 319 + 1 = 640 is already past the
    // last column, so the largest shape is left out.
    if (Cx + r.rx + 1 >= ScreenWidth || Cy + r.ry + 1 >= ScreenHeight) continue;
    SCOPED_TRACE(::testing::Message() << "radii " << r.rx << "," << r.ry);
    OpenScreen();
    Ellipse(Cx, Cy, 0, 360, r.rx, r.ry);
    Screen thin = Snapshot();
    OpenScreen();
    SetLineStyle(SolidLn, 0, ThickWidth);
    Ellipse(Cx, Cy, 0, 360, r.rx, r.ry);
    Screen s = Snapshot();
    for (Point p : Lit(thin, 15)) ASSERT_EQ(At(s, p.x, p.y), 15) << p.x << "," << p.y;
    Box b = Bounds(Lit(s, 15));
    EXPECT_EQ(b.left, Cx - r.rx - 1);
    EXPECT_EQ(b.right, Cx + r.rx + 1);
    EXPECT_EQ(b.top, Cy - r.ry - 1);
    EXPECT_EQ(b.bottom, Cy + r.ry + 1);
    EXPECT_TRUE(Symmetric(s, Cx, Cy, r.rx + 1, r.ry + 1));
    // Where the outline crosses the axes its three pixels lie at the radius and one to either side
    // of it.
    for (int32_t k = -1; k <= 1; ++k) {
      EXPECT_EQ(At(s, Cx + r.rx + k, Cy), 15);
      EXPECT_EQ(At(s, Cx, Cy - r.ry + k), 15);
    }
    // From radius 3 the ring's inner edge, at radius - 1, leaves a gap before the centre, so the
    // pixel at radius - 2 must be empty. The distance allowed below is the thin outline's 1.5 plus
    // the one extra pixel.
    if (r.rx >= 3 && r.ry >= 3) {
      EXPECT_EQ(At(s, Cx + r.rx - 2, Cy), 0);
      EXPECT_EQ(At(s, Cx, Cy - r.ry + 2), 0);
      std::vector<bool> region;
      EXPECT_TRUE(Enclosed(s, {Cx, Cy}, 15, region));
      for (Point p : Lit(s, 15))
        ASSERT_LE(DistanceFromCurve(p.x - Cx, p.y - Cy, r.rx, r.ry), 2.5) << p.x << "," << p.y;
    }
  }
}

TEST_F(EllipseTest, OutlineIgnoresTheLinePatternAndXorMode) {
  Ellipse(200, 200, 0, 360, 80, 50);
  Screen solid = Snapshot();
  OpenScreen();
  PaintRandom(3);
  Screen background = Snapshot();
  SetLineStyle(DottedLn, 0, NormWidth);
  SetWriteMode(XORPut);
  SetColor(10);
  Ellipse(200, 200, 0, 360, 80, 50);
  // Drawn twice on purpose: under XOR the second drawing would bring the background back, while a
  // plain outline stays in colour 10. Gaps from the dotted style would show as background.
  Ellipse(200, 200, 0, 360, 80, 50);
  Screen s = Snapshot();
  // The first drawing serves as a mask here; its own colour does not matter.
  for (size_t i = 0; i < solid.size(); ++i) ASSERT_EQ(s[i], solid[i] ? 10 : background[i]) << i;
}

// Arcs run counter-clockwise from three o'clock.
TEST_F(EllipseTest, ArcsDrawTheirPartOfTheOutline) {
  Ellipse(Cx, Cy, 0, 360, 90, 60);
  Screen full = Snapshot();
  struct Quarter {
    uint16_t start, end;
    // Screen rows grow downwards, so the quarter from 0 to 90 degrees, at the upper right, has dy
    // <= 0 and sy = -1. Pixels on an axis give 0 and may belong to both quarters beside it.
    int sx, sy;   // signs of dx, dy (screen) the arc may have
  } quarters[] = {{0, 90, 1, -1}, {90, 180, -1, -1}, {180, 270, -1, 1}, {270, 360, 1, 1}};
  Screen joined(full.size(), 0);
  for (const Quarter& q : quarters) {
    OpenScreen();
    Ellipse(Cx, Cy, q.start, q.end, 90, 60);
    Screen s = Snapshot();
    std::vector<Point> lit = Lit(s, 15);
    ASSERT_FALSE(lit.empty());
    for (Point p : lit) {
      EXPECT_EQ(At(full, p.x, p.y), 15);
      EXPECT_GE((p.x - Cx) * q.sx, 0);
      EXPECT_GE((p.y - Cy) * q.sy, 0);
      At(joined, p.x, p.y) = 15;
    }
    EXPECT_TRUE(Connected(s, 15));
  }
  // The four quarters together must leave no gap where they meet; a pixel drawn by two of them
  // does no harm.
  EXPECT_TRUE(SameScreen(joined, full));

  OpenScreen();
  Ellipse(Cx, Cy, 350, 10, 90, 60);   // wraps through 0
  EXPECT_EQ(GetPixel(Cx + 90, Cy), 15);
  // The arc spans 10 degrees either side of three o'clock, where x stays above 90 * cos(10), about
  // 88 from the centre. The other way round, 340 degrees, would reach the left side.
  for (Point p : Lit(Snapshot(), 15)) EXPECT_GT(p.x, Cx + 80);
}

// FillEllipse: the same outline in the current colour, the enclosed pixels in
// the fill pattern, nothing else touched.
TEST_F(EllipseTest, FillEllipseOutlinesAndFillsTheInsideOnly) {
  struct Case {
    int32_t rx, ry;
    uint16_t pattern, thickness;
  } cases[] = {{40, 30, SolidFill, NormWidth},      {70, 25, HatchFill, NormWidth},
               {25, 70, LtBkSlashFill, ThickWidth}, {3, 2, SolidFill, NormWidth},
               {1, 1, SolidFill, NormWidth},        {150, 120, EmptyFill, NormWidth},
               {90, 60, InterleaveFill, ThickWidth}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rx << "," << c.ry << " pattern " << c.pattern);
    OpenScreen();
    SetLineStyle(SolidLn, 0, c.thickness);
    Ellipse(Cx, Cy, 0, 360, c.rx, c.ry);
    Screen outline = Snapshot();
    std::vector<bool> inside;
    // The region to be filled is taken from an outline of the same radii and thickness drawn alone
    // on an empty screen, so this test relies on Ellipse closing its outline.
    ASSERT_TRUE(Enclosed(outline, {Cx, Cy}, 15, inside));

    OpenScreen();
    PaintRandom(11);
    Screen expected = Snapshot();
    // Dashed lines and XOR are set to show that FillEllipse takes no notice of them; the thickness
    // does count and must match the outline above.
    SetLineStyle(DashedLn, 0, c.thickness);
    SetWriteMode(XORPut);
    SetColor(14);
    SetFillStyle(c.pattern, 2);
    FillEllipse(Cx, Cy, c.rx, c.ry);
    for (int32_t y = 0; y < ScreenHeight; ++y)
      for (int32_t x = 0; x < ScreenWidth; ++x) {
        if (At(outline, x, y) == 15)
          At(expected, x, y) = 14;
        else if (inside[y * ScreenWidth + x])
          At(expected, x, y) = FillPatternBit(c.pattern, x, y) ? 2 : 0;
      }
    EXPECT_TRUE(SameScreen(Snapshot(), expected));
  }
}

}   // namespace
