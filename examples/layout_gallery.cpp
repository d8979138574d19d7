// A gallery of the chart's layouts and axes: each function below shows one feature on a fresh chart
// and writes it as a PNG into the folder given on the command line (default: "gallery").  Copy any of
// them as a starting point.
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <numbers>
#include <string>

#include <zevo/Zevo.h>

#include "Gallery.h"

using namespace zevo;
namespace fs = std::filesystem;
using gallery::Save;

namespace {

// Two periods of a sine on layer `layer`, over x 0..`span`, scaled by `amplitude`.
void Sine(TVexplot& chart, int layer, double span, double amplitude, TColor color) {
  chart.SetCurrentLayer(layer);
  chart.SetDataColor(color);
  chart.MoveTo(0, 0);
  for (int i = 0; i <= 100; ++i) chart.LineTo(span * i / 100, amplitude * std::sin(i * 4 * std::numbers::pi / 100));
}

// One standard layout: each visible axis gets its own range and caption, each layer a curve in the
// colour of its axes.
bool Layout(const fs::path& dir, TvxLayout layout) {
  const std::string name(TEnumInfo<TvxLayout>::Names[static_cast<std::size_t>(layout)]);
  auto chart = std::make_unique<TVexplot>();
  chart->SetBounds(0, 0, 420, 300);
  chart->SetStandardLayout(layout);
  chart->SetCaption(name);
  for (int layer = 1; layer <= 4; ++layer) {
    const double amplitude = std::pow(10.0, layer - 1);
    chart->SetLayerRange(layer, 0, 10, -amplitude, amplitude);
    const std::string number = std::to_string(layer);
    chart->LayerXSettings(layer).SetCaption("x" + number);
    chart->LayerYSettings(layer).SetCaption("y" + number);
    Sine(*chart, layer, 10, amplitude, DefaultScaleColors[static_cast<std::size_t>(layer - 1)]);
  }
  return Save(*chart, dir, "layout_" + name);
}

// Every standard layout.
bool Layouts(const fs::path& dir) {
  bool ok = true;
  for (const TvxLayout layout :
       {TvxLayout::vxl_X1Bottom_Y1Left, TvxLayout::vxl_X1Bottom_Y2Left, TvxLayout::vxl_X1Bottom_Y3Left,
        TvxLayout::vxl_X1Bottom_Y4Left, TvxLayout::vxl_X1Bottom_Y2Both, TvxLayout::vxl_X2Bottom_Y2Left,
        TvxLayout::vxl_X2Both_Y2Both})
    ok = Layout(dir, layout) && ok;
  return ok;
}

// Axes of six layers around one data area: layers 5 and 6 keep the alternating places of the reset
// (odd below and left, even above and right), pushed out by ScalePos.
bool AxesOnAllSides(const fs::path& dir) {
  auto chart = std::make_unique<TVexplot>();
  chart->SetBounds(0, 0, 480, 360);
  chart->SetStandardLayout(TvxLayout::vxl_X2Both_Y2Both);
  chart->SetMarginLeft(110);
  chart->SetMarginRight(110);
  chart->SetMarginTop(100);
  chart->SetMarginBottom(80);
  chart->SetCaption("Six layers, axes on all four sides");
  chart->SetCaptionPosY(-95);
  for (int layer = 1; layer <= 6; ++layer) {
    chart->SetLayerRange(layer, 0, 10 * layer, -layer, layer);
    if (layer >= 5) {
      chart->LayerXSettings(layer).SetScalePos(40);
      chart->LayerXSettings(layer).SetVisible(true);
      chart->LayerYSettings(layer).SetScalePos(55);
      chart->LayerYSettings(layer).SetVisible(true);
    }
    Sine(*chart, layer, 10 * layer, layer, DefaultScaleColors[static_cast<std::size_t>(layer - 1)]);
  }
  return Save(*chart, dir, "axes_all_sides");
}

// Layer 2's x axis follows layer 1's: panning layer 1 moves both, while layer 2 keeps its own y range.
bool JoinedLayers(const fs::path& dir) {
  auto chart = std::make_unique<TVexplot>();
  chart->SetBounds(0, 0, 420, 300);
  chart->SetStandardLayout(TvxLayout::vxl_X2Bottom_Y2Left);
  chart->SetCaption("Layer 2 x joined to layer 1");
  chart->SetLayerRange(2, 0, 1, -100, 100);
  chart->JointLayers().SetXControlledBy(2, 1);
  chart->SetLayerRange(1, 2, 8, -1, 1);  // layer 2 follows on x only
  Sine(*chart, 1, 10, 1, clMaroon);
  Sine(*chart, 2, 5, 100, clGreen);
  chart->Scale1X().SetCaption("x1 = x2");
  return Save(*chart, dir, "joined_layers");
}

// Isometric scaling: a circle stays round whatever the shape of the data area.
bool Isometric(const fs::path& dir) {
  auto chart = std::make_unique<TVexplot>();
  chart->SetBounds(0, 0, 420, 240);
  chart->SetCaption("Isometric");
  chart->SetLayerRange(1, -5, 5, -5, 5);
  chart->SetIsometric(true);
  chart->SetDataColor(clBlue);
  chart->Ellipse(0, 0, 3, 3, true);
  return Save(*chart, dir, "isometric");
}

// Monthly dates turned 45 degrees under the data area, and margins that make room for whatever the
// labels and captions need (AutoMargins): no margin is set by hand.
bool SlantedLabels(const fs::path& dir) {
  auto chart = std::make_unique<TVexplot>();
  chart->SetBounds(0, 0, 420, 280);
  chart->SetCaption("Monthly deliveries, 2024");
  TScalePropsHoriz& x = chart->LayerXSettings(1);
  x.SetLabelType(TFigType::ftDateTime);
  x.DateFormat().SetDateOrder(TDateOrder::doYYMMDD);
  x.SetLabelAngle(45);
  x.SetCaption("delivery date");
  TScalePropsVert& y = chart->LayerYSettings(1);
  y.SetCaption("tonnes");
  y.SetCaptionRotated(true);
  y.SetCaptionAnchor(TScaleUnitAnchor::uaSclCenter);
  y.SetCaptionAlignment(TAlignment::taCenter);
  y.SetCaptionPosY(0);
  const double start = EncodeDate(2024, 1, 1).value_or(0);
  const double end = EncodeDate(2025, 1, 1).value_or(0);
  chart->SetLayerRange(1, start, end, 0, 125000);
  chart->SetAutoMargins(true);
  chart->SetDataColor(clNavy);
  chart->MoveTo(start, 40000);
  for (int day = 0; day <= 366; day += 7)
    chart->LineTo(start + day, 60000 + 40000 * std::sin(day * 2 * std::numbers::pi / 366) + 10000 * std::sin(day / 9.0));
  return Save(*chart, dir, "slanted_labels");
}

}  // namespace

int main(int argc, char** argv) {
  return gallery::RunGallery(argc, argv, "gallery", {Layouts, AxesOnAllSides, JoinedLayers, Isometric, SlantedLabels});
}
