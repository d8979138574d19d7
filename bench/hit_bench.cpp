// NearestPoint on an ordered series of ten million points, against std::lower_bound over the same
// ten million x values in the same run (the search NearestPoint starts with).  Three zoom levels of an
// 800 x 600 chart: a thousand points in view (the x window is checked point by point), a hundred
// thousand and all ten million (the window is too dense: answered from the series' raster, which the
// first call builds before the timing starts).  Radius 5 pixels, pixels spread over the data area.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "RatioReporter.h"
#include "zevo/interaction/Vexplot.h"

namespace {

using namespace zevo;

constexpr int Points = 10000000;
constexpr int Queries = 4096;

struct TData {
  std::vector<double> X, Y;
  TData() {
    X.resize(Points);
    Y.resize(Points);
    for (int i = 0; i < Points; ++i) {
      X[static_cast<std::size_t>(i)] = i;
      Y[static_cast<std::size_t>(i)] = std::sin(i * 0.001) + 0.1 * std::sin(i * 0.37);
    }
  }
};
const TData& Data() {
  static const TData data;
  return data;
}

void BM_LowerBound(benchmark::State& state) {
  const TData& d = Data();
  std::mt19937 rng(1);
  std::vector<double> keys(Queries);
  for (double& k : keys) k = std::uniform_real_distribution<double>(0, Points)(rng);
  std::size_t q = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::lower_bound(d.X.begin(), d.X.end(), keys[q]));
    q = (q + 1) % Queries;
  }
}
BENCHMARK(BM_LowerBound);

// Arg: the points in view, starting in the middle of the series.
void BM_NearestPoint(benchmark::State& state) {
  const TData& d = Data();
  TVexplot chart;
  chart.SetAutoRedraw(false);
  chart.SetBounds(0, 0, 800, 600);
  const double low = Points / 2.0 - static_cast<double>(state.range(0)) / 2;
  chart.Scale1X().SetRangeHigh(low + static_cast<double>(state.range(0)));
  chart.Scale1X().SetRangeLow(low);
  chart.Scale1Y().SetRangeLow(-1.2);
  chart.Scale1Y().SetRangeHigh(1.2);
  chart.AddSeries(d.X, d.Y);
  const TRect area = chart.DataArea();
  std::mt19937 rng(2);
  std::vector<TPoint> at(Queries);
  for (TPoint& p : at)
    p = {std::uniform_int_distribution<int>(area.Left, area.Right)(rng),
         std::uniform_int_distribution<int>(area.Top, area.Bottom)(rng)};
  benchmark::DoNotOptimize(chart.NearestPoint(at[0].X, at[0].Y, 5));
  std::size_t q = 0;
  int found = 0;
  for (auto _ : state) {
    const THitResult hit = chart.NearestPoint(at[q].X, at[q].Y, 5);
    found += hit.Found;
    benchmark::DoNotOptimize(hit);
    q = (q + 1) % Queries;
  }
  state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NearestPoint)->Arg(1000)->Arg(100000)->Arg(Points);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  zevo::bench::TRatioReporter reporter({{"BM_NearestPoint/1000", "BM_LowerBound", 0},
                                        {"BM_NearestPoint/100000", "BM_LowerBound", 0},
                                        {"BM_NearestPoint/10000000", "BM_LowerBound", 0}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
