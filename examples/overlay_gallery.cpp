// A gallery of the chart's overlays: grids of each style on linear and logarithmic axes, the
// crosshair shapes and text labels in every frame and attachment.  Each function shows one picture on
// a fresh chart and writes it as a PNG into the folder given on the command line (default:
// "overlay_gallery").
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <zevo/Zevo.h>

#include "Gallery.h"

using namespace zevo;
namespace fs = std::filesystem;
using gallery::MakeChart;
using gallery::Save;

namespace {

// A sine curve so that the grid has something to sit under.
void Curve(TVexplot& chart) {
  chart.SetDataColor(clNavy);
  chart.MoveTo(0, 5);
  for (int i = 0; i <= 100; ++i) chart.LineTo(i / 10.0, 5 + 4 * std::sin(i / 8.0));
}

bool GridStyles(const fs::path& dir) {
  bool ok = true;
  for (int s = 1; s <= 7; ++s) {
    const auto style = static_cast<GridStyleType>(s);
    auto chart = MakeChart(std::string("GridStyle ") + std::string(EnumToText(style)) + ", GridDx 1, GridDy 2");
    chart->SetGridStyle(style);
    chart->SetGridColor(clGray);
    chart->SetGridDx(1);
    chart->SetGridDy(2);
    Curve(*chart);
    ok = Save(*chart, dir, "grid_" + std::string(EnumToText(style))) && ok;
  }
  return ok;
}

bool GridOnTicks(const fs::path& dir) {
  auto chart = MakeChart("Grid on the ticks (GridDx = GridDy = 0)");
  chart->SetGridStyle(GridStyleType::gsLines);
  chart->SetGridColor(clSilver);
  Curve(*chart);
  return Save(*chart, dir, "grid_ticks");
}

bool LogGrids(const fs::path& dir) {
  bool ok = true;
  // Decades, the 1-2-5 sequence and every integer mantissa on a logarithmic x axis.
  for (const double code : {-1.0, -2.0, -3.0}) {
    auto chart = MakeChart("Log x 1..1000, GridDx " + std::to_string(static_cast<int>(code)), 320, 240, 1, 1000, 0, 10);
    chart->LayerXSettings(1).SetLogarithmic(true);
    chart->SetGridStyle(GridStyleType::gsVertLines);
    chart->SetGridColor(clGray);
    chart->SetGridDx(code);
    ok = Save(*chart, dir, "grid_log" + std::to_string(static_cast<int>(-code))) && ok;
  }
  auto chart = MakeChart("Log both axes 1..100, dotted 1-2-5 grid", 320, 240, 1, 100, 1, 100);
  chart->LayerXSettings(1).SetLogarithmic(true);
  chart->LayerYSettings(1).SetLogarithmic(true);
  chart->SetGridStyle(GridStyleType::gsDotLines);
  chart->SetGridDx(-2);
  chart->SetGridDy(-2);
  return Save(*chart, dir, "grid_log_both") && ok;
}

bool CrossHairs(const fs::path& dir) {
  auto chart = MakeChart("CrossHair1..4: both, cross box, box, vertical");
  Curve(*chart);
  const TCrossHMode modes[] = {TCrossHMode::chBoth, TCrossHMode::chCrossBox, TCrossHMode::chBox, TCrossHMode::chVert};
  const TColor colors[] = {clRed, clBlue, clGreen, clPurple};
  for (int i = 1; i <= 4; ++i) {
    TCrossHair& c = *chart->CrossHair(i);
    c.SetLayer(1);
    c.SetPosX(2.0 * i);
    c.SetPosY(5 + 4 * std::sin(2.0 * i * 10 / 8.0));
    c.SetColor(colors[i - 1]);
    c.SetLineType(i == 1 ? TPenStyle::psDashDotDot : TPenStyle::psSolid);
    c.SetMode(modes[i - 1]);
  }
  return Save(*chart, dir, "crosshairs");
}

bool LabelModes(const fs::path& dir) {
  auto chart = MakeChart("Text labels: simple, box, underline, shadow");
  Curve(*chart);
  const TTxtLblMode modes[] = {TTxtLblMode::tlsimple, TTxtLblMode::tlBox, TTxtLblMode::tlUnderline,
                               TTxtLblMode::tlShadow};
  for (int i = 0; i < 4; ++i) {
    TTextLabel& l = *chart->TextLabel(i + 1);
    l.SetCaption(std::string(EnumToText(modes[i])));
    l.SetPosX(2 + 2 * i);
    l.SetPosY(8.5 - 2 * i);
    l.SetColorBkg(clInfoBk);
    l.SetMode(modes[i]);
    l.SetVisible(true);
  }
  return Save(*chart, dir, "label_modes");
}

bool LabelLayout(const fs::path& dir) {
  auto chart = MakeChart("Multi-line labels: alignment and attachment");
  Curve(*chart);
  const TAlignment aligns[] = {TAlignment::taLeftJustify, TAlignment::taCenter, TAlignment::taRightJustify};
  const TVerticalAlignment valigns[] = {TVerticalAlignment::vaTop, TVerticalAlignment::vaCenter,
                                        TVerticalAlignment::vaBottom};
  for (int i = 0; i < 3; ++i) {
    TTextLabel& l = *chart->TextLabel(i + 1);
    l.SetCaption(std::string(EnumToText(aligns[i])) + "\n" + std::string(EnumToText(valigns[i])) + "\nat the cross");
    // Left and top alignment grow right and down from the cross, right and bottom left and up.
    l.SetPosX(1 + 4 * i);
    l.SetPosY(8 - 3 * i);
    l.SetAlignment(aligns[i]);
    l.SetVerticalAlignment(valigns[i]);
    l.SetMode(TTxtLblMode::tlBox);
    l.SetVisible(true);
    chart->SetDataColor(clRed);
    chart->PlaceMark(1.0 + 4 * i, 8.0 - 3 * i, 3);
  }
  // Attached to pixels: stays in the corner whatever the ranges.
  TTextLabel& corner = *chart->TextLabel(4);
  corner.SetAttachToData(TTxtLblAttachMode::tlamNone);
  corner.SetPosX(250);
  corner.SetPosY(40);
  corner.SetCaption("pixels (250, 40)");
  corner.Font().SetColor(clMaroon);
  corner.SetMode(TTxtLblMode::tlShadow);
  corner.SetVisible(true);
  return Save(*chart, dir, "label_layout");
}

}  // namespace

int main(int argc, char** argv) {
  return gallery::RunGallery(argc, argv, "overlay_gallery",
                             {GridStyles, GridOnTicks, LogGrids, CrossHairs, LabelModes, LabelLayout});
}
