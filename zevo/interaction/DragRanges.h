#pragma once
// The range arithmetic of the chart's mouse drags, kept free of the chart so it can be checked alone.
// Every function works on one axis; the caller applies the results through the layer-range operation.
#include "zevo/chart/LayerMapping.h"
#include "zevo/scales/ZoomPanRanges.h"

namespace zevo {

// The range of an axis dragged by the pan modes.  `steps` is how far the range moves in units of the
// axis' current width: (start - pointer) / data-area width for x, (pointer - start) / height for y, so
// dragging right shows lower x and dragging down higher y.  A linear axis shifts its saved ends by
// steps x width; a logarithmic one multiplies them by (high / low) ^ steps.
TRangeEnds PanAxis(double savedLow, double savedHigh, const TAxisRange& current, double steps);

// Fraction of the data area (or of the control) a pointer moved: (to - from) / extent, 0 when the
// extent is not positive, so an empty data area never divides by zero.
double DragFraction(int from, int to, int extent);

// Snaps a value down (towards zero) to a multiple of `step` and adds `offset`; a step of 0 or less
// leaves the value alone.
double SnapToPanGrid(double value, double step, double offset);

// The range that the zoom drag gives an axis: the saved range scaled about its centre by `factor`,
// linearly also on logarithmic axes.
TRangeEnds ZoomAboutCentre(double savedLow, double savedHigh, double factor);

}  // namespace zevo
