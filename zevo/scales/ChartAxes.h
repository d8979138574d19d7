#pragma once
// The chart's 32 axes: for each of the 16 layers an x and a y settings object (what the user sets)
// and an internal scale that draws the axis onto the chart's canvas.  Every change of a settings
// object is copied into its scale; the scales never show as windows of their own.
#include <array>
#include <cstdint>

#include "zevo/Export.h"
#include "zevo/graphics/Canvas.h"
#include "zevo/persistence/Color.h"
#include "zevo/scales/ChartGeometry.h"
#include "zevo/scales/Scale.h"
#include "zevo/scales/ScaleProps.h"
#include "zevo/scales/StandardLayout.h"
#include "zevo/support/Events.h"

namespace zevo {

// Entry n - 1 is the colour of the axes of layer n after a reset.
inline constexpr std::array<TColor, LayerCount> DefaultScaleColors = {
    clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray,
    clSilver, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite,
};


// What the chart hands its axes at reset.
struct ZEVO_EXPORT TAxesHandlers {
  // Installed as OnChange of every settings object (which also reports its date format and font) and
  // as OnZoomPan of every scale.
  TNotifyEvent Changed;
  // Installed on every scale as its owner's tick events; the chart passes them on with itself as sender.
  TScaleTickDrawnEvent TickDrawn;
  TBeforeTickLabelEvent BeforeTickLabel;  // Installed likewise, with TickDrawn.
};

// The axes part of the chart (TCustomVexplot holds one); users reach the settings through the chart's
// Scale1X .. LayerYSettings.
class ZEVO_EXPORT TChartAxes {
 public:
  TChartAxes() = default;
  TChartAxes(const TChartAxes&) = delete;
  TChartAxes& operator=(const TChartAxes&) = delete;

  // Layer numbers outside 1..16 give layer 1's objects.
  // The x axis settings of `layer`.
  TScalePropsHoriz& X(int layer) { return FX[Index(layer)]; }
  // The y axis settings of `layer`.
  TScalePropsVert& Y(int layer) { return FY[Index(layer)]; }
  // The x axis settings of `layer`.
  const TScalePropsHoriz& X(int layer) const { return FX[Index(layer)]; }
  // The y axis settings of `layer`.
  const TScalePropsVert& Y(int layer) const { return FY[Index(layer)]; }
  // The internal scale that draws the x axis of `layer`.
  TScale& XScale(int layer) { return FXScales[Index(layer)]; }
  // The internal scale that draws the y axis of `layer`.
  TScale& YScale(int layer) { return FYScales[Index(layer)]; }
  // The internal scale that draws the x axis of `layer`.
  const TScale& XScale(int layer) const { return FXScales[Index(layer)]; }
  // The internal scale that draws the y axis of `layer`.
  const TScale& YScale(int layer) const { return FYScales[Index(layer)]; }

  // The sum of the settings objects' generations: grows with every change of any axis' settings.
  std::uint64_t Generation() const;

  // Copies the settings into the scale, with the axis line on the edge of the data area pushed
  // outwards by ScalePos.  MinRange and MouseAction stay with the settings.
  static void ApplyAxisSettings(TScale& scale, const TScaleProps& settings, const TChartGeometry& frame);
  // ApplyAxisSettings for both axes of `layer`.
  void ApplyLayer(int layer, const TChartGeometry& frame);
  // ApplyLayer for layers 1..16.
  void ApplyAll(const TChartGeometry& frame);
  // Every scale gets the chart's size and the margins along its axis: the axis spans the data area.
  void PlaceAlong(const TChartGeometry& frame);

  // Settings and scales back to their defaults: colours of DefaultScaleColors, x axes of odd layers
  // below and of even layers above the data area, y axes of odd layers left and of even layers right,
  // each further pair 30 (x) or 50 (y) pixels further out; all drawing onto `target`.
  void Reset(const TChartGeometry& frame, TCanvas& target, TColor background, const TAxesHandlers& handlers);
  // Later drawing goes onto `target` (a chart that copied another one keeps drawing onto its own).
  void SetDrawTarget(TCanvas& target);
  // Draws the visible axes onto the draw target: the 16 x axes, then the 16 y axes.
  void Draw(const TChartGeometry& frame);

  // Writes new ranges into the settings of a layer (fields only, no notification) and applies them.
  // An axis is left alone when the new width is below 0.99 x MinRange; a logarithmic axis takes each
  // end only if it is above the logarithmic threshold.
  void StoreLayerRange(int layer, double xLow, double xHigh, double yLow, double yHigh, const TChartGeometry& frame);
  // The axis part of a standard layout, through the setters: location, caption placement, ScalePos
  // and visibility of layers 1..4; layers 5..16 hidden.
  void ApplyLayout(const TStandardLayout& layout);
  // Loading from a form description: the settings take values without the logarithmic check until
  // FinishLoading applies every axis and ends their loading mode.
  void StartLoading();
  // Ends reading (widening ranges narrower than their MinRange), applies every layer and ends loading.
  void FinishLoading(const TChartGeometry& frame);
  // Makes every settings object and scale a copy of the other chart's (settings with their Assign,
  // scales with theirs); they keep reporting to, and drawing for, this chart.
  void Assign(const TChartAxes& source);

 private:
  static std::size_t Index(int layer) {
    return static_cast<std::size_t>(layer >= 1 && layer <= LayerCount ? layer - 1 : 0);
  }

  std::array<TScalePropsHoriz, LayerCount> FX;
  std::array<TScalePropsVert, LayerCount> FY;
  std::array<TScale, LayerCount> FXScales;
  std::array<TScale, LayerCount> FYScales;
  TCanvas* FTarget = nullptr;
};

}  // namespace zevo
