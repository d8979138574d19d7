/*
 * Base control that keeps its bounds, visibility, cursor, render quality and mouse capture, and
 * forwards paints, cursor and capture changes to an attached IControlHost when there is one. The
 * host delivers input through the WM methods, which track capture and clicks and then call virtual
 * handlers; the default handlers only fire the matching On events, so subclasses override them to
 * react first or instead. The surface's scale follows quality, size and device pixel ratio, and a
 * change of scale goes through RenderingChanged rather than a plain repaint. The tables list
 * getters, setters and event fields by name.
 */
#include "zevo/host/Control.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>

namespace zevo {

std::span<const TPropertyInfo> ControlBoundsProperties() {
  using C = TCustomControl;
  // Built once on first call; the returned span refers to this static array, so it stays valid for
  // the rest of the program.
  static const auto table = std::to_array<TPropertyInfo>({
      Property<&C::Left, &C::SetLeft>("Left"),
      Property<&C::Top, &C::SetTop>("Top"),
      Property<&C::Width, &C::SetWidth>("Width"),
      Property<&C::Height, &C::SetHeight>("Height"),
  });
  return table;
}

std::span<const TPropertyInfo> ControlDisplayProperties() {
  using C = TCustomControl;
  static const auto table = std::to_array<TPropertyInfo>({
      Property<&C::Hint, &C::SetHint>("Hint"),
      Property<&C::ShowHint, &C::SetShowHint>("ShowHint"),
      Property<&C::Visible, &C::SetVisible>("Visible"),
  });
  return table;
}

std::span<const TPropertyInfo> ControlMouseEvents() {
  using C = TCustomControl;
  static const auto table = std::to_array<TPropertyInfo>({
      EventField<C, TNotifyEvent, &C::OnClick>("OnClick", "TNotifyEvent"),
      EventField<C, TNotifyEvent, &C::OnDblClick>("OnDblClick", "TNotifyEvent"),
      EventField<C, TMouseEvent, &C::OnMouseDown>("OnMouseDown", "TMouseEvent"),
      EventField<C, TMouseMoveEvent, &C::OnMouseMove>("OnMouseMove", "TMouseMoveEvent"),
      EventField<C, TMouseEvent, &C::OnMouseUp>("OnMouseUp", "TMouseEvent"),
      EventField<C, TMouseWheelEvent, &C::OnMouseWheel>("OnMouseWheel", "TMouseWheelEvent"),
      EventField<C, TMouseWheelUpDownEvent, &C::OnMouseWheelUp>("OnMouseWheelUp", "TMouseWheelUpDownEvent"),
      EventField<C, TMouseWheelUpDownEvent, &C::OnMouseWheelDown>("OnMouseWheelDown", "TMouseWheelUpDownEvent"),
  });
  return table;
}

TCustomControl::TCustomControl() = default;

TCustomControl::~TCustomControl() {
  // The host may hold on to us (pending paints, capture); it must drop us before we go.
  if (FHost != nullptr) FHost->ControlDetached(*this);
}

void TCustomControl::SetBounds(int left, int top, int width, int height) {
  // Negative sizes become 0 and sizes above MaxControlSide are cut to it; the position is not
  // limited.
  width = std::clamp(width, 0, MaxControlSide);
  height = std::clamp(height, 0, MaxControlSide);
  const bool resized = width != FWidth || height != FHeight;
  // Read before the fields change, so it can be compared with the scale of the new size.
  const double scale = SurfaceScale();
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  if (!resized) return;
  // Only very large smooth controls change their scale with their size.
  if (SurfaceScale() != scale) {
    RenderingChanged();
    return;
  }
  // The grown part of the surface holds no picture yet.
  Invalidate();
}

void TCustomControl::SetRenderQuality(TRenderQuality quality) {
  if (quality == FRenderQuality) return;
  FRenderQuality = quality;
  RenderingChanged();
}

void TCustomControl::SetDevicePixelRatio(double ratio) {
  // NaN or infinite ratios become 1, others are held within the bitmap's scale limits; an
  // unchanged ratio does nothing.
  ratio = std::isfinite(ratio) ? std::clamp(ratio, TBitmap::MinScale, TBitmap::MaxScale) : 1;
  if (ratio == FDevicePixelRatio) return;
  FDevicePixelRatio = ratio;
  // An exact picture does not depend on it.
  if (FRenderQuality == TRenderQuality::rqSmooth) RenderingChanged();
}

double TCustomControl::SurfaceScale() const {
  // Exact quality always draws at scale 1, whatever the size or device ratio.
  if (FRenderQuality != TRenderQuality::rqSmooth) return 1;
  return TBitmap::FittingScale(FWidth, FHeight, FDevicePixelRatio);
}

TBitmap& TCustomControl::SizedSurface() const {
  // Quality and scale are applied on every call, before any resize; SetSize runs only when the
  // surface's size differs from the control's.
  FSurface.SetQuality(FRenderQuality, SurfaceScale());
  if (FSurface.Width() != FWidth || FSurface.Height() != FHeight) FSurface.SetSize(FWidth, FHeight);
  return FSurface;
}

void TCustomControl::SetVisible(bool visible) {
  if (visible == FVisible) return;
  FVisible = visible;
  if (FHost != nullptr) FHost->VisibleChanged(*this, visible);
  Invalidate();
}

void TCustomControl::SetCursor(TCursor cursor) {
  FCursor = cursor;
  if (FHost != nullptr) FHost->SetCursor(*this, cursor);
}

void TCustomControl::Present(const TRect& rect) {
  if (FHost == nullptr || !FVisible) return;
  // Only the part inside the control's own rectangle is shown; an empty remainder never reaches
  // the host.
  const TRect clipped{std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, FWidth),
                      std::min(rect.Bottom, FHeight)};
  if (clipped.IsEmpty()) return;
  FHost->Present(*this, clipped);
}

void TCustomControl::Invalidate() {
  if (FHost != nullptr && FVisible) FHost->Invalidate(*this);
}

void TCustomControl::AttachHost(IControlHost* host) {
  if (host == FHost) return;
  // Capture held with the old host is released before it is told the control has left.
  if (FHost != nullptr) {
    if (FMouseCapture) FHost->SetMouseCapture(*this, false);
    FHost->ControlDetached(*this);
  }
  FMouseCapture = false;
  FHost = host;
  if (FHost == nullptr) return;
  FHost->ControlAttached(*this);
  // CreateWnd runs only at the first attachment in the control's life, not on later ones.
  if (!FHandleAllocated) {
    FHandleAllocated = true;
    CreateWnd();
  }
  FHost->SetCursor(*this, FCursor);
  Invalidate();
}

void TCustomControl::SetMouseCapture(bool capture) {
  // Without a host, capture is never recorded as held.
  FMouseCapture = capture && FHost != nullptr;
  if (FHost != nullptr) FHost->SetMouseCapture(*this, capture);
}

void TCustomControl::ShowMessage(const std::string& text) {
  if (FHost != nullptr)
    FHost->ShowMessage(text);
  else
    std::cerr << text << '\n';
}

void TCustomControl::WMMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // The window keeps the mouse while a button is down, so drags that leave it still report.
  SetMouseCapture(true);
  // A press that is part of a double click, or lies outside the control, cannot end in a Click.
  if (button == TMouseButton::mbLeft)
    FLeftPressedInside = (shift & ssDouble) == 0 && TRect{0, 0, FWidth, FHeight}.Contains({x, y});
  MouseDown(button, shift, x, y);
}

void TCustomControl::WMMouseMove(TShiftState shift, int x, int y) { MouseMove(shift, x, y); }

void TCustomControl::WMMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Capture is released before Click and MouseUp run.
  if (FMouseCapture) SetMouseCapture(false);
  if (button == TMouseButton::mbLeft) {
    // Click fires only when a left press inside the control is also released inside it; the flag
    // is cleared either way.
    const bool clicked = FLeftPressedInside && TRect{0, 0, FWidth, FHeight}.Contains({x, y});
    FLeftPressedInside = false;
    if (clicked) Click();
  }
  MouseUp(button, shift, x, y);
}

void TCustomControl::WMDblClick(TShiftState, int, int) { DblClick(); }

void TCustomControl::WMMouseEnter() { MouseEnter(); }

void TCustomControl::WMMouseLeave() { MouseLeave(); }

bool TCustomControl::WMMouseWheel(TShiftState shift, int wheelDelta, int x, int y) {
  return MouseWheel(shift, wheelDelta, x, y);
}

bool TCustomControl::WMKeyDown(TVirtualKey key, TShiftState shift) { return KeyDown(key, shift); }

void TCustomControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TCustomControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TCustomControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TCustomControl::Click() {
  if (OnClick) OnClick(this);
}

void TCustomControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

bool TCustomControl::MouseWheel(TShiftState shift, int wheelDelta, int x, int y) {
  bool handled = false;
  const TPoint position{x, y};
  if (OnMouseWheel) OnMouseWheel(this, shift, wheelDelta, position, handled);
  if (handled) return true;
  // Reached only when OnMouseWheel left it unhandled; a delta of zero fires neither directional
  // event.
  if (wheelDelta < 0 && OnMouseWheelDown)
    OnMouseWheelDown(this, shift, position, handled);
  else if (wheelDelta > 0 && OnMouseWheelUp)
    OnMouseWheelUp(this, shift, position, handled);
  return handled;
}

}  // namespace zevo
