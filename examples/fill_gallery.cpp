// Areas and bands: a translucent area under a line and under steps, and a confidence band between two
// series, with the legend showing the areas.  Writes fills.png into the folder given on the command
// line (default: "fill_gallery").
#include <cmath>
#include <filesystem>
#include <vector>

#include "Gallery.h"

using namespace zevo;
namespace fs = std::filesystem;

namespace {

bool Fills(const fs::path& dir) {
  auto chart = gallery::MakeChart("Areas and a band", 480, 300, 0, 10, -3, 13);
  std::vector<double> x, mean, upper, lower, level;
  for (int i = 0; i <= 100; ++i) {
    const double t = i / 10.0;
    x.push_back(t);
    mean.push_back(6 + 1.5 * std::sin(t));
    const double spread = 0.4 + 0.08 * t;
    upper.push_back(mean.back() + spread);
    lower.push_back(mean.back() - spread);
  }
  std::vector<double> steps;
  for (int i = 0; i <= 10; ++i) steps.push_back(1.5 + std::fmod(i * 2.3, 3.0));
  // The band first: it lies under every series.
  const TSeriesHandle high = chart->AddSeries(x, upper, {.Color = clSilver});
  const TSeriesHandle low = chart->AddSeries(x, lower, {.Color = clSilver});
  chart->AddBand(high, low, clSkyBlue, 140);
  TSeriesHandle line = chart->AddSeries(x, mean, {.Color = clNavy, .LineWidth = 2});
  line.SetName("mean, band of 1 sigma");
  TSeriesHandle area = chart->AddSeries(steps, 0, 1,
                                        {.Color = clGreen, .Shape = TLineShape::lsStepLeft, .Baseline = -2,
                                         .Fill = TAreaFill::afToBaseline, .AreaColor = clLime, .AreaOpacity = 90});
  area.SetName("steps filled to -2");
  std::vector<double> wave;
  for (int i = 0; i <= 100; ++i) wave.push_back(-1 + 0.9 * std::sin(i / 5.0));
  TSeriesHandle under = chart->AddSeries(wave, 0, 0.1,
                                         {.Color = clMaroon, .Baseline = -1, .Fill = TAreaFill::afToBaseline,
                                          .AreaColor = clRed, .AreaOpacity = 110});
  under.SetName("filled to its baseline");
  chart->Legend().SetVisible(true);
  return gallery::Save(*chart, dir, "fills");
}

}  // namespace

int main(int argc, char** argv) { return gallery::RunGallery(argc, argv, "fill_gallery", {Fills}); }
