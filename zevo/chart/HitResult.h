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

// What a THitResult found.
enum class THitKind : std::uint8_t {
  hkNone,         // nothing within the radius
  hkSeriesPoint,  // a point of a series
  hkItem,         // an item of the data list
};

// The series point or item NearestPoint found, where it is drawn and how far from the asked pixel.
// Fields that do not apply to what was found keep their defaults; nothing found gives all defaults.
struct ZEVO_EXPORT THitResult {
  bool Found = false;                // whether anything lay within the radius
  THitKind Kind = THitKind::hkNone;  // what was found
  // A series point: the series' place in the chart's Series() and a handle to it, the point's index
  // among the points the series holds now (X()[PointIndex]).
  int SeriesIndex = -1;
  TSeriesHandle Series;            // refers to no series for an item
  std::ptrdiff_t PointIndex = -1;  // index into the series' X() and Y(); -1 for an item
  // An item: its index in the data list.
  int ItemIndex = -1;
  int Layer = 0;  // the layer, 1..16, of the series or the item
  // The point's world values and the control pixel it is drawn at.
  double X = 0;
  double Y = 0;  // the world y (X holds the world x)
  TPoint Pixel;  // the control pixel the point is drawn at
  // Pixels from the asked pixel to Pixel.
  double Distance = 0;
};

// Whether two results name the same series point or item (or both nothing), wherever it is drawn now.
ZEVO_EXPORT bool SameHit(const THitResult& a, const THitResult& b);

// A series point or item under the mouse: entered, left, clicked (see TVexplot).
using THitEvent = std::function<void(TObject* Sender, const THitResult& Hit)>;

}  // namespace zevo
