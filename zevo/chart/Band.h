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

class ZEVO_EXPORT TBand {
 public:
  TBand(std::weak_ptr<const TSeries> upper, std::weak_ptr<const TSeries> lower, TColor color, std::uint8_t opacity)
      : FUpper(std::move(upper)), FLower(std::move(lower)), FColor(color), FOpacity(opacity) {}

  TColor Color() const { return FColor; }
  std::uint8_t Opacity() const { return FOpacity; }
  void SetColor(TColor color, std::uint8_t opacity) {
    FColor = color;
    FOpacity = opacity;
  }
  // The series it lies between; nullptr once removed.
  const TSeries* Upper() const { return FUpper.lock().get(); }
  const TSeries* Lower() const { return FLower.lock().get(); }

  // The outline of the band: the upper series' line forward, then the lower one's backward, each
  // through its points with values in the order they were given (steps included), mapped on its own
  // layer; the polygon closes from the lower line's first point to the upper's first.  Filled by the
  // alternate rule, so it suits lines whose x runs one way; where the lines cross, both lobes fill.
  void Render(TCanvas& canvas, TItemRenderer& renderer) const;

 private:
  std::weak_ptr<const TSeries> FUpper;
  std::weak_ptr<const TSeries> FLower;
  TColor FColor;
  std::uint8_t FOpacity;
};

}  // namespace zevo
