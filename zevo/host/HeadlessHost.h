#pragma once
// A host without a window system: it keeps a "screen" image per control that only Present updates,
// runs pending paints when its owner says so and delivers mouse input as a platform would.  Charts
// run under it without a display (tests, benchmarks, servers); it is also the smallest complete
// host to read before writing one for another toolkit.  Cursors and messages have nowhere to go.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zevo/Export.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/host/Control.h"

namespace zevo {

// A host that shows nothing: attach controls to it to paint and drive them without a display.
class ZEVO_EXPORT THeadlessHost : public IControlHost {
 public:
  THeadlessHost() = default;
  // Detaches the controls still attached, so that none calls into a destroyed host.
  ~THeadlessHost() override;
  THeadlessHost(const THeadlessHost&) = delete;
  THeadlessHost& operator=(const THeadlessHost&) = delete;

  void Present(const TCustomControl& control, const TRect& rect) override;
  void Invalidate(TCustomControl& control) override;
  // Ignored: there is no mouse pointer.
  void SetCursor(TCustomControl& control, TCursor cursor) override;
  // Records the control holding the capture (CaptureControl).
  void SetMouseCapture(TCustomControl& control, bool capture) override;
  void ShowMessage(const std::string& text) override;
  void ControlAttached(TCustomControl& control) override;
  void ControlDetached(TCustomControl& control) override;

  // Paints every control with a pending invalidation (in the order they asked) and presents its
  // whole surface, as the window system's paint message would.  Hidden controls are dropped unpainted.
  // Controls invalidated while this runs are painted in the same call, except one that invalidates
  // itself during its own paint: it stays pending for the next call.  Returns how many paints ran.
  int ProcessPaints();
  // Whether the control has asked for a paint that ProcessPaints has not run yet.
  bool PaintPending(const TCustomControl& control) const;

  // The control holding the mouse capture, or nullptr.
  const TCustomControl* CaptureControl() const { return FCapture; }

  // What the screen shows of a control: its surface as of the last Present of each pixel (white
  // where nothing was presented).  nullptr before the control's first Present.
  const TBitmap* Screen(const TCustomControl& control) const;

  // Input as the platform delivers it.  A double click arrives as press, release, the double-click
  // message, a second press with ssDouble and a release.
  void Click(TCustomControl& control, int x, int y, TShiftState shift = 0);
  // A double click of the left button at (x, y): press, release, WMDblClick, a second press marked
  // ssDouble, release.
  void DoubleClick(TCustomControl& control, int x, int y, TShiftState shift = 0);
  // Left press at `from`, moves in `steps` equal steps to `to` with the left button held, release.
  void Drag(TCustomControl& control, TPoint from, TPoint to, int steps = 4, TShiftState shift = 0);

 private:
  std::vector<TCustomControl*> FAttached;
  std::vector<TCustomControl*> FPendingPaints;
  const TCustomControl* FCapture = nullptr;
  std::map<const TCustomControl*, std::unique_ptr<TBitmap>> FScreens;
};

}  // namespace zevo
