#pragma once
// A Qt widget that puts one of our controls on the screen: it shows the control's surface, forwards
// mouse, enter/leave and wheel input to it (and the keys of TVirtualKey to a control that takes the
// keyboard, which it then gets when clicked), shows its cursor and hint, and keeps its geometry and the
// control's bounds in step.
#include <QRect>
#include <QRegion>
#include <QWidget>

#include "zevo/QtExport.h"
#include "zevo/host/Control.h"

namespace zevo {

// Shows a chart (or any TCustomControl) in a Qt Widgets program: a QWidget to put in a window or
// layout.  The control stays the caller's and must be created first; it may go first.
class ZEVO_QT_EXPORT TControlWidget : public QWidget, public IControlHost {
  Q_OBJECT

 public:
  // Attaches itself as the control's host.  A control that goes first detaches itself; the widget
  // then shows the window colour and ignores input.
  explicit TControlWidget(TCustomControl& control, QWidget* parent = nullptr);
  ~TControlWidget() override;

  // The hosted control, or nullptr once it has gone.
  TCustomControl* Control() const { return FControl; }
  // Takes over the control's bounds if they changed since the widget last looked (a geometry set on
  // the widget meanwhile stands otherwise).
  void FollowControlBounds();

  void Present(const TCustomControl& control, const TRect& rect) override;
  void Invalidate(TCustomControl& control) override;
  // Shows the control's cursor over the widget (TScreen::QtCursor); crDefault gives the widget's own back.
  void SetCursor(TCustomControl& control, TCursor cursor) override;
  // While captured and visible, the widget holds the mouse, so that a drag goes on outside it.
  void SetMouseCapture(TCustomControl& control, bool capture) override;
  void ShowMessage(const std::string& text) override;
  void ControlDetached(TCustomControl& control) override;
  void VisibleChanged(TCustomControl& control, bool visible) override;

 protected:
  // Shows the control's Hint as the tooltip while its ShowHint is on; other events go to QWidget.
  bool event(QEvent* event) override;
  // Runs a Paint the control asked for, then shows its surface; beyond it, the window colour.
  void paintEvent(QPaintEvent* event) override;
  // Hands a press of the left, right or middle button to the control; the back and forward buttons
  // go as browser keys to a control that takes the keyboard.
  void mousePressEvent(QMouseEvent* event) override;
  // Hands the move to the control, in whole pixels.
  void mouseMoveEvent(QMouseEvent* event) override;
  // Hands a release of the left, right or middle button to the control.
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Hands the control a double click, then a press marked ssDouble in place of Qt's second press.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Tells the control that the mouse came in.
  void enterEvent(QEnterEvent* event) override;
  // Tells the control that the mouse went out.
  void leaveEvent(QEvent* event) override;
  // Hands the wheel's turn (vertical, else horizontal) to the control; a turn it leaves goes on to
  // the parent widget.
  void wheelEvent(QWheelEvent* event) override;
  // Hands the keys of TVirtualKey to a control that takes the keyboard; other keys go to QWidget.
  void keyPressEvent(QKeyEvent* event) override;
  // The control's bounds follow the widget's place.
  void moveEvent(QMoveEvent* event) override;
  // The control's bounds follow the widget's size.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ControlFollowsWidget();
  QRect ControlBounds() const;
  // Delivers a key; false when the control did not use it (or has gone).
  bool DeliverKey(TVirtualKey key, TShiftState shift);
  // Runs one delivery to the control, guarded (GuardedCall.h); nothing once the control has gone.
  template <class Action>
  void Deliver(Action&& action);

  TCustomControl* FControl;
  // The control's bounds when the widget last looked.
  QRect FSeenBounds;
  // The control asked for a Paint that has not run yet (a new window has never been painted).
  bool FPaintPending = true;
  bool FInPaint = false;
  // What the control presented while a paint was running, outside the region being painted.
  QRegion FPresentedDuringPaint;
};

}  // namespace zevo
