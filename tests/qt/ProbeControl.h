#pragma once
// A tiny control for host tests: it paints a known picture and records what the host delivers.
#include <string>
#include <vector>

#include "zevo/graphics/Bitmap.h"
#include "zevo/host/Control.h"

namespace zevo::testing {

class TProbeControl : public TCustomControl {
 public:
  struct TCall {
    std::string What;
    TShiftState Shift = 0;
    int X = 0;
    int Y = 0;
    TMouseButton Button = TMouseButton::mbLeft;
    int Delta = 0;
    friend bool operator==(const TCall&, const TCall&) = default;
  };

  // Paint: the whole surface in Fill, with one blue pixel at (1, 2) so positions are checked too.
  void Paint() override {
    ++Paints;
    if (FailPaint) throw Exception("probe paint failed");
    Canvas().Brush().Color = Fill;
    Canvas().FillRect({0, 0, Width(), Height()});
    Canvas().SetPixel(1, 2, clBlue);
  }

  void WMMouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    Calls.push_back({"down", shift, x, y, button, 0});
    TCustomControl::WMMouseDown(button, shift, x, y);
  }
  void WMMouseMove(TShiftState shift, int x, int y) override { Calls.push_back({"move", shift, x, y}); }
  void WMMouseUp(TMouseButton button, TShiftState shift, int x, int y) override {
    Calls.push_back({"up", shift, x, y, button, 0});
    TCustomControl::WMMouseUp(button, shift, x, y);
  }
  void WMDblClick(TShiftState shift, int x, int y) override { Calls.push_back({"dblclick", shift, x, y}); }
  void WMMouseEnter() override { Calls.push_back({"enter"}); }
  void WMMouseLeave() override { Calls.push_back({"leave"}); }
  bool WMMouseWheel(TShiftState shift, int delta, int x, int y) override {
    Calls.push_back({"wheel", shift, x, y, TMouseButton::mbLeft, delta});
    return WheelHandled;
  }

  std::vector<TCall> Calls;
  int Paints = 0;
  TColor Fill = clRed;
  bool FailPaint = false;
  bool WheelHandled = true;
};

}  // namespace zevo::testing
