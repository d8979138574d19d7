#pragma once
// The warning dialog shown when a logarithmic axis is asked for over a non-positive range.  Its
// settings come from the description LogWarnForm.form beside the program.
#include "zevo/qt/Button.h"
#include "zevo/qt/Form.h"
#include "zevo/qt/Label.h"

namespace zevo::demo {

class TLogWarnForm : public TForm {
 public:
  // Reads the dialog's description; raises EReadError when it cannot.
  TLogWarnForm();
  std::string_view ClassName() const override { return "TLogWarnForm"; }

  TLabel Label1{*this};
  TLabel Label2{*this};
  TLabel Label3{*this};
  TLabel Label4{*this};
  TButton Button1{*this};
};

}  // namespace zevo::demo
