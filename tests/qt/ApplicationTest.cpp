// The application object, the screen's cursor and the information box.
#include "zevo/qt/Application.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTimer>

#include "zevo/qt/MessageBox.h"
#include "zevo/qt/Screen.h"
#include "qt/QtTestSupport.h"

namespace zevo {
namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  // Each test needs the shared Qt application object before any form exists.
  void SetUp() override { testing::QtApp(); }
  int argc = 1;
  char name[8] = "program";
  char* argv[2] = {name, nullptr};
};

TEST_F(ApplicationTest, FirstFormCreatedIsTheMainForm) {
  TApplication application(argc, argv);
  EXPECT_EQ(application.MainForm(), nullptr);
  // The first form created becomes the main form; later ones never replace it.
  TForm& first = application.CreateForm<TForm>();
  TForm& second = application.CreateForm<TForm>();
  EXPECT_EQ(application.MainForm(), &first);
  EXPECT_NE(application.MainForm(), &second);
}

TEST_F(ApplicationTest, TitleNamesTheApplicationAndCaptionsInformationBoxes) {
  TApplication application(argc, argv);
  application.SetTitle("Moving objects");
  std::vector<TModalContent> shown;
  // The hook's lambda receives the content of each box and returns mrOk, which becomes the box's
  // result, so no window waits for a user.
  TModalHook hook([&](const TModalContent& content) {
    shown.push_back(content);
    return mrOk;
  });
  EXPECT_EQ(ShowInformationBox("one\ntwo"), mrOk);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Moving objects");
  EXPECT_EQ(shown[0].Lines, (std::vector<std::string>{"one", "two"}));
}

TEST_F(ApplicationTest, RunShowsTheMainFormAndEndsWhenItCloses) {
  TApplication application(argc, argv);
  TForm& main = application.CreateForm<TForm>();
  TForm& other = application.CreateForm<TForm>();
  bool mainShown = false;
  // The zero-delay timer fires only once Run has entered the event loop, when the main form is
  // already shown.
  QTimer::singleShot(0, [&] {
    mainShown = main.Visible();
    other.Show();
    other.Close();  // another form closing does not end the application
    // Closing the main form a turn later is what ends Run, which then returns 0.
    QTimer::singleShot(0, [&] { main.Close(); });
  });
  EXPECT_EQ(application.Run(), 0);
  EXPECT_TRUE(mainShown);
  EXPECT_FALSE(main.Visible());
}

TEST_F(ApplicationTest, ScreenCursorOverridesTheApplicationUntilSetBackToDefault) {
  Screen().SetCursor(crHourGlass);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // A registered number can be set like a built-in cursor and read back from Cursor.
  Screen().RegisterCursor(3, QCursor(Qt::ClosedHandCursor));
  Screen().SetCursor(3);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ClosedHandCursor);
  EXPECT_EQ(Screen().Cursor(), 3);
  Screen().SetCursor(crDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // Setting crDefault again with no override left must leave none.
  Screen().SetCursor(crDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace zevo
