#include "zevo/chart/Series.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>

#include "zevo/chart/ItemRenderer.h"
#include "zevo/chart/LayerMapping.h"
#include "zevo/support/Errors.h"

namespace zevo {

namespace {

void CheckSameLength(std::span<const double> x, std::span<const double> y) {
  if (x.size() != y.size())
    throw EZevoVexplotError("A series needs as many x values as y values (" + std::to_string(x.size()) + " x, " +
                            std::to_string(y.size()) + " y).");
}

// Below this a logarithmic axis maps nothing (the mapping's threshold).
constexpr double LogThreshold = 1e-100;

// Whether a span lies in a vector's storage: the series' own values handed back to it must be copied
// before the storage changes under them.
bool Inside(std::span<const double> values, const std::vector<double>& storage) {
  return !values.empty() && values.data() >= storage.data() && values.data() < storage.data() + storage.capacity();
}

bool Fits(double v, bool logarithmic) { return std::isfinite(v) && (!logarithmic || v > LogThreshold); }

// Generations are drawn from one counter, so a series made where a removed one lived never repeats
// the removed one's number.
std::atomic<std::uint64_t> GenerationCounter{0};

}  // namespace

TColor SeriesPaletteColor(TSeriesPalette palette, int index) {
  // As TColor holds them: blue in the high byte, red in the low one.
  static constexpr std::array<TColor, 10> Tab10 = {0xB4771F, 0x0E7FFF, 0x2CA02C, 0x2827D6, 0xBD6794,
                                                   0x4B568C, 0xC277E3, 0x7F7F7F, 0x22BDBC, 0xCFBE17};
  if (palette != TSeriesPalette::spTab10) return TSeriesStyle{}.Color;
  return Tab10[static_cast<std::size_t>(std::max(index, 0)) % Tab10.size()];
}

void TSeries::Changed() { FGeneration = GenerationCounter.fetch_add(1, std::memory_order_relaxed) + 1; }

void TSeries::SetStyle(const TSeriesStyle& style) {
  Changed();
  FStyle = style;
  FStyle.LineWidth = std::clamp(style.LineWidth, 0, 255);
  FStyle.Layer = std::clamp(style.Layer, 1, LayerCount);
  if (style.Shape > TLineShape::lsStems) FStyle.Shape = TLineShape::lsStraight;
  if (!std::isfinite(style.Baseline)) FStyle.Baseline = 0;
  if (style.Fill > TAreaFill::afToBaseline) FStyle.Fill = TAreaFill::afNone;
}

// A new generation, so that the chart's hit index drops or takes up the series' points.
void TSeries::SetVisible(bool value) {
  if (value == FVisible) return;
  Changed();
  FVisible = value;
}

void TSeries::Clear() {
  Changed();
  FX.clear();
  FY.clear();
  FStart = 0;
  FNextBase = 0;
  FNextCount = 0;
  FXAscending = true;
}

void TSeries::NoteAscending(std::span<const double> x) {
  if (!FXAscending) return;
  double previous = FX.empty() ? -std::numeric_limits<double>::infinity() : FX.back();
  for (const double v : x) {
    if (!std::isfinite(v) || v < previous) {
      FXAscending = false;
      return;
    }
    previous = v;
  }
}

void TSeries::SetData(std::span<const double> x, std::span<const double> y) {
  CheckSameLength(x, y);
  if (Inside(x, FX) || Inside(x, FY) || Inside(y, FX) || Inside(y, FY)) {
    const std::vector<double> xCopy(x.begin(), x.end());
    const std::vector<double> yCopy(y.begin(), y.end());
    Clear();
    Append(xCopy, yCopy);
    return;
  }
  Clear();
  Append(x, y);
}

void TSeries::SetData(std::span<const double> y, double x0, double dx) {
  if (Inside(y, FX) || Inside(y, FY)) {
    const std::vector<double> yCopy(y.begin(), y.end());
    SetData(yCopy, x0, dx);
    return;
  }
  Clear();
  FNextBase = x0;
  FDx = dx;
  AppendSequence(y);
}

void TSeries::Append(std::span<const double> x, std::span<const double> y) {
  CheckSameLength(x, y);
  if (x.empty()) return;
  if (Inside(x, FX) || Inside(x, FY) || Inside(y, FX) || Inside(y, FY)) {
    const std::vector<double> xCopy(x.begin(), x.end());
    const std::vector<double> yCopy(y.begin(), y.end());
    Append(xCopy, yCopy);
    return;
  }
  NoteAscending(x);
  FX.insert(FX.end(), x.begin(), x.end());
  FY.insert(FY.end(), y.begin(), y.end());
  FNextBase = x.back() + FDx;
  FNextCount = 0;
  KeepWindow();
}

void TSeries::Append(double x, double y) { Append(std::span<const double>(&x, 1), std::span<const double>(&y, 1)); }

void TSeries::Append(std::span<const double> y) { AppendSequence(y); }

void TSeries::AppendSequence(std::span<const double> y) {
  if (y.empty()) return;
  if (Inside(y, FX) || Inside(y, FY)) {
    const std::vector<double> yCopy(y.begin(), y.end());
    AppendSequence(yCopy);
    return;
  }
  const std::size_t first = FX.size();
  FX.resize(first + y.size());
  // Each x from the sequence's start, so no rounding error piles up over a long run.
  for (std::size_t i = 0; i < y.size(); ++i)
    FX[first + i] = FNextBase + static_cast<double>(FNextCount + i) * FDx;
  if (FXAscending) {
    // The new x values are checked against the one before them.
    const double before = first > FStart ? FX[first - 1] : -std::numeric_limits<double>::infinity();
    for (std::size_t i = first; i < FX.size() && FXAscending; ++i)
      FXAscending = std::isfinite(FX[i]) && FX[i] >= (i == first ? before : FX[i - 1]);
  }
  FNextCount += y.size();
  FY.insert(FY.end(), y.begin(), y.end());
  KeepWindow();
}

void TSeries::SetWindow(std::ptrdiff_t window) {
  FWindow = window > 0 ? static_cast<std::size_t>(window) : 0;
  KeepWindow();
}

void TSeries::KeepWindow() {
  Changed();
  if (FWindow == 0 || Count() <= FWindow) return;
  FStart = FX.size() - FWindow;
  if (FStart >= FX.size() / 2) {
    FX.erase(FX.begin(), FX.begin() + static_cast<std::ptrdiff_t>(FStart));
    FY.erase(FY.begin(), FY.begin() + static_cast<std::ptrdiff_t>(FStart));
    FStart = 0;
  }
}

TDataExtent TSeries::Extent(bool xLogarithmic, bool yLogarithmic) const {
  TDataExtent extent;
  const std::span<const double> xs = X();
  const std::span<const double> ys = Y();
  for (std::size_t i = 0; i < xs.size(); ++i) {
    if (!Fits(xs[i], xLogarithmic) || !Fits(ys[i], yLogarithmic)) continue;
    extent.X.Include(xs[i]);
    extent.Y.Include(ys[i]);
  }
  const bool stems = FStyle.Kind != TSeriesKind::skScatter && FStyle.Shape == TLineShape::lsStems;
  if ((stems || FStyle.FillsArea()) && !extent.X.Empty && Fits(FStyle.Baseline, yLogarithmic))
    extent.Y.Include(FStyle.Baseline);
  return extent;
}

template <class Visit>
void TSeries::WalkLine(std::size_t first, std::size_t last, Visit&& vertex) const {
  const std::span<const double> xs = X();
  const std::span<const double> ys = Y();
  bool broken = true;
  double lastX = 0, lastY = 0;
  for (std::size_t i = first; i < last; ++i) {
    const double x = xs[i], y = ys[i];
    if (!std::isfinite(x) || !std::isfinite(y)) {
      broken = true;
      continue;
    }
    if (broken) {
      vertex(x, y, true);
    } else {
      if (y != lastY) {
        // The corners of a step; a step without a rise is one straight run.
        switch (FStyle.Shape) {
          case TLineShape::lsStepLeft: vertex(x, lastY, false); break;
          case TLineShape::lsStepRight: vertex(lastX, y, false); break;
          case TLineShape::lsStepCenter: {
            const double middle = lastX + (x - lastX) / 2;
            vertex(middle, lastY, false);
            vertex(middle, y, false);
            break;
          }
          default: break;
        }
      }
      vertex(x, y, false);
    }
    lastX = x;
    lastY = y;
    broken = false;
  }
}

std::vector<TSeriesVertex> TSeries::Outline() const {
  std::vector<TSeriesVertex> outline;
  WalkLine(0, Count(), [&](double x, double y, bool) { outline.push_back({x, y}); });
  return outline;
}

void TSeries::RenderArea(TCanvas& canvas, TItemRenderer& renderer, std::size_t first, std::size_t last) const {
  // One polygon per run of points with values: down to the baseline at the run's first x, along the
  // line, down again at its last x; closing runs back along the baseline.
  std::vector<TPoint> outline;
  const int layer = FStyle.Layer;
  double lastX = 0;
  const auto fill = [&] {
    if (outline.empty()) return;
    outline.push_back(renderer.WorldToOutput(layer, lastX, FStyle.Baseline));
    renderer.FillArea(canvas, outline, FStyle.AreaColor, FStyle.AreaOpacity);
    outline.clear();
  };
  WalkLine(first, last, [&](double x, double y, bool starts) {
    if (starts) {
      fill();
      outline.push_back(renderer.WorldToOutput(layer, x, FStyle.Baseline));
    }
    outline.push_back(renderer.WorldToOutput(layer, x, y));
    lastX = x;
  });
  fill();
}

TvxChartItem TSeries::ItemTemplate(TvxItemKind kind) const {
  TvxChartItem item;
  item.Kind = kind;
  item.Layer = FStyle.Layer;
  item.Color = FStyle.Color;
  item.FillColor = FStyle.FillColor;
  item.PenStyle = FStyle.PenStyle;
  item.LineWidth = FStyle.LineWidth;
  if (kind == TvxItemKind::ikMark) item.Param3 = FStyle.Mark;
  return item;
}

void TSeries::RenderLine(TCanvas& canvas, TItemRenderer& renderer, int index, const TLongTextArray& texts,
                         std::size_t first, std::size_t last) const {
  const std::span<const double> xs = X();
  const std::span<const double> ys = Y();
  TvxChartItem move = ItemTemplate(TvxItemKind::ikMoveTo);
  TvxChartItem line = ItemTemplate(TvxItemKind::ikLineTo);
  const auto draw = [&](TvxChartItem& item, double x, double y) {
    item.X = x;
    item.Y = y;
    renderer.RenderItem(canvas, item, index, false, texts);
  };
  if (FStyle.Shape == TLineShape::lsStems) {
    for (std::size_t i = first; i < last; ++i) {
      const double x = xs[i], y = ys[i];
      if (!std::isfinite(x) || !std::isfinite(y)) continue;
      draw(move, x, FStyle.Baseline);
      draw(line, x, y);
    }
  } else {
    WalkLine(first, last, [&](double x, double y, bool starts) { draw(starts ? move : line, x, y); });
  }
  renderer.FlushPolyline(canvas);
}

void TSeries::Render(TCanvas& canvas, TItemRenderer& renderer, int index, const TLongTextArray& texts,
                     const TValueSpan* keepX) const {
  const std::span<const double> xs = X();
  const std::span<const double> ys = Y();
  // A line whose x never decreases reaches the output only through the points from the last one before
  // keepX to the first one after it.
  const bool ordered = keepX != nullptr && !keepX->Empty && FXAscending;
  std::size_t first = 0, last = xs.size();
  if (ordered) {
    const auto begin = std::lower_bound(xs.begin(), xs.end(), keepX->Low);
    const auto end = std::upper_bound(begin, xs.end(), keepX->High);
    first = static_cast<std::size_t>(begin - xs.begin());
    last = static_cast<std::size_t>(end - xs.begin());
  }
  // An area cut there fills what the whole one fills within keepX: between those points both are the
  // region between line and baseline, and the cut's own edges lie outside.
  if (FStyle.FillsArea())
    RenderArea(canvas, renderer, ordered && first > 0 ? first - 1 : 0, ordered ? std::min(last + 1, xs.size()) : last);
  // Where a path is cut changes only the dashes of styled pens, so only solid lines are cut.  Steps and
  // stems stay between the x of the points they join, so they are cut like straight lines.
  const bool cut = ordered && FStyle.Kind == TSeriesKind::skLine && FStyle.PenStyle == TPenStyle::psSolid;
  if (cut) {
    RenderLine(canvas, renderer, index, texts, first > 0 ? first - 1 : 0, std::min(last + 1, xs.size()));
    // The pen ends on the last point with a value, as after the whole line.
    if (last + 1 < xs.size()) {
      std::size_t i = xs.size();
      while (i > last + 1 && !std::isfinite(ys[i - 1])) --i;
      if (i > last + 1) {
        TvxChartItem move = ItemTemplate(TvxItemKind::ikMoveTo);
        move.X = xs[i - 1];
        move.Y = ys[i - 1];
        renderer.RenderItem(canvas, move, index, false, texts);
      }
    }
    return;
  }
  if (FStyle.Kind != TSeriesKind::skScatter) RenderLine(canvas, renderer, index, texts, 0, xs.size());
  if (FStyle.Kind != TSeriesKind::skLine) {
    TvxChartItem mark = ItemTemplate(TvxItemKind::ikMark);
    for (std::size_t i = 0; i < xs.size(); ++i) {
      if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) continue;
      mark.X = xs[i];
      mark.Y = ys[i];
      renderer.RenderItem(canvas, mark, index, false, texts);
    }
    renderer.FlushPolyline(canvas);
  }
}

}  // namespace zevo
