// Series against the classic appends, each reported against a baseline measured in the same run:
//   a million points appended to a series in one call    against a million LineTo calls
//   a million points appended to a series one at a time  against a million LineTo calls
//   drawing a million-point series                       against drawing the same million line-to items
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "RatioReporter.h"
#include "zevo/interaction/Vexplot.h"

namespace {

using namespace zevo;

constexpr int Points = 1000000;

// Point i has x = i * 0.00025 and y = 0.5 + 0.45 sin(0.001 i). So x runs from 0 to 249.99975 and y
// stays within 0.05..0.95.
struct TPoints {
  std::vector<double> X, Y;
  TPoints() {
    X.resize(Points);
    Y.resize(Points);
    for (int i = 0; i < Points; ++i) {
      X[static_cast<std::size_t>(i)] = i * 0.00025;
      Y[static_cast<std::size_t>(i)] = 0.5 + 0.45 * std::sin(i * 0.001);
    }
  }
};
// The function-local static is built on the first call and shared by every benchmark. Its cost
// falls before the first timed loop.
const TPoints& Data() {
  static const TPoints data;
  return data;
}

// A chart of the demo's size with ranges that show every point.
void Prepare(TVexplot& chart) {
  chart.SetAutoRedraw(false);
  chart.SetBounds(0, 0, 495, 335);
  // Only the top of the x range is set, so that the largest x, 249.99975, falls inside it.
  chart.Scale1X().SetRangeHigh(250);
}

void BM_LineToOneByOne(benchmark::State& state) {
  const TPoints& d = Data();
  TVexplot chart;
  Prepare(chart);
  for (auto _ : state) {
    // Clearing at the start of each iteration means every repetition appends exactly Points items
    // onto an empty list.
    chart.ClearItems();
    for (int i = 0; i < Points; ++i) chart.LineTo(d.X[static_cast<std::size_t>(i)], d.Y[static_cast<std::size_t>(i)]);
    // Using the count keeps the appends from being optimised away.
    benchmark::DoNotOptimize(chart.DataCount());
  }
  state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_LineToOneByOne)->Unit(benchmark::kMillisecond);

void BM_SeriesAppendOneCall(benchmark::State& state) {
  const TPoints& d = Data();
  TVexplot chart;
  Prepare(chart);
  // The series starts empty, and every iteration below clears it and fills it again.
  TSeriesHandle series = chart.AddSeries(std::span<const double>{}, std::span<const double>{});
  for (auto _ : state) {
    series.Clear();
    series.Append(d.X, d.Y);
    benchmark::DoNotOptimize(series.Get()->Count());
  }
  state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_SeriesAppendOneCall)->Unit(benchmark::kMillisecond);

void BM_SeriesAppendOneByOne(benchmark::State& state) {
  const TPoints& d = Data();
  TVexplot chart;
  Prepare(chart);
  TSeriesHandle series = chart.AddSeries(std::span<const double>{}, std::span<const double>{});
  for (auto _ : state) {
    series.Clear();
    // This is the per-point Append overload. It is set against the same LineTo baseline as the
    // one-call append.
    for (int i = 0; i < Points; ++i) series.Append(d.X[static_cast<std::size_t>(i)], d.Y[static_cast<std::size_t>(i)]);
    benchmark::DoNotOptimize(series.Get()->Count());
  }
  state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_SeriesAppendOneByOne)->Unit(benchmark::kMillisecond);

void BM_RenderLineToItems(benchmark::State& state) {
  const TPoints& d = Data();
  TVexplot chart;
  Prepare(chart);
  // The items are appended once, outside the timed loop, so only rendering is measured.
  for (int i = 0; i < Points; ++i) chart.LineTo(d.X[static_cast<std::size_t>(i)], d.Y[static_cast<std::size_t>(i)]);
  // The bitmap is one pixel wider and taller than the data area.
  TBitmap bitmap(chart.DataArea().Width() + 1, chart.DataArea().Height() + 1);
  for (auto _ : state) chart.RenderToBitmap(bitmap, 0, 0, false, 0);
  state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_RenderLineToItems)->Unit(benchmark::kMillisecond);

void BM_RenderSeries(benchmark::State& state) {
  const TPoints& d = Data();
  TVexplot chart;
  Prepare(chart);
  chart.AddSeries(d.X, d.Y);
  TBitmap bitmap(chart.DataArea().Width() + 1, chart.DataArea().Height() + 1);
  for (auto _ : state) chart.RenderToBitmap(bitmap, 0, 0, false, 0);
  state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_RenderSeries)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // An unknown argument ends the run with 1 before any benchmark runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Each entry names a benchmark, the baseline it is set against from the same run, and a third
  // value that TRatioReporter applies to that pair.
  zevo::bench::TRatioReporter reporter({{"BM_SeriesAppendOneCall", "BM_LineToOneByOne", 1.0},
                                        {"BM_SeriesAppendOneByOne", "BM_LineToOneByOne", 1.0},
                                        {"BM_RenderSeries", "BM_RenderLineToItems", 0}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
