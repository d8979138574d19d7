/*
 * Turns mouse moves, presses, releases, double clicks and wheel turns on the chart into the action
 * MouseAction selects: panning or zooming by drag, window zoom, rubber band or rectangle
 * selection, crosshair, label and legend dragging, and freehand traces. Moved runs the axis drag,
 * the data-area action and the cursor update in that order on every move. Drags start at the first
 * move with the left button held: SaveDragStart fixes the start pixel and every layer's ranges,
 * and each later move recomputes from that start. Ranges are changed with painting suppressed,
 * then OnZoomPan fires, and RecordZoom gets the ranges from before the change as one undoable
 * step.
 */
#include "zevo/interaction/MouseActions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstddef>
#include <limits>

#include "zevo/interaction/Cursors.h"
#include "zevo/interaction/DragRanges.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/interaction/XorBand.h"

namespace zevo {

namespace {

// Depth in pixels of the strip beside an axis that belongs to it for dragging; x axes use
// XAxisHitDepth instead when picking the axis under the mouse.
constexpr int AxisBandDepth = 50;
constexpr int XAxisHitDepth = 40;

bool LeftHeld(TShiftState shift) { return (shift & ssLeft) != 0; }

bool IsPanMode(TMouseActMode mode) {
  return mode == TMouseActMode::maPan || mode == TMouseActMode::maPanHoriz || mode == TMouseActMode::maPanVert ||
         mode == TMouseActMode::maPanGrid;
}

// Layers are numbered from 1, while the per-layer arrays start at 0.
std::size_t Index(int layer) { return static_cast<std::size_t>(layer - 1); }

// Whether `value` lies strictly between the ends of [from, from + depth].
bool StrictlyWithin(int value, int from, int depth) { return value > from && value < from + depth; }

// Puts the pair in the axis' direction: ascending on an ascending axis, descending on a reversed one.
void OrderLikeAxis(double& a, double& b, const TScaleProps& axis) {
  // For example, ends 5 and 2 on an axis running 0 to 10 become 2 and 5; on one running 10 to 0
  // they stay 5 and 2.
  if ((b < a && axis.RangeLow() < axis.RangeHigh()) || (b > a && axis.RangeLow() > axis.RangeHigh())) std::swap(a, b);
}

}  // namespace

TMouseActions::TMouseActions(TVexplot& chart) : FChart(chart) { RegisterChartCursors(); }

void TMouseActions::CopyFrom(const TMouseActions& other) {
  // Copying an object onto itself changes nothing.
  if (&other == this) return;
  MouseAction = other.MouseAction;
  MouseCursorFixed = other.MouseCursorFixed;
  FDragging = other.FDragging;
  FStart = other.FStart;
  FLastMouseX = other.FLastMouseX;
  FLastMouseY = other.FLastMouseY;
  FTrace = other.FTrace;
  FBand = other.FBand;
  FSkipMouseButton = other.FSkipMouseButton;
  FMouseLayers = other.FMouseLayers;
  FDragCrossHair = other.FDragCrossHair;
  FDragLabel = other.FDragLabel;
  FDragLegend = other.FDragLegend;
  FLegendGrab = other.FLegendGrab;
  FitOnDoubleClick = other.FitOnDoubleClick;
  FitMargin = other.FitMargin;
  WheelZoom = other.WheelZoom;
  WheelZoomStep = other.WheelZoomStep;
}

// A one-shot flag: DoubleClicked sets it, and the first call after that returns true and clears it
// again.
bool TMouseActions::TakeSkippedButton() {
  if (!FSkipMouseButton) return false;
  FSkipMouseButton = false;
  return true;
}

bool TMouseActions::MouseLayer(int layer) const {
  // A layer outside 1 to LayerCount never acts, and setting one is ignored.
  return layer >= 1 && layer <= LayerCount && FMouseLayers[Index(layer)];
}

void TMouseActions::SetMouseLayer(int layer, bool acts) {
  if (layer >= 1 && layer <= LayerCount) FMouseLayers[Index(layer)] = acts;
}

bool TMouseActions::InDataArea(int x, int y) const {
  const TRect area = FChart.DataArea();
  // All four edges count as inside.
  return x >= area.Left && x <= area.Right && y >= area.Top && y <= area.Bottom;
}

bool TMouseActions::IsBandMode() const {
  return MouseAction == TMouseActMode::maZoomWind || MouseAction == TMouseActMode::maZoomWindPos ||
         MouseAction == TMouseActMode::maRubberBand || MouseAction == TMouseActMode::maSelectRect;
}

// ---- Axes --------------------------------------------------------------------------------------------

int TMouseActions::AxisAtPoint(int x, int y) const {
  const TVexplot& c = FChart;
  const int right = c.Width() - c.MarginRight();
  const int bottom = c.Height() - c.MarginBottom();
  // Returns a positive layer for a y axis and a negative one for an x axis, or 0; y axes are tried
  // first. A y axis only counts between the top and bottom margins and an x axis only between the
  // left and right margins, so the corners between the margins belong to no axis. For example,
  // with MarginLeft 60 and ScalePos 0, a left axis owns x from 11 to 59.
  for (int layer = 1; layer <= LayerCount; ++layer) {
    const TScalePropsVert& axis = c.LayerYSettings(layer);
    if (!axis.Visible() || !(y > c.MarginTop() && y < bottom)) continue;
    const int p = axis.ScalePos();
    const bool hit = axis.ScaleLocation() == TScaleLocationVert::slRight
                         ? StrictlyWithin(x, right + p, AxisBandDepth)
                         : StrictlyWithin(x, c.MarginLeft() - p - AxisBandDepth, AxisBandDepth);
    if (hit) return layer;
  }
  for (int layer = 1; layer <= LayerCount; ++layer) {
    const TScalePropsHoriz& axis = c.LayerXSettings(layer);
    if (!axis.Visible() || !(x > c.MarginLeft() && x < right)) continue;
    const int p = axis.ScalePos();
    const bool hit = axis.ScaleLocation() == TScaleLocationHoriz::slBottom
                         ? StrictlyWithin(y, bottom + p, XAxisHitDepth)
                         : StrictlyWithin(y, c.MarginTop() - p - XAxisHitDepth, XAxisHitDepth);
    if (hit) return -layer;
  }
  return 0;
}

// Tests only the coordinate across the axis, always with AxisBandDepth; the caller checks the
// coordinate along it.
bool TMouseActions::InAxisDragBand(bool xAxis, int layer, int across) const {
  const TVexplot& c = FChart;
  if (xAxis) {
    const TScalePropsHoriz& axis = c.LayerXSettings(layer);
    const int p = axis.ScalePos();
    return axis.ScaleLocation() == TScaleLocationHoriz::slBottom
               ? StrictlyWithin(across, c.Height() - c.MarginBottom() + p, AxisBandDepth)
               : StrictlyWithin(across, c.MarginTop() - p - AxisBandDepth, AxisBandDepth);
  }
  const TScalePropsVert& axis = c.LayerYSettings(layer);
  const int p = axis.ScalePos();
  return axis.ScaleLocation() == TScaleLocationVert::slRight
             ? StrictlyWithin(across, c.Width() - c.MarginRight() + p, AxisBandDepth)
             : StrictlyWithin(across, c.MarginLeft() - p - AxisBandDepth, AxisBandDepth);
}

void TMouseActions::DragAxes(TShiftState shift, int x, int y) {
  if (!LeftHeld(shift)) {
    EndDrag();
    return;
  }
  // The first move over an axis only records the start; the ranges change from the next move on.
  if (!FDragging) {
    if (AxisAtPoint(x, y) != 0) {
      SaveDragStart(x, y);
      FDragging = true;
    }
    return;
  }
  TVexplot& c = FChart;
  TZoomPanInput in;
  // in is filled once and reused: each axis below overwrites only its own range fields and action.
  in.X = x;
  in.Y = y;
  in.StartX = FStart.X;
  in.StartY = FStart.Y;
  in.Width = c.Width();
  in.Height = c.Height();
  in.MarginLeft = c.MarginLeft();
  in.MarginRight = c.MarginRight();
  in.MarginTop = c.MarginTop();
  in.MarginBottom = c.MarginBottom();
  bool changed = false;
  for (int layer = 1; layer <= LayerCount; ++layer) {
    const std::size_t i = Index(layer);
    const TScalePropsHoriz& xAxis = c.LayerXSettings(layer);
    if (xAxis.MouseAction() != TMouseActMode::maNone && InAxisDragBand(true, layer, y) && x > c.MarginLeft() &&
        x < c.Width() - c.MarginRight() && !FBand.Active()) {
      in.StartLow = FStart.XLow[i];
      in.StartHigh = FStart.XHigh[i];
      in.Action = xAxis.MouseAction();
      in.ScaleType = xAxis.ScaleType();
      in.Range = xAxis.Range();
      // An empty result leaves this axis as it is.
      if (const auto ends = ZoomPanRanges(in)) {
        const TScalePropsVert& yAxis = c.LayerYSettings(layer);
        c.SetLayerRange(layer, ends->Low, ends->High, yAxis.RangeLow(), yAxis.RangeHigh());
        changed = true;
      }
    }
    const TScalePropsVert& yAxis = c.LayerYSettings(layer);
    if (yAxis.MouseAction() != TMouseActMode::maNone && InAxisDragBand(false, layer, x) && y > c.MarginTop() &&
        y < c.Height() - c.MarginBottom() && !FBand.Active()) {
      in.StartLow = FStart.YLow[i];
      in.StartHigh = FStart.YHigh[i];
      in.Action = yAxis.MouseAction();
      in.ScaleType = yAxis.ScaleType();
      in.Range = yAxis.Range();
      if (const auto ends = ZoomPanRanges(in)) {
        // Read again because the x range may have just been changed in this same pass.
        const TScalePropsHoriz& xNow = c.LayerXSettings(layer);
        c.SetLayerRange(layer, xNow.RangeLow(), xNow.RangeHigh(), ends->Low, ends->High);
        changed = true;
      }
    }
  }
  if (changed) {
    // Marks the drag so that EndDrag records it as one zoom step, however many moves it took.
    FDragMovedRanges = true;
    FireZoomPan();
  }
}

// ---- Moves -------------------------------------------------------------------------------------------

void TMouseActions::Moved(TShiftState shift, int x, int y) {
  DragAxes(shift, x, y);
  DataAreaAction(shift, x, y);
  // In band and trace modes, DataAreaAction has already clamped x and y into the data area before
  // the cursor is updated.
  UpdateCursor(x, y);
}

void TMouseActions::SaveDragStart(int x, int y) {
  FStart.X = x;
  FStart.Y = y;
  for (int layer = 1; layer <= LayerCount; ++layer) {
    const std::size_t i = Index(layer);
    FStart.XLow[i] = FChart.LayerXSettings(layer).RangeLow();
    FStart.XHigh[i] = FChart.LayerXSettings(layer).RangeHigh();
    FStart.YLow[i] = FChart.LayerYSettings(layer).RangeLow();
    FStart.YHigh[i] = FChart.LayerYSettings(layer).RangeHigh();
  }
  // The ranges before the drag, which EndDrag records as the step to go back to.
  FStart.Ranges = CurrentRanges();
}

void TMouseActions::EndDrag() {
  FDragging = false;
  // A press and release that moved no range leaves the zoom history alone.
  if (!FDragMovedRanges) return;
  FDragMovedRanges = false;
  RecordZoom(FStart.Ranges);
}

void TMouseActions::DataAreaAction(TShiftState shift, int& x, int& y) {
  const TMouseActMode mode = MouseAction;
  if (IsPanMode(mode) || mode == TMouseActMode::maZoomDrag) {
    if (!LeftHeld(shift)) {
      EndDrag();
    } else if (!FDragging) {
      // The drag starts at the first move with the button held, not at the press.
      SaveDragStart(x, y);
      FDragging = true;
    } else if (InDataArea(x, y)) {
      if (mode == TMouseActMode::maZoomDrag)
        ZoomDrag(x, y);
      else
        Pan(x, y);
    }
    return;
  }
  if (IsBandMode()) {
    if (FBand.Active()) FollowBand(x, y);
    return;
  }
  switch (mode) {
    case TMouseActMode::maDragCrossH: DragCrossHairTo(shift, x, y); break;
    case TMouseActMode::maDragLabel: DragLabelTo(shift, x, y); break;
    case TMouseActMode::maDrawMTrace:
      // A trace does not grow while a band is being drawn.
      if (LeftHeld(shift) && !FBand.Active()) ExtendTrace(x, y);
      break;
    default: break;
  }
}

bool TMouseActions::SuppressPaint() {
  // Returns the earlier state so that RestorePaint puts back whatever was in force, also when the
  // calls are nested.
  const bool remembered = FChart.PaintSuppressed();
  FChart.SetPaintSuppressed(true);
  return remembered;
}

void TMouseActions::RestorePaint(bool remembered) { FChart.SetPaintSuppressed(remembered); }

void TMouseActions::FireZoomPan() {
  if (FChart.OnZoomPan) FChart.OnZoomPan(&FChart);
}

void TMouseActions::Pan(int x, int y) {
  TVexplot& c = FChart;
  const TRect area = c.DataArea();
  const double stepsX = DragFraction(x, FStart.X, area.Width());
  // Pixel rows grow downward, so the Y fraction takes the start and the current position in the
  // opposite order.
  const double stepsY = DragFraction(FStart.Y, y, area.Height());
  const bool remembered = SuppressPaint();
  for (int layer = 1; layer <= LayerCount; ++layer) {
    if (!MouseLayer(layer)) continue;
    const std::size_t i = Index(layer);
    const TAxisRange curX = c.LayerXSettings(layer).Range();
    const TAxisRange curY = c.LayerYSettings(layer).Range();
    // Computed from the start ranges, so each move replaces the previous one instead of adding to
    // it.
    const TRangeEnds newX = PanAxis(FStart.XLow[i], FStart.XHigh[i], curX, stepsX);
    const TRangeEnds newY = PanAxis(FStart.YLow[i], FStart.YHigh[i], curY, stepsY);
    switch (MouseAction) {
      case TMouseActMode::maPan: c.SetLayerRange(layer, newX.Low, newX.High, newY.Low, newY.High); break;
      case TMouseActMode::maPanHoriz:
        c.SetLayerRange(layer, newX.Low, newX.High, curY.RangeLow, curY.RangeHigh);
        break;
      case TMouseActMode::maPanVert:
        c.SetLayerRange(layer, curX.RangeLow, curX.RangeHigh, newY.Low, newY.High);
        break;
      case TMouseActMode::maPanGrid: {
        // The grid keeps the widths saved at the start; it only makes sense on linear axes.
        if (curX.Logarithmic || curY.Logarithmic) break;
        const double x0 = SnapToPanGrid(newX.Low, PanGridDx, PanGridOffsX);
        const double y0 = SnapToPanGrid(newY.Low, PanGridDy, PanGridOffsY);
        // Keeps the start widths at the snapped low ends; for example, a start of 0 to 10 with the
        // low end snapped to 2 gives 2 to 12.
        c.SetLayerRange(layer, x0, FStart.XHigh[i] - FStart.XLow[i] + x0, y0, FStart.YHigh[i] - FStart.YLow[i] + y0);
        break;
      }
      default: break;
    }
  }
  RestorePaint(remembered);
  FDragMovedRanges = true;
  FireZoomPan();
}

void TMouseActions::ZoomDrag(int x, int y) {
  TVexplot& c = FChart;
  const double fx = 1 - DragFraction(FStart.X, x, c.Width());
  // On an isometric chart both axes use the horizontal factor, so the aspect ratio stays as it
  // was.
  const double fy = c.Isometric() ? fx : DragFraction(FStart.Y, y, c.Height()) + 1;
  const bool remembered = SuppressPaint();
  for (int layer = 1; layer <= LayerCount; ++layer) {
    if (!MouseLayer(layer)) continue;
    const std::size_t i = Index(layer);
    const TRangeEnds newX = ZoomAboutCentre(FStart.XLow[i], FStart.XHigh[i], fx);
    const TRangeEnds newY = ZoomAboutCentre(FStart.YLow[i], FStart.YHigh[i], fy);
    c.SetLayerRange(layer, newX.Low, newX.High, newY.Low, newY.High);
  }
  RestorePaint(remembered);
  FDragMovedRanges = true;
  FireZoomPan();
}

// ---- Bands -------------------------------------------------------------------------------------------

void TMouseActions::FollowBand(int& x, int& y) {
  const TRect area = FChart.DataArea();
  // The max keeps clamp's bounds in order when the data area has a zero or negative size.
  x = std::clamp(x, area.Left, std::max(area.Left, area.Right));
  const bool squared = MouseAction == TMouseActMode::maZoomWind || MouseAction == TMouseActMode::maZoomWindPos;
  if (squared && FChart.Isometric()) {
    const TPoint start = FBand.Start();
    const int dx = x - start.X;
    // Makes the band square: y moves as far as x, up or down as the pointer does. From (100, 100),
    // pointer (130, 90) gives y 70 and pointer (130, 120) gives y 130. The product is done in long
    // long so that it cannot overflow.
    y = (y - start.Y) * static_cast<long long>(dx) > 0 ? start.Y + dx : start.Y - dx;
  }
  y = std::clamp(y, area.Top, std::max(area.Top, area.Bottom));
  FChart.Present(FBand.Follow(FChart.Canvas(), {x, y}));
}

void TMouseActions::Pressed(TMouseButton button, int x, int y) {
  // A band starts only with a left press inside the data area; the rubber band draws a line and
  // the other modes draw a rectangle.
  if (IsBandMode() && !FBand.Active() && button == TMouseButton::mbLeft && InDataArea(x, y))
    FBand.Begin(MouseAction == TMouseActMode::maRubberBand ? TBandShape::bsLine : TBandShape::bsRectangle, {x, y});
}

void TMouseActions::Released(TMouseButton button) {
  // The drag is ended before the band is finished, so that a pan's zoom step is recorded first.
  EndDrag();
  if (MouseAction == TMouseActMode::maDrawMTrace) FTrace.EndStroke();
  if (IsBandMode() && FBand.Active()) FinishBand(button);
}

void TMouseActions::FinishBand(TMouseButton button) {
  // Every release takes the band off the screen, also one that zooms nothing (a band of zero width
  // drawn as a line would otherwise stay until some later repaint).
  FChart.Present(FBand.Finish(FChart.Canvas()));
  const TPoint start = FBand.Start();
  const TPoint end = FBand.End();
  // Only a left-button band with both width and height zooms or reports.
  if (button != TMouseButton::mbLeft || start.X == end.X || start.Y == end.Y) return;
  TVexplot& c = FChart;
  const bool remembered = SuppressPaint();
  const TZoomRanges before = CurrentRanges();
  for (int layer = 1; layer <= LayerCount; ++layer) {
    if (!MouseLayer(layer)) continue;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Each layer converts the band's corners with its own mapping.
    c.PixelToWorld(layer, start.X, start.Y, x1, y1);
    c.PixelToWorld(layer, end.X, end.Y, x2, y2);
    // maZoomWind passes the ends in the order they were dragged; only the Pos and selection modes
    // put them in the axes' direction.
    if (MouseAction == TMouseActMode::maZoomWindPos || MouseAction == TMouseActMode::maSelectRect) {
      OrderLikeAxis(x1, x2, c.LayerXSettings(layer));
      OrderLikeAxis(y1, y2, c.LayerYSettings(layer));
    }
    switch (MouseAction) {
      case TMouseActMode::maRubberBand:
        if (c.OnRubberBand) c.OnRubberBand(&c, layer, x1, y1, x2, y2);
        break;
      case TMouseActMode::maSelectRect:
        if (c.OnSelectRect) c.OnSelectRect(&c, layer, x1, y1, x2, y2);
        break;
      // Only the two window-zoom modes reach this, since IsBandMode admits nothing else.
      default: c.SetLayerRange(layer, x1, x2, y1, y2); break;
    }
  }
  // Fires for the rubber band and the selection as well.
  FireZoomPan();
  // The rubber band and the selection only report; what their handlers do to the ranges is the program's.
  if (MouseAction == TMouseActMode::maZoomWind || MouseAction == TMouseActMode::maZoomWindPos) RecordZoom(before);
  RestorePaint(remembered);
}

// ---- Crosshairs, labels, trace -----------------------------------------------------------------------

void TMouseActions::DragCrossHairTo(TShiftState shift, int x, int y) {
  if (!LeftHeld(shift)) {
    // A release ends the crosshair drag; no zoom step is recorded, since no range changed.
    FDragging = false;
    return;
  }
  if (!InDataArea(x, y)) return;
  TVexplot& c = FChart;
  if (FDragging) {
    TCrossHair* crossHair = c.CrossHair(FDragCrossHair);
    if (crossHair == nullptr) return;
    double wx = 0, wy = 0;
    c.PixelToWorld(crossHair->Layer(), x, y, wx, wy);
    // A layer whose mapping gives no finite position here keeps the crosshair where it is.
    if (!std::isfinite(wx) || !std::isfinite(wy)) return;
    crossHair->SetPosX(wx);
    crossHair->SetPosY(wy);
    c.Paint();
    if (c.OnCrossHairMove) c.OnCrossHairMove(&c, crossHair);
    return;
  }
  // At the start, picks the crosshair nearest to the pointer by squared pixel distance along the
  // lines its mode draws. A vertical line at x 200 with the pointer at 205 scores 25, and a
  // horizontal one at y 100 with the pointer at 90 scores 100, so the vertical one wins. Crosshair
  // 1 is taken when no mode matches.
  FDragCrossHair = 1;
  double best = std::numeric_limits<double>::max();
  for (int n = 1; n <= TVexplot::CrossHairCount; ++n) {
    const TCrossHair& candidate = *c.CrossHair(n);
    const TCrossHMode mode = candidate.Mode();
    const TPoint p = candidate.Pixel(c.Mapping());
    const auto consider = [&](double d) {
      if (d < best) {
        best = d;
        FDragCrossHair = n;
      }
    };
    if (mode == TCrossHMode::chVert || mode == TCrossHMode::chBoth || mode == TCrossHMode::chCrossBox ||
        mode == TCrossHMode::chBox)
      consider(static_cast<double>(p.X - x) * (p.X - x));
    if (mode == TCrossHMode::chHoriz || mode == TCrossHMode::chBoth || mode == TCrossHMode::chCrossBox ||
        mode == TCrossHMode::chBox)
      consider(static_cast<double>(p.Y - y) * (p.Y - y));
  }
  bool allowMove = true;
  TCrossHair* selected = c.CrossHair(FDragCrossHair);
  // The handler gets the pointer's offset from the chosen crosshair and can refuse the drag
  // through allowMove.
  if (c.OnBeforeCrossHairMove) {
    const TPoint p = selected->Pixel(c.Mapping());
    c.OnBeforeCrossHairMove(&c, selected, x - p.X, y - p.Y, allowMove);
  }
  if (allowMove) {
    SaveDragStart(x, y);
    FDragging = true;
  }
}

void TMouseActions::DragLabelTo(TShiftState shift, int x, int y) {
  if (!LeftHeld(shift)) {
    FDragging = false;
    return;
  }
  TVexplot& c = FChart;
  if (FDragging && FDragLegend) {
    // The grab offset keeps the same point of the box under the pointer: a press at (310, 50) on a
    // box at (300, 40) and a move to (400, 100) put the box at (390, 90).
    c.Legend().MoveTo(x - FLegendGrab.X, y - FLegendGrab.Y);
    c.Paint();
    if (c.OnLegendMove) c.OnLegendMove(&c);
    return;
  }
  if (!FDragging) {
    const TRect& box = c.Legend().LastBox();
    // The legend comes before the labels when the press falls inside its last drawn box.
    FDragLegend = c.Legend().Visible() && box.Contains({x, y});
    if (FDragLegend) {
      FLegendGrab = {x - box.Left, y - box.Top};
      SaveDragStart(x, y);
      FDragging = true;
      return;
    }
  }
  if (FDragging) {
    TTextLabel* label = c.TextLabel(FDragLabel);
    if (label == nullptr) return;
    double wx = 0, wy = 0;
    c.PixelToWorld(label->Layer(), x, y, wx, wy);
    const TTxtLblAttachMode attach = label->AttachToData();
    // The attach mode decides, for each coordinate, whether the label takes the world value or
    // keeps the pixel.
    const bool worldX = attach == TTxtLblAttachMode::tlamXOnly || attach == TTxtLblAttachMode::tlamBoth;
    const bool worldY = attach == TTxtLblAttachMode::tlamYOnly || attach == TTxtLblAttachMode::tlamBoth;
    // A non-finite world value stops the move only when that coordinate uses world values.
    if ((worldX && !std::isfinite(wx)) || (worldY && !std::isfinite(wy))) return;
    label->SetPosX(worldX ? wx : x);
    label->SetPosY(worldY ? wy : y);
    c.Paint();
    if (c.OnTextLabelMove) c.OnTextLabelMove(&c, label);
    return;
  }
  // Picks the shown label whose anchor is nearest to the pointer; label 1 is used when none is
  // shown. The move itself starts on the next call.
  SaveDragStart(x, y);
  FDragLabel = 1;
  double best = std::numeric_limits<double>::max();
  for (int n = 1; n <= TVexplot::TextLabelCount; ++n) {
    const TTextLabel& candidate = *c.TextLabel(n);
    if (!candidate.Shown()) continue;
    const TPoint a = candidate.AnchorPixel(c.Mapping());
    const double d = static_cast<double>(a.X - x) * (a.X - x) + static_cast<double>(a.Y - y) * (a.Y - y);
    if (d < best) {
      best = d;
      FDragLabel = n;
    }
  }
  FDragging = true;
}

void TMouseActions::ExtendTrace(int& x, int& y) {
  TVexplot& c = FChart;
  const TRect area = c.DataArea();
  x = std::clamp(x, area.Left, std::max(area.Left, area.Right));
  y = std::clamp(y, area.Top, std::max(area.Top, area.Bottom));
  // A full trace takes no more points, but x and y are still clamped for the caller.
  if (FTrace.Full()) return;
  const int layer = c.CurrentLayer();
  TMouseTracePoint point;
  c.PixelToWorld(layer, x, y, point.X, point.Y);
  point.Flags = MouseTraceInvert ? TMouseTrace::Inverted : 0;
  point.Color = MouseTraceColor;
  FTrace.Append(point);
  // The first point of a stroke draws nothing; each later point adds the segment from the previous
  // one.
  if (!FTrace.LastContinuesStroke()) return;
  // The new segment goes straight onto the surface; a repaint draws the same segment from the store.
  const int last = FTrace.Count() - 1;
  FTrace.DrawSegment(c.Canvas(), c.Mapping(), layer, {0, 0}, last);
  const TPoint a = c.WorldToPixel(layer, FTrace.Points()[static_cast<std::size_t>(last - 1)].X,
                                  FTrace.Points()[static_cast<std::size_t>(last - 1)].Y);
  // Presents the rectangle spanned by the segment's two end pixels, made one pixel wider and
  // taller.
  c.Present({std::min(a.X, x), std::min(a.Y, y), std::max(a.X, x) + 1, std::max(a.Y, y) + 1});
}

// ---- Double click and cursor -------------------------------------------------------------------------

void TMouseActions::DoubleClicked() {
  // The button event that follows the double click is consumed through TakeSkippedButton.
  FSkipMouseButton = true;
  const int axisAt = AxisAtPoint(FLastMouseX, FLastMouseY);
  if (axisAt == 0) {
    if (FitOnDoubleClick && InDataArea(FLastMouseX, FLastMouseY)) FitMouseLayers();
    return;
  }
  // A negative result is an x axis and a positive one a y axis.
  TScaleProps& axis = axisAt < 0 ? static_cast<TScaleProps&>(FChart.LayerXSettings(-axisAt))
                                 : static_cast<TScaleProps&>(FChart.LayerYSettings(axisAt));
  // Toggles only between pan and zoom; an axis with any other action keeps it.
  if (axis.MouseAction() == TMouseActMode::maPan)
    axis.SetMouseAction(TMouseActMode::maZoom);
  else if (axis.MouseAction() == TMouseActMode::maZoom)
    axis.SetMouseAction(TMouseActMode::maPan);
}

void TMouseActions::FitMouseLayers() {
  const TZoomRanges before = CurrentRanges();
  const bool remembered = SuppressPaint();
  bool fitted = false;
  for (int layer = 1; layer <= LayerCount; ++layer)
    if (MouseLayer(layer)) fitted = FChart.RescaleAxes(layer, FitMargin) || fitted;
  RestorePaint(remembered);
  // When nothing was fitted, no event fires and no zoom step is recorded.
  if (!fitted) return;
  FireZoomPan();
  RecordZoom(before);
}

// ---- Wheel ------------------------------------------------------------------------------------------

bool TMouseActions::Wheel(int wheelDelta, int x, int y) {
  // The step must lie strictly between 0 and 1. With a step of 0.8, a delta of 120 gives 0.8 (zoom
  // in) and a delta of -240 gives 0.8 to the power -2, which is 1.5625 (zoom out). Returning false
  // leaves the wheel event to the caller.
  if (!WheelZoom || wheelDelta == 0 || !(WheelZoomStep > 0 && WheelZoomStep < 1)) return false;
  const double factor = std::pow(WheelZoomStep, wheelDelta / 120.0);
  const int axisAt = AxisAtPoint(x, y);
  const bool inData = axisAt == 0 && InDataArea(x, y);
  if (axisAt == 0 && !inData) return false;
  const TZoomRanges before = CurrentRanges();
  const bool remembered = SuppressPaint();
  // Over an axis, only that axis zooms; inside the data area, both axes of every mouse layer zoom.
  if (axisAt != 0) {
    ZoomAxisAbout(axisAt < 0, std::abs(axisAt), factor, x, y);
  } else {
    for (int layer = 1; layer <= LayerCount; ++layer) {
      if (!MouseLayer(layer)) continue;
      ZoomAxisAbout(true, layer, factor, x, y);
      ZoomAxisAbout(false, layer, factor, x, y);
    }
  }
  RestorePaint(remembered);
  FireZoomPan();
  RecordZoom(before);
  return true;
}

void TMouseActions::ZoomAxisAbout(bool xAxis, int layer, double factor, int x, int y) {
  TVexplot& c = FChart;
  const TScaleProps& axis = xAxis ? static_cast<const TScaleProps&>(c.LayerXSettings(layer))
                                  : static_cast<const TScaleProps&>(c.LayerYSettings(layer));
  double wx = 0, wy = 0;
  c.PixelToWorld(layer, x, y, wx, wy);
  const double at = xAxis ? wx : wy;
  const bool log = axis.Logarithmic();
  // A position that is not finite, or not positive on a logarithmic axis, leaves this axis as it
  // is.
  if (!std::isfinite(at) || (log && !(at > 0))) return;
  // Each end keeps its distance to the value under the cursor, scaled (in logarithms on a logarithmic axis).
  const auto scaled = [&](double end) {
    // For a range 0 to 100 at 40 with factor 0.5, the ends become 20 and 70. On a logarithmic axis
    // running 1 to 100 at 10, they become about 3.16 and 31.6.
    return log ? std::exp(std::log(at) + (std::log(end) - std::log(at)) * factor) : at + (end - at) * factor;
  };
  const double low = scaled(axis.RangeLow());
  const double high = scaled(axis.RangeHigh());
  const TScaleProps& other = xAxis ? static_cast<const TScaleProps&>(c.LayerYSettings(layer))
                                   : static_cast<const TScaleProps&>(c.LayerXSettings(layer));
  if (xAxis)
    c.SetLayerRange(layer, low, high, other.RangeLow(), other.RangeHigh());
  else
    c.SetLayerRange(layer, other.RangeLow(), other.RangeHigh(), low, high);
}

// ---- Zoom history -----------------------------------------------------------------------------------

TZoomRanges TMouseActions::CurrentRanges() const {
  // A snapshot of every layer's ranges, used as the step that RecordZoom keeps and ApplyZoomStep
  // restores.
  TZoomRanges ranges;
  for (int layer = 1; layer <= LayerCount; ++layer) {
    ranges.X[Index(layer)] = FChart.LayerXSettings(layer).Range();
    ranges.Y[Index(layer)] = FChart.LayerYSettings(layer).Range();
  }
  return ranges;
}

bool TMouseActions::ApplyZoomStep(const std::optional<TZoomRanges>& ranges) {
  // An empty step changes nothing, and no event fires.
  if (!ranges) return false;
  const bool remembered = SuppressPaint();
  for (int layer = 1; layer <= LayerCount; ++layer) {
    const TAxisRange& x = ranges->X[Index(layer)];
    const TAxisRange& y = ranges->Y[Index(layer)];
    FChart.SetLayerRange(layer, x.RangeLow, x.RangeHigh, y.RangeLow, y.RangeHigh);
  }
  RestorePaint(remembered);
  FireZoomPan();
  return true;
}

bool TMouseActions::UserZoomStep(bool back) {
  // Refused while a drag or a band is under way, so that the history does not change during one.
  if (FDragging || FBand.Active()) return false;
  return back ? ZoomBack() : ZoomForward();
}

void TMouseActions::UpdateCursor(int x, int y) {
  // Outside the data area, or with a fixed cursor, the default cursor is shown.
  if (!InDataArea(x, y) || MouseCursorFixed) {
    FChart.SetCursor(crDefault);
    return;
  }
  switch (MouseAction) {
    case TMouseActMode::maNone: FChart.SetCursor(crCross); break;
    case TMouseActMode::maPan:
    case TMouseActMode::maPanHoriz:
    case TMouseActMode::maPanVert:
    case TMouseActMode::maPanGrid: FChart.SetCursor(crChartHand); break;
    case TMouseActMode::maZoomWind: FChart.SetCursor(crChartZoomWindow); break;
    case TMouseActMode::maZoomWindPos: FChart.SetCursor(crChartZoomWindowPos); break;
    case TMouseActMode::maZoomDrag: FChart.SetCursor(crChartZoomDrag); break;
    case TMouseActMode::maRubberBand:
    case TMouseActMode::maDragCrossH:
    case TMouseActMode::maDragLabel:
    case TMouseActMode::maSelectRect: FChart.SetCursor(crDefault); break;
    default: break;  // the other modes leave the cursor as it is
  }
}

}  // namespace zevo
