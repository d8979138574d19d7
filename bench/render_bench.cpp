// The item renderer against the canvas it draws on: a million line-to items against the same segments
// drawn straight, and a million marks against DrawMarkShape called straight.  The renderer's own work
// (mapping, clamping, the pen cache, the polyline buffer, the visibility test) should stay a small
// multiple of the drawing itself.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "zevo/chart/ItemRenderer.h"
#include "zevo/chart/LayerMapping.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/support/MarkShape.h"

namespace zevo {
namespace {

constexpr int ItemCount = 1000000;
constexpr int AreaWidth = 400;
constexpr int AreaHeight = 300;

// A 400 x 300 data area whose world coordinates equal its pixels (y upwards).
struct TScene {
  TChartGeometry Geometry{AreaWidth, AreaHeight, 0, 0, 0, 0, 0};
  TLayerMapping Mapping;
  TItemRenderSettings Settings;
  TLongTextArray Texts{};
  TBitmap Bitmap{AreaWidth + 1, AreaHeight + 1};

  TScene() {
    std::array<TAxisRange, LayerCount> x{}, y{};
    x.fill({0, AreaWidth, false});
    y.fill({0, AreaHeight, false});
    Mapping.Update(Geometry, x, y);
    Settings.Geometry = Geometry;
    Settings.XRanges = x;
    Settings.YRanges = y;
  }
};

// A random walk of short steps inside the area, in world coordinates.
std::vector<TvxChartItem> Walk(TvxItemKind kind) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> step(-3, 3);
  std::vector<TvxChartItem> items(ItemCount);
  int x = AreaWidth / 2, y = AreaHeight / 2;
  for (TvxChartItem& item : items) {
    x = std::clamp(x + step(random), 5, AreaWidth - 5);
    y = std::clamp(y + step(random), 5, AreaHeight - 5);
    item.Kind = kind;
    item.X = x;
    item.Y = y;
    item.LineWidth = 1;
    item.Layer = 1;
    item.Param3 = 3;  // a plus of 13 pixels
  }
  return items;
}

TPoint Output(const TvxChartItem& item) { return {static_cast<int>(item.X), AreaHeight - static_cast<int>(item.Y)}; }

// Every item through the renderer, as a repaint of the data list does.
void BM_RenderItems(benchmark::State& state, TvxItemKind kind) {
  TScene scene;
  const std::vector<TvxChartItem> items = Walk(kind);
  TItemRenderer renderer;
  TCanvas& canvas = scene.Bitmap.Canvas();
  for (auto _ : state) {
    renderer.Begin(canvas, scene.Mapping, scene.Settings, clWhite, 1);
    for (int i = 0; i < ItemCount; ++i)
      renderer.RenderItem(canvas, items[static_cast<std::size_t>(i)], i, false, scene.Texts);
    renderer.FlushPolyline(canvas);
  }
  state.SetItemsProcessed(state.iterations() * ItemCount);
}
BENCHMARK_CAPTURE(BM_RenderItems, LineTo, TvxItemKind::ikLineTo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderItems, Mark, TvxItemKind::ikMark)->Unit(benchmark::kMillisecond);

void BM_LineToStraight(benchmark::State& state) {
  TScene scene;
  const std::vector<TvxChartItem> items = Walk(TvxItemKind::ikLineTo);
  TCanvas& canvas = scene.Bitmap.Canvas();
  for (auto _ : state) {
    canvas.MoveTo(0, AreaHeight);
    for (const TvxChartItem& item : items) {
      const TPoint p = Output(item);
      canvas.LineTo(p.X, p.Y);
    }
  }
  state.SetItemsProcessed(state.iterations() * ItemCount);
}
BENCHMARK(BM_LineToStraight)->Unit(benchmark::kMillisecond);

void BM_MarkStraight(benchmark::State& state) {
  TScene scene;
  const std::vector<TvxChartItem> items = Walk(TvxItemKind::ikMark);
  TCanvas& canvas = scene.Bitmap.Canvas();
  canvas.Pen().Color = clBlack;
  for (auto _ : state) {
    for (const TvxChartItem& item : items) {
      const TPoint p = Output(item);
      DrawMarkShape(canvas, 3, p.X, p.Y);
    }
  }
  state.SetItemsProcessed(state.iterations() * ItemCount);
}
BENCHMARK(BM_MarkStraight)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zevo
