// Marks per second on a chart-sized bitmap, against filling that bitmap once as the baseline.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "zevo/graphics/Bitmap.h"
#include "zevo/support/MarkShape.h"

namespace {

using namespace zevo;

constexpr int Width = 495, Height = 335;
constexpr int MarksPerRun = 1000;

struct TPlacedMark {
  std::uint8_t Mark;
  int X, Y;
};

// Deterministic spread over the bitmap, some near the edges so clipping is part of the cost.
std::vector<TPlacedMark> Placements(const std::vector<std::uint8_t>& shapes) {
  std::vector<TPlacedMark> placed;
  std::uint32_t seed = 12345;
  for (int i = 0; i < MarksPerRun; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const int x = static_cast<int>(seed % (Width + 8)) - 4;
    const int y = static_cast<int>((seed >> 12) % (Height + 8)) - 4;
    placed.push_back({shapes[static_cast<std::size_t>(i) % shapes.size()], x, y});
  }
  return placed;
}

void DrawAll(benchmark::State& state, const std::vector<TPlacedMark>& placed) {
  TBitmap bitmap(Width, Height);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().Color = clNavy;
  for (auto _ : state) {
    for (const TPlacedMark& p : placed) DrawMarkShape(canvas, p.Mark, p.X, p.Y);
    benchmark::DoNotOptimize(bitmap.ScanLine(0));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(placed.size()));
}

void BM_FillBitmap(benchmark::State& state) {
  TBitmap bitmap(Width, Height);
  TCanvas& canvas = bitmap.Canvas();
  std::uint32_t colour = 0;
  for (auto _ : state) {
    canvas.Brush().Color = static_cast<TColor>(++colour & 0xFFFFFF);
    canvas.FillRect({0, 0, Width, Height});
    benchmark::DoNotOptimize(bitmap.ScanLine(0));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FillBitmap);

// Every shape in turn.
void BM_MarkMix(benchmark::State& state) {
  std::vector<std::uint8_t> shapes;
  for (std::uint8_t m = 0; m < 52; ++m) shapes.push_back(m);
  DrawAll(state, Placements(shapes));
}
BENCHMARK(BM_MarkMix);

// The demo's curve: single dots.
void BM_DotMarks(benchmark::State& state) { DrawAll(state, Placements({0})); }
BENCHMARK(BM_DotMarks);

// The pixel patterns, lines, filled and hollow figures separately, to see which kind costs.
void BM_PatternMarks(benchmark::State& state) { DrawAll(state, Placements({1, 2, 3, 4, 5, 6, 18})); }
BENCHMARK(BM_PatternMarks);
void BM_LineMarks(benchmark::State& state) { DrawAll(state, Placements({10, 12, 20, 23, 25, 37, 50, 51})); }
BENCHMARK(BM_LineMarks);
void BM_FilledMarks(benchmark::State& state) { DrawAll(state, Placements({9, 15, 24, 34, 43})); }
BENCHMARK(BM_FilledMarks);
void BM_HollowMarks(benchmark::State& state) { DrawAll(state, Placements({17, 33, 39, 42, 48})); }
BENCHMARK(BM_HollowMarks);

void BM_CharacterMarks(benchmark::State& state) { DrawAll(state, Placements({65, 200, 209})); }
BENCHMARK(BM_CharacterMarks);

}  // namespace
