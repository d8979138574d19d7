/*
 * Parses the command line and any script before Qt starts, returning 2 on a mistake. It then
 * creates the application, the main form and the warning dialog, returning 1 if a form description
 * cannot be read. Without a script the message loop runs; otherwise the script runner's status is
 * returned.
 */
#include "demo/MovingObjects.h"

#include <QApplication>
#include <span>

#include "demo/CommandLine.h"
#include "demo/Form1.h"
#include "demo/LogWarnForm.h"
#include "demo/ScriptParser.h"
#include "demo/ScriptRunner.h"
#include "zevo/persistence/FilerErrors.h"
#include "zevo/qt/Application.h"

namespace zevo::demo {

int RunMovingObjects(int& argc, char** argv, std::ostream& out, std::ostream& err) {
  // Skips the program name; with argc 0 the span is empty.
  const std::span<const char* const> args(argv + (argc > 0 ? 1 : 0), static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
  const TCommandLine line = ParseCommandLine(args);
  if (line.Help) {
    out << HelpText();
    return 0;
  }
  if (!line.Error.empty()) {
    err << "moving_objects: " << line.Error << '\n' << UsageText();
    return 2;
  }
  TScriptParseResult script;
  if (line.Script) {
    script = ParseScript(*line.Script);
    if (!script.Ok()) {
      err << "moving_objects: " << script.Error << '\n';
      return 2;
    }
  }
  // Qt reads this variable when the application is built, so it must be set before the application
  // below is created.
  if (line.Offscreen && QCoreApplication::instance() == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");

  TApplication application(argc, argv);
  application.SetTitle("Moving objects");
  TForm1* form = nullptr;
  try {
    form = &application.CreateForm<TForm1>();
    form->SetLogWarnForm(&application.CreateForm<TLogWarnForm>());
  } catch (const EReadError& e) {
    err << "moving_objects: " << e.what() << '\n';
    return 1;
  }
  TForm1& form1 = *form;
  if (line.Smooth) form1.Vexplot1.SetRenderQuality(TRenderQuality::rqSmooth);
  if (!line.Script) return application.Run();

  // Timer steps then come only from step commands.
  form1.Timer1.SetClockDriven(false);
  form1.Show();
  return TScriptRunner(form1, out, err).Run(script.Commands);
}

}  // namespace zevo::demo
