#include "zevo/interaction/Vexplot.h"

#include <vector>

#include "zevo/platform/Published.h"

namespace zevo {

std::span<const TPropertyInfo> TVexplot::PublishedProperties() const {
  using C = TVexplot;
  static const std::vector<TPropertyInfo> table = [this] {
    const std::span<const TPropertyInfo> core = TCustomVexplot::PublishedProperties();
    std::vector<TPropertyInfo> all(core.begin(), core.end());
    all.insert(all.end(), {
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
                          });
    return all;
  }();
  return table;
}

void TVexplot::AssignMouse(const TVexplot& other) {
  FMouse.CopyFrom(other.FMouse);
  OnMouseMoveInChart = other.OnMouseMoveInChart;
  OnZoomPan = other.OnZoomPan;
  OnSelectRect = other.OnSelectRect;
  OnRubberBand = other.OnRubberBand;
  OnMouseLeave = other.OnMouseLeave;
  OnMouseEnter = other.OnMouseEnter;
}

void TVexplot::ClearItems() {
  TCustomVexplot::ClearItems();
  FMouse.ClearTrace();
}

void TVexplot::WMMouseMove(TShiftState shift, int x, int y) {
  if (FInMouseMove) return;
  FInMouseMove = true;
  TCustomVexplot::WMMouseMove(shift, x, y);
  double wx = 0, wy = 0;
  PixelToWorld(CurrentLayer(), x, y, wx, wy);
  if (OnMouseMoveInChart) OnMouseMoveInChart(this, FMouse.InDataArea(x, y), shift, wx, wy);
  FInMouseMove = false;
}

void TVexplot::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (FMouse.TakeSkippedButton()) return;
  TCustomVexplot::MouseDown(button, shift, x, y);
  FMouse.Pressed(button, x, y);
}

void TVexplot::MouseMove(TShiftState shift, int x, int y) {
  FMouse.RememberPosition(x, y);
  TCustomVexplot::MouseMove(shift, x, y);
  FMouse.Moved(shift, x, y);
}

void TVexplot::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (FMouse.TakeSkippedButton()) return;
  FMouse.Released(button);
  TCustomVexplot::MouseUp(button, shift, x, y);
}

bool TVexplot::MouseWheel(TShiftState shift, int wheelDelta, int x, int y) {
  if (TCustomVexplot::MouseWheel(shift, wheelDelta, x, y)) return true;
  return FMouse.Wheel(wheelDelta, x, y);
}

void TVexplot::DblClick() {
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
}

void TVexplot::DrawMouseTrace(TBitmap& dataBitmap) {
  FMouse.Trace().Draw(dataBitmap.Canvas(), Mapping(), CurrentLayer(), {MarginLeft(), MarginTop()});
}

}  // namespace zevo
