/*
 * Hosts a TCustomControl in a QWidget: Qt events become control calls through Deliver, which does
 * nothing once the control has detached, and the control's Present and Invalidate requests become
 * Qt updates. paintEvent runs any pending Paint, then copies the control's surface to the screen.
 * Bounds travel both ways: the widget's moves and resizes are pushed into the control, and
 * FollowControlBounds pulls the control's bounds into the widget only when they differ from
 * FSeenBounds, so neither side overwrites a change the other made.
 */
#include "zevo/qt/ControlWidget.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "zevo/qt/Conversions.h"
#include "zevo/qt/GuardedCall.h"
#include "zevo/qt/MessageBox.h"
#include "zevo/qt/Screen.h"

namespace zevo {

namespace {

// Converts TRect's edges to Qt's origin-and-size form through Width and Height.
QRect ToQRect(const TRect& r) { return {r.Left, r.Top, r.Width(), r.Height()}; }

}  // namespace

TControlWidget::TControlWidget(TCustomControl& control, QWidget* parent) : QWidget(parent), FControl(&control) {
  // Every pixel is painted, either from the surface or with the window colour, so Qt need not
  // clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // the control hears moves without a button held, as on the platform
  // Only a control that takes the keyboard can get focus, and only by a click.
  if (control.TakesKeyboard()) setFocusPolicy(Qt::ClickFocus);
  // Starting from the control's bounds means the first FollowControlBounds sees no change.
  FSeenBounds = ControlBounds();
  setGeometry(FSeenBounds);
  if (!control.Visible()) setHidden(true);
  // Attaching comes last, once the widget's geometry and visibility already match the control.
  control.AttachHost(this);
}

TControlWidget::~TControlWidget() {
  // Detaches only while this widget is still the control's host, so a control that moved to
  // another host keeps it.
  if (FControl != nullptr && FControl->Host() == this) FControl->AttachHost(nullptr);
}

void TControlWidget::ControlDetached(TCustomControl& control) {
  if (&control != FControl) return;
  // From here on, every Deliver and bounds sync does nothing; a held grab is released so that the
  // mouse is not held by a widget with nothing to receive its input.
  FControl = nullptr;
  if (QWidget::mouseGrabber() == this) releaseMouse();
  update();
}

void TControlWidget::VisibleChanged(TCustomControl& control, bool visible) {
  if (&control == FControl) setHidden(!visible);
}

template <class Action>
void TControlWidget::Deliver(Action&& action) {
  if (FControl != nullptr) GuardedCall(this, action);
}

QRect TControlWidget::ControlBounds() const {
  return {FControl->Left(), FControl->Top(), FControl->Width(), FControl->Height()};
}

// A geometry given to a hidden widget reaches the control only when the widget is shown (Qt holds its
// resize event back till then): until the control's bounds change, the widget's geometry stands.
void TControlWidget::FollowControlBounds() {
  if (FControl == nullptr) return;
  const QRect bounds = ControlBounds();
  if (bounds == FSeenBounds) return;
  FSeenBounds = bounds;
  // Comparing first avoids needless move and resize events, which would push the bounds back into
  // the control.
  if (geometry() != bounds) setGeometry(bounds);
}

void TControlWidget::ControlFollowsWidget() {
  if (FControl == nullptr) return;
  const QRect g = geometry();
  // The control may adjust or refuse the bounds; recording what it actually took keeps
  // FollowControlBounds from treating that as a change on the control's side.
  if (g != ControlBounds()) Deliver([&] { FControl->SetBounds(g.x(), g.y(), g.width(), g.height()); });
  // Delivering may have detached the control, so FControl is checked again.
  if (FControl != nullptr) FSeenBounds = ControlBounds();
}

void TControlWidget::Present(const TCustomControl&, const TRect& rect) {
  // During a paint the bounds are left alone; they catch up on the next Present or Invalidate
  // outside it.
  if (!FInPaint) FollowControlBounds();
  // Clipped to the widget: on a 400-pixel-wide widget, a rect spanning x 390 to 420 becomes 390 to
  // 400.
  const QRect area = ToQRect(rect).intersected(this->rect());
  if (area.isEmpty()) return;
  // Areas presented while painting are collected; paintEvent requests again whatever part of them
  // its own region did not cover.
  if (FInPaint) {
    FPresentedDuringPaint += area;
  } else {
    update(area);
  }
}

void TControlWidget::Invalidate(TCustomControl&) {
  // The next paintEvent runs the control's Paint before copying the surface, so several
  // Invalidates before one paint collapse into a single Paint.
  FPaintPending = true;
  if (!FInPaint) FollowControlBounds();
  update();
}

void TControlWidget::SetCursor(TCustomControl&, TCursor cursor) {
  if (cursor == crDefault) {
    unsetCursor();
  } else {
    QWidget::setCursor(Screen().QtCursor(cursor));
  }
}

void TControlWidget::SetMouseCapture(TCustomControl&, bool capture) {
  // A hidden widget is not given the grab; a release happens only when this widget holds the grab,
  // leaving any other widget's grab untouched.
  if (capture && isVisible()) {
    grabMouse();
  } else if (!capture && QWidget::mouseGrabber() == this) {
    releaseMouse();
  }
}

void TControlWidget::ShowMessage(const std::string& text) { ShowInformationBox(text, window()); }

bool TControlWidget::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  // Both branches return true, so QWidget shows no tooltip of its own; with no hint, any shown
  // tooltip is hidden and the event is marked ignored.
  if (FControl != nullptr && FControl->ShowHint() && !FControl->Hint().empty()) {
    QToolTip::showText(help->globalPos(), ToQString(FControl->Hint()), this);
  } else {
    QToolTip::hideText();
    event->ignore();
  }
  return true;
}

void TControlWidget::paintEvent(QPaintEvent* event) {
  FInPaint = true;
  // A smooth control draws at this screen's pixel ratio (a change repaints it).
  const double ratio = devicePixelRatioF();
  // The ratio is set before the pending Paint so that Paint draws at the current screen's ratio.
  Deliver([&] { FControl->SetDevicePixelRatio(ratio); });
  if (FPaintPending) {
    // Cleared before Paint runs, so an Invalidate from inside Paint asks for a later paint.
    FPaintPending = false;
    Deliver([&] { FControl->Paint(); });
  }
  QPainter painter(this);
  painter.setClipRegion(event->region());
  QRegion uncovered(rect());
  if (FControl != nullptr && FControl->Surface().Width() > 0 && FControl->Surface().Height() > 0) {
    const TBitmap& surface = FControl->Surface();
    // A smooth surface has the screen's pixel ratio; an exact one is enlarged without smoothing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The surface is drawn at its Width x Height in widget coordinates from the top-left corner.
    painter.drawImage(QRectF(0, 0, surface.Width(), surface.Height()), SurfaceImage(surface));
    // For example, a 300x200 surface in a 400x300 widget leaves an L-shaped region, which the loop
    // below fills.
    uncovered -= QRegion(0, 0, surface.Width(), surface.Height());
  }
  // Beyond the surface (while sizes catch up, or with no control) the widget shows the window colour.
  for (const QRect& r : uncovered) painter.fillRect(r, palette().window());
  painter.end();
  FInPaint = false;
  // Areas presented during the paint that its region covered were just drawn from the surface;
  // only the rest are updated again.
  const QRegion late = FPresentedDuringPaint - event->region();
  FPresentedDuringPaint = QRegion();
  if (!late.isEmpty()) update(late);
}

bool TControlWidget::DeliverKey(TVirtualKey key, TShiftState shift) {
  bool used = false;
  // used stays false when the control has gone or does not take the keyboard.
  if (FControl != nullptr && FControl->TakesKeyboard()) Deliver([&] { used = FControl->WMKeyDown(key, shift); });
  return used;
}

void TControlWidget::mousePressEvent(QMouseEvent* event) {
  const auto button = ToMouseButton(event->button());
  // A button ToMouseButton does not map may be back or forward: it is tried as a browser key, and
  // when that key goes unused, QWidget handles the press.
  if (!button) {
    const auto key = BrowserKeyOf(event->button());
    if (key && DeliverKey(*key, ToShiftState(event->modifiers(), event->buttons()))) return;
    return QWidget::mousePressEvent(event);
  }
  const QPoint p = PixelOf(event->position());
  const TShiftState shift = ToShiftState(event->modifiers(), event->buttons());
  Deliver([&] { FControl->WMMouseDown(*button, shift, p.x(), p.y()); });
}

void TControlWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = PixelOf(event->position());
  const TShiftState shift = ToShiftState(event->modifiers(), event->buttons());
  Deliver([&] { FControl->WMMouseMove(shift, p.x(), p.y()); });
}

void TControlWidget::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = ToMouseButton(event->button());
  if (!button) return QWidget::mouseReleaseEvent(event);
  const QPoint p = PixelOf(event->position());
  const TShiftState shift = ToShiftState(event->modifiers(), event->buttons());
  Deliver([&] { FControl->WMMouseUp(*button, shift, p.x(), p.y()); });
}

// Qt sends press, release, double-click, release; the platform sends the double-click message and
// then a press marked ssDouble in place of the second press.
void TControlWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  const auto button = ToMouseButton(event->button());
  if (!button) return QWidget::mouseDoubleClickEvent(event);
  const QPoint p = PixelOf(event->position());
  const TShiftState shift = ToShiftState(event->modifiers(), event->buttons());
  Deliver([&] {
    FControl->WMDblClick(shift, p.x(), p.y());
    FControl->WMMouseDown(*button, shift | ssDouble, p.x(), p.y());
  });
}

void TControlWidget::enterEvent(QEnterEvent*) {
  Deliver([&] { FControl->WMMouseEnter(); });
}

void TControlWidget::leaveEvent(QEvent*) {
  Deliver([&] { FControl->WMMouseLeave(); });
}

void TControlWidget::wheelEvent(QWheelEvent* event) {
  const QPoint p = PixelOf(event->position());
  const TShiftState shift = ToShiftState(event->modifiers(), event->buttons());
  const QPoint angle = event->angleDelta();
  // The vertical turn wins; a purely horizontal turn, such as angleDelta (120, 0), sends 120.
  const int delta = angle.y() != 0 ? angle.y() : angle.x();
  bool handled = false;
  Deliver([&] { handled = FControl->WMMouseWheel(shift, delta, p.x(), p.y()); });
  // An unaccepted wheel event goes on to the parent widget.
  event->setAccepted(handled);
}

void TControlWidget::keyPressEvent(QKeyEvent* event) {
  const auto key = ToVirtualKey(event->key());
  // Key events carry no mouse buttons, so the current ones are read from QGuiApplication.
  if (key && DeliverKey(*key, ToShiftState(event->modifiers(), QGuiApplication::mouseButtons()))) return;
  QWidget::keyPressEvent(event);
}

void TControlWidget::moveEvent(QMoveEvent*) { ControlFollowsWidget(); }

void TControlWidget::resizeEvent(QResizeEvent*) { ControlFollowsWidget(); }

}  // namespace zevo
