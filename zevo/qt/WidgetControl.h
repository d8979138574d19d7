#pragma once
// The common part of the stand-ins for the framework's window controls (buttons, check boxes,
// labels, bevels): a Qt widget placed on a form, with bounds, caption, enabled and visible state,
// font, tab order and the click notification.
#include <memory>
#include <span>
#include <string>

#include <QWidget>

#include "zevo/QtExport.h"
#include "zevo/graphics/Font.h"
#include "zevo/graphics/Geometry.h"
#include "zevo/host/Control.h"
#include "zevo/persistence/Published.h"

namespace zevo {

class TForm;

// The base of the controls placed on a form (TButton, TCheckBox, TLabel, TBevel): a Qt widget on the
// form's window, with the properties that form descriptions store.
class ZEVO_QT_EXPORT TWidgetControl : public TComponent {
 public:
  ~TWidgetControl() override;
  TWidgetControl(const TWidgetControl&) = delete;
  TWidgetControl& operator=(const TWidgetControl&) = delete;

  // The form the control lies on; the control must not outlive it.
  TForm& Owner() const { return FOwner; }
  // The Qt widget that shows the control, a child of the form's window.
  QWidget& Widget() const { return *FWidget; }

  // The left edge, in pixels from the left of the form's client area.
  int Left() const { return FBounds.Left; }
  // The top edge, in pixels from the top of the form's client area.
  int Top() const { return FBounds.Top; }
  // The declared width in pixels; check boxes and labels show wider where their caption needs it.
  int Width() const { return FBounds.Width(); }
  // The height in pixels.
  int Height() const { return FBounds.Height(); }
  // Negative sizes count as 0.
  void SetBounds(int left, int top, int width, int height);
  // Moves the control, keeping its size.
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  // Moves the control, keeping its size.
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  // Resizes the control, keeping its place; a negative width counts as 0.
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  // Resizes the control, keeping its place; a negative height counts as 0.
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

  // The text the control shows, empty by default (a bevel shows none); a text longer than MaxTextLength
  // raises EConvertError.
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string caption);
  // Whether the control takes input, true by default; a disabled control is shown greyed.
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  // Whether the control is shown, true by default.
  bool Visible() const { return FVisible; }
  void SetVisible(bool visible);
  // Recorded for form descriptions; Qt's focus chain follows creation order, which the forms keep.
  int TabOrder() const { return FTabOrder; }
  void SetTabOrder(int order) { FTabOrder = order; }
  // The form's font until a font of its own is set.
  const TFont& Font() const;
  void SetFont(const TFont& font);
  // True while the control shows its form's font; false takes a copy of it as the control's own.
  bool ParentFont() const { return !FOwnFont; }
  void SetParentFont(bool parentFont);

  // Runs with the control as sender when a button is clicked (after it set its ModalResult) and when
  // a check box changes state; labels and bevels never run it.
  TNotifyEvent OnClick;

  // Bounds, caption, state, font and OnClick, as form descriptions store a control; the font only
  // when it is the control's own.
  std::span<const TPropertyInfo> PublishedProperties() const override;

 protected:
  // The first part of the table, the control's properties; derived controls put their own between it
  // and ControlEvents.
  static std::span<const TPropertyInfo> ControlProperties();
  // The events part of the table (OnClick), which goes last.
  static std::span<const TPropertyInfo> ControlEvents();
  // The widget goes onto the owner's window; a control lives no longer than its form.
  TWidgetControl(TForm& owner, std::unique_ptr<QWidget> widget);
  // How this kind of widget shows its caption (buttons as text, bevels not at all).
  virtual void ShowCaption(const QString& caption) = 0;
  // The width the widget shows with: the declared one, unless this kind widens itself for its text.
  virtual int ShownWidth(int declared) const { return declared; }
  // For kinds that widen: the declared width, or as much more as `needed`, up to the form's right edge.
  int WidenedWidth(int declared, int needed) const;
  // Puts the widget at the declared bounds, with ShownWidth; after anything that changes that width.
  void Place();
  // Runs OnClick.
  virtual void Click();
  // Loading this control or its form: click notifications wait until the description is applied.
  bool Loading() const;

 private:
  // The font written in place by dotted names ("Font.Height"), starting from the form's; once written,
  // it is the control's own.
  TFont& EditableFont();
  void ShowFont() { SetFont(FFont); }
  bool OwnFont() const { return FOwnFont; }

  TForm& FOwner;
  std::unique_ptr<QWidget> FWidget;
  TRect FBounds;
  std::string FCaption;
  bool FEnabled = true;
  bool FVisible = true;
  int FTabOrder = 0;
  bool FOwnFont = false;
  TFont FFont;
};

}  // namespace zevo
