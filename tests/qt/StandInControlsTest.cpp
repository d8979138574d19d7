// The stand-ins for the framework's window controls: check box, buttons, glyph, label.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QTimer>

#include "zevo/qt/BitBtn.h"
#include "zevo/qt/Button.h"
#include "zevo/qt/CheckBox.h"
#include "zevo/qt/Form.h"
#include "zevo/qt/Label.h"
#include "qt/QtTestSupport.h"

namespace zevo {
namespace {

class StandInControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::QtApp(); }
  TForm form;
};

TEST_F(StandInControlsTest, CheckBoxClickFiresForCodeAndUserAlikeOnlyOnChange) {
  TCheckBox box(form);
  std::vector<bool> seen;
  box.OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, &box);
    seen.push_back(box.Checked());
  };
  box.SetChecked(true);
  box.SetChecked(true);  // no change, no click
  static_cast<QAbstractButton&>(box.Widget()).click();
  box.SetChecked(false);  // already unchecked by the user's click
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// A handler that sets the box back sees a second click with the new state, as the log-axis boxes need.
TEST_F(StandInControlsTest, CheckBoxHandlerMaySetTheStateAgain) {
  TCheckBox box(form);
  std::vector<bool> seen;
  box.OnClick = [&](TObject*) {
    seen.push_back(box.Checked());
    if (box.Checked()) box.SetChecked(false);
  };
  box.SetChecked(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(box.Checked());
}

TEST_F(StandInControlsTest, CheckBoxIsQuietWhileItsFormLoads) {
  TCheckBox box(form);
  int clicks = 0;
  box.OnClick = [&](TObject*) { ++clicks; };
  form.BeginLoading();
  box.SetChecked(true);
  form.EndLoading();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(box.Checked());
  box.SetChecked(false);
  EXPECT_EQ(clicks, 1);
}

TEST_F(StandInControlsTest, ButtonClickRunsItsHandlerAndSetsTheFormsModalResult) {
  TButton ok(form);
  TButton plain(form);
  ok.SetModalResult(mrOk);
  int okClicks = 0;
  ok.OnClick = [&](TObject*) { ++okClicks; };

  static_cast<QAbstractButton&>(plain.Widget()).click();
  EXPECT_EQ(form.ModalResult(), mrNone);
  static_cast<QAbstractButton&>(ok.Widget()).click();
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(form.ModalResult(), mrOk);
}

TEST_F(StandInControlsTest, DisabledButtonIgnoresTheUser) {
  TButton button(form);
  int clicks = 0;
  button.OnClick = [&](TObject*) { ++clicks; };
  button.SetEnabled(false);
  static_cast<QAbstractButton&>(button.Widget()).click();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.Widget().isEnabled());
}

TEST_F(StandInControlsTest, ControlsTakeTheirBoundsAndCaption) {
  TButton button(form);
  button.SetBounds(128, 368, 111, 41);
  button.SetCaption("Start");
  EXPECT_EQ(button.Widget().geometry(), QRect(128, 368, 111, 41));
  EXPECT_EQ(static_cast<QAbstractButton&>(button.Widget()).text(), QString("Start"));
  button.SetBounds(1, 2, -5, 3);
  EXPECT_EQ(button.Width(), 0);
}

// A caption wider than the declared width (a wider substitute font) widens the shown box as far as the
// form reaches; the declared bounds stay what the form description says.
TEST_F(StandInControlsTest, CheckBoxWidensToShowItsCaptionWithinTheForm) {
  form.SetBounds(0, 0, 300, 200);
  TCheckBox box(form);
  box.SetBounds(10, 5, 20, 17);
  EXPECT_EQ(box.Widget().width(), 20);  // no caption yet: the declared width
  box.SetCaption("log. x-axis");
  const int needed = box.Widget().sizeHint().width();
  ASSERT_GT(needed, 20);
  EXPECT_EQ(box.Widget().width(), needed);
  EXPECT_EQ(box.Width(), 20);
  box.SetBounds(250, 5, 20, 17);  // only 50 pixels left of the form
  EXPECT_EQ(box.Widget().width(), std::max(20, std::min(needed, 50)));
  box.SetBounds(10, 5, 200, 17);  // wide enough already
  EXPECT_EQ(box.Widget().width(), 200);
}

// Labels size themselves to their caption in the same way, in their own font.
TEST_F(StandInControlsTest, LabelWidensToShowItsCaptionWithinTheForm) {
  form.SetBounds(0, 0, 300, 200);
  TLabel label(form);
  label.SetBounds(10, 5, 40, 17);
  label.SetCaption("Sorry, you must not switch");
  const int needed = label.Widget().sizeHint().width();
  ASSERT_GT(needed, 40);
  EXPECT_EQ(label.Widget().width(), needed);
  EXPECT_EQ(label.Width(), 40);
  TFont larger;
  larger.SetHeight(-24);
  label.SetFont(larger);
  EXPECT_GT(label.Widget().width(), needed);
  label.SetBounds(280, 5, 40, 17);  // beyond the form already: the declared width
  EXPECT_EQ(label.Widget().width(), 40);
}

TEST_F(StandInControlsTest, LabelShowsMarkupAsWritten) {
  TLabel label(form);
  label.SetCaption("<b>bold?</b>");
  const auto& shown = static_cast<QLabel&>(label.Widget());
  EXPECT_EQ(shown.textFormat(), Qt::PlainText);
  EXPECT_EQ(shown.text(), QString("<b>bold?</b>"));
}

TEST_F(StandInControlsTest, ControlFontFollowsTheFormUntilSetItself) {
  TLabel label(form);
  TFont formFont;
  formFont.SetName("System");
  formFont.SetHeight(-16);
  form.SetFont(formFont);
  EXPECT_EQ(label.Font(), formFont);
  EXPECT_EQ(label.Widget().font().pixelSize(), 16);

  TFont own;
  own.SetHeight(-17);
  own.SetColor(clBlack);
  label.SetFont(own);
  EXPECT_EQ(label.Font(), own);
  EXPECT_EQ(label.Widget().font().pixelSize(), 17);
}

TEST_F(StandInControlsTest, GlyphBottomLeftColourIsTransparent) {
  TBitBtn button(form);
  TBitmap glyph(3, 2);
  glyph.Canvas().Brush().Color = clOlive;  // background, named by the bottom-left pixel
  glyph.Canvas().FillRect({0, 0, 3, 2});
  glyph.Canvas().SetPixel(1, 0, clRed);
  button.SetGlyph(glyph);

  EXPECT_EQ(button.Glyph().Width(), 3);
  const QImage icon = static_cast<QAbstractButton&>(button.Widget()).icon().pixmap(3, 2).toImage().convertToFormat(
      QImage::Format_ARGB32);
  ASSERT_EQ(icon.size(), QSize(3, 2));
  EXPECT_EQ(qAlpha(icon.pixel(0, 1)), 0);
  EXPECT_EQ(qAlpha(icon.pixel(2, 0)), 0);
  EXPECT_EQ(icon.pixel(1, 0), 0xFFFF0000u);
}

TEST_F(StandInControlsTest, EmptyGlyphClearsTheIcon) {
  TBitBtn button(form);
  TBitmap glyph(2, 2);
  button.SetGlyph(glyph);
  button.SetGlyph(TBitmap());
  EXPECT_TRUE(static_cast<QAbstractButton&>(button.Widget()).icon().isNull());
}

// A handler that throws must not unwind through Qt: the failure is shown once the event is done.
TEST_F(StandInControlsTest, FailingHandlersAreReportedInAnInformationBox) {
  QCoreApplication::setApplicationName("Probe");
  std::vector<TModalContent> shown;
  TModalHook hook([&](const TModalContent& content) {
    shown.push_back(content);
    return mrOk;
  });
  TButton button(form);
  TCheckBox box(form);
  button.OnClick = [](TObject*) { throw Exception("button failed"); };
  box.OnClick = [](TObject*) { throw Exception("box failed"); };
  static_cast<QAbstractButton&>(button.Widget()).click();
  box.SetChecked(true);
  EXPECT_TRUE(shown.empty()) << "reported after the event, not inside it";
  testing::Flush();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Lines, std::vector<std::string>{"button failed"});
  EXPECT_EQ(shown[1].Lines, std::vector<std::string>{"box failed"});
  EXPECT_TRUE(box.Checked());
}


}  // namespace
}  // namespace zevo
