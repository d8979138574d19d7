#pragma once
// The demo's main form: a chart whose curve is appended once, with a red and a blue mark that a
// 20 ms timer moves along it by replacing only the last two items of the display list.  Its settings
// come from the description Form1.form beside the program; the code holds the handlers.
#include <QShortcut>

#include "zevo/interaction/Vexplot.h"
#include "zevo/qt/Bevel.h"
#include "zevo/qt/BitBtn.h"
#include "zevo/qt/CheckBox.h"
#include "zevo/qt/ControlWidget.h"
#include "zevo/qt/Form.h"
#include "zevo/qt/Timer.h"
#include "zevo/scales/ScaleProps.h"

namespace zevo::demo {

class TForm1 : public TForm {
 public:
  // Reads the form's description; raises EReadError when it cannot.
  TForm1();
  std::string_view ClassName() const override { return "TForm1"; }

  // Published components, in declaration order.
  TVexplot Vexplot1;
  TBitBtn ButDone{*this};
  TBitBtn ButStart{*this};
  TBitBtn ButStop{*this};
  TBevel Bevel1{*this};
  TCheckBox CBLogX{*this};
  TCheckBox CBLogY{*this};
  TTimer Timer1;

  void ButStartClick(TObject* Sender);
  void ButDoneClick(TObject* Sender);
  void ButStopClick(TObject* Sender);
  void CBLogXClick(TObject* Sender);
  void CBLogYClick(TObject* Sender);
  void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Timer1Timer(TObject* Sender);

  // The dialog shown when a logarithmic axis is refused; start-up creates it after this form.
  void SetLogWarnForm(TForm* dialog) { FLogWarnForm = dialog; }
  // The window that shows Vexplot1.
  TControlWidget& Vexplot1Widget() { return FVexplot1Widget; }

  int RedIndex() const { return FRedIndex; }
  int BlueIndex() const { return FBlueIndex; }

 protected:
  // While the form loads a description, the chart paints only once the whole form is loaded, after
  // its background image was looked for beside the program.
  void LoadingStarted() override;
  void Loaded() override;

 private:
  // Both log-axis boxes: ask the axis, or show the warning when its range is not positive.
  void LogAxisClicked(TCheckBox& box, TScaleProps& axis);

  TControlWidget FVexplot1Widget{Vexplot1, &Window()};
  // Ctrl+P prints the chart on a printer the user chooses.
  QShortcut FPrintShortcut{QKeySequence::Print, &Window()};
  int FRedIndex = 0;
  int FBlueIndex = 0;
  TForm* FLogWarnForm = nullptr;
};

}  // namespace zevo::demo
