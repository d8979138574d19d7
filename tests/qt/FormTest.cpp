// The form stand-in: modal runs (real and through the modal hook), placement, mouse moves.
#include "zevo/qt/Form.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "zevo/qt/Button.h"
#include "zevo/qt/Label.h"
#include "qt/QtTestSupport.h"

namespace zevo {
namespace {

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::QtApp(); }
  // Each test gets a fresh form built after QtApp.
  TForm form;
};

TEST_F(FormTest, ModalRunEndsWithTheResultOfTheButtonClicked) {
  TButton ok(form);
  ok.SetModalResult(mrOk);
  bool shownWhileRunning = false;
  // A zero-delay single shot runs once ShowModal is running the event loop, so the callback sees
  // the form visible and clicks OK from inside the run.
  QTimer::singleShot(0, [&] {
    shownWhileRunning = form.Visible();
    ok.Click();
  });
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_TRUE(shownWhileRunning);
  EXPECT_FALSE(form.Visible());
}

TEST_F(FormTest, ClosingAModalFormCancels) {
  QTimer::singleShot(0, [&] { form.Close(); });
  EXPECT_EQ(form.ShowModal(), mrCancel);
  EXPECT_FALSE(form.Visible());
}

TEST_F(FormTest, ModalHookAnswersWithCaptionAndLabelsInReadingOrder) {
  form.SetCaption("Warning");
  // Reading order sorts by top, then by left: both labels at top 16 come first, left 16 before
  // left 60. The label at top 40 comes last, and the hidden label is left out.
  TLabel lower(form), upperRight(form), upperLeft(form), hidden(form);
  lower.SetBounds(16, 40, 100, 20);
  lower.SetCaption("second line");
  upperRight.SetBounds(60, 16, 100, 20);
  upperRight.SetCaption("first, right");
  upperLeft.SetBounds(16, 16, 40, 20);
  upperLeft.SetCaption("first, left");
  hidden.SetCaption("not shown");
  hidden.SetVisible(false);

  std::vector<TModalContent> asked;
  TModalHook hook([&](const TModalContent& content) {
    asked.push_back(content);
    return mrOk;
  });
  // With a hook set, ShowModal returns the hook's answer, stores it as ModalResult and does not
  // leave the form visible.
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(form.ModalResult(), mrOk);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Caption, "Warning");
  EXPECT_EQ(asked[0].Lines, (std::vector<std::string>{"first, left", "first, right", "second line"}));
  EXPECT_FALSE(form.Visible());
}

TEST_F(FormTest, NestedHooksRestoreTheOuterOne) {
  std::vector<std::string> who;
  TModalHook outer([&](const TModalContent&) {
    who.push_back("outer");
    return mrOk;
  });
  {
    TModalHook inner([&](const TModalContent&) {
      who.push_back("inner");
      return mrCancel;
    });
    // When the inner scope ends, the inner hook is destroyed and the outer hook answers again.
    EXPECT_EQ(form.ShowModal(), mrCancel);
  }
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(who, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(FormTest, ScreenCentredFormIsPlacedWhenShown) {
  form.SetBounds(351, 207, 541, 452);
  form.SetPosition(TPosition::poScreenCenter);
  form.Show();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // Centring uses integer halves: in an area 1920 wide starting at x 0, the left edge is (1920 -
  // 541) / 2 = 689.
  EXPECT_EQ(form.Left(), area.x() + (area.width() - 541) / 2);
  EXPECT_EQ(form.Top(), area.y() + (area.height() - 452) / 2);
  EXPECT_EQ(form.Width(), 541);
  EXPECT_EQ(form.Window().size(), QSize(541, 452));
}

TEST_F(FormTest, DesignedFormKeepsItsPlace) {
  form.SetBounds(30, 40, 200, 100);
  // Without poScreenCenter, Show keeps the designed left and top.
  form.Show();
  EXPECT_EQ(form.Left(), 30);
  EXPECT_EQ(form.Top(), 40);
}

TEST_F(FormTest, MouseMoveOverTheFormReachesItsHandler) {
  struct TSeen {
    TShiftState Shift;
    int X, Y;
  };
  std::vector<TSeen> seen;
  form.OnMouseMove = [&](TObject* sender, TShiftState shift, int x, int y) {
    EXPECT_EQ(sender, &form);
    seen.push_back({shift, x, y});
  };
  form.SetBounds(0, 0, 100, 80);
  // The move is sent to the form's window. The held left button and Shift reach OnMouseMove as
  // ssShift | ssLeft, with the form as the sender.
  testing::SendMouse(form.Window(), QEvent::MouseMove, {12, 34}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Shift, ssShift | ssLeft);
  EXPECT_EQ(seen[0].X, 12);
  EXPECT_EQ(seen[0].Y, 34);
}

TEST_F(FormTest, CaptionColourAndFontReachTheWindow) {
  form.SetCaption("Moving Objects");
  form.SetColor(clRed);
  TFont font;
  font.SetHeight(-16);
  form.SetFont(font);
  EXPECT_EQ(form.Window().windowTitle(), QString("Moving Objects"));
  EXPECT_EQ(form.Window().palette().color(QPalette::Window), QColor(255, 0, 0));
  // A font height of -16 reaches the window as a pixel size of 16.
  EXPECT_EQ(form.Window().font().pixelSize(), 16);
}

}  // namespace
}  // namespace zevo
