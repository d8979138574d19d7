// The Qt host of a control: pixels, presents, paints on demand, input, cursor, hint, geometry.
#include "zevo/qt/ControlWidget.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <memory>

#include "zevo/host/CursorList.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/qt/ModalHook.h"
#include "zevo/qt/Screen.h"
#include "qt/ProbeControl.h"
#include "qt/QtTestSupport.h"

namespace zevo {
namespace {

using testing::Flush;
using testing::QtApp;
using testing::SendMouse;
using testing::TProbeControl;
using TCall = TProbeControl::TCall;

// Records which parts of the widget Qt repainted.
class TRecordingWidget : public TControlWidget {
 public:
  using TControlWidget::TControlWidget;
  // Painted gathers the union of every paint event's region. Tests clear it before a present so
  // that only the repaint caused by that present gets compared.
  QRegion Painted;

 protected:
  // Records the region and then hands the event on to the base class, so the widget draws exactly
  // as a plain TControlWidget would and the record is the only addition.
  void paintEvent(QPaintEvent* event) override {
    Painted += event->region();
    TControlWidget::paintEvent(event);
  }
};

// Each test gets a fresh probe control sized 6 by 4. The Qt application exists before any widget
// is built, because Qt needs an application object before the first QWidget.
class ControlWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QtApp();
    control.SetBounds(0, 0, 6, 4);
  }

  // What the widget shows, read back through Qt.
  static QImage Shown(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // Widths and heights are ASSERTed first so a size mismatch stops the test before the loop reads
  // pixels past the smaller image. Each grabbed pixel is then compared with the surface's scanline
  // word, which is why Shown converts the grab to Format_RGB32 first.
  void ExpectShowsSurface(QWidget& widget) {
    const QImage image = Shown(widget);
    ASSERT_EQ(image.width(), control.Width());
    ASSERT_EQ(image.height(), control.Height());
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        EXPECT_EQ(image.pixel(x, y), control.Surface().ScanLine(y)[x]) << "pixel " << x << "," << y;
  }

  // The probe records what the widget calls on it (Calls, Paints) and exposes switches the tests
  // flip (Fill, WheelHandled, FailPaint).
  TProbeControl control;
};

// Building the widget makes it the control's host. The grab inside ExpectShowsSurface is what asks
// for the single Paint; constructing the widget alone does not.
TEST_F(ControlWidgetTest, ShowsTheSurfacePaintedOnDemand) {
  TControlWidget widget(control);
  EXPECT_EQ(control.Host(), &widget);
  ExpectShowsSurface(widget);
  EXPECT_EQ(control.Paints, 1);
  EXPECT_EQ(Shown(widget).pixel(1, 2), 0xFF0000FFu);  // blue, where the probe put it
  EXPECT_EQ(Shown(widget).pixel(0, 0), 0xFFFF0000u);  // red fill
}

// Once painted, the surface is reused for later grabs until Invalidate asks the control to paint
// again.
TEST_F(ControlWidgetTest, RepaintsFromTheSurfaceWithoutPaintUntilInvalidated) {
  TControlWidget widget(control);
  Shown(widget);
  ASSERT_EQ(control.Paints, 1);

  // Drawn straight onto the surface and presented: shown without another Paint.
  control.Canvas().SetPixel(4, 3, clLime);
  // Rectangles are left, top, right, bottom with right and bottom exclusive, so {4, 3, 5, 4}
  // covers only the pixel at (4, 3).
  control.Present({4, 3, 5, 4});
  ExpectShowsSurface(widget);
  EXPECT_EQ(Shown(widget).pixel(4, 3), 0xFF00FF00u);
  // Paints is still 1, so the present showed the surface as it stood without a fresh Paint that
  // would have redrawn over the lime pixel.
  EXPECT_EQ(control.Paints, 1);

  control.Fill = clYellow;
  // Invalidate makes the next grab run Paint with the new yellow Fill, which raises Paints to 2.
  control.Invalidate();
  ExpectShowsSurface(widget);
  EXPECT_EQ(control.Paints, 2);
  EXPECT_EQ(Shown(widget).pixel(0, 0), 0xFFFFFF00u);
}

TEST_F(ControlWidgetTest, PresentRepaintsOnlyThePresentedRectangle) {
  // A larger control lets each presented rectangle be a strict part of the widget, so a full
  // repaint would show up as a different region.
  control.SetBounds(0, 0, 40, 30);
  TRecordingWidget widget(control);
  widget.show();
  // The widget is shown and flushed so Qt delivers real paint events for TRecordingWidget to
  // record.
  Flush();
  ASSERT_EQ(control.Paints, 1);

  widget.Painted = QRegion();
  control.Present({3, 4, 10, 9});
  Flush();
  // {3, 4, 10, 9} becomes a width of 10 - 3 = 7 and a height of 9 - 4 = 5.
  EXPECT_EQ(widget.Painted, QRegion(3, 4, 7, 5));
  EXPECT_EQ(control.Paints, 1);

  // Presents beyond the control are cut to it.
  widget.Painted = QRegion();
  // Right and bottom of 60 go past the 40 by 30 control and are cut to 40 and 30, which leaves a 5
  // by 5 square at (35, 25).
  control.Present({35, 25, 60, 60});
  Flush();
  EXPECT_EQ(widget.Painted, QRegion(35, 25, 5, 5));
}

TEST_F(ControlWidgetTest, MouseInputArrivesWithPositionButtonAndShift) {
  struct TCase {
    const char* Name;
    QEvent::Type Type;
    QPoint Pos;
    Qt::MouseButton Button;
    Qt::MouseButtons Held;
    Qt::KeyboardModifiers Keys;
    TCall Expected;
  };
  // Shift state holds the keys plus the buttons still held after the event. A press includes its
  // own button; the left release with Ctrl held reports only ssCtrl. Moves carry no button.
  // Negative coordinates while dragging pass through unclamped.
  const TCase cases[] = {
      {"left press", QEvent::MouseButtonPress, {2, 3}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier,
       {"down", ssLeft, 2, 3, TMouseButton::mbLeft}},
      {"right press with shift", QEvent::MouseButtonPress, {5, 0}, Qt::RightButton, Qt::RightButton,
       Qt::ShiftModifier, {"down", ssShift | ssRight, 5, 0, TMouseButton::mbRight}},
      {"middle press with ctrl and alt", QEvent::MouseButtonPress, {0, 1}, Qt::MiddleButton, Qt::MiddleButton,
       Qt::ControlModifier | Qt::AltModifier, {"down", ssCtrl | ssAlt | ssMiddle, 0, 1, TMouseButton::mbMiddle}},
      {"move with left held", QEvent::MouseMove, {4, 2}, Qt::NoButton, Qt::LeftButton, Qt::NoModifier,
       {"move", ssLeft, 4, 2}},
      {"move outside while dragging", QEvent::MouseMove, {-3, 9}, Qt::NoButton, Qt::LeftButton | Qt::RightButton,
       Qt::NoModifier, {"move", ssLeft | ssRight, -3, 9}},
      {"plain move", QEvent::MouseMove, {1, 1}, Qt::NoButton, Qt::NoButton, Qt::NoModifier, {"move", 0, 1, 1}},
      {"left release", QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier,
       {"up", ssCtrl, 3, 3, TMouseButton::mbLeft}},
  };
  TControlWidget widget(control);
  for (const TCase& c : cases) {
    // Calls is cleared for each case so every event's single call is checked on its own.
    control.Calls.clear();
    SendMouse(widget, c.Type, c.Pos, c.Button, c.Held, c.Keys);
    // The ASSERT ends the loop before Calls[0] is read if the event produced no call or more than
    // one.
    ASSERT_EQ(control.Calls.size(), 1u) << c.Name;
    EXPECT_EQ(control.Calls[0], c.Expected) << c.Name;
  }
}

TEST_F(ControlWidgetTest, ButtonsTheControlDoesNotKnowAreNotDelivered) {
  TControlWidget widget(control);
  // The back button has no matching TMouseButton here, so neither its press nor its release
  // reaches the probe.
  SendMouse(widget, QEvent::MouseButtonPress, {1, 1}, Qt::BackButton, Qt::BackButton);
  SendMouse(widget, QEvent::MouseButtonRelease, {1, 1}, Qt::BackButton, Qt::NoButton);
  EXPECT_TRUE(control.Calls.empty());
}

TEST_F(ControlWidgetTest, DoubleClickArrivesAsThePlatformSendsIt) {
  TControlWidget widget(control);
  SendMouse(widget, QEvent::MouseButtonPress, {2, 1}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, {2, 1}, Qt::LeftButton, Qt::NoButton);
  SendMouse(widget, QEvent::MouseButtonDblClick, {2, 1}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  SendMouse(widget, QEvent::MouseButtonRelease, {2, 1}, Qt::LeftButton, Qt::NoButton);
  // The platform's double-click event produces two calls: a "dblclick", then a "down" marked
  // ssDouble. Both releases report shift 0 because no button is held after them.
  const std::vector<TCall> expected = {
      {"down", ssLeft, 2, 1, TMouseButton::mbLeft},
      {"up", 0, 2, 1, TMouseButton::mbLeft},
      {"dblclick", ssShift | ssLeft, 2, 1},
      {"down", ssShift | ssLeft | ssDouble, 2, 1, TMouseButton::mbLeft},
      {"up", 0, 2, 1, TMouseButton::mbLeft},
  };
  EXPECT_EQ(control.Calls, expected);
}

TEST_F(ControlWidgetTest, EnterAndLeaveArrive) {
  TControlWidget widget(control);
  // QEnterEvent takes local, window and screen positions; the screen one comes from mapToGlobal.
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(widget.mapToGlobal(QPoint(1, 1))));
  QCoreApplication::sendEvent(&widget, &enter);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&widget, &leave);
  const std::vector<TCall> expected = {{"enter"}, {"leave"}};
  EXPECT_EQ(control.Calls, expected);
}

TEST_F(ControlWidgetTest, WheelArrivesAndIsAcceptedOnlyWhenHandled) {
  TControlWidget widget(control);
  // The same wheel event is sent with the probe answering handled and then not handled. isAccepted
  // must follow that answer each time.
  for (const bool handled : {true, false}) {
    control.Calls.clear();
    control.WheelHandled = handled;
    // The angle delta (0, -120) arrives as the call's -120. The held right button and Ctrl become
    // ssCtrl | ssRight.
    QWheelEvent wheel(QPointF(3, 2), QPointF(widget.mapToGlobal(QPoint(3, 2))), QPoint(), QPoint(0, -120),
                      Qt::RightButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &wheel);
    ASSERT_EQ(control.Calls.size(), 1u);
    EXPECT_EQ(control.Calls[0], (TCall{"wheel", ssCtrl | ssRight, 3, 2, TMouseButton::mbLeft, -120}));
    EXPECT_EQ(wheel.isAccepted(), handled);
  }
}

// The order false then true matters: the first pass must leave the range at 100 so the second
// pass's one notch of +120 can be seen narrowing the X range to 80.
TEST_F(ControlWidgetTest, AChartZoomsWithTheWheelOnlyWhenAsked) {
  TVexplot chart;
  chart.SetLayerRange(1, 0, 100, 0, 100);
  TControlWidget widget(chart);
  const TRect area = chart.DataArea();
  // The wheel is aimed at the centre of the data area, where a zoom applies.
  const QPoint inside((area.Left + area.Right) / 2, (area.Top + area.Bottom) / 2);
  for (const bool zoom : {false, true}) {
    chart.SetWheelZoom(zoom);
    QWheelEvent wheel(QPointF(inside), QPointF(widget.mapToGlobal(inside)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &wheel);
    EXPECT_EQ(wheel.isAccepted(), zoom);
    const double width = chart.Scale1X().RangeHigh() - chart.Scale1X().RangeLow();
    EXPECT_NEAR(width, zoom ? 80 : 100, 1e-9);
  }
}

// Zoom history: one wheel notch makes the X range 80 wide. Back returns it to 100 and Forward to
// 80, and Backspace does the same from the keyboard.
TEST_F(ControlWidgetTest, AChartStepsThroughItsZoomHistoryWithTheBackButtonsAndBackspace) {
  TVexplot chart;
  chart.SetLayerRange(1, 0, 100, 0, 100);
  chart.SetWheelZoom(true);
  TControlWidget widget(chart);
  // The chart takes keys and so gets ClickFocus; the probe below gets NoFocus.
  EXPECT_EQ(widget.focusPolicy(), Qt::ClickFocus);
  const TRect area = chart.DataArea();
  const QPoint inside((area.Left + area.Right) / 2, (area.Top + area.Bottom) / 2);
  QWheelEvent wheel(QPointF(inside), QPointF(widget.mapToGlobal(inside)), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&widget, &wheel);
  const auto width = [&] { return chart.Scale1X().RangeHigh() - chart.Scale1X().RangeLow(); };
  ASSERT_NEAR(width(), 80, 1e-9);

  SendMouse(widget, QEvent::MouseButtonPress, inside, Qt::BackButton, Qt::BackButton);
  SendMouse(widget, QEvent::MouseButtonRelease, inside, Qt::BackButton, Qt::NoButton);
  EXPECT_NEAR(width(), 100, 1e-9);
  SendMouse(widget, QEvent::MouseButtonPress, inside, Qt::ForwardButton, Qt::ForwardButton);
  SendMouse(widget, QEvent::MouseButtonRelease, inside, Qt::ForwardButton, Qt::NoButton);
  EXPECT_NEAR(width(), 80, 1e-9);

  struct TCase {
    const char* Name;
    Qt::KeyboardModifiers Keys;
    bool Accepted;
    double Width;
  };
  // The cases run in order on one history. Backspace steps back to 100 and Shift+Backspace steps
  // forward to 80. Ctrl+Backspace is left unaccepted so it goes on to the window, and the width
  // stays at 80.
  const TCase cases[] = {
      {"Backspace", Qt::NoModifier, true, 100},
      {"Shift+Backspace", Qt::ShiftModifier, true, 80},
      {"Ctrl+Backspace goes on to the window", Qt::ControlModifier, false, 80},
  };
  for (const TCase& c : cases) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Backspace, c.Keys);
    QCoreApplication::sendEvent(&widget, &key);
    EXPECT_EQ(key.isAccepted(), c.Accepted) << c.Name;
    EXPECT_NEAR(width(), c.Width, 1e-9) << c.Name;
  }
}

TEST_F(ControlWidgetTest, AControlThatTakesNoKeysGetsNoFocusAndLeavesKeysToTheWindow) {
  TControlWidget widget(control);
  EXPECT_EQ(widget.focusPolicy(), Qt::NoFocus);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &key);
  // An unaccepted key event lets Qt pass the key on to the parent window.
  EXPECT_FALSE(key.isAccepted());
}

TEST_F(ControlWidgetTest, PressCapturesTheMouseUntilRelease) {
  TControlWidget widget(control);
  widget.show();
  // The widget must be shown for Qt to give it the mouse grab. It holds the grab from press until
  // release and then mouseGrabber returns to null.
  Flush();
  SendMouse(widget, QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(QWidget::mouseGrabber(), &widget);
  SendMouse(widget, QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(ControlWidgetTest, ShowsTheControlsCursor) {
  QWidget parent;
  // Each TCursor becomes the listed Qt shape and sets WA_SetCursor. crDefault clears the
  // attribute, and Qt then uses the parent's cursor for the widget.
  TControlWidget widget(control, &parent);
  struct TCase {
    TCursor Cursor;
    Qt::CursorShape Shape;
  };
  for (const TCase c : {TCase{crCross, Qt::CrossCursor}, TCase{crSizeWE, Qt::SizeHorCursor},
                        TCase{crHourGlass, Qt::WaitCursor}, TCase{crHandPoint, Qt::PointingHandCursor},
                        TCase{crSizeNWSE, Qt::SizeFDiagCursor}}) {
    control.SetCursor(c.Cursor);
    EXPECT_TRUE(widget.testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(widget.cursor().shape(), c.Shape) << c.Cursor;
  }
  control.SetCursor(crDefault);
  EXPECT_FALSE(widget.testAttribute(Qt::WA_SetCursor));
}

TEST_F(ControlWidgetTest, ShowsCursorsRegisteredById) {
  // Screen's registry maps id 1 to a Qt open hand, which the widget uses when the control asks for
  // that id.
  Screen().RegisterCursor(1, QCursor(Qt::OpenHandCursor));
  TControlWidget widget(control);
  control.SetCursor(1);
  EXPECT_EQ(widget.cursor().shape(), Qt::OpenHandCursor);
  // An id nobody registered shows the arrow rather than failing.
  control.SetCursor(77);
  EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ControlWidgetTest, ShowsCursorsDrawnInTheCursorList) {
  // The cursor image sets its hot spot and two pixels, one black and one white. The widget must
  // turn this into a 32 by 32 bitmap cursor.
  TCursorImage image;
  image.HotX = 5;
  image.HotY = 6;
  image.SetPixel(1, 1, true);   // black
  image.SetPixel(2, 1, false);  // white
  Cursors().Register(41, image);
  TControlWidget widget(control);
  control.SetCursor(41);
  const QCursor shown = widget.cursor();
  EXPECT_EQ(shown.shape(), Qt::BitmapCursor);
  EXPECT_EQ(shown.hotSpot(), QPoint(5, 6));
  const QImage bits = shown.bitmap().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage mask = shown.mask().toImage().convertToFormat(QImage::Format_RGB32);
  // The size is ASSERTed so that the pixel reads below stay inside the image.
  ASSERT_EQ(bits.size(), QSize(32, 32));
  // In the mask, black marks a drawn pixel whether it is black or white in the bits; the unset
  // pixel at (3, 1) is white in the mask, which makes it transparent.
  EXPECT_EQ(mask.pixel(1, 1), 0xFF000000u) << "drawn";
  EXPECT_EQ(mask.pixel(2, 1), 0xFF000000u) << "drawn";
  EXPECT_EQ(mask.pixel(3, 1), 0xFFFFFFFFu) << "transparent";
  EXPECT_EQ(bits.pixel(1, 1), 0xFF000000u) << "black";
  EXPECT_EQ(bits.pixel(2, 1), 0xFFFFFFFFu) << "white";
}

TEST_F(ControlWidgetTest, ShowsTheHintAsTooltipOnlyWithShowHint) {
  control.SetHint("a hint");
  TControlWidget widget(control);
  widget.show();
  Flush();
  const QPoint at(2, 2);
  // One ToolTip help event at (2, 2) is sent twice, so only ShowHint differs between the two
  // sends.
  QHelpEvent asked(QEvent::ToolTip, at, widget.mapToGlobal(at));
  control.SetShowHint(false);
  QCoreApplication::sendEvent(&widget, &asked);
  EXPECT_FALSE(QToolTip::isVisible());

  control.SetShowHint(true);
  QCoreApplication::sendEvent(&widget, &asked);
  EXPECT_EQ(QToolTip::text(), QString("a hint"));
  // The tooltip is hidden so it cannot stay visible into later tests.
  QToolTip::hideText();
}

TEST_F(ControlWidgetTest, GeometryAndBoundsStayInStep) {
  // Bounds set before the widget exists become its geometry at construction.
  control.SetBounds(5, 6, 20, 10);
  QWidget parent;
  TControlWidget widget(control, &parent);
  EXPECT_EQ(widget.geometry(), QRect(5, 6, 20, 10));

  // The control moves and resizes itself: the widget follows at its next present or paint request.
  control.SetBounds(7, 8, 12, 9);
  EXPECT_EQ(widget.geometry(), QRect(7, 8, 12, 9));

  // Qt resizes the widget: the control and its surface follow.
  parent.show();
  widget.setGeometry(1, 2, 30, 11);
  Flush();
  EXPECT_EQ(control.Left(), 1);
  EXPECT_EQ(control.Top(), 2);
  EXPECT_EQ(control.Width(), 30);
  EXPECT_EQ(control.Height(), 11);
  EXPECT_EQ(control.Surface().Width(), 30);
  ExpectShowsSurface(widget);
}

// Qt holds a hidden widget's resize back until it is shown; a repaint the control asks for meanwhile
// must not put the old bounds back (a form sets a geometry, then the chart's properties).
TEST_F(ControlWidgetTest, AGeometryGivenToAHiddenWidgetStandsWhileTheControlRepaints) {
  control.SetBounds(0, 0, 20, 10);
  QWidget parent;
  TControlWidget widget(control, &parent);
  // The widget is hidden because its parent is not shown, so Qt holds this geometry back. The
  // Invalidate that follows is the repaint that must not restore the 20 by 10 bounds.
  widget.setGeometry(3, 4, 30, 12);
  control.Invalidate();
  EXPECT_EQ(widget.geometry(), QRect(3, 4, 30, 12));
  parent.show();
  Flush();
  EXPECT_EQ(control.Left(), 3);
  EXPECT_EQ(control.Width(), 30);
  EXPECT_EQ(control.Height(), 12);
  ExpectShowsSurface(widget);
  // The control's own new bounds still move the widget.
  control.SetBounds(1, 1, 8, 6);
  EXPECT_EQ(widget.geometry(), QRect(1, 1, 8, 6));
}

TEST_F(ControlWidgetTest, HidingTheControlHidesTheWidget) {
  QWidget parent;
  TControlWidget widget(control, &parent);
  // The parent is shown because a child of a hidden parent never reports isVisible as true.
  parent.show();
  control.SetVisible(false);
  EXPECT_FALSE(widget.isVisible());
  control.SetVisible(true);
  EXPECT_TRUE(widget.isVisible());
}

// The control is destroyed while the widget lives on. Control() becomes null. Update, mouse press
// and grab must then run without it, and the grab keeps the last width of 5.
TEST_F(ControlWidgetTest, SurvivesTheControlGoingFirst) {
  auto early = std::make_unique<TProbeControl>();
  early->SetBounds(0, 0, 5, 5);
  TControlWidget widget(*early);
  widget.show();
  Flush();
  early.reset();
  EXPECT_EQ(widget.Control(), nullptr);
  widget.update();
  Flush();
  SendMouse(widget, QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
  const QImage image = Shown(widget);
  EXPECT_EQ(image.width(), 5);
}

TEST_F(ControlWidgetTest, DetachesFromTheControlWhenDestroyed) {
  {
    // The inner scope destroys the widget before the control's Host is checked.
    TControlWidget widget(control);
  }
  EXPECT_EQ(control.Host(), nullptr);
}

TEST_F(ControlWidgetTest, AFailingPaintIsReportedInAMessageBoxNotThrownThroughQt) {
  // The application name is set because the box's caption is expected to carry it. TModalHook
  // takes the box instead of showing it, and FailPaint makes the probe's paint fail during the
  // grab.
  QCoreApplication::setApplicationName("Probe");
  std::vector<TModalContent> shown;
  TModalHook hook([&](const TModalContent& content) {
    shown.push_back(content);
    return mrOk;
  });
  control.FailPaint = true;
  TControlWidget widget(control);
  Shown(widget);
  Flush();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Probe");
  EXPECT_EQ(shown[0].Lines, std::vector<std::string>{"probe paint failed"});
}

TEST_F(ControlWidgetTest, ShowMessageGoesToAnInformationBox) {
  QCoreApplication::setApplicationName("Probe");
  std::vector<TModalContent> shown;
  TModalHook hook([&](const TModalContent& content) {
    shown.push_back(content);
    return mrOk;
  });
  TControlWidget widget(control);
  // ShowMessage splits its text at the newline into two lines of one information box.
  control.ShowMessage("first line\nsecond line");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Probe");
  EXPECT_EQ(shown[0].Lines, (std::vector<std::string>{"first line", "second line"}));
}

}  // namespace
}  // namespace zevo
