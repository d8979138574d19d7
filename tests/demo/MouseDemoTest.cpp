// The demo's chart pans with the mouse, so a drag can take the x axis to a positive range where the
// logarithmic box is accepted.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "demo/MovingObjects.h"
#include "qt/QtTestSupport.h"

namespace zevo::demo {
namespace {

// What one in-process run returns: its exit status and what it wrote to its output and error
// streams.
struct TRunOutput {
  int Status = 0;
  std::string Out;
  std::string Err;
};

// Builds an argv in the C main layout: the pointers point into args, which lives until
// RunMovingObjects returns, and a null entry ends the list without being counted in argc.
TRunOutput RunScript(const std::string& script) {
  zevo::testing::QtApp();
  std::vector<std::string> args = {"moving_objects", "--offscreen", "--script", script};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(args.size());
  std::ostringstream out, err;
  TRunOutput run;
  run.Status = RunMovingObjects(argc, argv.data(), out, err);
  run.Out = out.str();
  run.Err = err.str();
  return run;
}

// The numbers of the "Scale1X low high log" line.
struct TAxisState {
  double Low = 0, High = 0;
  int Log = -1;
};

// Reads the last "Scale1X " line, so after several print-state commands the final state wins; 8 is
// the length of that prefix. With no such line the defaults stay, and a Log of -1 fails every
// check on it.
TAxisState LastXState(const std::string& out) {
  TAxisState state;
  const std::size_t at = out.rfind("Scale1X ");
  if (at == std::string::npos) return state;
  std::istringstream line(out.substr(at + 8));
  line >> state.Low >> state.High >> state.Log;
  return state;
}

// The drag moves 200 pixels left with y fixed at 150, so the x window moves to positive values
// while its width stays 250, the logx box is accepted, and the y axis keeps 10 to 600.
TEST(MouseDemoTest, DraggingLeftToAPositiveRangeLetsTheXAxisTurnLogarithmic) {
  const TRunOutput run = RunScript("drag 300 150 100 150; check logx; print-state");
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out.find("Warning"), std::string::npos) << run.Out;
  const TAxisState x = LastXState(run.Out);
  EXPECT_GT(x.Low, 0);
  EXPECT_NEAR(x.High - x.Low, 250, 1e-9);
  EXPECT_EQ(x.Log, 1) << run.Out;
  EXPECT_NE(run.Out.find("Scale1Y 10 600 0\n"), std::string::npos) << run.Out;
}

// The opposite drag moves the x window below zero, so checking logx brings up the warning and the
// axis stays linear.
TEST(MouseDemoTest, DraggingRightShowsLowerXAndTheBoxIsStillRefused) {
  const TRunOutput run = RunScript("drag 100 150 300 150; check logx; print-state");
  ASSERT_EQ(run.Status, 0) << run.Err;
  const TAxisState x = LastXState(run.Out);
  EXPECT_LT(x.Low, 0);
  EXPECT_EQ(x.Log, 0);
  EXPECT_NE(run.Out.find("Warning: Negative or Zero Parts of Axis !"), std::string::npos) << run.Out;
}

}  // namespace
}  // namespace zevo::demo
