#pragma once
// A host without a window system: it records everything controls ask of it, keeps a "screen" image
// per control that only Present updates, and runs pending paints when a test says so.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zevo/Export.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/host/Control.h"

namespace zevo {

class ZEVO_EXPORT THeadlessHost : public IControlHost {
 public:
  THeadlessHost() = default;
  // Detaches the controls still attached, so that none calls into a destroyed host.
  ~THeadlessHost() override;
  THeadlessHost(const THeadlessHost&) = delete;
  THeadlessHost& operator=(const THeadlessHost&) = delete;

  struct TPresentRecord {
    const TCustomControl* Control = nullptr;
    TRect Rect;
  };
  struct TCursorRecord {
    const TCustomControl* Control = nullptr;
    TCursor Cursor = crDefault;
  };

  void Present(const TCustomControl& control, const TRect& rect) override;
  void Invalidate(TCustomControl& control) override;
  void SetCursor(TCustomControl& control, TCursor cursor) override;
  void SetMouseCapture(TCustomControl& control, bool capture) override;
  void ShowMessage(const std::string& text) override;
  void ControlAttached(TCustomControl& control) override;
  void ControlDetached(TCustomControl& control) override;

  // Paints every control with a pending invalidation (in the order they asked) and presents its
  // whole surface, as the window system's paint message would.  Hidden controls are dropped unpainted.
  // Controls invalidated while this runs are painted in the same call, except one that invalidates
  // itself during its own paint: it stays pending for the next call.  Returns how many paints ran.
  int ProcessPaints();
  bool PaintPending(const TCustomControl& control) const;

  const std::vector<TPresentRecord>& Presented() const { return FPresented; }
  // Invalidations asked for, counted per call (also while one was already pending).
  int InvalidationCount() const { return FInvalidationCount; }
  const std::vector<TCursorRecord>& CursorChanges() const { return FCursorChanges; }
  // The control holding the mouse capture, or nullptr.
  const TCustomControl* CaptureControl() const { return FCapture; }
  const std::vector<std::string>& Messages() const { return FMessages; }

  // What the screen shows of a control: its surface as of the last Present of each pixel (white
  // where nothing was presented).  nullptr before the control's first Present.
  const TBitmap* Screen(const TCustomControl& control) const;

  // Forgets the recorded presents, invalidation count, cursor changes and messages (not the screens,
  // the pending paints or the capture).
  void ClearRecords();

  // Input as the platform delivers it.  A double click arrives as press, release, the double-click
  // message, a second press with ssDouble and a release.
  void Click(TCustomControl& control, int x, int y, TShiftState shift = 0);
  void DoubleClick(TCustomControl& control, int x, int y, TShiftState shift = 0);
  // Left press at `from`, moves in `steps` equal steps to `to` with the left button held, release.
  void Drag(TCustomControl& control, TPoint from, TPoint to, int steps = 4, TShiftState shift = 0);

 private:
  std::vector<TCustomControl*> FAttached;
  std::vector<TPresentRecord> FPresented;
  int FInvalidationCount = 0;
  std::vector<TCustomControl*> FPendingPaints;
  std::vector<TCursorRecord> FCursorChanges;
  const TCustomControl* FCapture = nullptr;
  std::vector<std::string> FMessages;
  std::map<const TCustomControl*, std::unique_ptr<TBitmap>> FScreens;
};

}  // namespace zevo
