// The two looks of ApplyStyle on the same chart: the classic one a new chart has, and the modern one.
// Writes style_classic.png and style_modern.png into the folder given on the command line (default:
// "style_gallery").
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Gallery.h"
#include "zevo/interaction/Vexplot.h"

using namespace zevo;
namespace fs = std::filesystem;
using gallery::MakeChart;

namespace {

// Three named series added without a style, so that they take the look's colours, and the axes fitted
// to them.  Only the ApplyStyle call differs between the two pictures.
bool Picture(const fs::path& dir, TChartStyle style, const std::string& name, const std::string& caption) {
  auto chart = MakeChart(caption, 400, 280);
  chart->ApplyStyle(style);
  std::vector<double> x, a, b, c;
  for (int i = 0; i <= 200; ++i) {
    const double t = i / 20.0;
    x.push_back(t);
    a.push_back(std::sin(t) * std::exp(-t / 8));
    b.push_back(0.8 * std::cos(1.3 * t));
    c.push_back(0.15 * t - 0.75);
  }
  chart->AddSeries(x, a).SetName("damped sine");
  chart->AddSeries(x, b).SetName("cosine");
  chart->AddSeries(x, c).SetName("trend");
  chart->Legend().SetVisible(true);
  chart->RescaleAxes(1, 0.05);
  return gallery::Save(*chart, dir, name);
}

bool Classic(const fs::path& dir) {
  return Picture(dir, TChartStyle::csClassic, "style_classic", "ApplyStyle(TChartStyle::csClassic)");
}

bool Modern(const fs::path& dir) {
  return Picture(dir, TChartStyle::csModern, "style_modern", "ApplyStyle(TChartStyle::csModern)");
}

}  // namespace

int main(int argc, char** argv) { return gallery::RunGallery(argc, argv, "style_gallery", {Classic, Modern}); }
