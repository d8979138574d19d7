#pragma once
// The freehand trace the user draws with the mouse: up to 5000 points in world coordinates of the
// current layer, split into strokes, drawn again on every repaint so that it follows range changes.
#include <cstdint>
#include <vector>

#include "zevo/Export.h"
#include "zevo/chart/LayerMapping.h"
#include "zevo/graphics/Canvas.h"

namespace zevo {

// One point of the trace, with how the segment that ends on it is drawn.
struct ZEVO_EXPORT TMouseTracePoint {
  double X = 0;             // world x in the layer the trace is drawn in
  double Y = 0;             // world y in the layer the trace is drawn in
  std::uint16_t Flags = 0;  // bit 0: last point of a stroke; bit 1: drawn with the XOR pen
  TColor Color = clBlack;   // the pen colour of the segment ending here
};

// The trace's points (see above).  The chart keeps one for the maDrawMTrace mode; read it through
// TVexplot::Mouse().Trace().
class ZEVO_EXPORT TMouseTrace {
 public:
  static constexpr int Capacity = 5000;           // the most points kept; further ones are dropped
  static constexpr std::uint16_t EndsStroke = 1;  // Flags bit: no segment leads on from this point
  static constexpr std::uint16_t Inverted = 2;    // Flags bit: the segment to this point is drawn in XOR

  // The points stored, 0..Capacity.
  int Count() const { return static_cast<int>(FPoints.size()); }
  // The points in the order drawn.
  const std::vector<TMouseTracePoint>& Points() const { return FPoints; }
  // True when Capacity points are stored: Append stores no more.
  bool Full() const { return Count() >= Capacity; }
  // Stores a point unless the trace is full; returns whether it was stored.
  bool Append(const TMouseTracePoint& point);
  // The last point ends its stroke: the next one starts a new stroke.
  void EndStroke();
  // Removes every point (the chart's ClearItems does it too).
  void Clear() { FPoints.clear(); }
  // Whether the newest point continues a stroke (so a segment leads to it from its predecessor).
  bool LastContinuesStroke() const;

  // Draws every segment whose first point does not end a stroke, mapped through `layer` and shifted
  // by -origin, each in its point's colour and pen mode.  The canvas' pen and brush style are restored.
  void Draw(TCanvas& canvas, const TLayerMapping& mapping, int layer, TPoint origin) const;
  // One segment from point `index - 1` to point `index`, as Draw draws it.
  void DrawSegment(TCanvas& canvas, const TLayerMapping& mapping, int layer, TPoint origin, int index) const;

 private:
  // Allocated on the first point: a chart whose trace is never used keeps none.
  std::vector<TMouseTracePoint> FPoints;
};

}  // namespace zevo
