#pragma once
// The stand-in for the framework's form: a top-level window with caption, colour, font, bounds and
// placement, a mouse-move notification, modal runs with a modal result, and the loading state in
// which a form description is applied.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zevo/QtExport.h"
#include "zevo/graphics/Font.h"
#include "zevo/host/Control.h"
#include "zevo/persistence/Color.h"
#include "zevo/persistence/EventHandlers.h"
#include "zevo/persistence/Published.h"
#include "zevo/qt/FormWindow.h"
#include "zevo/qt/ModalHook.h"

class QEventLoop;

namespace zevo {

// Where Show places a form that was hidden: poDesigned at its Left and Top, poScreenCenter in the middle
// of its screen's available area (which changes Left and Top).
enum class TPosition : std::uint8_t { poDesigned, poScreenCenter };

// Names of TPosition in form descriptions.
template <>
struct TEnumInfo<TPosition> {
  static constexpr std::string_view TypeName = "TPosition";  // the type's name
  static constexpr std::array<std::string_view, 2> Names = {"poDesigned", "poScreenCenter"};  // the enumerators' names
};

using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

// A top-level window that holds controls (TWidgetControl, TControlWidget), usually read from a form
// description and shown plainly or modally.  Programs derive their forms from it and create them
// through TApplication::CreateForm.
class ZEVO_QT_EXPORT TForm : public TComponent {
 public:
  TForm();
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;
  std::string_view ClassName() const override { return "TForm"; }

  // The Qt window behind the form: the parent of its controls' widgets.
  TFormWindow& Window() const { return *FWindow; }

  // The window's title, empty by default; a text longer than MaxTextLength raises EConvertError.
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string caption);
  // The window's background, clBtnFace by default.
  TColor Color() const { return FColor; }
  void SetColor(TColor color);
  // The font of the form and of its controls that have none of their own (TWidgetControl::ParentFont);
  // its colour is the text colour.  A description's dotted names ("Font.Height") change it in place.
  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& font);

  // The left edge on the screen, in pixels.
  int Left() const { return FLeft; }
  // The top edge on the screen, in pixels.
  int Top() const { return FTop; }
  // Outer size of the form; Qt gives the client area this size (the offscreen and most desktop
  // platforms draw their frame outside it).
  int Width() const { return FWidth; }
  // The height in pixels, as Width.
  int Height() const { return FHeight; }
  // Moves and resizes the window; negative sizes count as 0.
  void SetBounds(int left, int top, int width, int height);
  // Moves the form, keeping its size.
  void SetLeft(int left) { SetBounds(left, FTop, FWidth, FHeight); }
  // Moves the form, keeping its size.
  void SetTop(int top) { SetBounds(FLeft, top, FWidth, FHeight); }
  // Resizes the form, keeping its place; a negative width counts as 0.
  void SetWidth(int width) { SetBounds(FLeft, FTop, width, FHeight); }
  // Resizes the form, keeping its place; a negative height counts as 0.
  void SetHeight(int height) { SetBounds(FLeft, FTop, FWidth, height); }
  // Where Show places the form, poDesigned by default.
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition position) { FPosition = position; }
  // Recorded: sizes are used as given, never rescaled for the screen's resolution.
  bool Scaled() const { return FScaled; }
  void SetScaled(bool scaled) { FScaled = scaled; }

  // Runs as the mouse moves over the form, with or without a button held: the form as sender, the
  // keys and buttons held, and the position in pixels from the top-left of its client area.
  TMouseMoveEvent OnMouseMove;

  // Bounds, caption, colour, font, placement and OnMouseMove, as form descriptions store a form.
  std::span<const TPropertyInfo> PublishedProperties() const override;
  // The handlers that the events in the form's description bind to, by name: a form registers its
  // methods here before it reads its description.
  TEventHandlers& Handlers() { return FHandlers; }
  const TEventHandlers* EventHandlers() const override { return &FHandlers; }

  // Shows the form, placed as Position says.
  void Show();
  // Hides the form without closing it: a modal run goes on.
  void Hide();
  // Whether the form's window is shown.
  bool Visible() const;
  // Closes the form: hides it, ends a modal run with mrCancel unless a result is set.
  void Close();

  // Shows the form modally until a modal result is set or it closes.  While a modal hook is
  // installed, the hook answers instead: it receives the caption and the label texts in reading order.
  TModalResult ShowModal();
  // The result of the modal run going on or last ended; ShowModal starts from mrNone.
  TModalResult ModalResult() const { return FModalResult; }
  // Setting a result other than mrNone ends a modal run.
  void SetModalResult(TModalResult result);

  // The captions of the form's labels, top to bottom and left to right.
  std::vector<std::string> TextLines() const;

 private:
  // The font written in place by dotted names ("Font.Height"), shown once written.
  TFont& EditableFont() { return FFont; }
  void ShowFont() { SetFont(FFont); }
  void PlaceOnScreen();
  void MouseMoved(QMouseEvent& event);
  void Closed();

  std::unique_ptr<TFormWindow> FWindow;
  std::string FCaption;
  TColor FColor = clBtnFace;
  TFont FFont;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  TPosition FPosition = TPosition::poDesigned;
  bool FScaled = true;
  TModalResult FModalResult = mrNone;
  QEventLoop* FModalLoop = nullptr;
  TEventHandlers FHandlers;
};

}  // namespace zevo
