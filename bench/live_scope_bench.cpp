// The frame of examples/live_scope (append 1/60 s of samples to two series of a million points each,
// scroll, repaint the whole 720 x 420 chart), reported against baselines measured in the same run:
//   filling and copying the whole control once
//   the same frame on a scope whose series are empty (axes, grid, legend and caption only)
// Each frame case also reports its frames per second of CPU time (60 or more keeps up with the scope).
#include <benchmark/benchmark.h>

#include "../examples/live_scope/LiveScope.h"
#include "RatioReporter.h"
#include "zevo/host/HeadlessHost.h"

namespace {

using namespace zevo;

struct TBenchScope {
  THeadlessHost Host;
  TVexplot Chart;
  examples::TLiveScope Scope{Chart};
  TBenchScope() {
    Chart.AttachHost(&Host);
    Host.ProcessPaints();
  }
};

// Frames per second of CPU time: 60 or more fits the frame rate the scope runs at.
void ReportBudget(benchmark::State& state) {
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_FillAndCopyControl(benchmark::State& state) {
  TBenchScope b;
  TBitmap whole(b.Chart.Width(), b.Chart.Height());
  int shade = 0;
  for (auto _ : state) {
    whole.Canvas().Brush().Color = RGB(255, 255, ++shade & 0xFF);
    whole.Canvas().FillRect({0, 0, whole.Width(), whole.Height()});
    b.Chart.Canvas().Draw(0, 0, whole);
    b.Chart.PresentAll();
  }
}
BENCHMARK(BM_FillAndCopyControl);

void BM_ScopeFrameWithoutData(benchmark::State& state) {
  TBenchScope b;
  b.Chart.RemoveAllSeries();
  for (auto _ : state) {
    b.Scope.Frame();
  }
  ReportBudget(state);
}
BENCHMARK(BM_ScopeFrameWithoutData)->Unit(benchmark::kMillisecond);

void BM_ScopeFrame(benchmark::State& state) {
  TBenchScope b;
  for (auto _ : state) {
    b.Scope.Frame();
  }
  ReportBudget(state);
}
BENCHMARK(BM_ScopeFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  zevo::bench::TRatioReporter reporter({{"BM_ScopeFrame", "BM_FillAndCopyControl", 0},
                                        {"BM_ScopeFrame", "BM_ScopeFrameWithoutData", 0}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
