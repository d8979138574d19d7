// Canvas speed on a chart-sized bitmap.  Filling and copying the whole bitmap are the memory-speed
// baseline that the drawing figures are compared with.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "zevo/graphics/Bitmap.h"

namespace zevo {
namespace {

constexpr int Width = 495;
constexpr int Height = 335;
constexpr int Count = 1000;

std::vector<TPoint> RandomPoints(int count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<TPoint> points(static_cast<std::size_t>(count));
  for (TPoint& p : points) p = {static_cast<int>(random() % Width), static_cast<int>(random() % Height)};
  return points;
}

// Pairs of points at most `reach` apart in each direction.
std::vector<TPoint> RandomSegments(int count, int reach, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<TPoint> points = RandomPoints(2 * count, seed);
  for (std::size_t i = 1; i < points.size(); i += 2) {
    points[i].X = points[i - 1].X + static_cast<int>(random() % (2 * reach + 1)) - reach;
    points[i].Y = points[i - 1].Y + static_cast<int>(random() % (2 * reach + 1)) - reach;
  }
  return points;
}

void FillWholeBitmap(benchmark::State& state) {
  TBitmap bitmap(Width, Height);
  int colour = 0;
  for (auto _ : state) {
    bitmap.Canvas().Brush().Color = ++colour & 0xFFFFFF;
    bitmap.Canvas().FillRect({0, 0, Width, Height});
    benchmark::DoNotOptimize(bitmap.ScanLine(0)[0]);
  }
}
BENCHMARK(FillWholeBitmap);

void CopyWholeBitmap(benchmark::State& state) {
  TBitmap source(Width, Height);
  TBitmap target(Width, Height);
  for (auto _ : state) {
    target.Canvas().Draw(0, 0, source);
    benchmark::DoNotOptimize(target.ScanLine(0)[0]);
  }
}
BENCHMARK(CopyWholeBitmap);

void DrawLines(benchmark::State& state, int reach, int width, TPenMode mode) {
  TBitmap bitmap(Width, Height);
  const std::vector<TPoint> points = reach > 0 ? RandomSegments(Count, reach, 1) : RandomPoints(2 * Count, 1);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().Width = width;
  canvas.Pen().Mode = mode;
  for (auto _ : state) {
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
      canvas.MoveTo(points[i].X, points[i].Y);
      canvas.LineTo(points[i + 1].X, points[i + 1].Y);
    }
    benchmark::DoNotOptimize(bitmap.ScanLine(0)[0]);
  }
  state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK_CAPTURE(DrawLines, Short1000, 10, 1, TPenMode::pmCopy);
BENCHMARK_CAPTURE(DrawLines, Long1000, 0, 1, TPenMode::pmCopy);
BENCHMARK_CAPTURE(DrawLines, ShortXor1000, 10, 1, TPenMode::pmXor);
BENCHMARK_CAPTURE(DrawLines, ShortWidth3x1000, 10, 3, TPenMode::pmCopy);

void DrawPolyline(benchmark::State& state) {
  TBitmap bitmap(Width, Height);
  // A random walk, like a data curve of 1000 points.
  std::mt19937 random(3);
  std::vector<TPoint> points(Count);
  int y = Height / 2;
  for (int i = 0; i < Count; ++i) {
    y = std::clamp(y + static_cast<int>(random() % 21) - 10, 0, Height - 1);
    points[static_cast<std::size_t>(i)] = {i * Width / Count, y};
  }
  for (auto _ : state) {
    bitmap.Canvas().Polyline(points);
    benchmark::DoNotOptimize(bitmap.ScanLine(0)[0]);
  }
  state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(DrawPolyline);

// A dense curve of 10,000 points across the bitmap (22 per pixel column, as a long data line is), at
// the pen widths given: wide pens should cost a small multiple of the thin one.
void DrawDenseCurve(benchmark::State& state) {
  TBitmap bitmap(Width, Height);
  constexpr int Points = 10000;
  std::vector<TPoint> points(Points);
  for (int i = 0; i < Points; ++i) {
    const double t = 50.0 * i / Points;
    points[static_cast<std::size_t>(i)] = {i * (Width - 50) / Points,
                                           static_cast<int>(Height / 2 + 140 * std::sin(t) * std::cos(0.37 * t))};
  }
  bitmap.Canvas().Pen().Width = static_cast<int>(state.range(0));
  for (auto _ : state) {
    bitmap.Canvas().Polyline(points);
    benchmark::DoNotOptimize(bitmap.ScanLine(0)[0]);
  }
  state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(DrawDenseCurve)->Arg(1)->Arg(2)->Arg(5);

void DrawFilledSquares7(benchmark::State& state) {
  TBitmap bitmap(Width, Height);
  const std::vector<TPoint> points = RandomPoints(Count, 2);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().Color = clRed;
  for (auto _ : state) {
    for (TPoint p : points) canvas.Rectangle(p.X - 3, p.Y - 3, p.X + 4, p.Y + 4);
    benchmark::DoNotOptimize(bitmap.ScanLine(0)[0]);
  }
  state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(DrawFilledSquares7);

}  // namespace
}  // namespace zevo
