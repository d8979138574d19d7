/*
 * Builds the warning dialog by registering its four labels and its button under their names, then
 * reading LogWarnForm.form from beside the program into it.
 */
#include "demo/LogWarnForm.h"

#include "demo/ProgramFile.h"
#include "zevo/persistence/FormDescription.h"

namespace zevo::demo {

TLogWarnForm::TLogWarnForm() {
  InsertComponent(Label1, "Label1");
  InsertComponent(Label2, "Label2");
  InsertComponent(Label3, "Label3");
  InsertComponent(Label4, "Label4");
  InsertComponent(Button1, "Button1");
  LoadFormDescription(*this, ProgramFile("LogWarnForm.form"));
}

}  // namespace zevo::demo
