/*
 * Registers the chart's overlays (labels with the inner legend, the mouse trace, the outer legend,
 * the crosshairs, the tracer and the mouse band) with the core, each drawn through a
 * TMemberOverlay. ResetOverlays gives crosshairs and labels their defaults before hooking their
 * change handlers to RepaintIfAutomatic. Assign copies them while painting is suppressed. Drawing
 * runs from the highest number down, so item 1 lands on top. Legend rows are the named series
 * followed by the legend's own entries, and LegendSeries counts the same way to map a clicked row
 * back to a series.
 */
#include "zevo/interaction/Vexplot.h"

#include <algorithm>
#include <cstddef>

#include "zevo/interaction/ChartGroup.h"

namespace zevo {

TVexplot::TVexplot() {
  // Defaults are set before the overlays are registered, so no overlay is added with unset items
  // or handlers.
  ResetOverlays();
  AddOverlay(TOverlayPlace::opOverItems, FLabelOverlay);
  AddOverlay(TOverlayPlace::opTrace, FTraceOverlay);
  AddOverlay(TOverlayPlace::opOverChart, FLegendOutsideOverlay);
  AddOverlay(TOverlayPlace::opOverChart, FCrossHairOverlay);
  AddOverlay(TOverlayPlace::opOverChart, FTracerOverlay);
  AddOverlay(TOverlayPlace::opOnScreen, FMouse.Band());
}

TVexplot::~TVexplot() {
  // Leaving the group here means the group no longer holds a pointer to a destroyed chart.
  if (FGroup) FGroup->Remove(*this);
}

void TVexplot::CreateWnd() {
  TCustomVexplot::CreateWnd();
  FPaintSuppressed = false;
}

void TVexplot::ResetOverlays() {
  // Each crosshair starts on the layer of its own number: crosshair 1 on layer 1, crosshair 4 on
  // layer 4.
  for (int i = 1; i <= CrossHairCount; ++i) {
    TCrossHair& c = FCrossHairs[static_cast<std::size_t>(i - 1)];
    c.SetPosX(0);
    c.SetPosY(0);
    c.SetLayer(i);
    c.SetColor(clRed);
    c.SetMode(TCrossHMode::chOff);
    c.SetLineType(TPenStyle::psDashDotDot);
    c.SetLineWid(1);
  }
  for (TTextLabel& label : FTextLabels) {
    label.SetPosX(0);
    label.SetPosY(0);
    label.SetLayer(1);
    label.SetAttachToData(TTxtLblAttachMode::tlamBoth);
    label.SetAlignment(TAlignment::taCenter);
    label.SetVerticalAlignment(TVerticalAlignment::vaBottom);
    label.SetColorBkg(clWhite);
    label.SetColorBorder(clBlack);
    label.SetShadowDx(3);
    label.SetShadowDy(3);
    label.SetColorShadow(0x808080);
    label.SetTransparent(false);
    label.SetCaption("");
    // Assigns into the owned font rather than replacing it, so the font keeps reporting to its
    // label.
    label.Font() = Font();
    label.SetVisible(false);
    label.SetMode(TTxtLblMode::tlOff);
  }
  // The handlers come last: the chart cannot paint while it is made, so notifying it of each default
  // would only cost time.
  const TNotifyEvent changed = [this](TObject*) { RepaintIfAutomatic(); };
  for (TCrossHair& c : FCrossHairs) c.SetOnChange(changed);
  for (TTextLabel& label : FTextLabels) label.SetOnChange(changed);
  FLegend.SetOnChange(changed);
  // The legend needs the chart's own series list, not a copy, to list and toggle its series.
  FLegend.LinkSeries(&const_cast<TSeriesList&>(Series()));
}

void TVexplot::Assign(const TPersistent& source) {
  // The chart's own copy paints at its end; the overlays must be in place by then, so one paint
  // follows everything instead.
  const bool suppressed = PaintSuppressed();
  FPaintSuppressed = true;
  try {
    TCustomVexplot::Assign(source);
  } catch (...) {
    // Restores the caller's suppression state before rethrowing, so a failed copy does not leave
    // painting blocked.
    FPaintSuppressed = suppressed;
    throw;
  }
  // A source that is only a core chart copies the core alone, and copying a chart onto itself
  // skips the overlay copies.
  const auto* other = dynamic_cast<const TVexplot*>(&source);
  if (other != nullptr && other != this) {
    for (std::size_t i = 0; i < FCrossHairs.size(); ++i) FCrossHairs[i].Assign(other->FCrossHairs[i]);
    for (std::size_t i = 0; i < FTextLabels.size(); ++i) FTextLabels[i].Assign(other->FTextLabels[i]);
    OnBeforeCrossHairMove = other->OnBeforeCrossHairMove;
    OnCrossHairMove = other->OnCrossHairMove;
    OnTextLabelMove = other->OnTextLabelMove;
    FLegend.Assign(other->FLegend);
    OnLegendMove = other->OnLegendMove;
    OnLegendClick = other->OnLegendClick;
    AssignMouse(*other);
  }
  SetPaintSuppressed(suppressed);
}

TCrossHair* TVexplot::CrossHair(int index) {
  // Numbers are 1-based: 1 gives FCrossHairs[0], while 0 or 5 give nullptr.
  if (index < 1 || index > CrossHairCount) return nullptr;
  return &FCrossHairs[static_cast<std::size_t>(index - 1)];
}

// Reuses the non-const lookup, which only reads, so both overloads keep the same range check.
const TCrossHair* TVexplot::CrossHair(int index) const { return const_cast<TVexplot*>(this)->CrossHair(index); }

TTextLabel* TVexplot::TextLabel(int index) {
  if (index < 1 || index > TextLabelCount) return nullptr;
  return &FTextLabels[static_cast<std::size_t>(index - 1)];
}

const TTextLabel* TVexplot::TextLabel(int index) const { return const_cast<TVexplot*>(this)->TextLabel(index); }

void TVexplot::SetCrossHair(int index, const TCrossHair& value) {
  // index must be 1..4, as the SetCrossHair1..4 wrappers pass it.
  FCrossHairs[static_cast<std::size_t>(index - 1)].Assign(value);
  RepaintIfAutomatic();
}

void TVexplot::DrawLabels(TCanvas& canvas, TPoint origin) const {
  // From the last label to the first, so that label 1 ends on top.
  for (int i = TextLabelCount; i >= 1; --i) {
    const TTextLabel& label = FTextLabels[static_cast<std::size_t>(i - 1)];
    // A label is skipped when it is hidden, when it is off, or when its layer is hidden.
    if (!label.Shown() || !LayerVisible(label.Layer())) continue;
    label.Draw(canvas, Mapping(), origin);
  }
  // The inner legend comes after the labels so it lies over them; an outer legend is drawn by its
  // own overlay instead.
  if (FLegend.Outside()) return;
  const std::vector<TLegendEntry> rows = LegendRows();
  FLegend.Draw(canvas, rows, DataArea(), origin);
}

void TVexplot::DrawLegendOutside(TCanvas& canvas, TPoint origin) const {
  if (!FLegend.Outside()) return;
  // The outer legend draws over the whole picture; the canvas state is saved so later overlays
  // find it as it was.
  const TCanvas::TDrawingState saved = canvas.DrawingState();
  const std::vector<TLegendEntry> rows = LegendRows();
  FLegend.Draw(canvas, rows, DataArea(), origin);
  canvas.SetDrawingState(saved);
}

std::vector<TLegendEntry> TVexplot::LegendRows() const {
  std::vector<TLegendEntry> rows;
  if (!FLegend.Visible()) return rows;
  // Example: series named "a", "" and "b" plus one legend entry give three rows: a, b, then the
  // entry. A hidden series keeps its row but is flagged to be dimmed.
  if (FLegend.ListSeries())
    for (int i = 0; i < Series().Count(); ++i)
      if (const TSeries& series = Series()[i]; !series.Name().empty())
        rows.push_back({series.Name(), series.Style(), !series.Visible()});
  rows.insert(rows.end(), FLegend.Entries().begin(), FLegend.Entries().end());
  return rows;
}

void TVexplot::StyleSettings(TChartStyle style) {
  TCustomVexplot::StyleSettings(style);
  const bool modern = style == TChartStyle::csModern;
  // A new legend supplies the place, inset and border colour that both looks start from.
  const TLegend plain;
  FLegend.SetVisible(modern);
  FLegend.SetPlace(plain.Place());
  FLegend.SetInset(plain.Inset());
  FLegend.SetFramed(true);
  FLegend.SetTransparent(false);
  FLegend.SetColorBkg(clWhite);
  FLegend.SetColorBorder(modern ? ChartFrameColor() : plain.ColorBorder());
}

void TVexplot::SetLegend(const TLegend& value) {
  FLegend.Assign(value);
  RepaintIfAutomatic();
}

bool TVexplot::LabelsShown() const {
  const auto labelShown = [](const TTextLabel& label) { return label.Shown(); };
  // Layer visibility is not checked here, so this can be true while DrawLabels skips every label.
  return (FLegend.Visible() && !FLegend.Outside()) || std::ranges::any_of(FTextLabels, labelShown);
}

TSeriesHandle TVexplot::LegendSeries(int row) {
  if (!FLegend.Visible() || !FLegend.ListSeries() || row < 0) return {};
  // The chart's own series: a handle to one is what AddSeries gave out.
  auto& series = const_cast<TSeriesList&>(Series());
  for (int i = 0; i < series.Count(); ++i)
    if (!series[i].Name().empty() && row-- == 0) return series.Handle(i);
  return {};
}

void TVexplot::LegendClicked(int row) {
  TSeriesHandle series = LegendSeries(row);
  if (FLegend.ClickToggles() && series.Valid()) {
    series.SetVisible(!series.Visible());
    // Paints at once unless painting is suppressed, rather than only when the chart repaints
    // automatically.
    if (!FPaintSuppressed) Paint();
  }
  // Fires for every clicked row; the series argument is nullptr when the row is one of the
  // legend's own entries.
  if (OnLegendClick) OnLegendClick(this, row, series.Valid() ? &series : nullptr);
}

bool TVexplot::CrossHairsOn() const {
  const auto crossHairOn = [](const TCrossHair& c) { return c.Mode() != TCrossHMode::chOff; };
  return std::ranges::any_of(FCrossHairs, crossHairOn);
}

void TVexplot::DrawCrossHairs(TCanvas& canvas, TPoint origin) const {
  if (!CrossHairsOn()) return;

  const TPen savedPen = canvas.Pen();
  const TBrushStyle savedBrushStyle = canvas.Brush().Style;
  // The frame's right and bottom edges leave out the margins and the shadow width, and origin
  // shifts it onto the offset canvas.
  const TCrossHairFrame frame{MarginLeft(), MarginTop(), Width() - MarginRight() - ShadowWidth(),
                              Height() - MarginBottom() - ShadowWidth(), origin.X, origin.Y, ChartColor()};
  // From the last crosshair to the first, so that crosshair 1 ends on top.
  for (int i = CrossHairCount; i >= 1; --i) FCrossHairs[static_cast<std::size_t>(i - 1)].Draw(canvas, Mapping(), frame);
  // Restores only the pen's colour, width and style and the brush style, which are what the
  // crosshairs change.
  canvas.Pen().Color = savedPen.Color;
  canvas.Pen().Width = savedPen.Width;
  canvas.Pen().Style = savedPen.Style;
  canvas.Brush().Style = savedBrushStyle;
}

}  // namespace zevo
