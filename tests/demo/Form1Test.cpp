// The demo's main form run offscreen: the list, the marks on the chart's pixels, the counters, the
// buttons, the log-axis boxes with the warning dialog.
#include "demo/Form1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFontMetrics>
#include <QTimer>

#include "demo/CurvePoint.h"
#include "demo/LogWarnForm.h"
#include "zevo/graphics/FontEngine.h"
#include "zevo/qt/Screen.h"
#include "qt/QtTestSupport.h"

namespace zevo::demo {
namespace {

using zevo::testing::Flush;

class Form1Test : public ::testing::Test {
 protected:
  // The Qt application must exist before any widget is built. The warning form is injected so that
  // a refused log axis has a dialog to show. Turning off clock driving means the timer fires only
  // through Deliver, so each test controls exactly how many steps run.
  void SetUp() override {
    zevo::testing::QtApp();
    form = std::make_unique<TForm1>();
    warning = std::make_unique<TLogWarnForm>();
    form->SetLogWarnForm(warning.get());
    form->Timer1.SetClockDriven(false);
    form->Show();
    Flush();
  }

  void Click(TWidgetControl& button) {
    // Clicking the Qt button runs the form's handler as a user click would. Flush then processes
    // the resulting events.
    static_cast<QAbstractButton&>(button.Widget()).click();
    Flush();
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) form->Timer1.Deliver();
    Flush();
  }

  // What the screen shows of the chart at a control pixel.
  QRgb Shown(TPoint p) {
    const QImage image = form->Vexplot1Widget().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The pixel is read from what the widget actually painted. The alpha byte is forced to 0xFF so
    // the value can be compared with the opaque colour constants below.
    return image.pixel(p.X, p.Y) | 0xFF000000u;
  }
  // Maps curve point i to a control pixel through the chart's own layer-1 mapping.
  TPoint PixelOfCurvePoint(int i) const { return form->Vexplot1.WorldToPixel(1, CurveX(i), CurveY(i)); }

  struct TButtonStates {
    bool Start, Stop, Done, Timer;
    friend bool operator==(const TButtonStates&, const TButtonStates&) = default;
  };
  TButtonStates States() const {
    return {form->ButStart.Enabled(), form->ButStop.Enabled(), form->ButDone.Enabled(), form->Timer1.Enabled()};
  }

  // Every dialog shown while the hook is installed; each is closed with OK.
  std::vector<TModalContent> dialogs;
  // Answering every dialog at once keeps a modal dialog from blocking the test. `dialogs` is
  // declared first, so it exists before the hook can record anything.
  TModalHook hook{[this](const TModalContent& dialog) {
    dialogs.push_back(dialog);
    return mrOk;
  }};
  std::unique_ptr<TForm1> form;
  std::unique_ptr<TLogWarnForm> warning;
};

// These constants carry full alpha so they compare equal to the pixels that Shown and RGB32 images
// return.
constexpr QRgb Red = 0xFFFF0000u;
constexpr QRgb Blue = 0xFF0000FFu;
constexpr QRgb Black = 0xFF000000u;

TEST_F(Form1Test, StartAppendsTheCurveAndTwoPlaceholders) {
  Click(form->ButStart);
  const TVexplot& chart = form->Vexplot1;
  // 252 items: CurvePointCount curve marks, followed by the blue and then the red placeholder at
  // indices 250 and 251.
  ASSERT_EQ(chart.DataCount(), 252);
  for (int i = 1; i <= CurvePointCount; ++i) {
    const TvxChartItem& item = chart.DataItems()[i - 1];
    EXPECT_EQ(item.Kind, TvxItemKind::ikMark);
    EXPECT_EQ(item.Param3, 0);
    EXPECT_EQ(item.Color, clBlack);
    EXPECT_EQ(item.X, i);
    // The expected y is computed in long double and rounded once to double, so the equality is
    // exact only if the form computes it the same way.
    EXPECT_EQ(item.Y, static_cast<double>(std::sin(0.1L * i) * i + 250.0L)) << i;
  }
  const TvxChartItem& blue = chart.DataItems()[250];
  const TvxChartItem& red = chart.DataItems()[251];
  EXPECT_EQ(blue.Color, clBlue);
  EXPECT_EQ(red.Color, clRed);
  for (const TvxChartItem* placeholder : {&blue, &red}) {
    EXPECT_EQ(placeholder->Param3, 12);
    EXPECT_EQ(placeholder->X, 0);
    EXPECT_EQ(placeholder->Y, 0);
  }
  EXPECT_EQ(form->RedIndex(), 0);
  EXPECT_EQ(form->BlueIndex(), 0);
}

TEST_F(Form1Test, PlaceholdersAreNotDrawnButTheCurveIs) {
  Click(form->ButStart);
  const QImage image = form->Vexplot1Widget().grab().toImage().convertToFormat(QImage::Format_RGB32);
  // No pixel anywhere may be red or blue, although both placeholders are in the item list.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      ASSERT_NE(pixel, Red) << x << "," << y;
      ASSERT_NE(pixel, Blue) << x << "," << y;
    }
  for (const int i : {1, 60, 125, 200, 250}) {
    const TPoint p = PixelOfCurvePoint(i);
    EXPECT_EQ(image.pixel(p.X, p.Y), Black) << "curve point " << i;
  }
}

// After a step the last two items are red then blue (the reverse of the start order), with size 18
// where the placeholders had 12. Red sits at curve point 1 and blue at point 2.
TEST_F(Form1Test, EachStepReplacesTheLastTwoItemsWithRedThenBlue) {
  Click(form->ButStart);
  Steps(1);
  const TVexplot& chart = form->Vexplot1;
  ASSERT_EQ(chart.DataCount(), 252);
  EXPECT_EQ(form->RedIndex(), 1);
  EXPECT_EQ(form->BlueIndex(), 2);
  const TvxChartItem& red = chart.DataItems()[250];
  const TvxChartItem& blue = chart.DataItems()[251];
  EXPECT_EQ(red.Color, clRed);
  EXPECT_EQ(blue.Color, clBlue);
  EXPECT_EQ(red.Param3, 18);
  EXPECT_EQ(blue.Param3, 18);
  EXPECT_EQ(red.X, 1);
  EXPECT_EQ(red.Y, CurveY(1));
  EXPECT_EQ(blue.X, 2);
  EXPECT_EQ(blue.Y, CurveY(2));
  Steps(1);
  EXPECT_EQ(chart.DataCount(), 252);
  // The item count stays 252 and the last curve item keeps its size 0, so each step replaces the
  // two markers rather than appending.
  EXPECT_EQ(chart.DataItems()[249].Param3, 0);  // the curve is untouched
}

TEST_F(Form1Test, MarksAppearOnTheChartAsCheckerboardsInTheirColours) {
  Click(form->ButStart);
  // On its first lap blue sits at twice red's point, so 100 steps put red at 100 and blue at 200.
  Steps(100);  // red at point 100, blue at point 200: far apart
  const QImage image = form->Vexplot1Widget().grab().toImage().convertToFormat(QImage::Format_RGB32);
  struct TMark {
    int Point;
    QRgb Colour;
  };
  for (const TMark mark : {TMark{100, Red}, TMark{200, Blue}}) {
    const TPoint c = PixelOfCurvePoint(mark.Point);
    // In the 7x7 square around each point, pixels with even i + j show the mark's colour and the
    // others must not, which gives the checkerboard.
    for (int j = -3; j <= 3; ++j)
      for (int i = -3; i <= 3; ++i) {
        const QRgb pixel = image.pixel(c.X + i, c.Y + j);
        if ((i + j) % 2 == 0)
          EXPECT_EQ(pixel, mark.Colour) << "point " << mark.Point << " at " << i << "," << j;
        else
          EXPECT_NE(pixel, mark.Colour) << "point " << mark.Point << " at " << i << "," << j;
      }
  }
}

TEST_F(Form1Test, CountersWrapAround) {
  struct TCase {
    int Steps;
    int Red;
    int Blue;
  };
  // Blue runs 2, 4, .. 250 on its first lap, then only odd points; red runs 1 .. 250.
  const TCase cases[] = {{1, 1, 2}, {124, 124, 248}, {125, 125, 250}, {126, 126, 1}, {127, 127, 3},
                         {249, 249, 247}, {250, 250, 249}, {251, 1, 1}, {252, 2, 3}, {375, 125, 249},
                         {376, 126, 1}};
  // Steps are delivered as the difference from the previous case, so the cases must be listed in
  // increasing step order.
  Click(form->ButStart);
  int done = 0;
  for (const TCase& c : cases) {
    Steps(c.Steps - done);
    done = c.Steps;
    EXPECT_EQ(form->RedIndex(), c.Red) << "after " << c.Steps << " steps";
    EXPECT_EQ(form->BlueIndex(), c.Blue) << "after " << c.Steps << " steps";
    EXPECT_EQ(form->Vexplot1.DataItems()[250].X, c.Red);
    EXPECT_EQ(form->Vexplot1.DataItems()[251].X, c.Blue);
    EXPECT_EQ(form->Vexplot1.DataCount(), 252);
  }
}

TEST_F(Form1Test, ButtonsAndTimerFollowTheStates) {
  // The order is Start, Stop, Done and then the timer's enabled flag.
  EXPECT_EQ(States(), (TButtonStates{true, false, true, false})) << "after start-up";
  Click(form->ButStart);
  EXPECT_EQ(States(), (TButtonStates{false, true, false, true})) << "running";
  Click(form->ButStop);
  EXPECT_EQ(States(), (TButtonStates{true, false, true, false})) << "stopped";
  Click(form->ButStart);
  EXPECT_EQ(States(), (TButtonStates{false, true, false, true})) << "running again";
}

TEST_F(Form1Test, StopLeavesTheMarksAndStartBeginsAgain) {
  Click(form->ButStart);
  Steps(40);
  Click(form->ButStop);
  const TvxChartItem red = form->Vexplot1.DataItems()[250];
  // The timer is disabled after Stop, so Deliver moves nothing and the red mark stays at point 40.
  Steps(5);  // the timer is off: nothing moves
  EXPECT_EQ(form->RedIndex(), 40);
  EXPECT_EQ(form->Vexplot1.DataItems()[250].X, red.X);
  EXPECT_EQ(Shown(PixelOfCurvePoint(40)), Red);

  // Start rebuilds the 252 items and resets both counters to 0, so the old red mark is gone from
  // the screen.
  Click(form->ButStart);
  EXPECT_EQ(form->RedIndex(), 0);
  EXPECT_EQ(form->Vexplot1.DataCount(), 252);
  EXPECT_NE(Shown(PixelOfCurvePoint(40)), Red);
  Steps(1);
  EXPECT_EQ(form->RedIndex(), 1);
  EXPECT_EQ(form->BlueIndex(), 2);
}

TEST_F(Form1Test, DoneClosesTheFormOnlyWhenEnabled) {
  Click(form->ButStart);
  // Done is disabled while running and a click on a disabled Qt button does nothing, so the form
  // stays visible until Stop enables it.
  Click(form->ButDone);
  EXPECT_TRUE(form->Visible());
  Click(form->ButStop);
  Click(form->ButDone);
  EXPECT_FALSE(form->Visible());
}

TEST_F(Form1Test, LogXRefusedAtStartUpShowsTheWarningOnce) {
  int clicks = 0;
  // The original handler is copied before being replaced, so the wrapper can count each call and
  // still run it.
  const TNotifyEvent handler = form->CBLogX.OnClick;
  form->CBLogX.OnClick = [&](TObject* sender) {
    ++clicks;
    handler(sender);
  };
  form->CBLogX.SetChecked(true);
  EXPECT_EQ(clicks, 2);  // checked and refused, then unchecked with the range still not positive
  EXPECT_FALSE(form->CBLogX.Checked());
  EXPECT_FALSE(form->Vexplot1.LayerXSettings(1).Logarithmic());
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].Caption, "Warning: Negative or Zero Parts of Axis !");
  EXPECT_EQ(dialogs[0].Lines, (std::vector<std::string>{"Sorry, you must not switch to logarithmic scales",
                                                        "if parts of the axis are negative or zero.",
                                                        "Hint: Pan the data window to a positive range by dragging",
                                                        "the data with the mouse."}));
}

TEST_F(Form1Test, LogYSucceedsAtStartUpAndSwitchesBack) {
  form->CBLogY.SetChecked(true);
  EXPECT_TRUE(form->CBLogY.Checked());
  EXPECT_TRUE(form->Vexplot1.LayerYSettings(1).Logarithmic());
  // The y range of 10..600 is positive, so the switch is allowed and shows no dialog.
  EXPECT_EQ(form->Vexplot1.LayerYSettings(1).RangeLow(), 10);
  EXPECT_EQ(form->Vexplot1.LayerYSettings(1).RangeHigh(), 600);
  form->CBLogY.SetChecked(false);
  EXPECT_FALSE(form->Vexplot1.LayerYSettings(1).Logarithmic());
  EXPECT_TRUE(dialogs.empty());
}

TEST_F(Form1Test, LogXSucceedsOnceTheRangeIsPositive) {
  // What a pan to the right leaves: the low end above zero.
  form->Vexplot1.LayerXSettings(1).SetRangeLow(5);
  form->CBLogX.SetChecked(true);
  EXPECT_TRUE(form->CBLogX.Checked());
  EXPECT_TRUE(form->Vexplot1.LayerXSettings(1).Logarithmic());
  form->CBLogX.SetChecked(false);
  EXPECT_FALSE(form->CBLogX.Checked());
  EXPECT_FALSE(form->Vexplot1.LayerXSettings(1).Logarithmic());
  EXPECT_TRUE(dialogs.empty());
}

TEST_F(Form1Test, TimerStepsRepaintWithALogarithmicAxis) {
  form->CBLogY.SetChecked(true);
  Click(form->ButStart);
  Steps(100);
  EXPECT_EQ(Shown(PixelOfCurvePoint(100)), Red);
  EXPECT_EQ(Shown(PixelOfCurvePoint(200)), Blue);
}

TEST_F(Form1Test, WarningDialogClosesWithItsOkButton) {
  // The queued click runs once ShowModal's event loop starts. With a hook holding no handler in
  // scope, ShowModal runs the dialog itself, and the click must close it with mrOk.
  QTimer::singleShot(0, [this] { static_cast<QAbstractButton&>(warning->Button1.Widget()).click(); });
  const TModalHook showForReal(nullptr);
  EXPECT_EQ(warning->ShowModal(), mrOk);
  EXPECT_FALSE(warning->Visible());
}

// The forms were laid out for the classic faces.  Their substitutes keep the main form's captions
// inside their declared widths, so no check box has to widen; the dialog's larger labels widen the few
// pixels the substitute needs; every caption shows whole.
TEST_F(Form1Test, CaptionsFitTheirDeclaredWidths) {
  // The buttons and check boxes must show at exactly their declared width with a size hint no
  // larger. The dialog's labels may widen by up to 5 percent in integer arithmetic; a width of
  // 200, for example, allows up to 210.
  const std::vector<TWidgetControl*> declaredWidth = {&form->ButDone, &form->ButStart, &form->ButStop,
                                                      &form->CBLogX, &form->CBLogY, &warning->Button1};
  const std::vector<TWidgetControl*> labels = {&warning->Label1, &warning->Label2, &warning->Label3,
                                               &warning->Label4};
  for (const auto* group : {&declaredWidth, &labels}) {
    for (TWidgetControl* control : *group) {
      const QWidget& widget = control->Widget();
      const int needed = QFontMetrics(widget.font()).horizontalAdvance(QString::fromUtf8(control->Caption()));
      EXPECT_GE(widget.geometry().width(), needed) << control->Caption();
      EXPECT_GE(widget.geometry().width(), control->Width()) << control->Caption();
      if (group == &declaredWidth) {
        EXPECT_EQ(widget.geometry().width(), control->Width()) << control->Caption();
        EXPECT_LE(widget.sizeHint().width(), control->Width()) << control->Caption();
      } else {
        EXPECT_LE(widget.geometry().width(), control->Width() * 105 / 100) << control->Caption();
      }
    }
  }
  // Forms and chart show the same faces.
  EXPECT_EQ(form->ButStart.Widget().font().family().toStdString(), FaceFamily(form->Font()));
  EXPECT_EQ(FaceFamily(form->Font()), "Liberation Sans");
  EXPECT_EQ(FaceFamily(form->Vexplot1.Font()), "Liberation Sans");
}

TEST_F(Form1Test, MovingOverTheFormRestoresTheDefaultCursor) {
  Screen().SetCursor(crHandPoint);
  // (5, 420) lies below the buttons, which end at y 409, and left of Done, which starts at x 10,
  // so the move lands on the form itself rather than on a control.
  zevo::testing::SendMouse(form->Window(), QEvent::MouseMove, {5, 420}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(Screen().Cursor(), crDefault);
}

TEST_F(Form1Test, BackgroundTileIsFoundNextToTheProgram) {
  const std::string expected =
      QDir(QCoreApplication::applicationDirPath()).filePath("testbakg.bmp").toStdString();
  EXPECT_EQ(form->Vexplot1.BackGroundImg().Name(), expected);
  // The tile's two colours fill the data area where nothing else is drawn.
  const TRect area = form->Vexplot1.DataArea();
  const QRgb pixel = Shown({area.Left + 10, area.Top + 10});
  // Either of the tile's two colours is accepted, since which one lies under this pixel depends on
  // where the tile pattern falls.
  EXPECT_TRUE(pixel == qRgb(250, 250, 246) || pixel == qRgb(232, 238, 246)) << std::hex << pixel;
}

TEST_F(Form1Test, ComponentsArePlacedAsDescribed) {
  struct TCase {
    TWidgetControl* Control;
    QRect Bounds;
    const char* Text;
  };
  // Bounds are QRect(left, top, width, height) as declared on each control.
  const TCase cases[] = {
      {&form->ButDone, {10, 368, 111, 41}, "Done"},      {&form->ButStart, {128, 368, 111, 41}, "Start"},
      {&form->ButStop, {246, 368, 111, 41}, "Stop"},     {&form->CBLogX, {424, 364, 97, 25}, "log. x-axis"},
      {&form->CBLogY, {424, 388, 97, 25}, "log. y-axis"}, {&form->Bevel1, {8, 8, 513, 353}, ""},
  };
  for (const TCase& c : cases) {
    const TWidgetControl& control = *c.Control;
    EXPECT_EQ(QRect(control.Left(), control.Top(), control.Width(), control.Height()), c.Bounds) << c.Text;
    EXPECT_EQ(control.Caption(), c.Text);
    // Shown where declared; check boxes may be wider, so that the substitute font's caption fits.
    const QRect shown = control.Widget().geometry();
    EXPECT_EQ(shown.topLeft(), c.Bounds.topLeft()) << c.Text;
    EXPECT_EQ(shown.height(), c.Bounds.height()) << c.Text;
    EXPECT_GE(shown.width(), c.Bounds.width()) << c.Text;
    // A shown width must reach the size hint, unless that would run past the form's right edge, in
    // which case it only needs to reach that edge.
    EXPECT_GE(shown.width(), std::min(control.Widget().sizeHint().width(), form->Width() - c.Bounds.left()))
        << c.Text;
  }
  EXPECT_EQ(form->Vexplot1Widget().geometry(), QRect(18, 16, 495, 335));
  EXPECT_EQ(form->Window().windowTitle(), QString("Moving Objects"));
  EXPECT_EQ(form->ButDone.Glyph().Width(), 21);
  EXPECT_EQ(form->ButDone.Glyph().Height(), 21);
  EXPECT_EQ(form->Timer1.Interval(), 20);
}

// The timer's handler, the buttons' and the boxes' capture the form: a form that goes while its
// timer runs on the clock must take every one of them along.
TEST(Form1Lifetime, AFormGoesWithItsTimerRunning) {
  zevo::testing::QtApp();
  // The timer here stays clock-driven and no warning form is injected, so real timer ticks drive
  // the form.
  auto form = std::make_unique<TForm1>();
  form->Show();
  static_cast<QAbstractButton&>(form->ButStart.Widget()).click();
  QEventLoop loop;
  QTimer poll;
  // The poll checks every millisecond until red has moved at least twice; the single-shot quits
  // the loop after 5 seconds if it never does.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (form->RedIndex() >= 2) loop.quit();
  });
  poll.start(1);
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  loop.exec();
  poll.stop();
  ASSERT_GE(form->RedIndex(), 2) << "the timer runs on the clock";
  // The form is destroyed while its timer is still running. The next 60 ms of event processing
  // then deliver any tick still scheduled for it.
  form.reset();
  QEventLoop after;
  QTimer::singleShot(60, &after, &QEventLoop::quit);
  after.exec();
}

}  // namespace
}  // namespace zevo::demo
