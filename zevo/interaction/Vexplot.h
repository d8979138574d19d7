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

// The chart control to put on a form: the chart core (TCustomVexplot) with its crosshairs, text
// labels and legend, the mouse actions, the zoom history and the points under the mouse.
class ZEVO_EXPORT TVexplot : public TCustomVexplot {
 public:
  static constexpr int CrossHairCount = 4;   // crosshairs, numbered 1..4
  static constexpr int TextLabelCount = 50;  // text labels, numbered 1..50

  // A chart with the core's defaults, its crosshairs off and its labels and legend hidden.  It paints
  // nothing before its window is created.
  TVexplot();
  // Leaves its chart group (ChartGroup.h), if any.
  ~TVexplot() override;
  std::string_view ClassName() const override { return "TVexplot"; }

  // The published crosshairs.  Setting copies the given crosshair's settings into the owned one, which
  // is never replaced and keeps reporting to this chart, then repaints if automatic.
  // Crosshair 1 is drawn over the others.
  TCrossHair& CrossHair1() { return FCrossHairs[0]; }
  // Crosshair 2 (see CrossHair1).
  TCrossHair& CrossHair2() { return FCrossHairs[1]; }
  // Crosshair 3 (see CrossHair1).
  TCrossHair& CrossHair3() { return FCrossHairs[2]; }
  // Crosshair 4, drawn under the others (see CrossHair1).
  TCrossHair& CrossHair4() { return FCrossHairs[3]; }
  // Copies `value`'s settings into crosshair 1 and repaints if automatic.
  void SetCrossHair1(const TCrossHair& value) { SetCrossHair(1, value); }
  // Copies `value`'s settings into crosshair 2 and repaints if automatic.
  void SetCrossHair2(const TCrossHair& value) { SetCrossHair(2, value); }
  // Copies `value`'s settings into crosshair 3 and repaints if automatic.
  void SetCrossHair3(const TCrossHair& value) { SetCrossHair(3, value); }
  // Copies `value`'s settings into crosshair 4 and repaints if automatic.
  void SetCrossHair4(const TCrossHair& value) { SetCrossHair(4, value); }
  // Crosshair 1..4 and text label 1..50 by number; nullptr for any other number.
  TCrossHair* CrossHair(int index);
  // Crosshair 1..4 read-only; nullptr for any other number.
  const TCrossHair* CrossHair(int index) const;
  // Text label 1..50; nullptr for any other number.  Label 1 is drawn over the others; the labels
  // start hidden and off, anchored to the data of layer 1 at (0, 0), in the chart's font.
  TTextLabel* TextLabel(int index);
  // Text label 1..50 read-only; nullptr for any other number.
  const TTextLabel* TextLabel(int index) const;

  // The legend (hidden at first), drawn over the labels, or over the margin when it is outside the
  // data area.  Its rows are the series with a name (when it lists them; hidden ones dimmed), then its
  // own entries.  Setting copies the given legend's settings and entries.
  TLegend& Legend() { return FLegend; }
  // The legend, read-only.
  const TLegend& Legend() const { return FLegend; }
  // Copies the given legend's settings and entries into the owned one, then repaints if automatic.
  void SetLegend(const TLegend& value);
  // The rows the legend shows now.
  std::vector<TLegendEntry> LegendRows() const;
  // The legend's row under the control pixel (x, y) as last drawn, or -1.
  int LegendRowAt(int x, int y) const { return FLegend.Visible() ? FLegend.RowAt(x, y) : -1; }

  // Copies another chart (see TCustomVexplot::Assign) and its crosshairs', labels' and legend's
  // settings; they keep reporting to this chart.
  void Assign(const TPersistent& source) override;

  // Fired by the mouse code while a crosshair or a label is dragged.
  // OnBeforeCrossHairMove: once as a crosshair drag (maDragCrossH) starts, with the crosshair whose line
  // is nearest and the pointer's offset from its point in pixels; setting AllowMove false refuses the
  // drag.
  TBeforeCrossHMoveEvent OnBeforeCrossHairMove;
  // Fired after each move of a crosshair drag, once the crosshair is at its new place and painted.
  TCrossHairMoveEvent OnCrossHairMove;
  // Fired after each move of a text label drag (maDragLabel) with the label, once it is painted.
  TTextLabelMoveEvent OnTextLabelMove;
  // Fired while the legend is dragged.
  TNotifyEvent OnLegendMove;
  // A left press and release within 2 pixels of each other on the same row of the legend fire this,
  // after OnMouseUp and whatever the mouse action did; when the legend's ClickToggles is on, a series'
  // row first shows or hides its series and the chart repaints.
  TLegendClickEvent OnLegendClick;

  // ---- Mouse (MouseActions.h) ----------------------------------------------------------------------
  // Plain settings: stored as given, nothing repaints.
  // MouseAction: what a left drag in the data area does (TMouseActions::MouseAction); maNone at first.
  TMouseActMode MouseAction() const { return FMouse.MouseAction; }
  void SetMouseAction(TMouseActMode value) { FMouse.MouseAction = value; }
  // True (the default): the cursor does not show the mouse mode (TMouseActions::MouseCursorFixed).
  bool MouseCursorFixed() const { return FMouse.MouseCursorFixed; }
  void SetMouseCursorFixed(bool value) { FMouse.MouseCursorFixed = value; }
  // The colour of the freehand trace's next segments; white at first.
  TColor MouseTraceColor() const { return FMouse.MouseTraceColor; }
  void SetMouseTraceColor(TColor value) { FMouse.MouseTraceColor = value; }
  // True (the default): the trace's next segments are drawn with the XOR pen.
  bool MouseTraceInvert() const { return FMouse.MouseTraceInvert; }
  void SetMouseTraceInvert(bool value) { FMouse.MouseTraceInvert = value; }
  // The x grid of maPanGrid in world units (TMouseActions::PanGridDx); 1 at first, 0 or less no grid.
  // NaN and infinities raise EConvertError, as for the other grid and fit settings.
  double PanGridDx() const { return FMouse.PanGridDx; }
  void SetPanGridDx(double value) { FMouse.PanGridDx = FiniteValue(value, "PanGridDx"); }
  // The y grid of maPanGrid in world units; 1 at first, 0 or less no grid.
  double PanGridDy() const { return FMouse.PanGridDy; }
  void SetPanGridDy(double value) { FMouse.PanGridDy = FiniteValue(value, "PanGridDy"); }
  // Where the x grid of maPanGrid starts: added to the snapped low ends; 0 at first.
  double PanGridOffsX() const { return FMouse.PanGridOffsX; }
  void SetPanGridOffsX(double value) { FMouse.PanGridOffsX = FiniteValue(value, "PanGridOffsX"); }
  // Where the y grid of maPanGrid starts; 0 at first.
  double PanGridOffsY() const { return FMouse.PanGridOffsY; }
  void SetPanGridOffsY(double value) { FMouse.PanGridOffsY = FiniteValue(value, "PanGridOffsY"); }
  // Off by default.  A double click in the data area fits the mouse layers to their data (RescaleAxes
  // with FitMargin); the wheel zooms about the cursor (see TMouseActions::WheelZoom).
  bool FitOnDoubleClick() const { return FMouse.FitOnDoubleClick; }
  void SetFitOnDoubleClick(bool value) { FMouse.FitOnDoubleClick = value; }
  // The double-click fit's margin on each side, as a fraction of the data's span; 0 at first.
  double FitMargin() const { return FMouse.FitMargin; }
  void SetFitMargin(double value) { FMouse.FitMargin = FiniteValue(value, "FitMargin"); }
  // The wheel zooms about the cursor (TMouseActions::WheelZoom); off at first.
  bool WheelZoom() const { return FMouse.WheelZoom; }
  void SetWheelZoom(bool value) { FMouse.WheelZoom = value; }
  // Range scale per wheel notch, inside 0..1 (exclusive); other values leave the wheel alone.  0.8 at
  // first.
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
  // One entry forward (see ZoomBack); false on the newest entry.
  bool ZoomForward() { return FMouse.ZoomForward(); }
  // True when ZoomBack would step.
  bool CanZoomBack() const { return FMouse.ZoomHistory().CanBack(); }
  // True when ZoomForward would step.
  bool CanZoomForward() const { return FMouse.ZoomHistory().CanForward(); }
  // Back to home (see ZoomBack); false with no history.
  bool ResetZoom() { return FMouse.ResetZoom(); }
  // Forgets the history, home included; the ranges stay and the next action records a new home.
  void ClearZoomHistory() { FMouse.ClearZoomHistory(); }
  // The history itself, read-only: its entries and the current position.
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
  // True: every move asks what is under the mouse, keeping HoveredPoint current without a handler;
  // off at first.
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
  // The tracer's colour; red at first.  A change repaints while the tracer shows.
  TColor TracerColor() const { return FTracerColor; }
  void SetTracerColor(TColor value);
  // Half the length of the tracer's arms in pixels, clamped to 1..32; 5 at first.
  int TracerSize() const { return FTracerSize; }
  void SetTracerSize(int value);
  THitEvent OnPointEnter;     // the mouse came over a point: the new point
  THitEvent OnPointLeave;     // the mouse left a point (or the control): the point left
  THitEvent OnPointClick;     // a left click on a point: the point
  THitEvent OnPointDblClick;  // a double click on a point: the point

  // Fired on every mouse move the control receives, after the framework's handling: whether the
  // pointer is in the data area (its edges included) and the world position under it in the current
  // layer.
  TMouseMoveInChartEvent OnMouseMoveInChart;
  TNotifyEvent OnMouseEnter;  // the mouse came into the control
  TNotifyEvent OnMouseLeave;  // the mouse left the control (OnPointLeave follows)
  // Fired whenever the mouse changed ranges: each move of a pan, zoom or axis drag, each wheel
  // event, a band's release (also after OnRubberBand and OnSelectRect), a double-click fit and each
  // step through the zoom history.
  TZoomPanEvent OnZoomPan;
  // Fired when a rubber band (maRubberBand) pulled with the left button is released, once per mouse
  // layer, with the layer and the world positions of the band's start and end.  A band without width
  // or height fires nothing.  The ranges stay as they are.
  TSelectRectEvent OnRubberBand;
  // As OnRubberBand for a selection rectangle (maSelectRect); the two corners come in the direction
  // of each axis (low, then high on an ascending axis).
  TSelectRectEvent OnSelectRect;

  // The core chart's published settings followed by the mouse settings and events.
  std::span<const TPropertyInfo> PublishedProperties() const override;
  std::unique_ptr<TComponent> CreateDefaultInstance() const override;

  // A move is handled once: a move that arrives while one is being handled is dropped.  After the
  // framework's handling it reports the world position through OnMouseMoveInChart.
  void WMMouseMove(TShiftState shift, int x, int y) override;
  // A double click on a point first fires OnPointDblClick, then the framework's handling follows.
  void WMDblClick(TShiftState shift, int x, int y) override;

 protected:
  // The looks also place the legend: csModern shows it in the top right corner of the data area, white
  // with a light grey border, csClassic hides it and gives it a new legend's place and colours.
  void StyleSettings(TChartStyle style) override;
  // The window's creation ends the suppression of painting.
  void CreateWnd() override;
  // Mouse handling (VexplotMouse.cpp): the framework's handling plus the chart's mouse actions.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  // The framework's handling between remembering the position and the mouse actions.
  void MouseMove(TShiftState shift, int x, int y) override;
  // The mouse actions, the framework's handling, then OnPointClick when a left press and release
  // within 2 pixels took the same point.  A release right after a double click is swallowed.
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  // The mouse actions' double click (axis mode toggle, fit), then the framework's handling.
  void DblClick() override;
  // The framework's handling, then OnMouseEnter.
  void MouseEnter() override;
  // The framework's handling, OnMouseLeave, then the point under the mouse is left.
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
