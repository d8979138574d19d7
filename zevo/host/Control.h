#pragma once
// The control base: component state, bounds, a surface to draw on, mouse handlers and the host that
// puts the control on a screen (or records what it would show, in tests).
#include <cstdint>
#include <functional>
#include <string>

#include "zevo/Export.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/Font.h"
#include "zevo/graphics/Geometry.h"
#include "zevo/graphics/RenderQuality.h"
#include "zevo/persistence/Component.h"
#include "zevo/persistence/Object.h"

namespace zevo {

enum class TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

// The keys a host delivers to a control, numbered as the platform's virtual keys; a host keeps every
// other key for its window.  The mouse's back and forward buttons arrive as the browser keys, as the
// platform sends both as the same commands.
enum class TVirtualKey : std::uint16_t { vkBack = 0x08, vkBrowserBack = 0xA6, vkBrowserForward = 0xA7 };

enum TShiftStateFlag : std::uint16_t {
  ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64
};
using TShiftState = std::uint16_t;

// Cursor ids: the framework's stock cursors are negative, cursors registered by name are positive.
using TCursor = int;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crHandPoint = -21;
inline constexpr TCursor crSizeAll = -22;

class TCustomControl;

// The largest width and height of a control, in pixels: larger sizes are clamped, so that what a
// control draws into (its surface, a chart's bitmaps) stays within TBitmap::MaxPixels.
inline constexpr int MaxControlSide = 8192;
static_assert(std::int64_t{MaxControlSide} * MaxControlSide <= TBitmap::MaxPixels);

// What a control needs from the window system.  The Qt host implements it; HeadlessHost records it.
class ZEVO_EXPORT IControlHost {
 public:
  virtual ~IControlHost() = default;
  // Copy this rectangle of the control's surface to the screen.
  virtual void Present(const TCustomControl& control, const TRect& rect) = 0;
  // Ask for a Paint soon (the framework's invalidation).
  virtual void Invalidate(TCustomControl& control) = 0;
  virtual void SetCursor(TCustomControl& control, TCursor cursor) = 0;
  virtual void SetMouseCapture(TCustomControl& control, bool capture) = 0;
  // A modal information box with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // The control comes to this host.
  virtual void ControlAttached(TCustomControl& /*control*/) {}
  // The control leaves this host (another host, none, or its destructor is running): forget it and
  // never call into it again.  A host that goes first detaches its controls (AttachHost(nullptr)).
  virtual void ControlDetached(TCustomControl& /*control*/) {}
  // The control was shown or hidden.
  virtual void VisibleChanged(TCustomControl& /*control*/, bool /*visible*/) {}
};

// The framework's mouse events of a control; the sender comes first.
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;
using TMouseWheelUpDownEvent = std::function<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;

// The framework's published properties of a control, for the tables of derived controls: the bounds,
// which form descriptions write first, the hint and visibility, and the mouse events.
ZEVO_EXPORT std::span<const TPropertyInfo> ControlBoundsProperties();
ZEVO_EXPORT std::span<const TPropertyInfo> ControlDisplayProperties();
ZEVO_EXPORT std::span<const TPropertyInfo> ControlMouseEvents();

class ZEVO_EXPORT TCustomControl : public TComponent {
 public:
  TCustomControl();
  ~TCustomControl() override;
  std::string_view ClassName() const override { return "TCustomControl"; }

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
  void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
  void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
  void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
  // Moves and resizes; the surface follows the size (held within 0..MaxControlSide) and a new size asks
  // for a paint.
  virtual void SetBounds(int left, int top, int width, int height);

  bool Visible() const { return FVisible; }
  void SetVisible(bool visible);
  TFont& Font() { return FFont; }
  const TFont& Font() const { return FFont; }
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool v) { FShowHint = v; }
  const std::string& Hint() const { return FHint; }
  void SetHint(std::string hint) {
    CheckTextLength(hint, "Hint");
    FHint = std::move(hint);
  }
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor cursor);

  // The control's on-screen surface: what is drawn here reaches the screen through Present.  It takes
  // memory only once used, so controls that only ever draw onto other canvases (a chart's internal
  // scales) cost nothing for it.
  TCanvas& Canvas() { return SizedSurface().Canvas(); }
  const TBitmap& Surface() const { return SizedSurface(); }
  // How the control draws (CanvasDevice.h): exact, the default, or smooth.  Controls that publish it
  // repaint after a change.
  TRenderQuality RenderQuality() const { return FRenderQuality; }
  void SetRenderQuality(TRenderQuality quality);
  // Device pixels per pixel of the screen the control is shown on: the host tells it (1 without one).
  double DevicePixelRatio() const { return FDevicePixelRatio; }
  void SetDevicePixelRatio(double ratio);
  // Device pixels per control pixel of the surface: the screen's ratio when smooth, lowered as far as a
  // very large control needs to keep its bitmaps within TBitmap::MaxPixels (the host enlarges that
  // little).  An exact picture keeps one and the host enlarges it without smoothing.
  double SurfaceScale() const;
  // Clipped to the surface; nothing happens without a host or while hidden.
  void Present(const TRect& rect);
  void PresentAll() { Present({0, 0, FWidth, FHeight}); }

  virtual void Paint() {}
  // Asks the host for a Paint; nothing without a host or while hidden.
  void Invalidate();

  // Hosting.  The first attach creates the window (CreateWnd); every attach tells the host the cursor
  // and invalidates.  Attaching nullptr (or another host) detaches from the current one.
  void AttachHost(IControlHost* host);
  IControlHost* Host() const { return FHost; }
  bool HandleAllocated() const { return FHandleAllocated; }
  void SetMouseCapture(bool capture);
  bool MouseCapture() const { return FMouseCapture; }
  // An information box through the host; without a host the text goes to standard error.
  void ShowMessage(const std::string& text);

  // Entry points for the host's input messages; they run the framework's handling, which calls the
  // protected handlers below.  Derived controls may extend the raw messages.  A press captures the
  // mouse until a button comes up, so a drag that leaves the control keeps reporting.
  virtual void WMMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void WMMouseMove(TShiftState shift, int x, int y);
  virtual void WMMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void WMDblClick(TShiftState shift, int x, int y);
  virtual void WMMouseEnter();
  virtual void WMMouseLeave();
  // Returns whether the wheel event was handled.
  virtual bool WMMouseWheel(TShiftState shift, int wheelDelta, int x, int y);
  // A key went down while the control had the keyboard.  Returns whether the control used it; a host
  // passes an unused key on to the window.
  virtual bool WMKeyDown(TVirtualKey key, TShiftState shift);
  // Whether the control takes the keyboard when clicked; hosts give keys only to such controls.
  virtual bool TakesKeyboard() const { return false; }

  // The framework's events, fired by the default handlers below.  A left press and release inside the
  // control is a click.
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseWheelEvent OnMouseWheel;
  TMouseWheelUpDownEvent OnMouseWheelUp;
  TMouseWheelUpDownEvent OnMouseWheelDown;

 protected:
  virtual void CreateWnd() {}
  // Quality or pixel ratio changed and the surface follows them; the default asks for a paint.
  virtual void RenderingChanged() { Invalidate(); }
  // Default handlers: each fires its event when assigned.  Overrides call them for the framework's
  // handling.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void Click();
  virtual void DblClick();
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}
  // OnMouseWheel first; when that leaves the event unhandled, OnMouseWheelDown (negative delta) or
  // OnMouseWheelUp (positive delta).  Returns whether a handler took it.
  virtual bool MouseWheel(TShiftState shift, int wheelDelta, int x, int y);
  // Uses no key.
  virtual bool KeyDown(TVirtualKey /*key*/, TShiftState /*shift*/) { return false; }

 private:
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  bool FVisible = true;
  bool FShowHint = false;
  bool FHandleAllocated = false;
  bool FMouseCapture = false;
  bool FLeftPressedInside = false;  // a click is pending until the left button comes up
  std::string FHint;
  TCursor FCursor = crDefault;
  TFont FFont;
  TRenderQuality FRenderQuality = TRenderQuality::rqExact;
  double FDevicePixelRatio = 1;
  mutable TBitmap FSurface;
  IControlHost* FHost = nullptr;

  TBitmap& SizedSurface() const;
};

}  // namespace zevo
