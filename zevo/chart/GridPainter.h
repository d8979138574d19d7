#pragma once
// The grid of the data area: points, lines or dotted lines at the tick positions of a layer's axes,
// at multiples of a fixed step, or on logarithmic axes at decades, 1-2-5 steps or integer mantissas.
#include <functional>

#include "zevo/chart/LayerMapping.h"
#include "zevo/graphics/Canvas.h"
#include "zevo/support/Enums.h"

namespace zevo {

// One axis of the grid as the current layer gives it.
struct TGridAxis {
  double RangeLow = 0;
  double RangeHigh = 1;
  bool Logarithmic = false;
  // 0: the recorded ticks; > 0: multiples of the value; -1, -2, -3: multiples of 1, 2, 3 on a linear
  // axis and decades, 1-2-5 steps, integer mantissas on a logarithmic one; other values in -3..0:
  // multiples of the absolute value (linear) or integer mantissas from the low end (logarithmic).
  double Spacing = 0;
  // The ticks recorded by the axis' last drawing, numbered from 1 (used by spacing 0).
  int NumTicks = 0;
  std::function<double(int index)> TickValue;
};

// Where the grid goes: the layer whose mapping places it and the control pixel that the canvas'
// pixel (0, 0) stands for.
struct TGridPlacement {
  const TLayerMapping* Mapping = nullptr;
  int Layer = 1;
  TPoint Origin;
};

class TGridPainter {
 public:
  // Lines per direction, and points in all; also what ends a grid whose steps do not advance.
  static constexpr int MaxLines = 1000;
  static constexpr int MaxPoints = 1000;

  // The first grid value of an axis.
  static double Start(const TGridAxis& axis);
  // The k-th grid value (k = 2, 3, ..) after the value `previous`.  With spacing 0 a k beyond the
  // recorded ticks gives the high end of the range, which ends the grid.
  static double Next(const TGridAxis& axis, double previous, int k);

  // Draws the grid (nothing for gsNone); the canvas pen ends solid.
  static void Paint(TCanvas& canvas, GridStyleType style, TColor gridColor, TColor chartColor, const TGridAxis& x,
                    const TGridAxis& y, const TGridPlacement& placement);

 private:
  static void VertLines(TCanvas& canvas, const TGridAxis& x, const TGridAxis& y, const TGridPlacement& placement);
  static void HorizLines(TCanvas& canvas, const TGridAxis& x, const TGridAxis& y, const TGridPlacement& placement);
  static void Points(TCanvas& canvas, TColor color, const TGridAxis& x, const TGridAxis& y,
                     const TGridPlacement& placement);
};

}  // namespace zevo
