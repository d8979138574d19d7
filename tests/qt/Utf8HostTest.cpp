// Strings cross between the component and Qt as UTF-8: captions, titles, labels and information
// boxes show the characters written, and malformed input shows U+FFFD as the chart draws it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include "zevo/graphics/FontEngine.h"
#include "zevo/persistence/Utf8.h"
#include "zevo/qt/Application.h"
#include "zevo/qt/Button.h"
#include "zevo/qt/CheckBox.h"
#include "zevo/qt/Conversions.h"
#include "zevo/qt/Form.h"
#include "zevo/qt/Label.h"
#include "zevo/qt/MessageBox.h"
#include "zevo/qt/ModalHook.h"
#include "qt/QtTestSupport.h"

namespace zevo {
namespace {

// kSample holds UTF-8 bytes and kSampleShown holds the same characters as a QString. The tests
// check that each converts exactly into the other.
const std::string kSample = "\xC3\xA4 \xC3\xB6 \xC3\xBC \xC2\xB5s \xC2\xB0""C \xCE\xA9";
const QString kSampleShown = QString::fromStdU16String(u"\u00E4 \u00F6 \u00FC \u00B5s \u00B0C \u03A9");

TEST(Utf8Conversions, TextCrossesAsItsCharacters) {
  EXPECT_EQ(ToQString(kSample), kSampleShown);
  EXPECT_EQ(FromQString(kSampleShown), kSample);
  EXPECT_EQ(FromQString(ToQString("\xF0\x9F\x98\x80")), "\xF0\x9F\x98\x80");  // beyond 16 bits
  // The std::string is built with an explicit length of 3, so the zero byte stays in it and all
  // three characters cross into the QString.
  EXPECT_EQ(ToQString(std::string("a\0b", 3)).size(), 3);
}

TEST(Utf8Conversions, MalformedTextShowsAsTheChartDrawsIt) {
  // Each malformed input must convert exactly as ValidUtf8 repairs it, both into Qt and back out
  // again. Widgets therefore show the same replacement characters as the chart's own drawing of
  // those bytes.
  for (const std::string bad : {"\xFF", "a\x80" "b", "\xE4rger", "x\xE2\x82", "\xC0\xAF", "\xED\xA0\x80",
                                "\xF4\x90\x80\x80"}) {
    EXPECT_EQ(ToQString(bad), ToQString(ValidUtf8(bad))) << bad;
    EXPECT_EQ(FromQString(ToQString(bad)), ValidUtf8(bad)) << bad;
  }
  EXPECT_EQ(ToQString("\xE4rger"), QString::fromStdU16String(u"\uFFFDrger"));
}

TEST(Utf8Conversions, FontsNameTheFaceTheChartDrawsWith) {
  for (const char* name : {"MS Sans Serif", "System", "Times New Roman", "Courier New"}) {
    TFont font;
    font.SetName(name);
    // For each font name, the family of the Qt font must be the face that FaceFamily picks for the
    // chart, so widget text and chart text share one face.
    EXPECT_EQ(FromQString(ToQFont(font).family()), FaceFamily(font)) << name;
  }
}

TEST(Utf8Host, CaptionsTitlesAndDialogsShowTheCharacters) {
  testing::QtApp();
  TForm form;
  form.SetCaption(kSample);
  EXPECT_EQ(form.Window().windowTitle(), kSampleShown);
  TLabel label(form);
  label.SetCaption(kSample);
  EXPECT_EQ(static_cast<QLabel&>(label.Widget()).text(), kSampleShown);
  TButton button(form);
  button.SetCaption(kSample);
  EXPECT_EQ(static_cast<QAbstractButton&>(button.Widget()).text(), kSampleShown);
  TCheckBox box(form);
  box.SetCaption("\xE4");
  // A malformed caption on a widget also shows the replacement character, matching the conversion
  // tests above.
  EXPECT_EQ(static_cast<QAbstractButton&>(box.Widget()).text(), QString::fromStdU16String(u"\uFFFD"));

  int argc = 1;
  char name[8] = "program";
  char* argv[2] = {name, nullptr};
  // A TApplication built from its own argc and argv supplies the title that becomes the
  // information box's caption, as shown[0].Caption checks.
  TApplication application(argc, argv);
  application.SetTitle(kSample);
  std::vector<TModalContent> shown;
  // The hook records each modal box's content and answers mrOk instead of showing anything, so the
  // test needs no user.
  TModalHook hook([&](const TModalContent& content) {
    shown.push_back(content);
    return mrOk;
  });
  // The newline splits the message into two lines, which come back as two entries of Lines.
  EXPECT_EQ(ShowInformationBox(kSample + "\n" + kSample), mrOk);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, kSample);
  EXPECT_EQ(shown[0].Lines, (std::vector<std::string>{kSample, kSample}));
  // The modal hook reads the labels back as UTF-8.
  EXPECT_EQ(form.ShowModal(), mrOk);
  // The form's modal run is the second record: its caption and its label's text both come back as
  // the original UTF-8 bytes.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].Caption, kSample);
  EXPECT_EQ(shown[1].Lines, (std::vector<std::string>{kSample}));
}

}  // namespace
}  // namespace zevo
