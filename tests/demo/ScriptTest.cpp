// Scripted runs: the command line, the script checker, and whole runs of the program in-process.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <fstream>
#include <sstream>

#include "demo/CommandLine.h"
#include "demo/MovingObjects.h"
#include "demo/ScriptParser.h"
#include "ToolOutput.h"
#include "qt/QtTestSupport.h"

namespace zevo::demo {
namespace {

using V = TScriptVerb;

// Commands are split at semicolons with the spaces around each trimmed and empty pieces skipped; a
// file name keeps its inner spaces, as "out dir/chart.png" shows. Each command is its verb, its
// text argument and its numbers.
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

TEST(ScriptParserTest, ReadsTheVectorFileCommands) {
  const TScriptParseResult result = ParseScript("save-svg out dir/a.svg; save-pdf b.pdf");
  ASSERT_TRUE(result.Ok()) << result.Error;
  const std::vector<TScriptCommand> expected = {{V::svSaveSvg, "out dir/a.svg", {}}, {V::svSavePdf, "b.pdf", {}}};
  EXPECT_EQ(result.Commands, expected);
  // A missing file name and one of blanks alone are refused alike.
  for (const char* script : {"save-svg", "start; save-pdf  "}) {
    const TScriptParseResult refused = ParseScript(script);
    EXPECT_FALSE(refused.Ok()) << script;
    EXPECT_NE(refused.Error.find("expects a file name"), std::string::npos) << refused.Error;
  }
}

// Scripts that hold only blanks or semicolons are refused with "no commands", while empty pieces
// beside a real command are accepted.
TEST(ScriptParserTest, AScriptWithoutCommandsIsRefused) {
  for (const char* script : {"", " ", ";;", ";;;", " ; \t; "}) {
    const TScriptParseResult result = ParseScript(script);
    EXPECT_FALSE(result.Ok()) << script;
    EXPECT_NE(result.Error.find("no commands"), std::string::npos) << script;
    EXPECT_TRUE(result.Commands.empty()) << script;
  }
  EXPECT_TRUE(ParseScript(";; print-state ;;").Ok());
}

// One bad command refuses the whole script, and no commands are kept even when those before it
// were good, as with "start; jump 3". A wrong argument count names the verb; an argument that is
// no valid number names that argument, including one too large for its command ("99999999999",
// "40000"). Verbs are case-sensitive, so "START" is unknown.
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

// Fields left out of a case default to false. With -h first, the unknown --fast after it is not
// reported and the line stays valid; an unknown option before --help is an error, as
// AnUnknownOptionPrintsItsNameAndTheUsage shows.
TEST(CommandLineTest, ReadsTheOptions) {
  struct TCase {
    std::vector<const char*> Args;
    bool Offscreen;
    std::optional<std::string> Script;
    bool Valid;
    bool Smooth = false;
    bool Help = false;
  };
  const TCase cases[] = {
      {{}, false, std::nullopt, true},
      {{"--offscreen"}, true, std::nullopt, true},
      {{"--script", "start"}, false, "start", true},
      {{"--script", "start", "--offscreen"}, true, "start", true},
      {{"--script"}, false, std::nullopt, false},
      {{"--script", "a", "--script", "b"}, false, "a", false},
      {{"--fast"}, false, std::nullopt, false},
      {{"--smooth", "--script", "start"}, false, "start", true, true},
      {{"--help"}, false, std::nullopt, true, false, true},
      {{"--offscreen", "-h", "--fast"}, true, std::nullopt, true, false, true},
  };
  for (const TCase& c : cases) {
    const TCommandLine line = ParseCommandLine(c.Args);
    EXPECT_EQ(line.Error.empty(), c.Valid) << line.Error;
    // For a line with an error only the error is checked; the other fields are not pinned down.
    if (!c.Valid) continue;
    EXPECT_EQ(line.Offscreen, c.Offscreen);
    EXPECT_EQ(line.Script, c.Script);
    EXPECT_EQ(line.Smooth, c.Smooth);
    EXPECT_EQ(line.Help, c.Help);
  }
}

// Runs the program in this process (on the tests' Qt application) and keeps what it printed.
struct TRun {
  int Status = 0;
  std::string Out;
  std::string Err;
};

// Takes the arguments by value so the program name can be put in front of them; argv points into
// this vector while the program runs.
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

// print-state writes four lines: the x and y axes as low, high and log flag, then items and
// counters. The first counter grows by one per step, 1 after "step 1" and 1 + 249 = 250 after
// "step 249", while the axes stay at their described ranges.
TEST(ScriptRunTest, PrintsStateAfterStartAndSteps) {
  const TRun run = RunProgram({"--offscreen", "--script", "print-state; start; step 1; print-state; step 249; print-state"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out,
            "Scale1X 0 250 0\nScale1Y 10 600 0\nitems 0\ncounters 0 0\n"
            "Scale1X 0 250 0\nScale1Y 10 600 0\nitems 252\ncounters 1 2\n"
            "Scale1X 0 250 0\nScale1Y 10 600 0\nitems 252\ncounters 250 249\n");
}

// Without --offscreen too, each dialog writes its text to the output and closes as if OK were
// pressed. The x axis 0 to 250 touches zero, so logx is refused and the warning shows once; the y
// axis 10 to 600 is positive, so logy is taken and Scale1Y ends with 1.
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

// Only the two steps between the first start and the stop count, so the first counter ends at 2:
// steps while the timer is off do nothing, and clicks on a disabled button, such as the first
// stop, have no effect.
TEST(ScriptRunTest, StepRunsOnlyWhileTheTimerIsOnAndDisabledButtonsIgnoreClicks) {
  const TRun run = RunProgram({"--script", "step 3; stop; start; step 2; start; stop; step 4; print-state"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find("counters 2 4\n"), std::string::npos) << run.Out;
}

// Commands after done are not run, so the print-state prints nothing and the status is still 0.
TEST(ScriptRunTest, DoneEndsTheRun) {
  const TRun run = RunProgram({"--script", "done; print-state"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "");
}

// Every script and command-line mistake is found before the first command runs, so even a
// print-state ahead of the bad command writes nothing; the status is 2 and the error stream names
// the mistake.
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

// Help ends the run before the script with status 0 and nothing on the error stream, even when a
// script is given.
TEST(ScriptRunTest, HelpListsTheOptionsAndEveryScriptCommandAndRunsNothing) {
  for (const char* asked : {"--help", "-h"}) {
    SCOPED_TRACE(asked);
    const TRun run = RunProgram({"--script", "print-state", asked});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out.find("Scale1X"), std::string::npos) << "the script must not run";
    for (const char* option : {"--offscreen", "--smooth", "--script", "--help"})
      EXPECT_NE(run.Out.find(option), std::string::npos) << option;
    // Every command the script accepts (as written here) is listed with its arguments.
    const char* commands[] = {"start", "stop", "done", "step N", "check logx|logy", "uncheck logx|logy",
                              "drag X1 Y1 X2 Y2", "save-chart FILE", "save-window FILE", "save-svg FILE",
                              "save-pdf FILE", "save-form FILE", "load-form FILE", "print-state"};
    // Each command must start an indented line, a newline and two spaces before it, so a word
    // found inside another command's text does not count.
    for (const char* command : commands) EXPECT_NE(run.Out.find(std::string("\n  ") + command), std::string::npos) << command;
  }
}

// An unknown option gives a nonzero status, nothing on the output, and the usage on the error
// stream.
TEST(ScriptRunTest, AnUnknownOptionPrintsItsNameAndTheUsage) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--fast"}, {"--offscreen", "-x", "--help"}}) {
    const TRun run = RunProgram(args);
    EXPECT_NE(run.Status, 0);
    EXPECT_EQ(run.Out, "");
    // The unknown option is the first element of the one-option list and the second of the
    // three-option list, "-x"; the --help after it does not stop the error.
    EXPECT_NE(run.Err.find("unknown option '" + args[args.size() > 1 ? 1 : 0] + "'"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("usage: moving_objects [--offscreen]"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("--help"), std::string::npos) << run.Err;
  }
}

// The saved sizes follow the description: the chart is 495 by 335 with the chart's described
// height of 335, and the window is 541 by 452 with the form's described height of 452.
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
  // EXPECT failures do not return, so the folder is removed even when a size check fails.
  QDir(dir).removeRecursively();
}

// The smooth demo writes its chart as PNG, SVG and PDF; the PDF keeps the caption as text.
TEST(ScriptRunTest, SmoothChartSavesPictureAndVectorFiles) {
  const QString dir = QDir::temp().filePath("zevo_demo_smooth_test");
  QDir().mkpath(dir);
  const auto path = [&](const char* name) { return QDir(dir).filePath(name).toStdString(); };
  const TRun run = RunProgram({"--smooth", "--script",
                               "start; step 20; save-chart " + path("c.png") + "; save-svg " + path("c.svg") +
                                   "; save-pdf " + path("c.pdf")});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(QImage(QString::fromStdString(path("c.png"))).size(), QSize(495, 335));
  const std::string svg = zevo::testing::FileText(path("c.svg"));
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  // More than 250 path elements shows the marks and lines were written as shapes, not as one
  // picture.
  EXPECT_GT(zevo::testing::ElementCounts(svg)["path"], 250);  // marks and lines stay figures
  EXPECT_NE(zevo::testing::PdfText(path("c.pdf")).find("Application of Method RemoveLastToken"), std::string::npos);
  QDir(dir).removeRecursively();
  // The first failed save does not end the run: both failing commands are named on the error
  // stream and the status is 1.
  const TRun failed = RunProgram({"--script", "save-svg /nonexistent-dir/c.svg; save-pdf /nonexistent-dir/c.pdf"});
  EXPECT_EQ(failed.Status, 1);
  EXPECT_NE(failed.Err.find("save-svg /nonexistent-dir/c.svg"), std::string::npos) << failed.Err;
  EXPECT_NE(failed.Err.find("save-pdf /nonexistent-dir/c.pdf"), std::string::npos) << failed.Err;
}

// A file that cannot be written gives status 1, yet the commands after it still run.
TEST(ScriptRunTest, UnwritableFileFailsTheRun) {
  const TRun run = RunProgram({"--script", "save-window /nonexistent-dir/w.png; print-state"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("/nonexistent-dir/w.png"), std::string::npos);
  EXPECT_NE(run.Out.find("items 0"), std::string::npos) << "the run goes on";
}

// A form file name may hold spaces; a missing or blank name is refused.
TEST(ScriptParserTest, ReadsTheFormCommands) {
  const TScriptParseResult result = ParseScript("save-form my form.form; load-form a.form");
  ASSERT_TRUE(result.Ok()) << result.Error;
  const std::vector<TScriptCommand> expected = {{V::svSaveForm, "my form.form", {}}, {V::svLoadForm, "a.form", {}}};
  EXPECT_EQ(result.Commands, expected);
  for (const char* script : {"save-form", "load-form  "}) EXPECT_FALSE(ParseScript(script).Ok()) << script;
}

// The main form as it is after a drag, saved in one run and loaded in another, gives the same axes.
TEST(ScriptRunTest, TheMainFormSavedAfterADragLoadsInAnotherRun) {
  QDir dir(QDir::temp().filePath("zevo_demo_form_test"));
  QDir().mkpath(dir.path());
  const std::string saved = dir.filePath("after drag.form").toStdString();
  const std::string again = dir.filePath("again.form").toStdString();
  // The drag goes from (200, 150) to (100, 100), so both axes move away from their described
  // ranges before the form is saved.
  const TRun first = RunProgram({"--script", "start; step 3; drag 200 150 100 100; save-form " + saved + "; print-state"});
  ASSERT_EQ(first.Status, 0) << first.Err;
  const TRun second = RunProgram({"--script", "load-form " + saved + "; print-state; save-form " + again});
  ASSERT_EQ(second.Status, 0) << second.Err;
  // The axes are the two lines before "items" in the print-state text.
  const auto axes = [](const std::string& state) { return state.substr(0, state.find("items")); };
  EXPECT_NE(axes(first.Out), "Scale1X 0 250 0\nScale1Y 10 600 0\n") << "the drag moved the axes";
  EXPECT_EQ(axes(second.Out), axes(first.Out));
  // The second run loads the form without starting, so its item count is 0: items are not part of
  // what is saved.
  EXPECT_NE(second.Out.find("items 0\n"), std::string::npos) << "items are no settings";
  QFile a(QString::fromStdString(saved));
  QFile b(QString::fromStdString(again));
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  // Saving the loaded form again gives the same bytes as the first save.
  EXPECT_EQ(a.readAll(), b.readAll());
  dir.removeRecursively();
}

// A description with an unknown property on its fifth line is refused whole: the caption and the
// Scale1X.RangeLow of 5 before that line are not applied either, so both print-states show the
// described state. A missing file is reported apart, and the status is 1.
TEST(ScriptRunTest, ADescriptionThatCannotBeLoadedChangesNothingAndFailsTheRun) {
  QDir dir(QDir::temp().filePath("zevo_demo_bad_form_test"));
  QDir().mkpath(dir.path());
  const std::string bad = dir.filePath("bad.form").toStdString();
  std::ofstream(bad) << "object Form1: TForm1\n  Caption = 'changed'\n  object Vexplot1: TVexplot\n"
                        "    Scale1X.RangeLow = 5\n    Nonsense = 1\n  end\nend\n";
  const std::string missing = dir.filePath("missing.form").toStdString();
  const TRun run = RunProgram({"--script", "load-form " + bad + "; print-state; load-form " + missing + "; print-state"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find(bad + ": line 5, column 5: 'TVexplot' has no property 'Nonsense'"), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find(missing + ": cannot open the file"), std::string::npos) << run.Err;
  const std::string untouched = "Scale1X 0 250 0\nScale1Y 10 600 0\nitems 0\ncounters 0 0\n";
  EXPECT_EQ(run.Out, untouched + untouched);
  dir.removeRecursively();
}

}  // namespace
}  // namespace zevo::demo
