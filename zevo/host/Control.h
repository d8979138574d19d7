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

// The mouse button of a press or release.
enum class TMouseButton : std::uint8_t {
  mbLeft,    // the primary button
  mbRight,   // the secondary button
  mbMiddle,  // the middle button (often the wheel)
};

// The keys a host delivers to a control, numbered as the platform's virtual keys; a host keeps every
// other key for its window.  The mouse's back and forward buttons arrive as the browser keys, as the
// platform sends both as the same commands.
enum class TVirtualKey : std::uint16_t {
  vkBack = 0x08,            // Backspace
  vkBrowserBack = 0xA6,     // the Back key, or the mouse's back button
  vkBrowserForward = 0xA7,  // the Forward key, or the mouse's forward button
};

// The keys and mouse buttons held during a mouse or key event (bits of TShiftState).
enum TShiftStateFlag : std::uint16_t {
  ssShift = 1,    // a Shift key is down
  ssAlt = 2,      // an Alt key is down
  ssCtrl = 4,     // a Ctrl key is down
  ssLeft = 8,     // the left button is down
  ssRight = 16,   // the right button is down
  ssMiddle = 32,  // the middle button is down
  ssDouble = 64,  // the press is the second of a double click
};
// TShiftStateFlag bits or-ed together; 0: no key or button.
using TShiftState = std::uint16_t;

// Cursor ids: the framework's stock cursors are negative, cursors registered by name are positive.
using TCursor = int;
inline constexpr TCursor crDefault = 0;      // the window's usual cursor (the host sets none of its own)
inline constexpr TCursor crArrow = -2;       // the arrow
inline constexpr TCursor crCross = -3;       // a thin cross
inline constexpr TCursor crIBeam = -4;       // the text cursor
inline constexpr TCursor crSizeNESW = -6;    // a diagonal double arrow, top right to bottom left
inline constexpr TCursor crSizeNS = -7;      // a vertical double arrow
inline constexpr TCursor crSizeNWSE = -8;    // a diagonal double arrow, top left to bottom right
inline constexpr TCursor crSizeWE = -9;      // a horizontal double arrow
inline constexpr TCursor crHourGlass = -11;  // busy
inline constexpr TCursor crHandPoint = -21;  // a pointing hand
inline constexpr TCursor crSizeAll = -22;    // a four-way arrow, for moving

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
  // Show `cursor` while the mouse is over the control (crDefault: the window's usual one).
  virtual void SetCursor(TCustomControl& control, TCursor cursor) = 0;
  // Deliver every mouse event to the control, also from outside it, until called with false.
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
// A move: the keys and buttons held and the position in control pixels.
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// A wheel turn: WheelDelta in eighths of a degree, 120 per notch of a usual wheel, positive away from
// the user; MousePos in control pixels.  Handled comes in false; set it when the turn was used.
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;
// A wheel turn up or down (the event says which), as TMouseWheelEvent without the delta.
using TMouseWheelUpDownEvent = std::function<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;

// The framework's published properties of a control, for the tables of derived controls: the bounds,
// which form descriptions write first, the hint and visibility, and the mouse events.
ZEVO_EXPORT std::span<const TPropertyInfo> ControlBoundsProperties();
// Hint, ShowHint and Visible.
ZEVO_EXPORT std::span<const TPropertyInfo> ControlDisplayProperties();
// OnClick, OnDblClick, OnMouseDown, OnMouseMove, OnMouseUp, OnMouseWheel, OnMouseWheelUp and
// OnMouseWheelDown.
ZEVO_EXPORT std::span<const TPropertyInfo> ControlMouseEvents();

// The base of every control (the chart, its scales, a host's widgets): a component with bounds, a
// surface to draw on, mouse handling and the host that shows it.
class ZEVO_EXPORT TCustomControl : public TComponent {
 public:
  TCustomControl();
  ~TCustomControl() override;
  std::string_view ClassName() const override { return "TCustomControl"; }

  // The left edge in pixels of the window that holds the control, 0 by default; any value is kept.
  int Left() const { return FLeft; }
  // The top edge, as Left.
  int Top() const { return FTop; }
  // The width in pixels, 0 by default (a derived control may choose another); within 0..MaxControlSide.
  int Width() const { return FWidth; }
  // The height, as Width.
  int Height() const { return FHeight; }
  // Moves the left edge through SetBounds.
  void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
  // Moves the top edge through SetBounds.
  void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
  // Resizes through SetBounds, which clamps to 0..MaxControlSide.
  void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
  // Resizes through SetBounds, which clamps to 0..MaxControlSide.
  void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
  // Moves and resizes; the surface follows the size (held within 0..MaxControlSide) and a new size asks
  // for a paint.
  virtual void SetBounds(int left, int top, int width, int height);

  // Whether the control is shown, true by default.  A change tells the host; showing asks for a paint,
  // and a hidden control neither presents nor asks for paints.
  bool Visible() const { return FVisible; }
  void SetVisible(bool visible);
  // The control's font; derived controls that draw text use it and repaint when it changes.
  TFont& Font() { return FFont; }
  // The control's font, read-only.
  const TFont& Font() const { return FFont; }
  // Whether the host shows Hint as a tooltip over the control; false by default.
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool v) { FShowHint = v; }
  // The tooltip text, empty by default.
  const std::string& Hint() const { return FHint; }
  // A text longer than MaxTextLength bytes raises EConvertError and keeps the hint as it was.
  void SetHint(std::string hint) {
    CheckTextLength(hint, "Hint");
    FHint = std::move(hint);
  }
  // The cursor over the control, crDefault by default: a stock cr cursor or an id registered with
  // Cursors().  Setting it tells the host at once.
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor cursor);

  // The control's on-screen surface: what is drawn here reaches the screen through Present.  It takes
  // memory only once used, so controls that only ever draw onto other canvases (a chart's internal
  // scales) cost nothing for it.
  TCanvas& Canvas() { return SizedSurface().Canvas(); }
  // The bitmap behind Canvas, sized to the control; hosts copy from it.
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
  // Presents the whole surface.
  void PresentAll() { Present({0, 0, FWidth, FHeight}); }

  // Draws the control on its surface; hosts call it for the paints Invalidate asked for and then
  // present the surface.  The base draws nothing.
  virtual void Paint() {}
  // Asks the host for a Paint; nothing without a host or while hidden.
  void Invalidate();

  // Hosting.  The first attach creates the window (CreateWnd); every attach tells the host the cursor
  // and invalidates.  Attaching nullptr (or another host) detaches from the current one.
  void AttachHost(IControlHost* host);
  // The host the control is attached to, or null.
  IControlHost* Host() const { return FHost; }
  // Whether the control was ever attached to a host (CreateWnd ran); stays true after detaching.
  bool HandleAllocated() const { return FHandleAllocated; }
  // Asks the host to deliver every mouse event to the control, also from outside it, or (false) to
  // stop; without a host the control holds no capture.
  void SetMouseCapture(bool capture);
  // Whether the control holds the mouse capture; never without a host.
  bool MouseCapture() const { return FMouseCapture; }
  // An information box through the host; without a host the text goes to standard error.
  void ShowMessage(const std::string& text);

  // Entry points for the host's input messages; they run the framework's handling, which calls the
  // protected handlers below.  Derived controls may extend the raw messages.  A press captures the
  // mouse until a button comes up, so a drag that leaves the control keeps reporting.
  virtual void WMMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  // The mouse moved to (x, y), in control pixels; calls MouseMove.
  virtual void WMMouseMove(TShiftState shift, int x, int y);
  // A button came up: ends the capture, calls Click when a left press and release were both inside
  // the control (the press not marked ssDouble), then MouseUp.
  virtual void WMMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  // A double click, which the host follows with a second press marked ssDouble; calls DblClick.
  virtual void WMDblClick(TShiftState shift, int x, int y);
  // The mouse came over the control; calls MouseEnter.
  virtual void WMMouseEnter();
  // The mouse left the control; calls MouseLeave.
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
  TMouseEvent OnMouseDown;                   // a button went down, with the position in control pixels
  TMouseMoveEvent OnMouseMove;               // a move over the control, or anywhere during a capture
  TMouseEvent OnMouseUp;                     // a button came up, after OnClick when it makes a click
  TNotifyEvent OnClick;                      // a click of the left button
  TNotifyEvent OnDblClick;                   // a double click, before its second press
  TMouseWheelEvent OnMouseWheel;             // a wheel turn; setting Handled ends its handling there
  TMouseWheelUpDownEvent OnMouseWheelUp;     // a turn away from the user that OnMouseWheel left unhandled
  TMouseWheelUpDownEvent OnMouseWheelDown;   // a turn towards the user that OnMouseWheel left unhandled

 protected:
  // Runs once, when the control is first attached to a host; the base does nothing.
  virtual void CreateWnd() {}
  // Quality or pixel ratio changed and the surface follows them; the default asks for a paint.
  virtual void RenderingChanged() { Invalidate(); }
  // Default handlers: each fires its event when assigned.  Overrides call them for the framework's
  // handling.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  // Fires OnMouseMove.
  virtual void MouseMove(TShiftState shift, int x, int y);
  // Fires OnMouseUp.
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  // Fires OnClick.
  virtual void Click();
  // Fires OnDblClick.
  virtual void DblClick();
  // The mouse came over the control; the base does nothing.
  virtual void MouseEnter() {}
  // The mouse left the control; the base does nothing.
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
