#include "zevo/chart/GridPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zevo {

namespace {

double Low(const TGridAxis& axis) { return std::min(axis.RangeLow, axis.RangeHigh); }
double High(const TGridAxis& axis) { return std::max(axis.RangeLow, axis.RangeHigh); }

// Halves go to the even neighbour.  Kept in floating point throughout: a logarithm of a non-positive
// value gives an infinity or NaN, which must end the grid rather than overflow an integer.
double RoundEven(double v) { return std::nearbyint(v); }

TPoint CanvasPixel(const TGridPlacement& placement, double x, double y) {
  const TPoint p = placement.Mapping->WorldToPixel(placement.Layer, x, y);
  return {p.X - placement.Origin.X, p.Y - placement.Origin.Y};
}

void Line(TCanvas& canvas, TPoint from, TPoint to) {
  canvas.MoveTo(from.X, from.Y);
  canvas.LineTo(to.X, to.Y);
}

}  // namespace

double TGridPainter::Start(const TGridAxis& axis) {
  const double g = axis.Spacing;
  const double lo = Low(axis);
  if (g == 0) return axis.NumTicks > 0 && axis.TickValue ? axis.TickValue(1) : lo;
  // A negative code on a linear axis steps by its absolute value; dividing by the negative value
  // itself would start a step below the range, outside the data area.
  if (g > 0 || !axis.Logarithmic) return std::ceil(lo / std::abs(g)) * std::abs(g);
  if (g == -1) return std::pow(10.0, std::ceil(std::log10(lo)));
  const double l = std::log10(lo);
  const double t = std::floor(l);
  const double mantissa = RoundEven(std::pow(10.0, l - t));
  if (g == -2) {
    const double m = mantissa <= 2 ? 2 : mantissa <= 5 ? 5 : 10;
    return std::pow(10.0, t) * m;
  }
  if (g == -3) return std::pow(10.0, t) * mantissa;
  return lo;
}

double TGridPainter::Next(const TGridAxis& axis, double previous, int k) {
  const double g = axis.Spacing;
  if (g == 0) {
    if (k > axis.NumTicks || k <= 0 || !axis.TickValue) return High(axis);
    return axis.TickValue(k);
  }
  if (!axis.Logarithmic || g > 0) return previous + std::abs(g);
  if (g == -1) return previous * 10;
  double l = std::log10(previous);
  // Products of powers of ten drift a little; a decade must stay a decade.
  if (std::abs(l - RoundEven(l)) < 1e-14) l = RoundEven(l);
  const double t = std::floor(l);
  const double decade = std::pow(10.0, t);
  const double m = RoundEven(std::pow(10.0, l - t));
  if (g == -2) {
    if (m == 1) return decade * 2;
    if (m == 2) return decade * 5;
    if (m == 5) return decade * 10;
    // Off the 1-2-5 sequence there is no next value: end the grid.
    return std::numeric_limits<double>::infinity();
  }
  return decade * (m + 1);
}

void TGridPainter::VertLines(TCanvas& canvas, const TGridAxis& x, const TGridAxis& y, const TGridPlacement& placement) {
  const double hi = High(x);
  double v = Start(x);
  for (int n = 1; v < hi && n <= MaxLines; ++n) {
    Line(canvas, CanvasPixel(placement, v, y.RangeLow), CanvasPixel(placement, v, y.RangeHigh));
    v = Next(x, v, n + 1);
  }
}

void TGridPainter::HorizLines(TCanvas& canvas, const TGridAxis& x, const TGridAxis& y, const TGridPlacement& placement) {
  const double hi = High(y);
  double w = Start(y);
  for (int n = 1; w < hi && n <= MaxLines; ++n) {
    Line(canvas, CanvasPixel(placement, x.RangeLow, w), CanvasPixel(placement, x.RangeHigh, w));
    w = Next(y, w, n + 1);
  }
}

void TGridPainter::Points(TCanvas& canvas, TColor color, const TGridAxis& x, const TGridAxis& y,
                          const TGridPlacement& placement) {
  const double xHi = High(x);
  const double yHi = High(y);
  const double yStart = Start(y);
  int points = 0;
  double v = Start(x);
  // The columns are capped as well: with no y value inside the range no point would ever count.
  for (int column = 1; v < xHi && column <= MaxPoints && points < MaxPoints; ++column) {
    double w = yStart;
    for (int k = 1; w < yHi && points < MaxPoints; ++k, ++points) {
      const TPoint p = CanvasPixel(placement, v, w);
      canvas.SetPixel(p.X, p.Y, color);
      w = Next(y, w, k + 1);
    }
    v = Next(x, v, column + 1);
  }
}

void TGridPainter::Paint(TCanvas& canvas, GridStyleType style, TColor gridColor, TColor chartColor, const TGridAxis& x,
                         const TGridAxis& y, const TGridPlacement& placement) {
  if (style == GridStyleType::gsNone || placement.Mapping == nullptr) return;
  canvas.Brush().Color = chartColor;
  TPen& pen = canvas.Pen();
  pen.Color = gridColor;
  const bool dotted = style == GridStyleType::gsHorizDotLines || style == GridStyleType::gsVertDotLines ||
                      style == GridStyleType::gsDotLines;
  pen.Style = dotted ? TPenStyle::psDot : TPenStyle::psSolid;
  switch (style) {
    case GridStyleType::gsNone: break;
    case GridStyleType::gsPoints: Points(canvas, gridColor, x, y, placement); break;
    case GridStyleType::gsVertLines:
    case GridStyleType::gsVertDotLines: VertLines(canvas, x, y, placement); break;
    case GridStyleType::gsHorizLines:
    case GridStyleType::gsHorizDotLines: HorizLines(canvas, x, y, placement); break;
    case GridStyleType::gsLines:
    case GridStyleType::gsDotLines:
      VertLines(canvas, x, y, placement);
      HorizLines(canvas, x, y, placement);
      break;
  }
  pen.Style = TPenStyle::psSolid;
}

}  // namespace zevo
