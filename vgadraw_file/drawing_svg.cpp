#include "vgadraw_file/drawing_svg.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics.h"
#include "vgadraw_file/canvas_png.h"
#include "vgadraw_file/canvas_svg.h"
#include "vgadraw_file/pixel_region.h"
#include "vgadraw_file/svg_paint.h"
#include "vgadraw_file/svg_shapes.h"
#include "vgadraw_file/svg_writer.h"
#include "platform/files/file_writer.h"
#include "program/words.h"
#include "store/ellipse_frame.h"
#include "store/object_list.h"
#include "store/replay.h"
#include "store/replay_state.h"
#include "store/replay_walk.h"

namespace {

// The bytes of one <rect> of the pixel form, about.
constexpr size_t PixelRectBytes = 56;
// Shapes up to this size are kept without a look at the pixels they paint.
constexpr size_t PixelsCompared = 1024;

int16_t ScreenX(int16_t x) { return WrapAdd(DrawingOriginX, x); }
int16_t ScreenY(int16_t y) { return WrapAdd(DrawingOriginY, y); }

// The replay into shapes: the writer, the picture's visible box, the boxes
// of records left to the finished pixels, and the canvas as it was before a
// flood fill.
struct DrawingSvg {
  SvgWriter& Out;
  SvgShapeWriter Shapes;
  PixelBox Visible;
  PixelBox Patch = {0, 0, -1, -1};
  std::vector<uint8_t> Before;
};

// The shapes of a record about to be carried out, in the settings in force;
// the box they may paint (empty: nothing written).
PixelBox WriteRecord(DrawingSvg& svg, const ReplayWalkStep& step) {
  const ObjectRecord& r = step.Record;
  LineSettingsType line;
  GetLineSettings(line);
  FillSettingsType fill;
  GetFillSettings(fill);
  const uint16_t colour = GetColor();
  SvgShapeWriter& shapes = svg.Shapes;
  switch (static_cast<ObjectKind>(r.Kind)) {
    case KindLine:
      return shapes.Line(ScreenX(r.Operand1), ScreenY(r.Operand2), ScreenX(r.Operand3),
                         ScreenY(r.Operand4), line, colour);
    case KindPolylineVertex:
      return shapes.Line(ReplayState.PenX, ReplayState.PenY, ScreenX(r.Operand1), ScreenY(r.Operand2),
                         line, colour);
    case KindRectangle:
      return shapes.Rectangle(ScreenX(r.Operand1), ScreenY(WrapAdd(r.Operand2, r.Operand4)),
                              ScreenX(WrapAdd(r.Operand1, r.Operand3)), ScreenY(r.Operand2), line,
                              colour);
    case KindBar:
      return shapes.Bar(ScreenX(r.Operand1), ScreenY(WrapAdd(r.Operand2, r.Operand4)),
                        ScreenX(WrapAdd(r.Operand1, r.Operand3)), ScreenY(r.Operand2), fill);
    case KindEllipse:
    case KindFilledEllipse: {
      int16_t cx, cy;
      uint16_t rx, ry;
      EllipseInFrame(ScreenX(r.Operand1), ScreenY(r.Operand2), r.Operand3, r.Operand4, cx, cy, rx,
                     ry);
      return shapes.Ellipse(cx, cy, rx, ry, r.Kind == KindFilledEllipse, line, colour, fill);
    }
    case KindText:
      return shapes.Text(ScreenX(r.Operand1), ScreenY(r.Operand2),
                         std::string_view(step.Text, static_cast<size_t>(step.TextLength)), colour);
    // Settings and markers draw nothing; a polyline's start moves the pen,
    // a flood fill is written once it has been carried out, and an icon is
    // written record by record as the walk enters it.
    case KindHead:
    case KindPolylineStart:
    case KindFloodFill:
    case KindColour:
    case KindFillPattern:
    case KindLineStyle:
    case KindFont:
    case KindCharSize:
    case KindTextChunk:
    case KindIconRef1:
    case KindIconRef0:
    case KindNoSelect:
    case KindIconEnd:
      break;
  }
  return {0, 0, -1, -1};
}

// Carries out the flood fill and writes the region it painted, as one path
// in the fill it painted: every pixel it reached, even those it gave the
// colour they already had; nothing when it changed no pixel.
PixelBox FloodFillRegion(DrawingSvg& svg, ReplayWalk& walk, const ReplayWalkStep& step) {
  FillSettingsType fill;
  GetFillSettings(fill);
  const uint8_t* pixels = FramebufferPixels();
  svg.Before.assign(pixels, pixels + ScreenWidth * ScreenHeight);
  CarryOutReplayStep(walk, step);
  int16_t x1, y1, x2, y2;
  if (!FloodFillReachBox(x1, y1, x2, y2)) return {0, 0, -1, -1};
  bool changed = false;
  for (int y = y1; y <= y2 && !changed; ++y) {
    const size_t at = static_cast<size_t>(y) * ScreenWidth + x1;
    changed = std::memcmp(pixels + at, svg.Before.data() + at, static_cast<size_t>(x2 - x1 + 1)) != 0;
  }
  if (!changed) return {0, 0, -1, -1};
  PixelRegion region{x1, y1, x2 - x1 + 1, y2 - y1 + 1, {}};
  region.Cells.resize(static_cast<size_t>(region.Width) * region.Height);
  GetFloodFillReach(region.Cells.data());
  return svg.Shapes.Region(region, fill);
}

// About the bytes of the box's pixels as <rect>s: one for each run of one
// colour along a row.
size_t PixelFormBytes(const PixelBox& box) {
  const uint8_t* pixels = FramebufferPixels();
  size_t runs = 0;
  for (int32_t y = box.Top; y <= box.Bottom; ++y) {
    const uint8_t* row = pixels + static_cast<size_t>(y) * ScreenWidth;
    ++runs;
    for (int32_t x = box.Left + 1; x <= box.Right; ++x) runs += row[x] != row[x - 1];
  }
  return runs * PixelRectBytes;
}

// Keeps the record's shapes, or, when they are larger than the limit, or
// larger than a kilobyte and than its box's pixels, leaves its box to the
// finished pixels.
void KeepOrPatch(DrawingSvg& svg, const PixelBox& painted) {
  const PixelBox box = Intersect(painted, svg.Visible);
  const size_t shapes = svg.Out.HeldSize();
  if (box.Empty() || shapes == 0) {
    svg.Out.Drop();
    return;
  }
  if (shapes <= RecordShapesLimit && (shapes <= PixelsCompared || shapes <= PixelFormBytes(box))) {
    svg.Out.Keep();
    return;
  }
  svg.Out.Drop();
  svg.Patch = Union(svg.Patch, box);
}

// The redraw of RedrawDrawing, each record also written as its shape.
void ReplayIntoSvg(DrawingSvg& svg, ReplayWalk& walk) {
  ReplayWalkStep step;
  while (NextReplayStep(walk, step)) {
    if (step.Kind != StepRecord) {
      CarryOutReplayStep(walk, step);
      continue;
    }
    svg.Out.BeginHeld();
    if (step.Record.Kind == KindFloodFill) {
      KeepOrPatch(svg, FloodFillRegion(svg, walk, step));
      continue;
    }
    const PixelBox painted = WriteRecord(svg, step);
    CarryOutReplayStep(walk, step);
    KeepOrPatch(svg, painted);
  }
}

void WriteHeader(SvgWriter& out, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int scale) {
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  out.Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"");
  out.Int(w * scale).Put("\" height=\"").Int(h * scale).Put("\" viewBox=\"").Int(x1).Put(' ').Int(y1);
  out.Put(' ').Int(w).Put(' ').Int(h).Put("\" shape-rendering=\"crispEdges\">\n");
}

}   // namespace

bool WriteDrawingSvg(const std::string& path, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     int scale, std::string& error) {
  if (!PictureFits(x1, y1, x2, y2, scale)) {
    error = "nothing to write";
    return false;
  }
  FileWriter file;
  if (!file.Open(path)) {
    error = WriteFailureText(file);
    return false;
  }
  SvgWriter out(file);
  SvgPaints paints;
  WriteHeader(out, x1, y1, x2, y2, scale);
  out.Put("<g id=\"screen\">\n");
  WritePixelRects(out, x1, y1, x2, y2, 1, x1, y1);
  out.Put("</g>\n");

  ReplayWalk walk;
  RedrawKept kept;
  StartRedraw(walk, kept);
  int16_t l, t, r, b;
  GetClipWindow(l, t, r, b);
  out.Put("<defs><clipPath id=\"canvas\"><rect x=\"").Int(l).Put("\" y=\"").Int(t);
  out.Put("\" width=\"").Int(r - l + 1).Put("\" height=\"").Int(b - t + 1).Put("\"/></clipPath></defs>\n");
  out.Put("<g id=\"drawing\" clip-path=\"url(#canvas)\" fill=\"none\">\n");
  const PixelBox visible = Intersect({l, t, r, b}, {x1, y1, x2, y2});
  DrawingSvg svg{out, SvgShapeWriter(out, paints, visible), visible, {0, 0, -1, -1}, {}};
  ReplayIntoSvg(svg, walk);
  FinishRedraw(walk, kept);
  if (!svg.Patch.Empty()) {
    // The finished pixels where records were too large as shapes.
    const PixelBox& p = svg.Patch;
    out.Put("<g id=\"pixels\">\n");
    WritePixelRects(out, p.Left, p.Top, p.Right, p.Bottom, 1, p.Left, p.Top);
    out.Put("</g>\n");
  }
  out.Put("</g>\n</svg>\n");
  if (!out.Flush() || !file.Commit()) {
    error = WriteFailureText(file);
    return false;
  }
  return true;
}
