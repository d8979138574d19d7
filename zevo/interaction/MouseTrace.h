#pragma once
// The freehand trace the user draws with the mouse: up to 5000 points in world coordinates of the
// current layer, split into strokes, drawn again on every repaint so that it follows range changes.
#include <cstdint>
#include <vector>

#include "zevo/Export.h"
#include "zevo/chart/LayerMapping.h"
#include "zevo/graphics/Canvas.h"

namespace zevo {

struct ZEVO_EXPORT TMouseTracePoint {
  double X = 0;
  double Y = 0;
  std::uint16_t Flags = 0;  // bit 0: last point of a stroke; bit 1: drawn with the XOR pen
  TColor Color = clBlack;
};

class ZEVO_EXPORT TMouseTrace {
 public:
  static constexpr int Capacity = 5000;
  static constexpr std::uint16_t EndsStroke = 1;
  static constexpr std::uint16_t Inverted = 2;

  int Count() const { return static_cast<int>(FPoints.size()); }
  const std::vector<TMouseTracePoint>& Points() const { return FPoints; }
  bool Full() const { return Count() >= Capacity; }
  // Stores a point unless the trace is full; returns whether it was stored.
  bool Append(const TMouseTracePoint& point);
  // The last point ends its stroke: the next one starts a new stroke.
  void EndStroke();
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
