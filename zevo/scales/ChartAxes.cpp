/*
 * Holds each layer's x and y axis settings (FX, FY) apart from the scales that draw them
 * (FXScales, FYScales), and copies the settings onto the scales when a layer is applied or drawn.
 * Reset comes first: it restores the defaults, embeds every scale in one shared canvas and
 * connects the change handlers last. Draw re-applies each axis' settings just before drawing it,
 * so a settings change shows at the next draw at the latest. Ranges, layouts, loading and copies
 * all go through the settings.
 */
#include "zevo/scales/ChartAxes.h"

#include <cmath>
#include <string>

#include "zevo/scales/AxisName.h"
#include "zevo/scales/DTLabel.h"

namespace zevo {

namespace {

// New ends for one axis of ApplyLayerRange, or the old ones where the rules refuse them.
void StoreAxisRange(TScaleProps& axis, double low, double high) {
  // Non-finite ends would poison the mapping of the whole layer: such a range is left alone.
  if (!std::isfinite(low) || !std::isfinite(high)) return;
  // Spans under 99% of MinRange are refused: with MinRange 1, ends 2 and 2.98 (span 0.98) keep the
  // old range, while ends 2 and 2.995 are taken.
  if (0.99 * axis.MinRange() > std::fabs(high - low)) return;
  if (axis.Logarithmic()) {
    // Each end below LogThreshold keeps its old value on its own, so one end can move while the
    // other stays.
    axis.StoreRange(low >= LogThreshold ? low : axis.RangeLow(), high >= LogThreshold ? high : axis.RangeHigh());
  } else {
    axis.StoreRange(low, high);
  }
}

// Settings of a new axis.  Assign leaves out the location, the mouse action and nothing else.
template <class TProps, class TLocation>
void ResetSettings(TProps& settings, TLocation location) {
  const TProps fresh;
  settings.Assign(fresh);
  settings.SetScaleLocation(location);
  settings.SetMouseAction(TMouseActMode::maNone);
}

// Gives a default scale, tied to the owner's tick events and Changed, that paints transparently
// over the background without a frame across the whole frame and zooms with the mouse.
void ResetScale(TScale& scale, const TChartGeometry& frame, TColor background, const TAxesHandlers& handlers) {
  scale.ResetDefaults();
  scale.SetOwnerTickEvents(handlers.TickDrawn, handlers.BeforeTickLabel);
  scale.SetMouseAction(TMouseActMode::maZoom);
  scale.OnZoomPan = handlers.Changed;
  scale.SetTransparent(true);
  scale.SetColorBackGnd(background);
  scale.SetFrameStyle(TFrameStyle::fsNone);
  scale.SetBounds(0, 0, frame.Width, frame.Height);
}

// The scale paints nothing by itself and draws onto the shared target at its origin, named like
// VX_FScale_X_3 and given its ChartAxisName.
void Embed(TScale& scale, TCanvas& target, std::string name, std::string axisName) {
  scale.SetPaintSuppressed(true);
  scale.SetEmbedded(true);
  scale.SetDrawTarget(&target, 0, 0);
  scale.SetName(std::move(name));
  scale.SetOwnerAxisName(std::move(axisName));
}

// An x scale spans the whole frame, and its right margin adds the shadow less one pixel:
// MarginRight 20 with ShadowWidth 4 gives 23.
void PlaceAlongX(TScale& scale, const TChartGeometry& frame) {
  scale.SetBounds(0, 0, frame.Width, frame.Height);
  scale.SetMarginLeft(frame.MarginLeft);
  scale.SetMarginRight(frame.MarginRight + frame.ShadowWidth - 1);
}

void PlaceAlongY(TScale& scale, const TChartGeometry& frame) {
  scale.SetBounds(0, 0, frame.Width, frame.Height);
  scale.SetMarginTop(frame.MarginTop);
  scale.SetMarginBottom(frame.MarginBottom + frame.ShadowWidth - 1);
}

}  // namespace

void TChartAxes::ApplyAxisSettings(TScale& scale, const TScaleProps& settings, const TChartGeometry& frame) {
  scale.SetScaleType(settings.ScaleType());
  // The margin across the axis puts its line on the edge of the data area, ScalePos further out.
  const int pos = settings.ScalePos();
  // For sctXB, Height 400, MarginTop 30 and ScalePos 30 give a bottom margin of 30 + 400 - 30 - 1
  // = 399.
  switch (settings.ScaleType()) {
    case TScaleType::sctXB:
      scale.SetMarginBottom(pos + frame.Height - frame.MarginTop - 1);
      break;
    case TScaleType::sctXT:
      scale.SetMarginTop(pos + frame.Height - frame.MarginBottom - frame.ShadowWidth);
      break;
    case TScaleType::sctYL:
      scale.SetMarginLeft(pos + frame.Width - frame.MarginRight - frame.ShadowWidth);
      break;
    case TScaleType::sctYR:
      scale.SetMarginRight(pos + frame.Width - frame.MarginLeft - 1);
      break;
  }
  scale.SetRange(settings.RangeLow(), settings.RangeHigh());
  scale.SetVisible(settings.Visible());
  scale.SetCaption(settings.Caption());
  scale.SetCaptionPosX(settings.CaptionPosX());
  scale.SetCaptionPosY(settings.CaptionPosY());
  scale.SetCaptionAlignment(settings.CaptionAlignment());
  scale.SetCaptionAnchor(settings.CaptionAnchor());
  scale.SetCaptionRotated(settings.CaptionRotated());
  scale.SetColorScale(settings.ColorScale());
  scale.SetDecPlaces(settings.DecPlaces());
  scale.SetLogarithmic(settings.Logarithmic());
  scale.SetLabelType(settings.LabelType());
  scale.SetShortTicks(settings.ShortTicks());
  scale.SetTrimZeros(settings.TrimZeros());
  scale.SetMinTicks(settings.MinTicks());
  scale.SetScaleInscript(settings.ScaleInscript());
  scale.SetUserTickText(settings.UserTickText());
  scale.Font().Assign(settings.Font());
  scale.Font().SetColor(settings.Font().Color());
  const TDTLabel& from = settings.DateFormat();
  TDTLabel& to = scale.DateFormat();
  to.SetTimeFormat(from.TimeFormat());
  to.SetDateSeparator(from.DateSeparator());
  to.SetTimeSeparator(from.TimeSeparator());
  to.SetYearLength(from.YearLength());
  to.SetMonthName(from.MonthName());
  to.SetDateForTime(from.DateForTime());
  to.SetDateOrder(from.DateOrder());
}

// A sum that differs from an earlier one means that at least one axis' generation has changed
// since.
std::uint64_t TChartAxes::Generation() const {
  std::uint64_t sum = 0;
  for (const TScalePropsHoriz& x : FX) sum += x.Generation();
  for (const TScalePropsVert& y : FY) sum += y.Generation();
  return sum;
}

void TChartAxes::ApplyLayer(int layer, const TChartGeometry& frame) {
  ApplyAxisSettings(XScale(layer), X(layer), frame);
  ApplyAxisSettings(YScale(layer), Y(layer), frame);
}

void TChartAxes::ApplyAll(const TChartGeometry& frame) {
  for (int layer = 1; layer <= LayerCount; ++layer) ApplyLayer(layer, frame);
}

// Re-spans every scale and sets its margins along the axis; the margins across it stay with
// ApplyAxisSettings.
void TChartAxes::PlaceAlong(const TChartGeometry& frame) {
  for (std::size_t i = 0; i < LayerCount; ++i) {
    PlaceAlongX(FXScales[i], frame);
    PlaceAlongY(FYScales[i], frame);
  }
}

void TChartAxes::Reset(const TChartGeometry& frame, TCanvas& target, TColor background, const TAxesHandlers& handlers) {
  FTarget = &target;
  for (std::size_t i = 0; i < LayerCount; ++i) {
    ResetSettings(FX[i], TScaleLocationHoriz::slBottom);
    ResetScale(FXScales[i], frame, background, handlers);
    ApplyAxisSettings(FXScales[i], FX[i], frame);
    PlaceAlongX(FXScales[i], frame);
    ResetSettings(FY[i], TScaleLocationVert::slLeft);
    ResetScale(FYScales[i], frame, background, handlers);
    ApplyAxisSettings(FYScales[i], FY[i], frame);
    PlaceAlongY(FYScales[i], frame);
  }
  // This pass changes settings only: type, colour and ScalePos reach the scales at their next
  // ApplyLayer, ApplyAll or Draw.
  for (std::size_t i = 0; i < LayerCount; ++i) {
    const int layer = static_cast<int>(i) + 1;
    // Odd layers get sctXT and sctYR, even ones sctXB and sctYL; ScalePos steps once per pair, so
    // layers 1 and 2 get 0, and layers 3 and 4 get 30 for x and 50 for y.
    const bool odd = layer % 2 == 1;
    Embed(FXScales[i], target, "VX_FScale_X_" + std::to_string(layer), ChartAxisName(layer, TAxisDirection::adX));
    FX[i].SetColorScale(DefaultScaleColors[i]);
    FX[i].StoreScaleType(odd ? TScaleType::sctXT : TScaleType::sctXB);
    FX[i].SetScalePos((layer - 1) / 2 * 30);
    Embed(FYScales[i], target, "VX_FScale_Y_" + std::to_string(layer), ChartAxisName(layer, TAxisDirection::adY));
    FY[i].SetColorScale(DefaultScaleColors[i]);
    FY[i].StoreScaleType(odd ? TScaleType::sctYR : TScaleType::sctYL);
    FY[i].SetScalePos((layer - 1) / 2 * 50);
  }
  // The handlers come last, so that setting up the defaults does not already re-apply every axis.
  for (std::size_t i = 0; i < LayerCount; ++i) {
    FX[i].SetOnChange(handlers.Changed);
    FY[i].SetOnChange(handlers.Changed);
  }
}

void TChartAxes::SetDrawTarget(TCanvas& target) {
  FTarget = &target;
  for (std::size_t i = 0; i < LayerCount; ++i) {
    FXScales[i].SetDrawTarget(&target, 0, 0);
    FYScales[i].SetDrawTarget(&target, 0, 0);
  }
}

// All x scales draw before any y scale.
void TChartAxes::Draw(const TChartGeometry& frame) {
  for (std::size_t i = 0; i < LayerCount; ++i) {
    ApplyAxisSettings(FXScales[i], FX[i], frame);
    FXScales[i].DrawNow();
  }
  for (std::size_t i = 0; i < LayerCount; ++i) {
    ApplyAxisSettings(FYScales[i], FY[i], frame);
    FYScales[i].DrawNow();
  }
}

// Each axis is checked on its own, so x can take its new range while y keeps the old one;
// ApplyLayer then passes both to the scales.
void TChartAxes::StoreLayerRange(int layer, double xLow, double xHigh, double yLow, double yHigh,
                                 const TChartGeometry& frame) {
  StoreAxisRange(X(layer), xLow, xHigh);
  StoreAxisRange(Y(layer), yLow, yHigh);
  ApplyLayer(layer, frame);
}

namespace {

// near and far take whatever type ScaleLocation returns, so one template serves both horizontal
// and vertical settings.
template <class TProps>
void ApplyLayoutAxis(TProps& settings, const TLayoutAxis& axis, decltype(std::declval<TProps>().ScaleLocation()) near,
                     decltype(near) far) {
  settings.SetScaleLocation(axis.Far ? far : near);
  settings.SetCaptionPosX(axis.CaptionPosX);
  settings.SetCaptionPosY(axis.CaptionPosY);
  settings.SetCaptionAlignment(axis.CaptionAlignment);
  settings.SetCaptionAnchor(axis.CaptionAnchor);
  settings.SetScalePos(axis.ScalePos);
  settings.SetVisible(axis.Visible);
}

}  // namespace

// Layers beyond the layout are hidden. layout.Y is read at the same indexes as layout.X, so it
// needs at least as many entries, and X may have at most LayerCount.
void TChartAxes::ApplyLayout(const TStandardLayout& layout) {
  for (std::size_t i = 0; i < layout.X.size(); ++i) {
    ApplyLayoutAxis(FX[i], layout.X[i], TScaleLocationHoriz::slBottom, TScaleLocationHoriz::slTop);
    ApplyLayoutAxis(FY[i], layout.Y[i], TScaleLocationVert::slLeft, TScaleLocationVert::slRight);
  }
  for (std::size_t i = layout.X.size(); i < LayerCount; ++i) {
    FX[i].SetVisible(false);
    FY[i].SetVisible(false);
  }
}

// Must be paired with FinishLoading, which ends reading, applies each layer and only then clears
// its loading flag.
void TChartAxes::StartLoading() {
  for (int layer = 1; layer <= LayerCount; ++layer) {
    X(layer).SetLoading(true);
    Y(layer).SetLoading(true);
    X(layer).BeginReading();
    Y(layer).BeginReading();
  }
}

void TChartAxes::FinishLoading(const TChartGeometry& frame) {
  for (int layer = 1; layer <= LayerCount; ++layer) {
    X(layer).EndReading();
    Y(layer).EndReading();
    ApplyLayer(layer, frame);
    X(layer).SetLoading(false);
    Y(layer).SetLoading(false);
  }
}

void TChartAxes::Assign(const TChartAxes& source) {
  if (&source == this) return;
  for (std::size_t i = 0; i < LayerCount; ++i) {
    // Assign leaves the draw target's canvas out: the scales keep drawing for this chart.
    FXScales[i].Assign(source.FXScales[i]);
    FXScales[i].SetDrawTarget(FTarget, 0, 0);
    FYScales[i].Assign(source.FYScales[i]);
    FYScales[i].SetDrawTarget(FTarget, 0, 0);
    // The settings are copied after the scales and reach them at the next apply or Draw.
    FX[i].Assign(source.FX[i]);
    FY[i].Assign(source.FY[i]);
  }
}

}  // namespace zevo
