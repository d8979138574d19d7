// The data-area renderer's shortcuts: runs of items that share an attribute set drawn with a quick
// mapping in double precision, and polylines joined across the 200-point buffer.  Their reference is
// the plain walk (shortcuts off): one record at a time through the general item drawing with the
// exact mapping, each buffer drawn as it fills.  Random scenes, drawn frame after frame with appends
// and removals in between, must come out byte for byte the same both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "ChartProbe.h"

namespace zevo {
namespace {

class TSceneMaker {
 public:
  explicit TSceneMaker(unsigned seed) : FRandom(seed) {}

  int Pick(int n) { return static_cast<int>(FRandom() % static_cast<unsigned>(n)); }
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(FRandom); }

  // Geometry and ranges of three layers: linear or logarithmic, normal or reversed, some so narrow or
  // so far off that most points are clamped.
  void Setup(TCustomVexplot& chart) {
    chart.SetAutoRedraw(false);
    chart.SetMarginLeft(5 + Pick(40));
    chart.SetMarginRight(5 + Pick(20));
    chart.SetMarginTop(5 + Pick(20));
    chart.SetMarginBottom(5 + Pick(30));
    chart.SetBounds(0, 0, 150 + Pick(200), 100 + Pick(150));
    for (int layer = 1; layer <= 3; ++layer) {
      SetAxis(chart.LayerXSettings(layer));
      SetAxis(chart.LayerYSettings(layer));
    }
    chart.SetAvoidDuplicateMarks(Pick(4) == 0);
    chart.SetDataClassVisible(3, false);
    chart.SetLayerVisible(3, Pick(2) == 0);
    // Drawing in XOR mode makes every cut of a polyline show.
    if (Pick(5) == 0) chart.OnBeforeRenderData = [](TObject*, TCanvas& canvas, int, int) { canvas.Pen().Mode = TPenMode::pmXor; };
    chart.SetAutoRedraw(true);
  }

  // A value on an axis of `chart`: mostly inside the range, some on exact half pixels (rounding ties),
  // some far outside, a few not finite.
  double Value(const TScaleProps& axis, bool horizontal, const TCustomVexplot& chart) {
    const double lo = axis.RangeLow(), hi = axis.RangeHigh();
    const int kind = Pick(20);
    if (kind == 0) return Pick(2) == 0 ? lo - (hi - lo) * Uniform(100, 1e6) : hi + (hi - lo) * Uniform(100, 1e6);
    if (kind == 1) {
      const double odd[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
      return odd[Pick(3)];
    }
    if (kind <= 5) {
      // A value that maps to a half pixel of the data area.
      const TRect area = chart.DataArea();
      const int pixels = horizontal ? area.Width() : area.Height();
      const double t = (Pick(std::max(pixels, 1)) + 0.5) / std::max(pixels, 1);
      if (axis.Logarithmic()) return std::exp(std::log(lo) + t * (std::log(hi) - std::log(lo)));
      return lo + t * (hi - lo);
    }
    const double t = Uniform(-0.1, 1.1);
    if (axis.Logarithmic()) return std::exp(std::log(lo) + t * (std::log(hi) - std::log(lo)));
    return lo + t * (hi - lo);
  }

  // Appends a run of items sharing attributes, or a few odd ones.
  void Append(TCustomVexplot& chart) {
    if (Pick(3) == 0) {
      chart.SetDataColor(static_cast<TColor>(FRandom() & 0xFFFFFF));
      chart.SetFillColor(static_cast<TColor>(FRandom() & 0xFFFFFF));
    }
    if (Pick(4) == 0) chart.SetPenStyle(static_cast<TPenStyle>(Pick(7)));
    if (Pick(4) == 0) chart.SetLineWidth(Pick(4));
    if (Pick(4) == 0) chart.SetCurrentLayer(1 + Pick(3));
    if (Pick(6) == 0) chart.SetClassDefault(Pick(5));
    const int layer = chart.CurrentLayer();
    const TScaleProps& xs = chart.LayerXSettings(layer);
    const TScaleProps& ys = chart.LayerYSettings(layer);
    const auto x = [&] { return Value(xs, true, chart); };
    const auto y = [&] { return Value(ys, false, chart); };
    const int count = 1 + Pick(Pick(3) == 0 ? 400 : 20);
    switch (Pick(11)) {
      case 0:
      case 1:
      case 2: {
        const std::uint8_t mode = static_cast<std::uint8_t>(Pick(4) == 0 ? Pick(6) : 0);
        if (Pick(2) == 0) chart.MoveTo(x(), y());
        for (int i = 0; i < count; ++i) {
          if (mode == 0 || mode == 2)
            chart.LineTo(x(), y(), mode);
          else
            chart.LineTo(Uniform(-20, 400), Uniform(-20, 300), mode);
        }
        break;
      }
      case 9: {
        // A dense curve: many points per pixel column, rising, falling, turning and jittering.
        const double x0 = xs.RangeLow(), x1 = xs.RangeHigh();
        const double y0 = ys.RangeLow(), y1 = ys.RangeHigh();
        const double periods = Uniform(0.5, 300), jitter = Pick(2) == 0 ? 0 : Uniform(0, 0.05);
        const int points = 2000 + Pick(20000);
        for (int i = 0; i < points; ++i) {
          const double t = static_cast<double>(i) / points;
          const double wave = 0.5 + 0.45 * std::sin(periods * t) + jitter * Uniform(-1, 1);
          const double xt = Uniform(-0.05, 1.05) < -0.04 ? Uniform(-1, 2) : t;  // now and then a jump
          if (Pick(3000) == 0) {
            // Now and then an odd value, and a zigzag in its column.
            const double x = x0 + (x1 - x0) * xt;
            chart.LineTo(x, Value(ys, false, chart));
            for (int z = 0; z < 12; ++z) chart.LineTo(x, Value(ys, false, chart));
            continue;
          }
          if (xs.Logarithmic() || ys.Logarithmic())
            chart.LineTo(x0 * std::pow(x1 / x0, xt), y0 * std::pow(y1 / y0, wave));
          else
            chart.LineTo(x0 + (x1 - x0) * xt, y0 + (y1 - y0) * wave);
        }
        // Relative items start where the canvas pen is: where the last full buffer of points ended.
        if (Pick(2) == 0) chart.LineRel(Pick(40) - 20, Pick(40) - 20);
        break;
      }
      case 3:
      case 4: {
        const auto shape = static_cast<std::uint8_t>(Pick(8) == 0 ? 60 + Pick(10) : Pick(52));
        for (int i = 0; i < count; ++i) chart.PlaceMark(x(), y(), shape);
        break;
      }
      case 5:
        for (int i = 0; i < count % 8; ++i) chart.Line(x(), y(), x(), y());
        break;
      case 6:
        chart.Rectangle(x(), y(), x(), y(), Pick(2) == 0);
        chart.Ellipse(x(), y(), std::fabs(x() - x()) / 4, std::fabs(y() - y()) / 4);
        chart.Cross(x(), y(), 3, 4, 2);
        break;
      case 7:
        chart.Text(x(), y(), "run", 8);
        chart.LineRel(Pick(20) - 10, Pick(20) - 10);
        chart.MoveRel(Pick(20) - 10, Pick(20) - 10);
        break;
      case 8:
        chart.ErrorBar(x(), y(), 0.1, 0.2, Pick(2) == 0, static_cast<std::uint8_t>(Pick(52)));
        chart.VertLine(x());
        chart.HorizLine(y());
        chart.LineOffset(x(), y(), 5, -5);
        break;
      case 10:
        for (int i = 0; i < count; ++i) chart.PlaceMark(Uniform(-5, 300), Uniform(-5, 200), 12);
        break;
    }
  }

  // A dense band on the current layer: thousands of line-to points over a few pixel columns or the
  // whole width, so that long stretches stay in one column, broken now and then where a chain along a
  // column must end exactly: another attribute set for a point or a few, a value that is not a
  // number or infinite, a step out of the column and back, a turn, a flat stretch, a vertical run,
  // and x and y on exact half pixels.
  void AppendDenseBand(TCustomVexplot& chart) {
    const int layer = chart.CurrentLayer();
    const TScaleProps& xs = chart.LayerXSettings(layer);
    const TScaleProps& ys = chart.LayerYSettings(layer);
    const TRect area = chart.DataArea();
    const int columns = std::max(area.Width(), 1), rows = std::max(area.Height(), 1);
    // The value at fraction t of an axis, for linear and logarithmic axes alike.
    const auto along = [](const TScaleProps& axis, double t) {
      const double lo = axis.RangeLow(), hi = axis.RangeHigh();
      if (axis.Logarithmic()) return std::exp(std::log(lo) + t * (std::log(hi) - std::log(lo)));
      return lo + t * (hi - lo);
    };
    const double firstColumn = Pick(columns), spanColumns = Pick(2) == 0 ? 1 + Pick(4) : columns;
    const double periods = Uniform(0.5, 60), jitter = Pick(2) == 0 ? 0 : Uniform(0, 0.02);
    const bool rowTies = Pick(4) == 0;  // y only on half pixels: every step a rounding tie
    const int points = 3000 + Pick(30000);
    const TColor color = static_cast<TColor>(FRandom() & 0xFFFFFF);
    chart.SetDataColor(color);
    int flat = 0, vertical = 0;
    double x = along(xs, firstColumn / columns), y = along(ys, 0.5);
    chart.MoveTo(x, y);
    for (int i = 0; i < points; ++i) {
      const double t = static_cast<double>(i) / points;
      if (vertical > 0) {
        --vertical;  // x stays: a vertical run
      } else if (Pick(800) == 0) {
        vertical = 1 + Pick(200);
      } else {
        const double column = firstColumn + t * spanColumns;
        // Now and then x on the border between two columns.
        x = along(xs, (Pick(50) == 0 ? std::floor(column) + 0.5 : column) / columns);
      }
      if (flat > 0) {
        --flat;  // y stays
      } else {
        double wave = 0.5 + 0.45 * std::sin(periods * 6.283185307179586 * t) + jitter * Uniform(-1, 1);
        if (rowTies) wave = (std::floor(wave * rows) + 0.5) / rows;
        y = along(ys, wave);
        if (Pick(600) == 0) flat = 1 + Pick(100);
      }
      switch (Pick(700)) {
        case 0: {
          // Another attribute set for a few points, then the band's again.
          chart.SetDataColor(static_cast<TColor>(FRandom() & 0xFFFFFF));
          const int others = 1 + Pick(6);
          for (int k = 0; k < others; ++k) chart.LineTo(x, along(ys, Uniform(0, 1)));
          chart.SetDataColor(color);
          break;
        }
        case 1: {
          const double odd[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
          chart.LineTo(x, odd[Pick(3)]);
          break;
        }
        case 2:
          chart.LineTo(std::nan(""), y);
          break;
        case 3:
          chart.LineTo(along(xs, Uniform(-0.2, 1.2)), y);  // out of the column and back
          break;
        case 4:
          chart.LineTo(x, along(ys, Pick(2) == 0 ? -Uniform(10, 1e6) : Uniform(10, 1e6)));  // far outside
          break;
        default:
          break;
      }
      chart.LineTo(x, y);
    }
  }

 private:
  void SetAxis(TScaleProps& axis) {
    const int kind = Pick(6);
    if (kind <= 2) {
      axis.SetLogarithmic(false);
      double lo = Uniform(-1000, 1000);
      double hi = lo + Uniform(1e-3, 2000) * (kind == 2 ? 1e-9 : 1);
      if (Pick(3) == 0) std::swap(lo, hi);
      axis.SetRangeLow(std::min(lo, hi) - 1);  // keeps the low end below the high one while setting
      axis.SetRangeHigh(hi);
      axis.SetRangeLow(lo);
    } else {
      double lo = std::exp(Uniform(-20, 5));
      double hi = lo * std::exp(Uniform(0.5, 30));
      if (kind == 5) std::swap(lo, hi);
      axis.SetRangeHigh(std::max(lo, hi));
      axis.SetRangeLow(std::min(lo, hi));
      axis.SetLogarithmic(true);
      axis.SetRangeLow(lo);
      axis.SetRangeHigh(hi);
    }
  }

  std::mt19937 FRandom;
};

// Pixels that differ between two images of one size (every pixel when the sizes differ).
long DifferingPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  if (a.size() != b.size()) return static_cast<long>(std::max(a.size(), b.size()));
  long n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

std::vector<std::uint32_t> DataPixels(TCustomVexplot& chart) {
  chart.Paint();
  return chart.DataBitmap().Pixels();
}

// The same frame drawn the plain way.
std::vector<std::uint32_t> ReferencePixels(TCustomVexplot& chart) {
  chart.SetRenderShortcuts(false);
  std::vector<std::uint32_t> pixels = DataPixels(chart);
  chart.SetRenderShortcuts(true);
  return pixels;
}

TEST(RenderShortcut, RandomScenesMatchThePlainWalkFrameByFrame) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    TSceneMaker maker(seed);
    TRecordingHost host;
    TShownChart chart;
    TShownChart user;  // shows the same list through its own axes
    Show(chart, host);
    Show(user, host);
    maker.Setup(chart);
    maker.Setup(user);
    user.SetUseDataOf(&chart);
    for (int frame = 0; frame < 6; ++frame) {
      TCustomVexplot& target = maker.Pick(3) == 0 ? user : chart;
      const int appends = 1 + maker.Pick(6);
      for (int a = 0; a < appends; ++a) maker.Append(target);
      const int removals = maker.Pick(4) == 0 ? maker.Pick(30) : 0;
      for (int r = 0; r < removals; ++r) target.RemoveLastToken();
      if (maker.Pick(4) == 0) {
        target.SetAnnotationMode(true);
        maker.Append(target);
        target.SetAnnotationMode(false);
      }
      for (TCustomVexplot* c : {&chart, &user}) {
        const std::vector<std::uint32_t> quick = DataPixels(*c);
        ASSERT_EQ(DifferingPixels(quick, ReferencePixels(*c)), 0)
            << "frame " << frame << (c == &user ? " of the user" : "");
      }
    }
  }
}

// Dense bands whose chains along one column break at every kind of place, drawn with thin solid pens
// (the streamed run) and with pens that must not take it (styled, wide, none, XOR), on linear and
// logarithmic, normal and reversed axes, next to the other kinds of items.
TEST(RenderShortcut, DenseBandsMatchThePlainWalk) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    TSceneMaker maker(1000 + seed);
    TRecordingHost host;
    TShownChart chart;
    Show(chart, host);
    maker.Setup(chart);
    for (int frame = 0; frame < 3; ++frame) {
      if (maker.Pick(3) == 0) maker.Append(chart);
      if (maker.Pick(3) == 0) chart.SetCurrentLayer(1 + maker.Pick(3));
      const bool plainPen = maker.Pick(3) != 0;
      chart.SetPenStyle(plainPen ? TPenStyle::psSolid : static_cast<TPenStyle>(maker.Pick(7)));
      chart.SetLineWidth(plainPen ? 1 : maker.Pick(4));
      maker.AppendDenseBand(chart);
      const std::vector<std::uint32_t> quick = DataPixels(chart);
      ASSERT_EQ(DifferingPixels(quick, ReferencePixels(chart)), 0) << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace zevo
