#pragma once
// The chart as placed on forms: the chart core with its four crosshairs and its 50 text labels, which
// it draws over the data and keeps repainting as they change.
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "zevo/Export.h"
#include "zevo/chart/CustomVexplot.h"
#include "zevo/interaction/CrossHair.h"
#include "zevo/interaction/Legend.h"
#include "zevo/interaction/MouseActions.h"
#include "zevo/interaction/TextLabel.h"
#include "zevo/support/Events.h"

namespace zevo {

class TChartGroup;

class ZEVO_EXPORT TVexplot : public TCustomVexplot {
 public:
  static constexpr int CrossHairCount = 4;
  static constexpr int TextLabelCount = 50;

  TVexplot();
  // Leaves its chart group (ChartGroup.h), if any.
  ~TVexplot() override;
  std::string_view ClassName() const override { return "TVexplot"; }

  // The published crosshairs.  Setting copies the given crosshair's settings into the owned one, which
  // is never replaced and keeps reporting to this chart, then repaints if automatic.
  TCrossHair& CrossHair1() { return FCrossHairs[0]; }
  TCrossHair& CrossHair2() { return FCrossHairs[1]; }
  TCrossHair& CrossHair3() { return FCrossHairs[2]; }
  TCrossHair& CrossHair4() { return FCrossHairs[3]; }
  void SetCrossHair1(const TCrossHair& value) { SetCrossHair(1, value); }
  void SetCrossHair2(const TCrossHair& value) { SetCrossHair(2, value); }
  void SetCrossHair3(const TCrossHair& value) { SetCrossHair(3, value); }
  void SetCrossHair4(const TCrossHair& value) { SetCrossHair(4, value); }
  // Crosshair 1..4 and text label 1..50 by number; nullptr for any other number.
  TCrossHair* CrossHair(int index);
  const TCrossHair* CrossHair(int index) const;
  TTextLabel* TextLabel(int index);
  const TTextLabel* TextLabel(int index) const;

  // The legend (hidden at first), drawn over the labels, or over the margin when it is outside the
  // data area.  Its rows are the series with a name (when it lists them; hidden ones dimmed), then its
  // own entries.  Setting copies the given legend's settings and entries.
  TLegend& Legend() { return FLegend; }
  const TLegend& Legend() const { return FLegend; }
  void SetLegend(const TLegend& value);
  // The rows the legend shows now.
  std::vector<TLegendEntry> LegendRows() const;
  // The legend's row under the control pixel (x, y) as last drawn, or -1.
  int LegendRowAt(int x, int y) const { return FLegend.Visible() ? FLegend.RowAt(x, y) : -1; }

  // Copies another chart (see TCustomVexplot::Assign) and its crosshairs', labels' and legend's
  // settings; they keep reporting to this chart.
  void Assign(const TPersistent& source) override;

  // Fired by the mouse code while a crosshair or a label is dragged.
  TBeforeCrossHMoveEvent OnBeforeCrossHairMove;
  TCrossHairMoveEvent OnCrossHairMove;
  TTextLabelMoveEvent OnTextLabelMove;
  // Fired while the legend is dragged.
  TNotifyEvent OnLegendMove;
  // A left press and release within 2 pixels of each other on the same row of the legend fire this,
  // after OnMouseUp and whatever the mouse action did; when the legend's ClickToggles is on, a series'
  // row first shows or hides its series and the chart repaints.
  TLegendClickEvent OnLegendClick;

  // ---- Mouse (MouseActions.h) ----------------------------------------------------------------------
  // Plain settings: stored as given, nothing repaints.
  TMouseActMode MouseAction() const { return FMouse.MouseAction; }
  void SetMouseAction(TMouseActMode value) { FMouse.MouseAction = value; }
  bool MouseCursorFixed() const { return FMouse.MouseCursorFixed; }
  void SetMouseCursorFixed(bool value) { FMouse.MouseCursorFixed = value; }
  TColor MouseTraceColor() const { return FMouse.MouseTraceColor; }
  void SetMouseTraceColor(TColor value) { FMouse.MouseTraceColor = value; }
  bool MouseTraceInvert() const { return FMouse.MouseTraceInvert; }
  void SetMouseTraceInvert(bool value) { FMouse.MouseTraceInvert = value; }
  double PanGridDx() const { return FMouse.PanGridDx; }
  void SetPanGridDx(double value) { FMouse.PanGridDx = FiniteValue(value, "PanGridDx"); }
  double PanGridDy() const { return FMouse.PanGridDy; }
  void SetPanGridDy(double value) { FMouse.PanGridDy = FiniteValue(value, "PanGridDy"); }
  double PanGridOffsX() const { return FMouse.PanGridOffsX; }
  void SetPanGridOffsX(double value) { FMouse.PanGridOffsX = FiniteValue(value, "PanGridOffsX"); }
  double PanGridOffsY() const { return FMouse.PanGridOffsY; }
  void SetPanGridOffsY(double value) { FMouse.PanGridOffsY = FiniteValue(value, "PanGridOffsY"); }
  // Off by default.  A double click in the data area fits the mouse layers to their data (RescaleAxes
  // with FitMargin); the wheel zooms about the cursor (see TMouseActions::WheelZoom).
  bool FitOnDoubleClick() const { return FMouse.FitOnDoubleClick; }
  void SetFitOnDoubleClick(bool value) { FMouse.FitOnDoubleClick = value; }
  double FitMargin() const { return FMouse.FitMargin; }
  void SetFitMargin(double value) { FMouse.FitMargin = FiniteValue(value, "FitMargin"); }
  bool WheelZoom() const { return FMouse.WheelZoom; }
  void SetWheelZoom(bool value) { FMouse.WheelZoom = value; }
  // Range scale per wheel notch, inside 0..1 (exclusive); other values leave the wheel alone.
  double WheelZoomStep() const { return FMouse.WheelZoomStep; }
  void SetWheelZoomStep(double value) { FMouse.WheelZoomStep = FiniteValue(value, "WheelZoomStep"); }
  // +L on the band of y axis L, -L on that of x axis L, 0 elsewhere.
  int AxisAtPoint(int x, int y) const { return FMouse.AxisAtPoint(x, y); }
  // The mouse state and the freehand trace, read-only.
  const TMouseActions& Mouse() const { return FMouse; }
  // Layers the data-area drags act on (layer 1 only at first).
  void SetMouseLayer(int layer, bool acts) { FMouse.SetMouseLayer(layer, acts); }
  // Also discards the freehand trace.
  void ClearItems() override;

  // ---- Zoom history (ZoomHistory.h) ----------------------------------------------------------------
  // Every zoom and pan made with the mouse is one entry with every layer's ranges after it: a pan, zoom
  // or axis drag when it ends (not each move), a band zoom, each wheel event, a double-click fit.
  // Ranges a program sets are not recorded; home is what the ranges were before the first recorded
  // action.  The history keeps home and the latest TZoomHistory::MaxActions (100) entries, dropping
  // the oldest after home.  A new action after stepping back drops the forward entries.
  // A step applies the entry's ranges to every layer, repaints once and fires OnZoomPan; ZoomBack and
  // ZoomForward return whether there was an entry to step to, ResetZoom whether there is a home (it
  // becomes the current entry, the others stay).  The history is not copied by Assign.
  // On the screen the mouse's back and forward buttons step back and forward, as do Backspace and
  // Shift+Backspace while the chart has the keyboard (it takes it when clicked).
  bool ZoomBack() { return FMouse.ZoomBack(); }
  bool ZoomForward() { return FMouse.ZoomForward(); }
  bool CanZoomBack() const { return FMouse.ZoomHistory().CanBack(); }
  bool CanZoomForward() const { return FMouse.ZoomHistory().CanForward(); }
  bool ResetZoom() { return FMouse.ResetZoom(); }
  void ClearZoomHistory() { FMouse.ClearZoomHistory(); }
  const TZoomHistory& ZoomHistory() const { return FMouse.ZoomHistory(); }
  bool TakesKeyboard() const override { return true; }

  // ---- What is under the mouse (VexplotMouse.cpp) -------------------------------------------------
  // While a point handler below is set, HitTracking is on or the tracer is shown, each mouse move asks
  // NearestPoint(x, y, HitRadius()) after OnMouseMoveInChart.  When the answer names another point
  // than before, OnPointLeave fires with the old one (if any), then OnPointEnter with the new one (if
  // any); leaving the control leaves the point.  A left press and release within 2 pixels of each
  // other on the same point fire OnPointClick (after OnMouseUp); a double click on a point fires
  // OnPointDblClick before the chart's own double-click handling (FitOnDoubleClick).  With none of
  // them on, the mouse asks nothing.  Plain settings, not stored in form descriptions.
  static constexpr int MaxHitRadius = 64;
  // Pixels, 0..MaxHitRadius (clamped); 4 at first.
  int HitRadius() const { return FHitRadius; }
  void SetHitRadius(int value);
  bool HitTracking() const { return FHitTracking; }
  void SetHitTracking(bool value) { FHitTracking = value; }
  // The point the mouse is over (Found false when none, or while nothing asks).
  const THitResult& HoveredPoint() const { return FHovered; }
  // The tracer: a small cross over the whole picture at the point the mouse is over, which follows the
  // mouse from point to point (a full repaint when the point or its pixel changes).  Off at first;
  // turning it on makes the mouse ask as a handler does.  Colour and half length in pixels (1..32,
  // clamped) are plain settings.
  bool Tracer() const { return FTracer; }
  void SetTracer(bool value);
  TColor TracerColor() const { return FTracerColor; }
  void SetTracerColor(TColor value);
  int TracerSize() const { return FTracerSize; }
  void SetTracerSize(int value);
  THitEvent OnPointEnter;
  THitEvent OnPointLeave;
  THitEvent OnPointClick;
  THitEvent OnPointDblClick;

  TMouseMoveInChartEvent OnMouseMoveInChart;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TZoomPanEvent OnZoomPan;
  TSelectRectEvent OnRubberBand;
  TSelectRectEvent OnSelectRect;

  // The core chart's published settings followed by the mouse settings and events.
  std::span<const TPropertyInfo> PublishedProperties() const override;
  std::unique_ptr<TComponent> CreateDefaultInstance() const override;

  // A move is handled once: a move that arrives while one is being handled is dropped.  After the
  // framework's handling it reports the world position through OnMouseMoveInChart.
  void WMMouseMove(TShiftState shift, int x, int y) override;
  void WMDblClick(TShiftState shift, int x, int y) override;

 protected:
  // The window's creation ends the suppression of painting.
  void CreateWnd() override;
  // Mouse handling (VexplotMouse.cpp): the framework's handling plus the chart's mouse actions.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void DblClick() override;
  void MouseEnter() override;
  void MouseLeave() override;
  // The framework's wheel events first; when none took the event, the wheel zoom (if on).
  bool MouseWheel(TShiftState shift, int wheelDelta, int x, int y) override;
  // The zoom history's keys (see ZoomBack): used even when there is no step, ignored during a drag.
  bool KeyDown(TVirtualKey key, TShiftState shift) override;
  // The mouse part of Assign: settings, state and the chart's mouse events of another chart.
  void AssignMouse(const TVexplot& other);

 private:
  // One of the chart's overlays: two of its member functions draw it and say whether it would draw.
  class TMemberOverlay : public TChartOverlay {
   public:
    using TDraw = void (TVexplot::*)(TCanvas&, TPoint) const;
    using TDrawsNow = bool (TVexplot::*)() const;
    TMemberOverlay(const TVexplot& chart, TDraw draw, TDrawsNow drawsNow)
        : FChart(chart), FDraw(draw), FDrawsNow(drawsNow) {}
    void Draw(TCanvas& canvas, TPoint origin) override { (FChart.*FDraw)(canvas, origin); }
    bool DrawsNow() const override { return (FChart.*FDrawsNow)(); }

   private:
    const TVexplot& FChart;
    TDraw FDraw;
    TDrawsNow FDrawsNow;
  };

  // Whether the mouse asks what is under it (see HitRadius).
  bool HitsWanted() const;
  void UpdateHover(int x, int y);
  void Hover(const THitResult& hit);
  // The tracer's cross (VexplotMouse.cpp), over the whole picture.
  void DrawTracer(TCanvas& canvas, TPoint origin) const;
  bool TracerShown() const { return FTracer && FHovered.Found; }
  void RepaintTracer();

  void SetCrossHair(int index, const TCrossHair& value);
  void ResetOverlays();
  // Text labels (the last added under the others) and the legend inside the data area, over the items.
  void DrawLabels(TCanvas& canvas, TPoint origin) const;
  bool LabelsShown() const;
  // The legend outside the data area, over the whole picture.
  void DrawLegendOutside(TCanvas& canvas, TPoint origin) const;
  bool LegendOutsideShown() const { return FLegend.Visible() && FLegend.Outside(); }
  // The series of legend row `row`, if it lists one there (an invalid handle otherwise).
  TSeriesHandle LegendSeries(int row);
  void LegendClicked(int row);
  // The crosshairs, over the whole picture.
  void DrawCrossHairs(TCanvas& canvas, TPoint origin) const;
  bool CrossHairsOn() const;
  // The mouse trace (VexplotMouse.cpp), over the data area in full repaints.
  void DrawMouseTrace(TCanvas& canvas, TPoint origin) const;
  bool TraceShown() const;

  std::array<TCrossHair, CrossHairCount> FCrossHairs;
  std::array<TTextLabel, TextLabelCount> FTextLabels;
  TLegend FLegend;
  TMouseActions FMouse{*this};
  bool FInMouseMove = false;
  int FHitRadius = 4;
  bool FHitTracking = false;
  THitResult FHovered;
  // The point under a left press, and where it was.
  THitResult FPressHit;
  TPoint FPressAt;
  // The legend row under a left press (-1 for none).
  int FPressRow = -1;
  bool FTracer = false;
  TColor FTracerColor = clRed;
  int FTracerSize = 5;
  TMemberOverlay FLabelOverlay{*this, &TVexplot::DrawLabels, &TVexplot::LabelsShown};
  TMemberOverlay FLegendOutsideOverlay{*this, &TVexplot::DrawLegendOutside, &TVexplot::LegendOutsideShown};
  TMemberOverlay FTraceOverlay{*this, &TVexplot::DrawMouseTrace, &TVexplot::TraceShown};
  TMemberOverlay FCrossHairOverlay{*this, &TVexplot::DrawCrossHairs, &TVexplot::CrossHairsOn};
  TMemberOverlay FTracerOverlay{*this, &TVexplot::DrawTracer, &TVexplot::TracerShown};
  // The group that links this chart to others; it keeps this in step as charts join and leave.
  friend class TChartGroup;
  TChartGroup* FGroup = nullptr;
};

}  // namespace zevo
