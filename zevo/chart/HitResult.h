#pragma once
// What is under the mouse: the answer of TCustomVexplot::NearestPoint.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "zevo/Export.h"
#include "zevo/chart/SeriesHandle.h"
#include "zevo/graphics/Geometry.h"
#include "zevo/persistence/Object.h"

namespace zevo {

enum class THitKind : std::uint8_t { hkNone, hkSeriesPoint, hkItem };

struct ZEVO_EXPORT THitResult {
  bool Found = false;
  THitKind Kind = THitKind::hkNone;
  // A series point: the series' place in the chart's Series() and a handle to it, the point's index
  // among the points the series holds now (X()[PointIndex]).
  int SeriesIndex = -1;
  TSeriesHandle Series;
  std::ptrdiff_t PointIndex = -1;
  // An item: its index in the data list.
  int ItemIndex = -1;
  int Layer = 0;
  // The point's world values and the control pixel it is drawn at.
  double X = 0;
  double Y = 0;
  TPoint Pixel;
  // Pixels from the asked pixel to Pixel.
  double Distance = 0;
};

// Whether two results name the same series point or item (or both nothing), wherever it is drawn now.
ZEVO_EXPORT bool SameHit(const THitResult& a, const THitResult& b);

// A series point or item under the mouse: entered, left, clicked (see TVexplot).
using THitEvent = std::function<void(TObject* Sender, const THitResult& Hit)>;

}  // namespace zevo
