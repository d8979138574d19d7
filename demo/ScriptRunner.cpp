/*
 * Drives the main form from parsed commands through the widgets a user would touch: buttons are
 * clicked through Qt, mouse events are sent to the chart, and timer steps are delivered one at a
 * time. After each command, pending Qt events are processed so the next command sees its effects.
 * A file that cannot be written or read is reported on the error stream and sets the status to 1
 * without stopping the run.
 */
#include "demo/ScriptRunner.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <charconv>

#include "zevo/persistence/FormDescription.h"
#include "zevo/qt/Conversions.h"
#include "zevo/qt/ModalHook.h"

namespace zevo::demo {

namespace {

// The shortest text that reads back as the same double.
std::string Shortest(double value) {
  // to_chars without a format writes the shortest text that reads back exactly, so 0.1 prints as
  // 0.1 and 250 as 250.
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc{} ? std::string(buffer, end) : std::string("nan");
}

// click() emits the usual click signals and does nothing for a disabled button.
void ClickAsUser(TWidgetControl& button) { static_cast<QAbstractButton&>(button.Widget()).click(); }

void LetQtCatchUp() {
  // Posted events go first, then everything else pending, so repaints and queued slots from the
  // last action run before the next one.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  // Carries both the local and the global position and is delivered synchronously to the widget.
  QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}

}  // namespace

int TScriptRunner::Run(const std::vector<TScriptCommand>& commands) {
  // While this hook lives, each modal dialog prints its caption and lines to out and is answered
  // with OK instead of waiting for a user.
  TModalHook answerWithOk([this](const TModalContent& dialog) {
    FOut << dialog.Caption << '\n';
    for (const std::string& line : dialog.Lines) FOut << line << '\n';
    FOut.flush();
    return mrOk;
  });
  // Lets start-up events settle before the first command.
  LetQtCatchUp();
  int status = 0;
  for (const TScriptCommand& command : commands) {
    const bool goOn = Execute(command, status);
    // Runs even after done, so its effects are processed before the loop breaks.
    LetQtCatchUp();
    if (!goOn) break;
  }
  return status;
}

bool TScriptRunner::Execute(const TScriptCommand& command, int& status) {
  switch (command.Verb) {
    case TScriptVerb::svStart: ClickAsUser(FForm.ButStart); break;
    case TScriptVerb::svStop: ClickAsUser(FForm.ButStop); break;
    case TScriptVerb::svDone:
      ClickAsUser(FForm.ButDone);
      // Done ends the run only if the click actually hid the form.
      if (!FForm.Visible()) return false;
      break;
    case TScriptVerb::svStep:
      // The parser kept the count within 0..1,000,000, and each step gets its own event pass, as a
      // clock tick would.
      for (int i = 0; i < command.Numbers[0]; ++i) {
        FForm.Timer1.Deliver();
        LetQtCatchUp();
      }
      break;
    case TScriptVerb::svCheck:
    case TScriptVerb::svUncheck:
      (command.Text == "logx" ? FForm.CBLogX : FForm.CBLogY).SetChecked(command.Verb == TScriptVerb::svCheck);
      break;
    case TScriptVerb::svDrag:
      Drag(command.Numbers[0], command.Numbers[1], command.Numbers[2], command.Numbers[3]);
      break;
    case TScriptVerb::svSaveChart: Report("save-chart", command.Text, FForm.Vexplot1.SavePngFile(command.Text), status); break;
    case TScriptVerb::svSaveSvg: Report("save-svg", command.Text, FForm.Vexplot1.SaveSvgFile(command.Text), status); break;
    case TScriptVerb::svSavePdf: Report("save-pdf", command.Text, FForm.Vexplot1.SavePdfFile(command.Text), status); break;
    case TScriptVerb::svSaveWindow:
      // grab() renders the window into a pixmap; save returns false when the file cannot be
      // written.
      if (!FForm.Window().grab().save(ToQString(command.Text), "PNG")) {
        FErr << "save-window " << command.Text << ": cannot write the file\n";
        status = 1;
      }
      break;
    case TScriptVerb::svPrintState: PrintState(); break;
    case TScriptVerb::svSaveForm:
      try {
        SaveFormDescription(FForm, std::filesystem::path(command.Text));
      } catch (const EWriteError& e) {
        FErr << "save-form " << command.Text << ": " << e.what() << '\n';
        status = 1;
      }
      break;
    case TScriptVerb::svLoadForm:
      try {
        LoadFormDescription(FForm, std::filesystem::path(command.Text));
      } catch (const EReadError& e) {
        FErr << "load-form: " << e.what() << '\n';
        status = 1;
      }
      break;
  }
  return true;
}

void TScriptRunner::Report(std::string_view verb, const std::string& fileName, const TImageResult& saved, int& status) {
  // Success leaves status alone, so one failure anywhere keeps it at 1.
  if (saved.Ok) return;
  FErr << verb << ' ' << fileName << ": " << saved.Error << '\n';
  status = 1;
}

// Press, eight moves with the left button held, release: the chart sees a drag as from the mouse.
void TScriptRunner::Drag(int x1, int y1, int x2, int y2) {
  constexpr int Moves = 8;
  QWidget& chart = FForm.Vexplot1Widget();
  SendMouse(chart, QEvent::MouseButtonPress, {x1, y1}, Qt::LeftButton, Qt::LeftButton);
  for (int i = 1; i <= Moves; ++i) {
    // Integer steps from the start point: from x 0 to 100 the moves land at 12, 25, 37, 50, 62,
    // 75, 87 and 100.
    const QPoint at(x1 + (x2 - x1) * i / Moves, y1 + (y2 - y1) * i / Moves);
    SendMouse(chart, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    LetQtCatchUp();
  }
  SendMouse(chart, QEvent::MouseButtonRelease, {x2, y2}, Qt::LeftButton, Qt::NoButton);
}

void TScriptRunner::PrintState() {
  const TScaleProps& x = FForm.Vexplot1.LayerXSettings(1);
  const TScaleProps& y = FForm.Vexplot1.LayerYSettings(1);
  // Each axis line holds low, high, and 1 or 0 for logarithmic.
  FOut << "Scale1X " << Shortest(x.RangeLow()) << ' ' << Shortest(x.RangeHigh()) << ' ' << (x.Logarithmic() ? 1 : 0)
       << '\n';
  FOut << "Scale1Y " << Shortest(y.RangeLow()) << ' ' << Shortest(y.RangeHigh()) << ' ' << (y.Logarithmic() ? 1 : 0)
       << '\n';
  FOut << "items " << FForm.Vexplot1.DataCount() << '\n';
  FOut << "counters " << FForm.RedIndex() << ' ' << FForm.BlueIndex() << '\n';
  FOut.flush();
}

}  // namespace zevo::demo
