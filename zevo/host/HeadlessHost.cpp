/*
 * Implements the headless host. Invalidate queues each control once, and ProcessPaints drains that
 * queue by calling Paint and then PresentAll. Present copies device pixels from the control's
 * surface into a screen bitmap kept per control. FAttached, FPendingPaints, FCapture and FScreens
 * hold raw control pointers, and ControlDetached clears the control from each of them. Click,
 * DoubleClick and Drag call the control's WM entry points in the order a platform sends them.
 */
#include "zevo/host/HeadlessHost.h"

#include <algorithm>
#include <cmath>

namespace zevo {

void THeadlessHost::Present(const TCustomControl& control, const TRect& rect) {
  const TBitmap& surface = control.Surface();
  // The entry and its bitmap are created on the first Present, which is when Screen stops
  // returning nullptr.
  auto& screen = FScreens[&control];
  if (!screen) screen = std::make_unique<TBitmap>();
  // The screen shows the surface's device pixels: a smooth surface at the screen's pixel ratio.
  screen->SetQuality(surface.Quality(), surface.Scale());
  if (screen->Width() != surface.Width() || screen->Height() != surface.Height())
    screen->SetSize(surface.Width(), surface.Height());
  // The rect is in control pixels. The near edges are truncated and the far edges rounded up, so a
  // partly covered device pixel is still copied: at scale 1.5, Left 1 and Right 3 become columns 1
  // up to 5.
  const double scale = surface.Scale();
  const int left = std::max(static_cast<int>(rect.Left * scale), 0);
  const int right = std::min(static_cast<int>(std::ceil(rect.Right * scale)), surface.PixelWidth());
  const int top = std::max(static_cast<int>(rect.Top * scale), 0);
  const int bottom = std::min(static_cast<int>(std::ceil(rect.Bottom * scale)), surface.PixelHeight());
  if (left >= right) return;
  for (int y = top; y < bottom; ++y)
    std::copy(surface.ScanLine(y) + left, surface.ScanLine(y) + right, screen->ScanLine(y) + left);
}

void THeadlessHost::Invalidate(TCustomControl& control) {
  // A control already queued keeps its first place, which fixes its paint order.
  if (std::find(FPendingPaints.begin(), FPendingPaints.end(), &control) == FPendingPaints.end())
    FPendingPaints.push_back(&control);
}

void THeadlessHost::SetCursor(TCustomControl&, TCursor) {}

void THeadlessHost::SetMouseCapture(TCustomControl& control, bool capture) {
  if (capture)
    FCapture = &control;
  else if (FCapture == &control)
    FCapture = nullptr;
}

void THeadlessHost::ShowMessage(const std::string&) {}

THeadlessHost::~THeadlessHost() {
  // Detaching calls back into ControlDetached, which shortens the list.
  while (!FAttached.empty()) FAttached.back()->AttachHost(nullptr);
}

void THeadlessHost::ControlAttached(TCustomControl& control) { FAttached.push_back(&control); }

void THeadlessHost::ControlDetached(TCustomControl& control) {
  // Once a control is detached, Screen returns nullptr for it.
  std::erase(FAttached, &control);
  std::erase(FPendingPaints, &control);
  if (FCapture == &control) FCapture = nullptr;
  FScreens.erase(&control);
}

int THeadlessHost::ProcessPaints() {
  // A control that invalidates itself while painting stays pending for the next call instead of
  // looping here forever.
  std::vector<const TCustomControl*> painted;
  int count = 0;
  // Each round rescans from the front for a queued control not yet painted in this call, so
  // controls queued during a paint are still reached. Erasing before Paint lets a
  // self-invalidation queue the control again.
  for (;;) {
    auto next = std::find_if(FPendingPaints.begin(), FPendingPaints.end(), [&](const TCustomControl* c) {
      return std::find(painted.begin(), painted.end(), c) == painted.end();
    });
    if (next == FPendingPaints.end()) break;
    TCustomControl* control = *next;
    FPendingPaints.erase(next);
    painted.push_back(control);
    if (!control->Visible()) continue;
    control->Paint();
    ++count;
    // Paint may have detached the control (ControlDetached) but it is still alive here.
    if (control->Host() == this) control->PresentAll();
  }
  return count;
}

bool THeadlessHost::PaintPending(const TCustomControl& control) const {
  return std::find(FPendingPaints.begin(), FPendingPaints.end(), &control) != FPendingPaints.end();
}

const TBitmap* THeadlessHost::Screen(const TCustomControl& control) const {
  const auto found = FScreens.find(&control);
  return found == FScreens.end() ? nullptr : found->second.get();
}

void THeadlessHost::Click(TCustomControl& control, int x, int y, TShiftState shift) {
  // The release carries no ssLeft, as the button is already up.
  control.WMMouseDown(TMouseButton::mbLeft, shift | ssLeft, x, y);
  control.WMMouseUp(TMouseButton::mbLeft, shift, x, y);
}

void THeadlessHost::DoubleClick(TCustomControl& control, int x, int y, TShiftState shift) {
  // The second press is marked ssDouble, so its release fires no second Click.
  Click(control, x, y, shift);
  control.WMDblClick(shift | ssLeft | ssDouble, x, y);
  control.WMMouseDown(TMouseButton::mbLeft, shift | ssLeft | ssDouble, x, y);
  control.WMMouseUp(TMouseButton::mbLeft, shift, x, y);
}

void THeadlessHost::Drag(TCustomControl& control, TPoint from, TPoint to, int steps, TShiftState shift) {
  steps = std::max(steps, 1);
  control.WMMouseDown(TMouseButton::mbLeft, shift | ssLeft, from.X, from.Y);
  for (int i = 1; i <= steps; ++i) {
    // Integer division lands the last step exactly on `to`: from 0 to 10 in 4 steps moves to 2, 5,
    // 7 and 10.
    const int x = from.X + (to.X - from.X) * i / steps;
    const int y = from.Y + (to.Y - from.Y) * i / steps;
    control.WMMouseMove(shift | ssLeft, x, y);
  }
  control.WMMouseUp(TMouseButton::mbLeft, shift, to.X, to.Y);
}

}  // namespace zevo
