#pragma once
// What is drawn over the chart's items in every picture of it (screen, step, export, print), at one
// of three places of the repaint, or on the screen only.  The core chart has none of its own; the
// interactive chart adds its text labels and legend, its mouse trace, its crosshairs and the band a
// mouse drag pulls out, and a program may add its own.
#include <array>
#include <cstdint>
#include <vector>

#include "zevo/Export.h"
#include "zevo/graphics/Canvas.h"
#include "zevo/graphics/Geometry.h"

namespace zevo {

// Where in the repaint an overlay is drawn (TCustomVexplot::AddOverlay).
enum class TOverlayPlace : std::uint8_t {
  opOverItems,  // in the data area over the items, before the data frame; part of every redraw of it
  opTrace,      // in the data area over everything else, in full repaints only (not in ShowItems)
  opOverChart,  // over the whole picture, after the data area has been put into it
  opOnScreen,   // on the control's surface only, last: feedback that files and prints leave out.  Where
                // a repaint renews only part of the surface, drawn clipped to that part, so an overlay
                // drawn with the XOR pen stays exactly once on every pixel
};

// Something a program draws over the chart in every picture of it: derive from it, implement Draw and
// DrawsNow, and add it with TCustomVexplot::AddOverlay.
class ZEVO_EXPORT TChartOverlay {
 public:
  virtual ~TChartOverlay() = default;
  // Draws onto `canvas`, whose pixel (0, 0) stands for the control's pixel `origin`.
  virtual void Draw(TCanvas& canvas, TPoint origin) = 0;
  // Whether Draw would draw anything now.  While an overlay over the items or over the chart would,
  // ShowItems redraws the whole data area instead of only what changed.
  virtual bool DrawsNow() const = 0;
};

// The overlays of one chart by place, each place drawn in the order they were added (the last on
// top).  It refers to overlays it does not own: whoever adds one removes it before destroying it.
class ZEVO_EXPORT TOverlayList {
 public:
  // Adds `overlay` at `place`, over those added there before; added twice, it is drawn twice.
  void Add(TOverlayPlace place, TChartOverlay& overlay);
  // Takes `overlay` out of every place, as often as it was added; one not in the list is ignored.
  void Remove(const TChartOverlay& overlay);
  // Draws the overlays of `place` in the order they were added; `origin` is the control pixel that
  // the canvas's pixel (0, 0) stands for.
  void Draw(TOverlayPlace place, TCanvas& canvas, TPoint origin) const;
  // Whether any overlay drawn with the items, over the chart or on the screen would draw now.
  bool DrawOverData() const;

 private:
  std::array<std::vector<TChartOverlay*>, 4> FPlaces;
};

}  // namespace zevo
