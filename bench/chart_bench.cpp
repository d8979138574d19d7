// Costs of the chart core, each reported against a baseline measured in the same run:
//   PlaceMark                   against appending the same record to a std::vector with room
//   the demo's timer step       against filling and copying its data area once (and counts heap
//                               allocations, which must be zero)
//   the step on a tiled image   against the plain step
//   a full repaint with labelled axes and a grid
//                               against filling and copying the whole control once, and against the
//                               same repaint without the chart's shortcuts
//   a million line-to items     against drawing the same segments straight on the canvas
//   a million marks             against drawing the same marks straight on the canvas
//   the smooth timer step       against the exact step and the plain fill and copy, on screens of
//                               pixel ratio 1 and 2
//   a million-point line        against one pass finding each pixel column's lowest and highest y
//   a smooth million-point line against the same line drawn exactly
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "zevo/host/HeadlessHost.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/support/MarkShape.h"

// ---- Counting every heap allocation of this program -------------------------------------------------

namespace {
std::uint64_t AllocationCount = 0;

// Kept out of line so the compiler does not pair malloc and free across the replaced operators.
[[gnu::noinline]] void* Allocate(std::size_t size) {
  ++AllocationCount;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

using namespace zevo;

// The demo's data area: 446 x 291 pixels inside a 495 x 335 control.
constexpr int ControlWidth = 495, ControlHeight = 335;
constexpr int MarginLeft = 30, MarginRight = 19, MarginTop = 20, MarginBottom = 24;
constexpr int DataWidth = ControlWidth - MarginLeft - MarginRight;     // 446
constexpr int DataHeight = ControlHeight - MarginTop - MarginBottom;  // 291

// A visible chart on a headless host with the demo's geometry and ranges 0..250 and 0..1, drawn in
// `quality` on a screen of pixel ratio `ratio`.
struct TBenchChart {
  THeadlessHost Host;
  TVexplot Chart;
  explicit TBenchChart(TRenderQuality quality = TRenderQuality::rqExact, double ratio = 1) {
    Chart.SetRenderQuality(quality);
    Chart.SetDevicePixelRatio(ratio);
    Chart.AttachHost(&Host);
    Chart.SetAutoRedraw(false);
    Chart.SetMarginLeft(MarginLeft);
    Chart.SetMarginRight(MarginRight);
    Chart.SetMarginTop(MarginTop);
    Chart.SetMarginBottom(MarginBottom);
    Chart.SetBounds(0, 0, ControlWidth, ControlHeight);
    Chart.LayerXSettings(1).SetRangeHigh(250);
    Chart.SetAutoRedraw(true);
    Chart.Paint();
  }
};

double Curve(int i) { return 0.5 + 0.4 * std::sin(i * 0.05); }

// ---- PlaceMark --------------------------------------------------------------------------------------

constexpr int AppendBatch = 100000;

void BM_VectorAppend(benchmark::State& state) {
  TvxChartItem item;
  item.Kind = TvxItemKind::ikMark;
  std::vector<TvxChartItem> list;
  for (auto _ : state) {
    list.clear();  // keeps the storage: the baseline is the bare copy of the record
    for (int i = 0; i < AppendBatch; ++i) {
      item.X = i;
      list.push_back(item);
    }
    benchmark::DoNotOptimize(list.data());
  }
  state.SetItemsProcessed(state.iterations() * AppendBatch);
}
BENCHMARK(BM_VectorAppend);

void BM_PlaceMark(benchmark::State& state) {
  TVexplot chart;  // no window: emptying the list draws nothing on a screen
  for (auto _ : state) {
    for (int i = 0; i < AppendBatch; ++i) chart.PlaceMark(static_cast<double>(i), 0.5, 1);
    benchmark::DoNotOptimize(chart.DataCount());
    state.PauseTiming();
    chart.ClearItems();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * AppendBatch);
}
BENCHMARK(BM_PlaceMark);

// ---- The demo's timer step --------------------------------------------------------------------------

void BM_FillAndCopyDataArea(benchmark::State& state) {
  TBenchChart b;
  TBitmap data(DataWidth + 1, DataHeight + 1);
  TCanvas& surface = b.Chart.Canvas();
  int shade = 0;
  for (auto _ : state) {
    data.Canvas().Brush().Color = RGB(255, 255, ++shade & 0xFF);
    data.Canvas().FillRect({0, 0, data.Width(), data.Height()});
    surface.Draw(MarginLeft, MarginTop, data);
    b.Chart.Present({MarginLeft, MarginTop, MarginLeft + data.Width(), MarginTop + data.Height()});
  }
}
BENCHMARK(BM_FillAndCopyDataArea);

// One step of the demo's animation, repeated; `background` names a tiled image file or is empty.
void RunTimerStep(benchmark::State& state, const std::string& background,
                  TRenderQuality quality = TRenderQuality::rqExact, double ratio = 1) {
  TBenchChart b(quality, ratio);
  TVexplot& chart = b.Chart;
  if (!background.empty()) {
    chart.BackGroundImg().SetIncludePath(true);
    chart.BackGroundImg().SetFillMode(TBkgFill::bfTile);
    chart.BackGroundImg().SetName(background);
  }
  for (int i = 0; i < 250; ++i) chart.PlaceMark(static_cast<double>(i), Curve(i), 0);
  chart.PlaceMark(0.0, Curve(0), 12);
  chart.PlaceMark(0.0, Curve(0), 12);
  chart.ShowItems();
  int step = 0;
  const auto timerStep = [&chart, &step] {
    ++step;
    chart.RemoveLastToken();
    chart.RemoveLastToken();
    chart.SetDataColor(clRed);
    chart.PlaceMark(static_cast<double>(step % 250), Curve(step % 250), 12);
    chart.SetDataColor(clBlue);
    chart.PlaceMark(static_cast<double>((step * 3) % 250), Curve((step * 3) % 250), 12);
    chart.ShowItems();
  };
  // The first steps draw everything and make the chart's and the host's buffers.
  for (int i = 0; i < 3; ++i) timerStep();
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = AllocationCount;
    timerStep();
    allocations += AllocationCount - before;
  }
  // Must stay 0: the animation runs for as long as the demo is open.
  state.counters["allocations_per_step"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_TimerStep(benchmark::State& state) { RunTimerStep(state, {}); }
BENCHMARK(BM_TimerStep);

// The same with the demo's tiled background image read from its file.
void BM_TimerStepTiled(benchmark::State& state) { RunTimerStep(state, ZEVO_SOURCE_DIR "/demo/testbakg.bmp"); }
BENCHMARK(BM_TimerStepTiled);

// The step of the smooth demo (`--smooth`), on an ordinary screen and on one of pixel ratio 2.
void BM_TimerStepSmooth(benchmark::State& state) { RunTimerStep(state, {}, TRenderQuality::rqSmooth); }
BENCHMARK(BM_TimerStepSmooth);
void BM_TimerStepSmooth2x(benchmark::State& state) { RunTimerStep(state, {}, TRenderQuality::rqSmooth, 2); }
BENCHMARK(BM_TimerStepSmooth2x);

// ---- The full repaint ---------------------------------------------------------------------------------

// Filling and copying the whole control once: the memory floor of a repaint.
void BM_FillAndCopyControl(benchmark::State& state) {
  TBitmap image(ControlWidth, ControlHeight);
  TBitmap copy(ControlWidth, ControlHeight);
  int shade = 0;
  for (auto _ : state) {
    image.Canvas().Brush().Color = RGB(255, 255, ++shade & 0xFF);
    image.Canvas().FillRect({0, 0, image.Width(), image.Height()});
    copy.Canvas().Draw(0, 0, image);
    benchmark::DoNotOptimize(copy.ScanLine(0));
  }
}
BENCHMARK(BM_FillAndCopyControl);

// A repaint of the whole control in the default layout (labelled x axis below, y axis left) with a
// grid, presented; with the chart's shortcuts or, as the reference, without them.  Counts heap
// allocations per repaint.
void RunFullRepaint(benchmark::State& state, bool shortcuts) {
  THeadlessHost host;
  TVexplot chart;
  chart.AttachHost(&host);
  chart.SetAutoRedraw(false);
  chart.SetBounds(0, 0, ControlWidth, ControlHeight);
  chart.LayerXSettings(1).SetRangeHigh(250);
  chart.LayerYSettings(1).SetRangeLow(10);
  chart.LayerYSettings(1).SetRangeHigh(600);
  chart.SetGridStyle(GridStyleType::gsLines);
  chart.SetRenderShortcuts(shortcuts);
  chart.SetAutoRedraw(true);
  for (int i = 0; i < 3; ++i) chart.Paint();
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = AllocationCount;
    chart.Paint();
    allocations += AllocationCount - before;
  }
  state.counters["allocations_per_repaint"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_FullRepaint(benchmark::State& state) { RunFullRepaint(state, true); }
BENCHMARK(BM_FullRepaint);
void BM_FullRepaintReference(benchmark::State& state) { RunFullRepaint(state, false); }
BENCHMARK(BM_FullRepaintReference);

// ---- A million items --------------------------------------------------------------------------------

constexpr int ManyItems = 1000000;

int PointX(int i) { return i % DataWidth; }
int PointY(int i) { return static_cast<int>((i * 7919L) % DataHeight); }

// The same segments drawn straight on a canvas: one LineTo per item.
void BM_CanvasSegments(benchmark::State& state) {
  TBitmap data(DataWidth + 1, DataHeight + 1);
  TCanvas& canvas = data.Canvas();
  for (auto _ : state) {
    canvas.MoveTo(0, 0);
    for (int i = 0; i < ManyItems; ++i) canvas.LineTo(PointX(i), PointY(i));
    benchmark::DoNotOptimize(data.ScanLine(0));
  }
  state.SetItemsProcessed(state.iterations() * ManyItems);
}
BENCHMARK(BM_CanvasSegments)->Unit(benchmark::kMillisecond);

// Line-to items in pixel mode, so both sides draw exactly the same segments.
void BM_RenderLineTo(benchmark::State& state) {
  TBenchChart b;
  b.Chart.SetAllocSize(ManyItems);
  b.Chart.SetPartialRedraw(false);  // every show draws the whole list, as after a change
  for (int i = 0; i < ManyItems; ++i) b.Chart.LineTo(PointX(i), PointY(i), 1);
  for (auto _ : state) {
    b.Chart.ShowItems();
  }
  state.SetItemsProcessed(state.iterations() * ManyItems);
}
BENCHMARK(BM_RenderLineTo)->Unit(benchmark::kMillisecond);

void BM_CanvasMarks(benchmark::State& state) {
  TBitmap data(DataWidth + 1, DataHeight + 1);
  TCanvas& canvas = data.Canvas();
  for (auto _ : state) {
    for (int i = 0; i < ManyItems; ++i) DrawMarkShape(canvas, 12, PointX(i), PointY(i));
    benchmark::DoNotOptimize(data.ScanLine(0));
  }
  state.SetItemsProcessed(state.iterations() * ManyItems);
}
BENCHMARK(BM_CanvasMarks)->Unit(benchmark::kMillisecond);

void BM_RenderMarks(benchmark::State& state) {
  TBenchChart b;
  b.Chart.SetAllocSize(ManyItems);
  b.Chart.SetPartialRedraw(false);
  b.Chart.SetAnnotationMode(true);  // integer marks on the annotation list are data-area pixels
  for (int i = 0; i < ManyItems; ++i) b.Chart.PlaceMark(PointX(i), PointY(i), 12);
  for (auto _ : state) {
    b.Chart.ShowItems();
  }
  state.SetItemsProcessed(state.iterations() * ManyItems);
}
BENCHMARK(BM_RenderMarks)->Unit(benchmark::kMillisecond);

// A sine of a million line-to items in world coordinates across the data area, as a line chart of
// many samples is drawn, in either quality.
double MillionLineY(int i) { return 0.5 + 0.45 * std::sin(i * 0.0002); }
void RunMillionPointLine(benchmark::State& state, TRenderQuality quality) {
  TBenchChart b(quality);
  b.Chart.SetAllocSize(ManyItems);
  b.Chart.SetPartialRedraw(false);
  b.Chart.MoveTo(0, Curve(0));
  for (int i = 1; i < ManyItems; ++i) b.Chart.LineTo(i * 250.0 / ManyItems, MillionLineY(i));
  for (auto _ : state) {
    b.Chart.ShowItems();
  }
  state.SetItemsProcessed(state.iterations() * ManyItems);
}
void BM_LineExact1M(benchmark::State& state) { RunMillionPointLine(state, TRenderQuality::rqExact); }
BENCHMARK(BM_LineExact1M)->Unit(benchmark::kMillisecond);

// The same line the way a renderer that gives up exact pixels thins it out, done simply: one pass over
// its points kept as plain pairs of doubles, finding the lowest and highest y of each pixel column,
// which it would then join by vertical lines.
void BM_ColumnExtremes1M(benchmark::State& state) {
  struct TPointPair {
    double X, Y;
  };
  std::vector<TPointPair> points(ManyItems);
  for (int i = 0; i < ManyItems; ++i) points[static_cast<std::size_t>(i)] = {i * 250.0 / ManyItems, MillionLineY(i)};
  std::vector<TPointPair> extremes(DataWidth + 1);  // X the lowest y, Y the highest
  const double columnsPerUnit = DataWidth / 250.0;
  for (auto _ : state) {
    int column = 0;
    double lo = points[0].Y, hi = points[0].Y;
    for (const TPointPair& p : points) {
      const int c = static_cast<int>(p.X * columnsPerUnit);
      if (c != column) {
        extremes[static_cast<std::size_t>(column)] = {lo, hi};
        column = c;
        lo = hi = p.Y;
      }
      lo = std::min(lo, p.Y);
      hi = std::max(hi, p.Y);
    }
    extremes[static_cast<std::size_t>(column)] = {lo, hi};
    benchmark::DoNotOptimize(extremes.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * ManyItems);
}
BENCHMARK(BM_ColumnExtremes1M)->Unit(benchmark::kMillisecond);
void BM_LineSmooth1M(benchmark::State& state) { RunMillionPointLine(state, TRenderQuality::rqSmooth); }
BENCHMARK(BM_LineSmooth1M)->Unit(benchmark::kMillisecond);

// ---- Ratios -----------------------------------------------------------------------------------------

// Prints each measured case as a multiple of its baseline once all have run.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        // CPU time: the machines these run on are shared, and waiting for a core is no cost of ours.
        FTimes[run.benchmark_name()] = run.GetAdjustedCPUTime();
      }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    struct TPair {
      const char* Case;
      const char* Baseline;
      double Limit;
    };
    const TPair pairs[] = {{"BM_PlaceMark", "BM_VectorAppend", 0},
                           {"BM_TimerStep", "BM_FillAndCopyDataArea", 0.7},
                           {"BM_TimerStepTiled", "BM_TimerStep", 2},
                           {"BM_FullRepaint", "BM_FillAndCopyControl", 0},
                           {"BM_FullRepaint", "BM_FullRepaintReference", 0},
                           {"BM_RenderLineTo", "BM_CanvasSegments", 4},
                           {"BM_RenderMarks", "BM_CanvasMarks", 4},
                           {"BM_TimerStepSmooth", "BM_FillAndCopyDataArea", 0},
                           {"BM_TimerStepSmooth2x", "BM_TimerStepSmooth", 0},
                           {"BM_LineExact1M", "BM_ColumnExtremes1M", 0},
                           {"BM_LineSmooth1M", "BM_LineExact1M", 0}};
    std::printf("\n%-20s %-24s %8s %8s\n", "case", "baseline", "ratio", "limit");
    for (const TPair& p : pairs) {
      const auto c = FTimes.find(p.Case);
      const auto base = FTimes.find(p.Baseline);
      if (c == FTimes.end() || base == FTimes.end() || base->second <= 0) continue;
      const double ratio = c->second / base->second;
      std::printf("%-20s %-24s %8.2f %8s\n", p.Case, p.Baseline, ratio,
                  p.Limit > 0 ? std::to_string(p.Limit).substr(0, 4).c_str() : "-");
    }
  }

 private:
  std::map<std::string, double> FTimes;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
