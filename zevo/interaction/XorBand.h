#pragma once
// The rubber band and the selection rectangle that follow the mouse: drawn with a white XOR pen
// straight onto the control's surface, so drawing the same band again erases it exactly.  As an
// overlay on the screen it is drawn again into every repaint made while it is out, so the next move
// still erases it exactly; files and prints never show it.
#include "zevo/Export.h"
#include "zevo/chart/ChartOverlay.h"
#include "zevo/graphics/Canvas.h"
#include "zevo/graphics/Geometry.h"

namespace zevo {

// What a band draws between its two corners.
enum class TBandShape {
  bsLine,       // a line from the start to the free end (the rubber band)
  bsRectangle,  // the rectangle the two corners span (zoom windows and selections)
};

// Draws the band from `start` to `end` and returns the surface rectangle it may have touched (for
// presenting).  The canvas' pen mode and colour and brush style are left as the chart leaves them
// after a band: copy mode, solid brush.
TRect DrawXorBand(TCanvas& canvas, TBandShape shape, TPoint start, TPoint end);

// One band, in control pixels, while the mouse drags it.
class ZEVO_EXPORT TXorBand final : public TChartOverlay {
 public:
  // Out from `at` to `at`: nothing on the screen yet.
  void Begin(TBandShape shape, TPoint at);
  // Moves the free end on `surface`; returns the rectangle to present.
  TRect Follow(TCanvas& surface, TPoint end);
  // Takes the band off `surface`; returns the rectangle to present.
  TRect Finish(TCanvas& surface);

  // True from Begin to Finish.
  bool Active() const { return FActive; }
  // The corner where the drag began.
  TPoint Start() const { return FStart; }
  // The free end, where the last Follow put it (it stays after Finish).
  TPoint End() const { return FEnd; }

  void Draw(TCanvas& canvas, TPoint origin) override;
  bool DrawsNow() const override { return FActive; }

 private:
  bool FActive = false;
  TBandShape FShape = TBandShape::bsRectangle;
  TPoint FStart;
  TPoint FEnd;
};

}  // namespace zevo
