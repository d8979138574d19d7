// Text output on a bitmap the size of the demo's data area.  Filling that bitmap once is the baseline:
// a label should cost a small fraction of it.
#include <benchmark/benchmark.h>

#include "zevo/graphics/Bitmap.h"

namespace {

constexpr int kWidth = 495;
constexpr int kHeight = 335;

void FillBitmap(benchmark::State& state) {
  zevo::TBitmap bitmap(kWidth, kHeight);
  zevo::TCanvas& canvas = bitmap.Canvas();
  int shade = 0;
  for (auto _ : state) {
    canvas.Brush().Color = zevo::RGB(shade, shade, shade);
    shade = (shade + 1) & 0xFF;
    canvas.FillRect({0, 0, kWidth, kHeight});
    benchmark::DoNotOptimize(bitmap.Pixels().data());
  }
}
BENCHMARK(FillBitmap);

void TextOutLabel(benchmark::State& state, const char* text, zevo::TBrushStyle brush) {
  zevo::TBitmap bitmap(kWidth, kHeight);
  zevo::TCanvas& canvas = bitmap.Canvas();
  canvas.Font().SetName("Arial");
  canvas.Font().SetSize(10);
  canvas.Brush().Style = brush;
  int x = 0;
  for (auto _ : state) {
    canvas.TextOut(x, 100, text);
    x = (x + 7) % 400;
    benchmark::DoNotOptimize(bitmap.Pixels().data());
  }
}
BENCHMARK_CAPTURE(TextOutLabel, Number, "12.5", zevo::TBrushStyle::bsClear);
BENCHMARK_CAPTURE(TextOutLabel, Caption, "Application of Method", zevo::TBrushStyle::bsClear);
BENCHMARK_CAPTURE(TextOutLabel, CaptionOnSolidBrush, "Application of Method", zevo::TBrushStyle::bsSolid);

void TextWidthOfCaption(benchmark::State& state) {
  zevo::TBitmap bitmap(1, 1);
  zevo::TCanvas& canvas = bitmap.Canvas();
  for (auto _ : state) benchmark::DoNotOptimize(canvas.TextWidth("Application of Method"));
}
BENCHMARK(TextWidthOfCaption);

}  // namespace
