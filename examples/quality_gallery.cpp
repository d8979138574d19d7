// The two render qualities side by side: the same chart drawn exactly (left) and smoothly (right), and
// the smooth picture at twice the size, as on a screen with a pixel ratio of 2.  Writes quality.png and
// quality_x2.png into the folder given on the command line (default: "quality_gallery"), plus the
// smooth chart as SVG and PDF files.
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <numbers>
#include <string>

#include "Gallery.h"
#include "zevo/graphics/ImageFile.h"
#include "zevo/interaction/Vexplot.h"

using namespace zevo;
namespace fs = std::filesystem;
using gallery::MakeChart;

namespace {

// A damped sine as a line with marks, an ellipse, an arrow and a label: curves, slopes and text.
std::unique_ptr<TVexplot> SampleChart(TRenderQuality quality) {
  auto chart = MakeChart("rq" + std::string(quality == TRenderQuality::rqExact ? "Exact" : "Smooth") + ": 50 µs, 20 °C");
  chart->SetRenderQuality(quality);
  chart->SetGridStyle(GridStyleType::gsDotLines);
  chart->SetGridColor(clSilver);
  chart->SetDataColor(clNavy);
  chart->MoveTo(0, 5);
  for (int i = 0; i <= 120; ++i) chart->LineTo(i / 12.0, 5 + 4 * std::exp(-i / 90.0) * std::sin(i / 6.0));
  chart->SetDataColor(clRed);
  for (int i = 0; i <= 10; ++i) chart->PlaceMark(static_cast<double>(i), 5 + 4 * std::exp(-i * 12 / 90.0) * std::sin(i * 2.0), 17);
  chart->SetDataColor(clGreen);
  chart->SetLineWidth(2);
  chart->Ellipse(7.5, 2.5, 1.5, 1.2, true);
  chart->SetLineWidth(1);
  chart->SetDataColor(clMaroon);
  chart->SetFillColor(clMaroon);
  chart->Arrow(3, 1, 5.5, 2.3, 10);
  chart->Text(3, 0.6, "slope", 9);
  return chart;
}

bool SideBySide(const fs::path& dir) {
  auto exact = SampleChart(TRenderQuality::rqExact);
  auto smooth = SampleChart(TRenderQuality::rqSmooth);
  // Each picture drawn onto a bitmap of its quality; a smooth bitmap of scale 1 has one pixel per
  // control pixel, so both copy alike into the pair.
  TBitmap left(exact->Width(), exact->Height());
  exact->PaintTo(left.Canvas());
  TBitmap right;
  right.SetQuality(TRenderQuality::rqSmooth, 1);
  right.SetSize(smooth->Width(), smooth->Height());
  smooth->PaintTo(right.Canvas());
  constexpr int Gap = 8;
  TBitmap both(left.Width() * 2 + Gap, left.Height());
  both.Canvas().Draw(0, 0, left);
  both.Canvas().Draw(left.Width() + Gap, 0, right);
  const TImageResult pair = SavePngFile(both, (dir / "quality.png").string());
  const TImageResult doubled = smooth->SavePngFile((dir / "quality_x2.png").string(), 2);
  const TImageResult svg = smooth->SaveSvgFile((dir / "quality.svg").string());
  const TImageResult pdf = smooth->SavePdfFile((dir / "quality.pdf").string());
  for (const TImageResult& result : {pair, doubled, svg, pdf})
    if (!result.Ok) std::cerr << result.Error << "\n";
  return pair.Ok && doubled.Ok && svg.Ok && pdf.Ok;
}

}  // namespace

int main(int argc, char** argv) { return gallery::RunGallery(argc, argv, "quality_gallery", {SideBySide}); }
