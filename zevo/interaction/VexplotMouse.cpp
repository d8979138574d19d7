/*
 * Handles the chart's mouse and keyboard input. It publishes the interaction properties and events
 * and copies them between charts. It tracks the data point nearest the pointer and draws a
 * crosshair tracer on it. It turns presses and releases into point and legend clicks. Each input
 * handler runs the base chart's handling, then passes the gesture to FMouse and hit-tests with
 * NearestPoint within FHitRadius. FHovered is shared by Hover, the tracer setters and DrawTracer.
 * MouseDown stores FPressHit, FPressAt and FPressRow, and MouseUp reads and clears them, so a
 * click needs its press first.
 */
#include "zevo/interaction/Vexplot.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "zevo/persistence/Published.h"

namespace zevo {

// The table lists the base chart's properties first, then the mouse properties and events above,
// then the control's mouse events.
std::span<const TPropertyInfo> TVexplot::PublishedProperties() const {
  using C = TVexplot;
  static const std::array mouse = {
      ObjectProperty<C, TCrossHair, &C::CrossHair1>("CrossHair1", "TCrossHair"),
      ObjectProperty<C, TCrossHair, &C::CrossHair2>("CrossHair2", "TCrossHair"),
      ObjectProperty<C, TCrossHair, &C::CrossHair3>("CrossHair3", "TCrossHair"),
      ObjectProperty<C, TCrossHair, &C::CrossHair4>("CrossHair4", "TCrossHair"),
      ObjectProperty<C, TLegend, &C::Legend>("Legend", "TLegend"),
      Property<&C::MouseAction, &C::SetMouseAction>("MouseAction"),
      Property<&C::MouseCursorFixed, &C::SetMouseCursorFixed>("MouseCursorFixed", "True"),
      ColorProperty<&C::MouseTraceColor, &C::SetMouseTraceColor>("MouseTraceColor"),
      Property<&C::MouseTraceInvert, &C::SetMouseTraceInvert>("MouseTraceInvert", "True"),
      Property<&C::PanGridDx, &C::SetPanGridDx>("PanGridDx"),
      Property<&C::PanGridDy, &C::SetPanGridDy>("PanGridDy"),
      Property<&C::PanGridOffsX, &C::SetPanGridOffsX>("PanGridOffsX"),
      Property<&C::PanGridOffsY, &C::SetPanGridOffsY>("PanGridOffsY"),
      Property<&C::FitOnDoubleClick, &C::SetFitOnDoubleClick>("FitOnDoubleClick", "False"),
      Property<&C::FitMargin, &C::SetFitMargin>("FitMargin"),
      Property<&C::WheelZoom, &C::SetWheelZoom>("WheelZoom", "False"),
      Property<&C::WheelZoomStep, &C::SetWheelZoomStep>("WheelZoomStep", "0.8"),
      EventField<C, TMouseMoveInChartEvent, &C::OnMouseMoveInChart>("OnMouseMoveInChart", "TMouseMoveInChartEvent"),
      EventField<C, TNotifyEvent, &C::OnMouseEnter>("OnMouseEnter", "TNotifyEvent"),
      EventField<C, TNotifyEvent, &C::OnMouseLeave>("OnMouseLeave", "TNotifyEvent"),
      EventField<C, TZoomPanEvent, &C::OnZoomPan>("OnZoomPan", "TZoomPanEvent"),
      EventField<C, TSelectRectEvent, &C::OnRubberBand>("OnRubberBand", "TSelectRectEvent"),
      EventField<C, TSelectRectEvent, &C::OnSelectRect>("OnSelectRect", "TSelectRectEvent"),
      EventField<C, TBeforeCrossHMoveEvent, &C::OnBeforeCrossHairMove>("OnBeforeCrossHairMove", "TBeforeCrossHMoveEvent"),
      EventField<C, TCrossHairMoveEvent, &C::OnCrossHairMove>("OnCrossHairMove", "TCrossHairMoveEvent"),
      EventField<C, TTextLabelMoveEvent, &C::OnTextLabelMove>("OnTextLabelMove", "TTextLabelMoveEvent"),
      EventField<C, TNotifyEvent, &C::OnLegendMove>("OnLegendMove", "TNotifyEvent"),
      EventField<C, TLegendClickEvent, &C::OnLegendClick>("OnLegendClick", "TLegendClickEvent"),
  };
  // Joined on the first call only; later calls return the same static vector, so the returned span
  // stays valid.
  static const std::vector<TPropertyInfo> table =
      JoinedTables({TCustomVexplot::PublishedProperties(), mouse, ControlMouseEvents()});
  return table;
}

std::unique_ptr<TComponent> TVexplot::CreateDefaultInstance() const { return std::make_unique<TVexplot>(); }

// FHovered and the press state are not copied, so a hover or press in progress on this chart is
// kept.
void TVexplot::AssignMouse(const TVexplot& other) {
  FMouse.CopyFrom(other.FMouse);
  OnMouseMoveInChart = other.OnMouseMoveInChart;
  OnZoomPan = other.OnZoomPan;
  OnSelectRect = other.OnSelectRect;
  OnRubberBand = other.OnRubberBand;
  OnMouseLeave = other.OnMouseLeave;
  OnMouseEnter = other.OnMouseEnter;
  FHitRadius = other.FHitRadius;
  FHitTracking = other.FHitTracking;
  FTracer = other.FTracer;
  FTracerColor = other.FTracerColor;
  FTracerSize = other.FTracerSize;
  OnPointEnter = other.OnPointEnter;
  OnPointLeave = other.OnPointLeave;
  OnPointClick = other.OnPointClick;
  OnPointDblClick = other.OnPointDblClick;
}

// Negative radii become 0, and radii above MaxHitRadius become MaxHitRadius.
void TVexplot::SetHitRadius(int value) { FHitRadius = std::clamp(value, 0, MaxHitRadius); }

// When this is false, WMMouseMove does no hit test at all.
bool TVexplot::HitsWanted() const {
  return FHitTracking || FTracer || OnPointEnter || OnPointLeave || OnPointClick || OnPointDblClick;
}

void TVexplot::UpdateHover(int x, int y) { Hover(NearestPoint(x, y, FHitRadius)); }

void TVexplot::Hover(const THitResult& hit) {
  // True when a point appears or disappears, or the found point's pixel changes; it decides the
  // repaint separately from whether the events fire.
  const bool moved = hit.Found != FHovered.Found || (hit.Found && hit.Pixel != FHovered.Pixel);
  // The same point is still hovered, so only its pixel is updated and no events fire.
  if (SameHit(hit, FHovered)) {
    FHovered = hit;  // where it is drawn now
  } else {
    // FHovered already holds the new hit when the handlers run, and leave always fires before
    // enter.
    const THitResult left = std::exchange(FHovered, hit);
    if (left.Found && OnPointLeave) OnPointLeave(this, left);
    if (hit.Found && OnPointEnter) OnPointEnter(this, hit);
  }
  // For example, after a pan the same point sits at a new pixel: no events fire, but the tracer is
  // redrawn there.
  if (moved && FTracer) RepaintTracer();
}

void TVexplot::RepaintTracer() {
  // While FPaintSuppressed is set the tracer change waits for the next paint.
  if (!FPaintSuppressed) Paint();
}

void TVexplot::SetTracer(bool value) {
  if (value == FTracer) return;
  // Read before FTracer changes, so switching the tracer off repaints when it was on screen.
  const bool shown = TracerShown();
  FTracer = value;
  // With nothing else wanting hits, the hover is forgotten rather than kept stale.
  if (!value && !HitsWanted()) FHovered = {};
  if (shown) RepaintTracer();
}

void TVexplot::SetTracerColor(TColor value) {
  FTracerColor = value;
  if (TracerShown()) RepaintTracer();
}

void TVexplot::SetTracerSize(int value) {
  // The arm length in pixels on each side of the point, kept in 1..32.
  FTracerSize = std::clamp(value, 1, 32);
  if (TracerShown()) RepaintTracer();
}

void TVexplot::DrawTracer(TCanvas& canvas, TPoint origin) const {
  if (!TracerShown()) return;
  const TPen saved = canvas.Pen();
  canvas.Pen().Color = FTracerColor;
  canvas.Pen().Width = 1;
  canvas.Pen().Style = TPenStyle::psSolid;
  // Inside the data area, whose right and bottom edges are drawn.
  const TRect area = DataArea();
  const int x = FHovered.Pixel.X, y = FHovered.Pixel.Y;
  // Clips the arms to the data area; with size 5, x 12 and area.Left 10, left is max(10, 7) = 10.
  const int left = std::max(area.Left, x - FTracerSize), right = std::min(area.Right, x + FTracerSize);
  const int top = std::max(area.Top, y - FTracerSize), bottom = std::min(area.Bottom, y + FTracerSize);
  // A line covers its start and not its end.
  canvas.MoveTo(left - origin.X, y - origin.Y);
  // The +1 makes the arm reach `right` itself, because LineTo leaves its end pixel undrawn.
  canvas.LineTo(right + 1 - origin.X, y - origin.Y);
  canvas.MoveTo(x - origin.X, top - origin.Y);
  canvas.LineTo(x - origin.X, bottom + 1 - origin.Y);
  // Only colour, width and style are restored, the three fields changed above.
  canvas.Pen().Color = saved.Color;
  canvas.Pen().Width = saved.Width;
  canvas.Pen().Style = saved.Style;
}

void TVexplot::WMDblClick(TShiftState shift, int x, int y) {
  if (OnPointDblClick)
    if (const THitResult hit = NearestPoint(x, y, FHitRadius); hit.Found) OnPointDblClick(this, hit);
  TCustomVexplot::WMDblClick(shift, x, y);
}

void TVexplot::ClearItems() {
  TCustomVexplot::ClearItems();
  FMouse.ClearTrace();
}

// FInMouseMove drops a move that arrives while one is being handled, for instance one caused by a
// handler.
void TVexplot::WMMouseMove(TShiftState shift, int x, int y) {
  if (FInMouseMove) return;
  FInMouseMove = true;
  TCustomVexplot::WMMouseMove(shift, x, y);
  double wx = 0, wy = 0;
  // Converted in the current layer, for the OnMouseMoveInChart coordinates.
  PixelToWorld(CurrentLayer(), x, y, wx, wy);
  if (OnMouseMoveInChart) OnMouseMoveInChart(this, FMouse.InDataArea(x, y), shift, wx, wy);
  if (HitsWanted()) UpdateHover(x, y);
  FInMouseMove = false;
}

void TVexplot::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // When FMouse reports a button to skip, the press gets no handling at all, base included.
  if (FMouse.TakeSkippedButton()) return;
  TCustomVexplot::MouseDown(button, shift, x, y);
  if (button == TMouseButton::mbLeft) {
    // A point is remembered only for a single left press with OnPointClick set; otherwise it is
    // cleared so MouseUp fires no click.
    FPressHit = OnPointClick && (shift & ssDouble) == 0 ? NearestPoint(x, y, FHitRadius) : THitResult{};
    FPressAt = {x, y};
    // -1 means no legend row, and a double press never starts a legend click.
    FPressRow = (shift & ssDouble) == 0 ? LegendRowAt(x, y) : -1;
  }
  FMouse.Pressed(button, x, y);
}

void TVexplot::MouseMove(TShiftState shift, int x, int y) {
  // Stored before the base handles the move.
  FMouse.RememberPosition(x, y);
  TCustomVexplot::MouseMove(shift, x, y);
  FMouse.Moved(shift, x, y);
}

void TVexplot::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (FMouse.TakeSkippedButton()) return;
  FMouse.Released(button);
  TCustomVexplot::MouseUp(button, shift, x, y);
  if (button != TMouseButton::mbLeft) return;
  // Still means within 2 pixels on each axis: a press at (100,50) and a release at (102,48)
  // counts, (103,50) does not.
  const bool still = std::abs(x - FPressAt.X) <= 2 && std::abs(y - FPressAt.Y) <= 2;
  // FPressRow is reset whatever happens, and the legend click needs the release on the same row
  // that was pressed.
  if (const int row = std::exchange(FPressRow, -1); row >= 0 && still && LegendRowAt(x, y) == row) LegendClicked(row);
  if (!FPressHit.Found) return;
  // Cleared before the remaining checks, so no later release can reuse this press.
  const THitResult pressed = std::exchange(FPressHit, THitResult{});
  if (std::abs(x - FPressAt.X) > 2 || std::abs(y - FPressAt.Y) > 2 || !OnPointClick) return;
  // The click fires only when the release hits the same point as the press.
  if (const THitResult hit = NearestPoint(x, y, FHitRadius); SameHit(hit, pressed)) OnPointClick(this, hit);
}

bool TVexplot::MouseWheel(TShiftState shift, int wheelDelta, int x, int y) {
  // FMouse gets the wheel only when the base chart did not handle it.
  if (TCustomVexplot::MouseWheel(shift, wheelDelta, x, y)) return true;
  return FMouse.Wheel(wheelDelta, x, y);
}

bool TVexplot::KeyDown(TVirtualKey key, TShiftState shift) {
  // Only Shift, Ctrl and Alt count; other shift bits are ignored.
  const TShiftState keys = shift & (ssShift | ssCtrl | ssAlt);
  switch (key) {
    case TVirtualKey::vkBack:
      // Backspace alone steps like Browser Back and Shift+Backspace like Browser Forward; with
      // Ctrl or Alt the key is left unhandled.
      if (keys != 0 && keys != ssShift) return false;
      FMouse.UserZoomStep(keys == 0);
      return true;
    case TVirtualKey::vkBrowserBack: FMouse.UserZoomStep(true); return true;
    case TVirtualKey::vkBrowserForward: FMouse.UserZoomStep(false); return true;
  }
  return false;
}

void TVexplot::DblClick() {
  // FMouse hears of the double click before the base handles it.
  FMouse.DoubleClicked();
  TCustomVexplot::DblClick();
}

void TVexplot::MouseEnter() {
  TCustomVexplot::MouseEnter();
  if (OnMouseEnter) OnMouseEnter(this);
}

void TVexplot::MouseLeave() {
  TCustomVexplot::MouseLeave();
  if (OnMouseLeave) OnMouseLeave(this);
  // Clears the hover, which fires OnPointLeave for a hovered point and repaints the tracer away.
  Hover({});
}

void TVexplot::DrawMouseTrace(TCanvas& canvas, TPoint origin) const {
  FMouse.Trace().Draw(canvas, Mapping(), CurrentLayer(), origin);
}

// A trace counts as shown as soon as it holds any entry.
bool TVexplot::TraceShown() const { return FMouse.Trace().Count() > 0; }

}  // namespace zevo
