#pragma once
// What is under the mouse: the answer of TCustomVexplot::NearestPoint.
#include <cstddef>
#include <cstdint>

#include "zevo/Export.h"
#include "zevo/chart/SeriesHandle.h"
#include "zevo/graphics/Geometry.h"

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

}  // namespace zevo
