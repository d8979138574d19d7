#pragma once
// What the chart does with the mouse: pan and zoom drags in the data area and on the axes, rubber
// bands and rectangles, crosshair and label drags, the freehand trace and the cursor of each mode.
// A piece owned by the chart, which hands it every mouse message after the framework's handling.
#include <array>
#include <optional>

#include "zevo/Export.h"
#include "zevo/chart/LayerMapping.h"
#include "zevo/host/Control.h"
#include "zevo/interaction/MouseTrace.h"
#include "zevo/interaction/XorBand.h"
#include "zevo/interaction/ZoomHistory.h"
#include "zevo/support/Enums.h"

namespace zevo {

class TVexplot;

// The chart's mouse handling (see above).  Each chart owns one and hands it every mouse message;
// programs read its state through TVexplot::Mouse() and change its settings through the chart.
class ZEVO_EXPORT TMouseActions {
 public:
  // Puts the chart's cursors into the process's cursor list.
  explicit TMouseActions(TVexplot& chart);

  // ---- Settings (plain fields: nothing is validated or repainted) ---------------------------------
  // What a left drag in the data area does: pan (all, horizontally, vertically, on a grid), zoom by
  // dragging, pull a zoom window or a rubber band or a selection rectangle, drag a crosshair or a label,
  // draw the freehand trace.  The other modes (maNone, the default) do nothing there.
  TMouseActMode MouseAction = TMouseActMode::maNone;
  // True (the default): the default cursor everywhere.  False: over the data area the cursor shows
  // MouseAction (a cross for maNone, a hand for the pans, the zoom cursors).
  bool MouseCursorFixed = true;
  // The colour of trace segments drawn from now on (each point keeps its own); white at first.
  TColor MouseTraceColor = clWhite;
  // True (the default): trace segments drawn from now on use the XOR pen; false: they paint over.
  bool MouseTraceInvert = true;
  // maPanGrid snaps the low end of each x range towards zero to a multiple of PanGridDx, then
  // adds PanGridOffsX; 0 or less snaps nothing.  World units of the layer; 1 at first.  The grid pan
  // moves no layer with a logarithmic axis.
  double PanGridDx = 1.0;
  // The grid step of the y ranges' low ends, as PanGridDx.
  double PanGridDy = 1.0;
  // Added to the snapped low end of each x range; 0 at first.
  double PanGridOffsX = 0;
  // Added to the snapped low end of each y range; 0 at first.
  double PanGridOffsY = 0;
  // A double click in the data area fits the mouse layers' axes to their data, widened by FitMargin
  // times the data's span on each side.  Off: a double click there does nothing.
  bool FitOnDoubleClick = false;
  // The fit's margin on each side as a fraction of the data's span (see RescaleAxes); 0 at first.
  double FitMargin = 0;
  // The wheel zooms about the point under the cursor: in the data area both axes of the mouse layers,
  // on the band of an axis that axis alone.  Each notch (a delta of 120) scales the visible range by
  // WheelZoomStep, up zooming in.  Off: the chart does nothing with the wheel.
  bool WheelZoom = false;
  // The range scale per notch, inside 0..1 (exclusive; other values leave the wheel alone); 0.8 at first.
  double WheelZoomStep = 0.8;

  // ---- Messages, in the order the chart hands them on ----------------------------------------------
  // A double click set the flag: the next press or release is swallowed (true: ignore the message).
  bool TakeSkippedButton();
  // Notes a move's position before the framework's handling: a double click acts where the mouse
  // last moved.
  void RememberPosition(int x, int y) {
    FLastMouseX = x;
    FLastMouseY = y;
  }
  // A move: axis drags, the data-area action of MouseAction, then the cursor.
  void Moved(TShiftState shift, int x, int y);
  // A press: a left press in the data area starts the band of the band modes.  (Drags start at the
  // first move with the button held.)
  void Pressed(TMouseButton button, int x, int y);
  // A release: ends a drag (one history entry when it moved ranges), a trace stroke or a band, which
  // zooms or fires OnRubberBand or OnSelectRect when the left button pulled it.
  void Released(TMouseButton button);
  // A double click: on an axis band it turns that axis' maPan into maZoom and back; in the data area
  // it fits the mouse layers when FitOnDoubleClick is on.  The next press or release is swallowed.
  void DoubleClicked();
  // True when the wheel zoomed (the event is then taken).
  bool Wheel(int wheelDelta, int x, int y);

  // +L when the point lies on the band of the visible y axis of layer L, -L for the x axis, 0 for none.
  int AxisAtPoint(int x, int y) const;
  // True when the control pixel lies in the data area, its right and bottom edge lines included.
  bool InDataArea(int x, int y) const;

  // Layers the data-area drags act on; only layer 1 unless a program changes it.
  bool MouseLayer(int layer) const;
  // Whether layer 1..16 follows the data-area drags and bands, the fit and the wheel over the data
  // area; other layer numbers are ignored.
  void SetMouseLayer(int layer, bool acts);

  // Takes the mode, the fixed-cursor choice, the fitting and wheel settings, the trace and the drag
  // state of another chart's mouse (the trace colour, its pen mode, the pan grid and the zoom history
  // stay this chart's own).
  void CopyFrom(const TMouseActions& other);

  // ---- Zoom history ------------------------------------------------------------------------------
  // Each zoom or pan the mouse makes is one entry: a drag when it ends, a band zoom, a wheel event and
  // a double-click fit at once, with the ranges after the action (and its OnZoomPan).  A step applies
  // every layer's ranges with one repaint, then fires OnZoomPan; each returns whether it stepped.
  const TZoomHistory& ZoomHistory() const { return FZoomHistory; }
  // One entry back; false at home or with no history.
  bool ZoomBack() { return ApplyZoomStep(FZoomHistory.Back()); }
  // One entry forward; false on the newest entry.
  bool ZoomForward() { return ApplyZoomStep(FZoomHistory.Forward()); }
  // Back to home, keeping the other entries; false with no history.
  bool ResetZoom() { return ApplyZoomStep(FZoomHistory.Home()); }
  // Forgets every entry; the ranges stay, and the next action records a new home.
  void ClearZoomHistory() { FZoomHistory.Clear(); }
  // A step asked for by a mouse button or a key: ignored (false) while a drag or a band is under way,
  // which would draw over or undo it.
  bool UserZoomStep(bool back);

  // The freehand trace drawn in maDrawMTrace, in world coordinates of the chart's current layer.
  const TMouseTrace& Trace() const { return FTrace; }
  // Removes the trace; the picture shows it until the next repaint.
  void ClearTrace() { FTrace.Clear(); }
  // True while a band of the band modes is out, from the press to the release.
  bool BandActive() const { return FBand.Active(); }
  // The band a drag pulls out, an overlay the chart draws on the screen while it is out.
  TXorBand& Band() { return FBand; }
  // The number (1..4) of the crosshair the current or last drag took, the one whose line is nearest
  // the press (1 when all are off); 0 before the first.
  int DragCrossHair() const { return FDragCrossHair; }
  // The number (1..50) of the text label the current or last drag took, the shown one whose anchor is
  // nearest the press (1 when none is shown); 0 before the first.
  int DragLabel() const { return FDragLabel; }

 private:
  // Where a drag started and every layer's ranges at that moment.
  struct TDragStart {
    int X = 0;
    int Y = 0;
    std::array<double, LayerCount> XLow{}, XHigh{}, YLow{}, YHigh{};
    TZoomRanges Ranges;
  };

  void SaveDragStart(int x, int y);
  // A drag ends: one history entry when it moved ranges.
  void EndDrag();
  void DragAxes(TShiftState shift, int x, int y);
  void DataAreaAction(TShiftState shift, int& x, int& y);
  void Pan(int x, int y);
  void ZoomDrag(int x, int y);
  void FollowBand(int& x, int& y);
  void DragCrossHairTo(TShiftState shift, int x, int y);
  void DragLabelTo(TShiftState shift, int x, int y);
  // Clamps the point to the data area, as the cursor rule then sees it.
  void ExtendTrace(int& x, int& y);
  void FinishBand(TMouseButton button);
  void UpdateCursor(int x, int y);
  bool IsBandMode() const;
  // The band a drag on an axis must start in: 50 pixels beyond the axis line, outwards.
  bool InAxisDragBand(bool xAxis, int layer, int across) const;
  // Remembers the suppression flag and suppresses; Restore hands it back (one repaint).
  bool SuppressPaint();
  void RestorePaint(bool remembered);
  void FireZoomPan();
  void FitMouseLayers();
  // New ends of one axis scaled by `factor` about the world value under pixel `at`.
  void ZoomAxisAbout(bool xAxis, int layer, double factor, int x, int y);
  TZoomRanges CurrentRanges() const;
  // An action that started from `before` is over: the current ranges are its history entry.
  void RecordZoom(const TZoomRanges& before) { FZoomHistory.Record(before, CurrentRanges()); }
  bool ApplyZoomStep(const std::optional<TZoomRanges>& ranges);

  TVexplot& FChart;
  bool FDragging = false;
  // The current drag changed ranges (a pan or zoom drag, or an axis drag), not yet recorded.
  bool FDragMovedRanges = false;
  TDragStart FStart;
  int FLastMouseX = 0;
  int FLastMouseY = 0;
  TMouseTrace FTrace;
  TXorBand FBand;
  bool FSkipMouseButton = false;
  std::array<bool, LayerCount> FMouseLayers{true};
  int FDragCrossHair = 0;
  int FDragLabel = 0;
  // A label drag that started on the legend's box moves the legend, keeping the grabbed point under
  // the mouse.
  bool FDragLegend = false;
  TPoint FLegendGrab;
  TZoomHistory FZoomHistory;
};

}  // namespace zevo
