// Cost of drawing one axis of 400 pixels (labelled linear, labelled logarithmic), each reported as a
// ratio against filling and copying a 495 x 335 bitmap (the demo chart's size) measured in the same
// run.  Target: one axis costs less than a fifth of that baseline (ratio below 0.2).
#include <benchmark/benchmark.h>

#include <ctime>

#include "zevo/graphics/Bitmap.h"
#include "zevo/scales/Scale.h"

namespace {

using namespace zevo;

constexpr int ChartWidth = 495, ChartHeight = 335;

void FillAndCopy(TBitmap& source, TBitmap& target) {
  source.Canvas().Brush().Color = clWhite;
  source.Canvas().FillRect({0, 0, ChartWidth, ChartHeight});
  target.Canvas().Draw(0, 0, source);
}

// Processor time, so that other processes on a loaded machine do not distort the ratios.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Seconds per fill-and-copy, measured once per run with the same clock the ratios use.
double BaselineSeconds() {
  static const double seconds = [] {
    TBitmap source(ChartWidth, ChartHeight), target(ChartWidth, ChartHeight);
    constexpr int repetitions = 1000;
    FillAndCopy(source, target);
    const double start = CpuSeconds();
    for (int i = 0; i < repetitions; ++i) {
      FillAndCopy(source, target);
      benchmark::DoNotOptimize(target.ScanLine(0));
    }
    return (CpuSeconds() - start) / repetitions;
  }();
  return seconds;
}

void BM_FillAndCopyBitmap(benchmark::State& state) {
  TBitmap source(ChartWidth, ChartHeight), target(ChartWidth, ChartHeight);
  for (auto _ : state) {
    FillAndCopy(source, target);
    benchmark::DoNotOptimize(target.ScanLine(0));
  }
}
BENCHMARK(BM_FillAndCopyBitmap);

// An axis as the chart draws it: embedded and transparent, onto a strip of the chart's bitmap that was
// just filled with the background, as every repaint has it.  Each repetition refills the strip; the
// refill is timed on its own in the same run and taken off, so the ratio is the axis alone.
constexpr int AxisWidth = 441;  // 441 - 20 - 20 - 1 = 400 pixels of scale
constexpr int AxisHeight = 40;  // ticks and one row of labels
constexpr int AxisTop = ChartHeight - AxisHeight;
constexpr TRect AxisStrip{0, AxisTop, AxisWidth, ChartHeight};

void FillStrip(TBitmap& chart) {
  chart.Canvas().Brush().Color = clWhite;
  chart.Canvas().FillRect(AxisStrip);
}

double StripFillSeconds() {
  static const double seconds = [] {
    TBitmap chart(ChartWidth, ChartHeight);
    constexpr int repetitions = 20000;
    const double start = CpuSeconds();
    for (int i = 0; i < repetitions; ++i) {
      FillStrip(chart);
      benchmark::DoNotOptimize(chart.ScanLine(AxisTop));
    }
    return (CpuSeconds() - start) / repetitions;
  }();
  return seconds;
}

void DrawAxis(benchmark::State& state, void (*configure)(TScale&)) {
  TBitmap chart(ChartWidth, ChartHeight);
  TScale axis;
  axis.SetBounds(0, 0, AxisWidth, AxisHeight);
  axis.SetTransparent(true);
  axis.SetFrameStyle(TFrameStyle::fsNone);
  axis.SetEmbedded(true);
  axis.SetDrawTarget(&chart.Canvas(), 0, AxisTop);
  configure(axis);
  FillStrip(chart);
  axis.DrawNow();
  const double baseline = BaselineSeconds();
  const double stripFill = StripFillSeconds();
  const double start = CpuSeconds();
  for (auto _ : state) {
    FillStrip(chart);
    axis.DrawNow();
  }
  const double perAxis = (CpuSeconds() - start) / static_cast<double>(state.iterations()) - stripFill;
  state.counters["ratio_to_fill_copy"] = perAxis / baseline;
  state.counters["ticks"] = axis.NumTicks();
}

void BM_LinearAxis(benchmark::State& state) {
  DrawAxis(state, [](TScale& s) { s.SetRange(0, 100); });
}
BENCHMARK(BM_LinearAxis);

void BM_LogarithmicAxis(benchmark::State& state) {
  DrawAxis(state, [](TScale& s) {
    s.SetRange(1, 10000);
    s.SetLogarithmic(true);
    s.SetMinTicks(5);  // four decades: mantissas 2..9 as well
  });
}
BENCHMARK(BM_LogarithmicAxis);

// The same axis without labels: how much of its cost is text.
void BM_LogarithmicAxisTicksOnly(benchmark::State& state) {
  DrawAxis(state, [](TScale& s) {
    s.SetRange(1, 10000);
    s.SetLogarithmic(true);
    s.SetMinTicks(5);
    s.SetLabelType(TFigType::ftNoFigs);
  });
}
BENCHMARK(BM_LogarithmicAxisTicksOnly);

}  // namespace
