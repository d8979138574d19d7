// The timer stand-in: clock-driven delivery through the message loop, and scripted delivery.
#include "zevo/qt/Timer.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "zevo/qt/ModalHook.h"
#include "qt/QtTestSupport.h"

namespace zevo {
namespace {

// Each test gets a fresh TTimer and tick counter. SetUp makes sure the program's one QApplication
// exists first, because a QEventLoop and QTimer need a running Qt application.
class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::QtApp(); }

  // Runs the message loop until `until` holds or a generous guard expires.
  static void RunLoopUntil(const std::function<bool()>& until, int guardMs) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (until()) loop.quit();
    });
    // The poll timer tests the condition every millisecond inside the loop, so the loop quits as
    // soon as it holds. The single shot at guardMs quits it in any case, so a condition that never
    // holds, as the quiet cases pass, simply runs the loop for guardMs.
    poll.start(1);
    QTimer::singleShot(guardMs, &loop, &QEventLoop::quit);
    loop.exec();
  }

  // The tests rely on a new TTimer being enabled and clock-driven: the first test sets only the
  // interval and handler and then expects ticks.
  TTimer timer;
  int ticks = 0;
};

TEST_F(TimerTest, ClockDrivenTimerFiresThroughTheMessageLoop) {
  timer.SetInterval(5);
  timer.SetOnTimer([&](TObject* sender) {
    EXPECT_EQ(sender, &timer);
    ++ticks;
  });
  RunLoopUntil([&] { return ticks >= 3; }, 5000);
  EXPECT_GE(ticks, 3);
  timer.SetEnabled(false);
  // With a 5 ms interval, 30 ms more of the loop would allow about six ticks, so an unchanged
  // count shows that disabling stops clock delivery.
  const int stoppedAt = ticks;
  RunLoopUntil([] { return false; }, 30);
  EXPECT_EQ(ticks, stoppedAt);
}

TEST_F(TimerTest, TimersThatMustNotRunStayQuiet) {
  struct TCase {
    const char* Name;
    int Interval;
    bool Enabled;
    bool ClockDriven;
  };
  // Each case breaks one of the three things a firing timer needs: being enabled, a positive
  // interval, and the clock. 40 ms covers eight 5 ms intervals, so a wrong case would show ticks.
  for (const TCase c : {TCase{"disabled", 5, false, true}, TCase{"interval 0", 0, true, true},
                        TCase{"off the clock", 5, true, false}}) {
    TTimer quiet;
    int quietTicks = 0;
    quiet.SetInterval(c.Interval);
    quiet.SetEnabled(c.Enabled);
    quiet.SetClockDriven(c.ClockDriven);
    quiet.SetOnTimer([&](TObject*) { ++quietTicks; });
    RunLoopUntil([] { return false; }, 40);
    EXPECT_EQ(quietTicks, 0) << c.Name;
  }
}

TEST_F(TimerTest, DeliverRunsTheHandlerOnlyWhileEnabled) {
  timer.SetClockDriven(false);
  timer.SetOnTimer([&](TObject*) { ++ticks; });
  // Deliver fires the handler directly, without the clock, so two calls give exactly two ticks.
  timer.Deliver();
  timer.Deliver();
  EXPECT_EQ(ticks, 2);
  timer.SetEnabled(false);
  timer.Deliver();
  EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, DeliverWithoutAHandlerDoesNothing) {
  timer.Deliver();
  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(timer.OnTimer());
}

TEST_F(TimerTest, AFailingHandlerIsReportedAndTheTimerGoesOn) {
  std::vector<TModalContent> shown;
  TModalHook hook([&](const TModalContent& content) {
    shown.push_back(content);
    return mrOk;
  });
  timer.SetInterval(5);
  timer.SetOnTimer([&](TObject*) {
    ++ticks;
    throw Exception("tick failed");
  });
  // The loop waits for both a second tick and a report. Together they show that the timer keeps
  // firing after its handler throws, and that the failure reaches the modal hook instead of a real
  // box.
  RunLoopUntil([&] { return ticks >= 2 && !shown.empty(); }, 5000);
  EXPECT_GE(ticks, 2);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].Lines, std::vector<std::string>{"tick failed"});
}

TEST_F(TimerTest, NegativeIntervalCountsAsZero) {
  timer.SetInterval(-20);
  EXPECT_EQ(timer.Interval(), 0);
}

}  // namespace
}  // namespace zevo
