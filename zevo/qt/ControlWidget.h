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
  void SetCursor(TCustomControl& control, TCursor cursor) override;
  void SetMouseCapture(TCustomControl& control, bool capture) override;
  void ShowMessage(const std::string& text) override;
  void ControlDetached(TCustomControl& control) override;
  void VisibleChanged(TCustomControl& control, bool visible) override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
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
