#include "demo/Form1.h"

#include "demo/CurvePoint.h"
#include "demo/DoneGlyph.h"
#include "demo/ProgramFile.h"
#include "zevo/persistence/FormDescription.h"
#include "zevo/qt/ChartPrinting.h"
#include "zevo/qt/Conversions.h"
#include "zevo/qt/Screen.h"

namespace zevo::demo {

namespace {

constexpr std::uint8_t SingleDot = 0;
constexpr std::uint8_t OpenSquare = 12;
constexpr std::uint8_t Checkerboard = 18;

}  // namespace

TForm1::TForm1() {
  InsertComponent(Vexplot1, "Vexplot1");
  InsertComponent(ButDone, "ButDone");
  InsertComponent(ButStart, "ButStart");
  InsertComponent(ButStop, "ButStop");
  InsertComponent(Bevel1, "Bevel1");
  InsertComponent(CBLogX, "CBLogX");
  InsertComponent(CBLogY, "CBLogY");
  InsertComponent(Timer1, "Timer1");
  Handlers().Add<TNotifyEvent>("ButStartClick", [this](TObject* sender) { ButStartClick(sender); });
  Handlers().Add<TNotifyEvent>("ButDoneClick", [this](TObject* sender) { ButDoneClick(sender); });
  Handlers().Add<TNotifyEvent>("ButStopClick", [this](TObject* sender) { ButStopClick(sender); });
  Handlers().Add<TNotifyEvent>("CBLogXClick", [this](TObject* sender) { CBLogXClick(sender); });
  Handlers().Add<TNotifyEvent>("CBLogYClick", [this](TObject* sender) { CBLogYClick(sender); });
  Handlers().Add<TMouseMoveEvent>("FormMouseMove", [this](TObject* sender, TShiftState shift, int x, int y) {
    FormMouseMove(sender, shift, x, y);
  });
  Handlers().Add<TNotifyEvent>("Timer1Timer", [this](TObject* sender) { Timer1Timer(sender); });
  LoadFormDescription(*this, ProgramFile("Form1.form"));
  TBitmap glyph;
  PaintDoneGlyph(glyph);
  ButDone.SetGlyph(glyph);
  FVexplot1Widget.FollowControlBounds();
  QObject::connect(&FPrintShortcut, &QShortcut::activated, [this] { PrintChartWithDialog(Vexplot1, &Window()); });
}

void TForm1::LoadingStarted() {
  TForm::LoadingStarted();
  Vexplot1.SetPaintSuppressed(true);
}

// Descriptions name the background image without a directory; the image ships beside the program,
// and the chart would look in the working directory.
void TForm1::Loaded() {
  TForm::Loaded();
  TBakGndImg& image = Vexplot1.BackGroundImg();
  const std::string name = image.Name();
  if (!image.IncludePath() && !name.empty()) {
    image.SetIncludePath(true);
    image.SetName(ProgramFile(name).string());
  }
  Vexplot1.SetPaintSuppressed(false);
}

void TForm1::ButStartClick(TObject*) {
  ButStop.SetEnabled(true);
  ButStart.SetEnabled(false);
  ButDone.SetEnabled(false);
  TScaleProps& x = Vexplot1.Scale1X();
  TScaleProps& y = Vexplot1.Scale1Y();
  x.SetRangeLow(0);
  x.SetRangeHigh(250);
  y.SetRangeLow(10);
  y.SetRangeHigh(600);
  Vexplot1.SetDataColor(clBlack);
  Vexplot1.ClearItems();
  for (int i = 1; i <= CurvePointCount; ++i) Vexplot1.PlaceMark(CurveX(i), CurveY(i), SingleDot);
  Vexplot1.ShowItems();
  // Two placeholders below the y range: not drawn, and the first timer step removes them.
  Vexplot1.SetDataColor(clBlue);
  Vexplot1.PlaceMark(0, 0, OpenSquare);
  Vexplot1.SetDataColor(clRed);
  Vexplot1.PlaceMark(0, 0, OpenSquare);
  Vexplot1.ShowItems();
  FRedIndex = 0;
  FBlueIndex = 0;
  Timer1.SetEnabled(true);
}

void TForm1::Timer1Timer(TObject*) {
  FBlueIndex += 2;
  if (FBlueIndex > CurvePointCount) FBlueIndex = 1;
  FRedIndex += 1;
  if (FRedIndex > CurvePointCount) FRedIndex = 1;
  Vexplot1.RemoveLastToken();
  Vexplot1.RemoveLastToken();
  Vexplot1.SetDataColor(clRed);
  Vexplot1.PlaceMark(CurveX(FRedIndex), CurveY(FRedIndex), Checkerboard);
  Vexplot1.SetDataColor(clBlue);
  Vexplot1.PlaceMark(CurveX(FBlueIndex), CurveY(FBlueIndex), Checkerboard);
  Vexplot1.ShowItems();
}

void TForm1::ButStopClick(TObject*) {
  ButStop.SetEnabled(false);
  ButStart.SetEnabled(true);
  ButDone.SetEnabled(true);
  Timer1.SetEnabled(false);
}

void TForm1::ButDoneClick(TObject*) { Close(); }

void TForm1::CBLogXClick(TObject*) { LogAxisClicked(CBLogX, Vexplot1.Scale1X()); }

void TForm1::CBLogYClick(TObject*) { LogAxisClicked(CBLogY, Vexplot1.Scale1Y()); }

// Checking while the low end is not positive runs twice: the axis refuses, the box is set back, and
// that change comes here again with the box unchecked, which shows the warning.
void TForm1::LogAxisClicked(TCheckBox& box, TScaleProps& axis) {
  if (box.Checked() || axis.RangeLow() > 0) {
    axis.SetLogarithmic(box.Checked());
    box.SetChecked(axis.Logarithmic());
  } else {
    if (FLogWarnForm != nullptr) FLogWarnForm->ShowModal();
    box.SetChecked(false);
  }
}

// A cursor the chart set while the mouse was over it must not stay over the rest of the form.
void TForm1::FormMouseMove(TObject*, TShiftState, int, int) { Screen().SetCursor(crDefault); }

}  // namespace zevo::demo
