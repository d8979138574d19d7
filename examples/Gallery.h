#pragma once
// What the gallery programs share: a fresh chart for one picture, saving it as a PNG into the output
// folder, and running every picture into the folder named on the command line.
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <string>

#include <zevo/Zevo.h>

namespace zevo::gallery {

namespace fs = std::filesystem;

// A chart of the given size whose layer 1 runs over the given ranges.
inline std::unique_ptr<TVexplot> MakeChart(const std::string& caption, int width = 320, int height = 240,
                                           double xLow = 0, double xHigh = 10, double yLow = 0, double yHigh = 10) {
  auto chart = std::make_unique<TVexplot>();
  chart->SetBounds(0, 0, width, height);
  chart->SetCaption(caption);
  chart->LayerXSettings(1).SetRangeHigh(xHigh);
  chart->LayerXSettings(1).SetRangeLow(xLow);
  chart->LayerYSettings(1).SetRangeHigh(yHigh);
  chart->LayerYSettings(1).SetRangeLow(yLow);
  return chart;
}

// Writes `dir`/`name`.png; false, with the reason on stderr, when that fails.
inline bool Save(TVexplot& chart, const fs::path& dir, const std::string& name) {
  const TImageResult result = chart.SavePngFile((dir / (name + ".png")).string());
  if (!result.Ok) std::cerr << name << ": " << result.Error << "\n";
  return result.Ok;
}

// Draws every picture into the folder named on the command line (or `fallback`), created if need be.
// The exit status: 0 when the folder exists and every picture was written.
inline int RunGallery(int argc, char** argv, const char* fallback,
                      std::initializer_list<bool (*)(const fs::path&)> pictures) {
  const fs::path dir = argc > 1 ? argv[1] : fallback;
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) {
    std::cerr << "cannot create " << dir << ": " << error.message() << "\n";
    return 1;
  }
  bool ok = true;
  for (const auto picture : pictures) ok = picture(dir) && ok;
  return ok ? 0 : 1;
}

}  // namespace zevo::gallery
