#include "start_up/start_up.h"

#include "desktop/graphics_start.h"
#include "desktop/layout_files.h"
#include "dialogs/draw_panel.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "store/object_list.h"

namespace {
// The first two records of every drawing: colour 15 (its second operand is
// stored and not used) and a solid thin line.
constexpr uint16_t StartColour = 15;
constexpr uint16_t StartColourSpare = 1;
}   // namespace

void StartUp() {
  SetDrawingDefaults();
  LoadDesktopLayout();
  StartGraphics();
  DrawingSettings.SoundOn = true;
  DrawPanel(Canvas.CanvasLeft, Canvas.CanvasTop,
            static_cast<int16_t>(Canvas.CanvasRight - Canvas.CanvasLeft),
            static_cast<int16_t>(Canvas.CanvasBottom - Canvas.CanvasTop));
  DrawingSettings.MaxColour = static_cast<uint16_t>(GetMaxColor());
  SetUpStore();
  DrawingOriginX = Canvas.CanvasLeft;
  DrawingOriginY = Canvas.CanvasTop;
  RecordObject(KindColour, StartColour, StartColourSpare, 0, 0);
  RecordObject(KindLineStyle, SolidLn, NormWidth, 0, 0);
}
