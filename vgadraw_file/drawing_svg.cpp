#include "vgadraw_file/drawing_svg.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/files/file_writer.h"
#include "platform/graphics/graphics.h"
#include "program/words.h"
#include "store/object_list.h"
#include "store/record_geometry.h"
#include "store/replay.h"
#include "store/replay_state.h"
#include "store/replay_walk.h"
#include "vgadraw_file/canvas_png.h"
#include "vgadraw_file/canvas_svg.h"
#include "vgadraw_file/pixel_region.h"
#include "vgadraw_file/svg_paint.h"
#include "vgadraw_file/svg_shapes.h"
#include "vgadraw_file/svg_writer.h"

namespace {

// The bytes of one <rect> of the pixel form, about.
constexpr size_t PixelRectBytes = 56;
// Shapes up to this size are kept without a look at the pixels they paint.
constexpr size_t PixelsCompared = 1024;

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
  const RecordGeometry g = GeometryOf(r);
  const FrameShape& f = g.Frame;
  switch (static_cast<ObjectKind>(r.Kind)) {
    case KindLine: return shapes.Line(g.X, g.Y, g.X2, g.Y2, line, colour);
    case KindPolylineVertex:
      return shapes.Line(ReplayState.PenX, ReplayState.PenY, g.X, g.Y, line, colour);
    case KindRectangle: return shapes.Rectangle(f.Left, f.Bottom, f.Right, f.Top, line, colour);
    case KindBar: return shapes.Bar(f.Left, f.Bottom, f.Right, f.Top, fill);
    case KindEllipse:
    case KindFilledEllipse:
      return shapes.Ellipse(f.CentreX, f.CentreY, f.RadiusX, f.RadiusY, r.Kind == KindFilledEllipse,
                            line, colour, fill);
    case KindText:
      return shapes.Text(g.X, g.Y,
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
    case KindIconEnd: break;
  }
  return {0, 0, -1, -1};
}

// Writes the region the flood fill just carried out painted, as one path in
// the fill it painted (fill): every pixel it reached, even those it gave the
// colour they already had; nothing when it changed no pixel of svg.Before.
PixelBox FloodFillRegion(DrawingSvg& svg, const FillSettingsType& fill) {
  const uint8_t* pixels = FramebufferPixels();
  int16_t x1, y1, x2, y2;
  if (!FloodFillReachBox(x1, y1, x2, y2)) return {0, 0, -1, -1};
  bool changed = false;
  for (int y = y1; y <= y2 && !changed; ++y) {
    const size_t at = static_cast<size_t>(y) * ScreenWidth + x1;
    changed =
        std::memcmp(pixels + at, svg.Before.data() + at, static_cast<size_t>(x2 - x1 + 1)) != 0;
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
  const bool paints = !box.Empty() && shapes > 0;
  const bool kept = paints && shapes <= RecordShapesLimit &&
                    (shapes <= PixelsCompared || shapes <= PixelFormBytes(box));
  if (kept) {
    svg.Out.Keep();
  } else {
    svg.Out.Drop();
  }
  svg.Shapes.Settle(kept);
  if (paints && !kept) svg.Patch = Union(svg.Patch, box);
}

// The redraw of RedrawDrawing, each record also written as its shapes.
class SvgReplay final : public ReplayWatcher {
 public:
  SvgReplay(SvgWriter& out, SvgPaints& paints, const PixelBox& picture)
      : out_(out), paints_(paints), picture_(picture) {}

  // Once the redraw has set the canvas's clip window: the clip path, and
  // the drawing's group opened.
  void Start() override {
    int16_t l, t, r, b;
    GetClipWindow(l, t, r, b);
    out_.Put("<defs><clipPath id=\"canvas\"><rect x=\"").Int(l).Put("\" y=\"").Int(t);
    out_.Put("\" width=\"")
        .Int(r - l + 1)
        .Put("\" height=\"")
        .Int(b - t + 1)
        .Put("\"/></clipPath></defs>\n");
    out_.Put("<g id=\"drawing\" clip-path=\"url(#canvas)\" fill=\"none\">\n");
    const PixelBox visible = Intersect({l, t, r, b}, picture_);
    svg_.emplace(
        DrawingSvg{out_, SvgShapeWriter(out_, paints_, visible), visible, {0, 0, -1, -1}, {}});
  }

  // A record's shapes are written before it is carried out, in the settings
  // in force; a flood fill's once it has been, from what it reached.
  void Before(const ReplayWalkStep& step) override {
    if (step.Kind != StepRecord) return;
    svg_->Out.BeginHeld();
    if (step.Record.Kind == KindFloodFill) {
      GetFillSettings(fill_);
      const uint8_t* pixels = FramebufferPixels();
      svg_->Before.assign(pixels, pixels + ScreenWidth * ScreenHeight);
      return;
    }
    painted_ = WriteRecord(*svg_, step);
  }

  void After(const ReplayWalkStep& step) override {
    if (step.Kind != StepRecord) return;
    if (step.Record.Kind == KindFloodFill) painted_ = FloodFillRegion(*svg_, fill_);
    KeepOrPatch(*svg_, painted_);
  }

  // Where records were too large as shapes: their finished pixels.
  PixelBox Patch() const { return svg_ ? svg_->Patch : PixelBox{0, 0, -1, -1}; }

 private:
  SvgWriter& out_;
  SvgPaints& paints_;
  PixelBox picture_;
  std::optional<DrawingSvg> svg_;
  FillSettingsType fill_{};
  PixelBox painted_{0, 0, -1, -1};
};

void WriteHeader(SvgWriter& out, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int scale) {
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  out.Put(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"");
  out.Int(w * scale)
      .Put("\" height=\"")
      .Int(h * scale)
      .Put("\" viewBox=\"")
      .Int(x1)
      .Put(' ')
      .Int(y1);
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

  SvgReplay replay(out, paints, {x1, y1, x2, y2});
  RedrawDrawing(replay);
  const PixelBox p = replay.Patch();
  if (!p.Empty()) {
    // The finished pixels where records were too large as shapes.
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
