#pragma once
// A band between two series of a chart (a confidence band, a range): the area between the line of the
// upper series and that of the lower one, filled in one colour at an opacity.  It refers to its series
// without keeping them: once either is gone the band draws nothing.
#include <cstdint>
#include <memory>
#include <utility>

#include "zevo/Export.h"
#include "zevo/chart/Series.h"
#include "zevo/graphics/Canvas.h"

namespace zevo {

class TItemRenderer;

// The area between the lines of two series of a chart, filled in one colour at an opacity.
class ZEVO_EXPORT TBand {
 public:
  // A band between `upper` and `lower` in `color` at `opacity` (0..255, 255 opaque).
  TBand(std::weak_ptr<const TSeries> upper, std::weak_ptr<const TSeries> lower, TColor color, std::uint8_t opacity)
      : FUpper(std::move(upper)), FLower(std::move(lower)), FColor(color), FOpacity(opacity) {}

  // The colour the band is filled with.
  TColor Color() const { return FColor; }
  // How much the band covers what lies beneath it: 0 (not at all) to 255 (opaque).
  std::uint8_t Opacity() const { return FOpacity; }
  // Sets colour and opacity together.
  void SetColor(TColor color, std::uint8_t opacity) {
    FColor = color;
    FOpacity = opacity;
  }
  // The series whose line is the band's first edge; nullptr once removed.
  const TSeries* Upper() const { return FUpper.lock().get(); }
  // The series whose line, run backwards, is the band's second edge; nullptr once removed.
  const TSeries* Lower() const { return FLower.lock().get(); }

  // Fills the band's outline: the upper series' line forward, then the lower one's backward, each
  // through its points with values in the order they were given (steps included) and mapped on its own
  // layer, closed back to the upper line's first point.  Any x order works, even x that turns back, as
  // long as both lines are given the same way round (opposite ways, the outline crosses itself).
  // Filled by the alternate rule: where the lines cross, both lobes fill.
  void Render(TCanvas& canvas, TItemRenderer& renderer) const;

 private:
  std::weak_ptr<const TSeries> FUpper;
  std::weak_ptr<const TSeries> FLower;
  TColor FColor;
  std::uint8_t FOpacity;
};

}  // namespace zevo
