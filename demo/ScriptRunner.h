#pragma once
// Runs a checked script against the main form as a user would act: buttons are clicked (a disabled
// one ignores the click), boxes change state, drags go to the chart's window, and the timer steps
// only when told.  Modal dialogs print their caption and text lines and are closed with OK.  The main
// form's settings are saved as a form description and loaded from one (all or nothing).
#include <ostream>
#include <vector>

#include "demo/Form1.h"
#include "demo/ScriptParser.h"

namespace zevo::demo {

class TScriptRunner {
 public:
  TScriptRunner(TForm1& form, std::ostream& out, std::ostream& err) : FForm(form), FOut(out), FErr(err) {}

  // Returns the exit status: 0, or 1 when a file could not be written or read.  "done" ends the run.
  int Run(const std::vector<TScriptCommand>& commands);

 private:
  // Returns false when the run must end.
  bool Execute(const TScriptCommand& command, int& status);
  void Drag(int x1, int y1, int x2, int y2);
  void PrintState();

  TForm1& FForm;
  std::ostream& FOut;
  std::ostream& FErr;
};

}  // namespace zevo::demo
