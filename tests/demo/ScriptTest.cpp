// Scripted runs: the command line, the script checker, and whole runs of the program in-process.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <sstream>

#include "demo/CommandLine.h"
#include "demo/MovingObjects.h"
#include "demo/ScriptParser.h"
#include "qt/QtTestSupport.h"

namespace zevo::demo {
namespace {

using V = TScriptVerb;

TEST(ScriptParserTest, ReadsEveryCommand) {
  const TScriptParseResult result = ParseScript(
      " start;step 10 ;  check logx; uncheck logy;drag 1 -2 300 40; save-chart out dir/chart.png;"
      "save-window w.png; print-state; stop; done;; ");
  ASSERT_TRUE(result.Ok()) << result.Error;
  const std::vector<TScriptCommand> expected = {
      {V::svStart, "", {}},
      {V::svStep, "", {10}},
      {V::svCheck, "logx", {}},
      {V::svUncheck, "logy", {}},
      {V::svDrag, "", {1, -2, 300, 40}},
      {V::svSaveChart, "out dir/chart.png", {}},
      {V::svSaveWindow, "w.png", {}},
      {V::svPrintState, "", {}},
      {V::svStop, "", {}},
      {V::svDone, "", {}},
  };
  EXPECT_EQ(result.Commands, expected);
}

TEST(ScriptParserTest, AScriptWithoutCommandsIsRefused) {
  for (const char* script : {"", " ", ";;", ";;;", " ; \t; "}) {
    const TScriptParseResult result = ParseScript(script);
    EXPECT_FALSE(result.Ok()) << script;
    EXPECT_NE(result.Error.find("no commands"), std::string::npos) << script;
    EXPECT_TRUE(result.Commands.empty()) << script;
  }
  EXPECT_TRUE(ParseScript(";; print-state ;;").Ok());
}

TEST(ScriptParserTest, RefusesTheWholeScriptNamingTheMistake) {
  struct TCase {
    const char* Script;
    const char* Named;  // must appear in the message
  };
  const TCase cases[] = {
      {"start; jump 3", "'jump'"},
      {"START", "'START'"},
      {"step", "'step'"},
      {"step -1", "'-1'"},
      {"step 3x", "'3x'"},
      {"step 1 2", "'step'"},
      {"step 99999999999", "'99999999999'"},
      {"check", "'check'"},
      {"check logz", "'check'"},
      {"uncheck logx logy", "'uncheck'"},
      {"drag 1 2 3", "'drag'"},
      {"drag 1 2 3 x", "'x'"},
      {"drag 1 2 3 40000", "'40000'"},
      {"save-chart", "'save-chart'"},
      {"save-window   ", "'save-window'"},
      {"print-state now", "'print-state'"},
      {"start 1", "'start'"},
  };
  for (const TCase& c : cases) {
    const TScriptParseResult result = ParseScript(c.Script);
    EXPECT_FALSE(result.Ok()) << c.Script;
    EXPECT_TRUE(result.Commands.empty()) << c.Script;
    EXPECT_NE(result.Error.find(c.Named), std::string::npos) << c.Script << " gave: " << result.Error;
  }
}

TEST(CommandLineTest, ReadsTheOptions) {
  struct TCase {
    std::vector<const char*> Args;
    bool Offscreen;
    std::optional<std::string> Script;
    bool Valid;
  };
  const TCase cases[] = {
      {{}, false, std::nullopt, true},
      {{"--offscreen"}, true, std::nullopt, true},
      {{"--script", "start"}, false, "start", true},
      {{"--script", "start", "--offscreen"}, true, "start", true},
      {{"--script"}, false, std::nullopt, false},
      {{"--script", "a", "--script", "b"}, false, "a", false},
      {{"--fast"}, false, std::nullopt, false},
  };
  for (const TCase& c : cases) {
    const TCommandLine line = ParseCommandLine(c.Args);
    EXPECT_EQ(line.Error.empty(), c.Valid) << line.Error;
    if (!c.Valid) continue;
    EXPECT_EQ(line.Offscreen, c.Offscreen);
    EXPECT_EQ(line.Script, c.Script);
  }
}

// Runs the program in this process (on the tests' Qt application) and keeps what it printed.
struct TRun {
  int Status = 0;
  std::string Out;
  std::string Err;
};

TRun RunProgram(std::vector<std::string> args) {
  zevo::testing::QtApp();
  args.insert(args.begin(), "moving_objects");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(args.size());
  std::ostringstream out, err;
  TRun run;
  run.Status = RunMovingObjects(argc, argv.data(), out, err);
  run.Out = out.str();
  run.Err = err.str();
  return run;
}

TEST(ScriptRunTest, PrintsStateAfterStartAndSteps) {
  const TRun run = RunProgram({"--offscreen", "--script", "print-state; start; step 1; print-state; step 249; print-state"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out,
            "Scale1X 0 250 0\nScale1Y 10 600 0\nitems 0\ncounters 0 0\n"
            "Scale1X 0 250 0\nScale1Y 10 600 0\nitems 252\ncounters 1 2\n"
            "Scale1X 0 250 0\nScale1Y 10 600 0\nitems 252\ncounters 250 249\n");
}

TEST(ScriptRunTest, DialogsPrintTheirTextAndCloseWithOk) {
  const TRun run = RunProgram({"--script", "check logx; check logy; print-state"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out,
            "Warning: Negative or Zero Parts of Axis !\n"
            "Sorry, you must not switch to logarithmic scales\n"
            "if parts of the axis are negative or zero.\n"
            "Hint: Pan the data window to a positive range by dragging\n"
            "the data with the mouse.\n"
            "Scale1X 0 250 0\nScale1Y 10 600 1\nitems 0\ncounters 0 0\n");
}

TEST(ScriptRunTest, StepRunsOnlyWhileTheTimerIsOnAndDisabledButtonsIgnoreClicks) {
  const TRun run = RunProgram({"--script", "step 3; stop; start; step 2; start; stop; step 4; print-state"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find("counters 2 4\n"), std::string::npos) << run.Out;
}

TEST(ScriptRunTest, DoneEndsTheRun) {
  const TRun run = RunProgram({"--script", "done; print-state"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "");
}

TEST(ScriptRunTest, MistakesEndWithStatusTwoBeforeAnythingRuns) {
  struct TCase {
    std::vector<std::string> Args;
    const char* Named;
  };
  const TCase cases[] = {
      {{"--script", "print-state; start; fly"}, "'fly'"},
      {{"--script", "print-state; step many"}, "'many'"},
      {{"--script", "print-state; save-chart"}, "'save-chart'"},
      {{"--script", "print-state", "--verbose"}, "'--verbose'"},
      {{"--script", ""}, "no commands"},
      {{"--script", ";;;"}, "no commands"},
  };
  for (const TCase& c : cases) {
    const TRun run = RunProgram(c.Args);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "") << "nothing may run";
    EXPECT_NE(run.Err.find(c.Named), std::string::npos) << run.Err;
  }
}

TEST(ScriptRunTest, SavesTheChartAndTheWindow) {
  const QString dir = QDir::temp().filePath("zevo_demo_script_test");
  QDir().mkpath(dir);
  const std::string chart = QDir(dir).filePath("chart.png").toStdString();
  const std::string window = QDir(dir).filePath("window.png").toStdString();
  const TRun run = RunProgram({"--script", "start; step 100; save-chart " + chart + "; save-window " + window});
  EXPECT_EQ(run.Status, 0) << run.Err;
  const QImage chartImage(QString::fromStdString(chart));
  const QImage windowImage(QString::fromStdString(window));
  EXPECT_EQ(chartImage.size(), QSize(495, 335));
  EXPECT_EQ(windowImage.size(), QSize(541, 452));
  QDir(dir).removeRecursively();
}

TEST(ScriptRunTest, UnwritableFileFailsTheRun) {
  const TRun run = RunProgram({"--script", "save-window /nonexistent-dir/w.png; print-state"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("/nonexistent-dir/w.png"), std::string::npos);
  EXPECT_NE(run.Out.find("items 0"), std::string::npos) << "the run goes on";
}

}  // namespace
}  // namespace zevo::demo
