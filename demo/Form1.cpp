#include "demo/Form1.h"

#include <QCoreApplication>
#include <QDir>

#include "demo/CurvePoint.h"
#include "demo/DoneGlyph.h"
#include "zevo/platform/qt/Conversions.h"
#include "zevo/platform/qt/Screen.h"

namespace zevo::demo {

namespace {

constexpr std::uint8_t SingleDot = 0;
constexpr std::uint8_t OpenSquare = 12;
constexpr std::uint8_t Checkerboard = 18;

TFont MakeFont(const char* name, int height, TColor color) {
  TFont font;
  font.SetName(name);
  font.SetHeight(height);
  font.SetColor(color);
  return font;
}

// The background image ships next to the executable.  The chart reads names without a directory from
// the working directory, so the demo names the file with its full path (keeping the path) to find it
// wherever it is started from.
std::string BackgroundImagePath() {
  return FromQString(QDir(QCoreApplication::applicationDirPath()).filePath("testbakg.bmp"));
}

// What the four stored axes share; the rest differs between layer 1 and layer 2.
struct TAxisSettings {
  int CaptionPosX;
  int CaptionPosY;
  TAlignment Alignment;
  TScaleUnitAnchor Anchor;
  TColor ColorScale;
  double RangeLow;
  double RangeHigh;
  bool Visible;
};

void LoadAxis(TScaleProps& axis, const TAxisSettings& settings) {
  axis.SetCaptionPosX(settings.CaptionPosX);
  axis.SetCaptionPosY(settings.CaptionPosY);
  axis.SetCaptionAlignment(settings.Alignment);
  axis.SetCaptionAnchor(settings.Anchor);
  axis.SetColorScale(settings.ColorScale);
  TDTLabel& date = axis.DateFormat();
  date.SetTimeFormat(TTimeFormat::tfHHMMSS);
  date.SetDateSeparator('-');
  date.SetTimeSeparator(':');
  date.SetYearLength(TYearLength::ylYYYY);
  date.SetMonthName(true);
  date.SetDateOrder(TDateOrder::doDDMMYY);
  date.SetDateForTime(TDateForTime::dtOnePerDay);
  axis.SetDecPlaces(-2);
  axis.SetFont(MakeFont("MS Sans Serif", -13, clWindowText));
  axis.SetLogarithmic(false);
  axis.SetLabelType(TFigType::ftNum);
  axis.SetMinTicks(3);
  axis.SetMinRange(1e-10);
  axis.SetRangeLow(settings.RangeLow);
  axis.SetRangeHigh(settings.RangeHigh);
  axis.SetShortTicks(true);
  axis.SetScalePos(0);
  axis.SetVisible(settings.Visible);
}

}  // namespace

TForm1::TForm1() {
  LoadDescription();
  FVexplot1Widget.FollowControlBounds();
}

// The main form's description, applied while the form and its components are loading.
void TForm1::LoadDescription() {
  BeginLoading();
  Vexplot1.BeginLoading();
  SetName("Form1");
  SetBounds(351, 207, 541, 452);
  SetCaption("Moving Objects");
  SetColor(clBtnFace);
  SetFont(MakeFont("System", -16, clWindowText));
  SetPosition(TPosition::poScreenCenter);
  SetScaled(false);
  OnMouseMove = [this](TObject* sender, TShiftState shift, int x, int y) { FormMouseMove(sender, shift, x, y); };

  Bevel1.SetName("Bevel1");
  Bevel1.SetBounds(8, 8, 513, 353);
  Bevel1.SetShape(TBevelShape::bsFrame);
  Bevel1.SetStyle(TBevelStyle::bsRaised);

  LoadChartDescription();

  TBitmap glyph;
  PaintDoneGlyph(glyph);
  struct TButtonSettings {
    TBitBtn& Button;
    const char* Name;
    int Left;
    const char* Caption;
    int TabOrder;
    void (TForm1::*Handler)(TObject*);
  };
  for (const TButtonSettings& b : {TButtonSettings{ButDone, "ButDone", 10, "Done", 0, &TForm1::ButDoneClick},
                                   TButtonSettings{ButStart, "ButStart", 128, "Start", 1, &TForm1::ButStartClick},
                                   TButtonSettings{ButStop, "ButStop", 246, "Stop", 2, &TForm1::ButStopClick}}) {
    b.Button.SetName(b.Name);
    b.Button.SetBounds(b.Left, 368, 111, 41);
    b.Button.SetCaption(b.Caption);
    b.Button.SetTabOrder(b.TabOrder);
    b.Button.OnClick = [this, handler = b.Handler](TObject* sender) { (this->*handler)(sender); };
  }
  ButDone.SetGlyph(glyph);
  ButStop.SetEnabled(false);

  CBLogX.SetName("CBLogX");
  CBLogX.SetBounds(424, 364, 97, 25);
  CBLogX.SetCaption("log. x-axis");
  CBLogX.SetTabOrder(3);
  CBLogX.OnClick = [this](TObject* sender) { CBLogXClick(sender); };
  CBLogY.SetName("CBLogY");
  CBLogY.SetBounds(424, 388, 97, 25);
  CBLogY.SetCaption("log. y-axis");
  CBLogY.SetTabOrder(4);
  CBLogY.OnClick = [this](TObject* sender) { CBLogYClick(sender); };

  Timer1.SetEnabled(false);
  Timer1.SetInterval(20);
  Timer1.SetOnTimer([this](TObject* sender) { Timer1Timer(sender); });

  Vexplot1.EndLoading();
  EndLoading();
}

void TForm1::LoadChartDescription() {
  TVexplot& chart = Vexplot1;
  chart.SetName("Vexplot1");
  chart.SetBounds(18, 16, 495, 335);
  chart.SetHint("This is a test hint only");
  chart.SetShowHint(true);

  chart.SetAllocSize(1000);
  chart.SetAutoRedraw(true);
  chart.SetClassDefault(0);
  chart.SetMarginRight(20);
  chart.SetMarginTop(20);
  chart.SetMarginBottom(25);

  TBakGndImg& image = chart.BackGroundImg();
  image.SetIncludePath(true);
  image.SetName(BackgroundImagePath());
  image.SetFillMode(TBkgFill::bfTile);
  image.SetAreaMode(TBGAreaMode::bamNone);
  image.SetAreaColor(14540253);
  image.SetAreaLeft(-1.0);
  image.SetAreaRight(1.0);
  image.SetAreaTop(1.0);
  image.SetAreaBottom(-1.0);

  chart.SetGridStyle(GridStyleType::gsNone);
  chart.SetGridDx(1);
  chart.SetGridDy(1);

  chart.SetCaption("Application of Method RemoveLastToken");
  chart.SetCaptionPosX(0);
  chart.SetCaptionPosY(-20);
  chart.SetCaptionAlignment(TAlignment::taRightJustify);
  chart.SetCaptionAnchorHoriz(TCaptionAnchorHoriz::cahChartRight);
  chart.SetCaptionAnchorVert(TCaptionAnchorVert::cavChartTop);

  chart.SetIsometric(false);
  TJointLayers& joints = chart.JointLayers();
  joints.SetXControlledBy(1, 1);
  joints.SetYControlledBy(1, 1);
  joints.SetXControlledBy(2, 2);
  joints.SetYControlledBy(2, 2);

  for (int i = 1; i <= TVexplot::CrossHairCount; ++i) {
    TCrossHair& crossHair = *chart.CrossHair(i);
    crossHair.SetColor(clBlack);
    crossHair.SetLayer(i);
    crossHair.SetMode(TCrossHMode::chOff);
    crossHair.SetLineType(TPenStyle::psSolid);
    crossHair.SetLineWid(1);
  }
  chart.SetMouseAction(TMouseActMode::maPan);
  chart.SetMouseCursorFixed(false);

  using enum TAlignment;
  using enum TScaleUnitAnchor;
  LoadAxis(chart.Scale1X(), {0, 22, taCenter, uaSclCenter, clBlack, 0.0, 250.0, true});
  chart.Scale1X().SetScaleLocation(TScaleLocationHoriz::slBottom);
  LoadAxis(chart.Scale1Y(), {0, -16, taLeftJustify, uaSclTopLft, clBlack, 10.0, 600.0, true});
  chart.Scale1Y().SetScaleLocation(TScaleLocationVert::slLeft);
  LoadAxis(chart.Scale2X(), {10, 100, taCenter, uaSclCenter, clMaroon, 0.0, 1.0, false});
  chart.Scale2X().SetScaleLocation(TScaleLocationHoriz::slBottom);
  LoadAxis(chart.Scale2Y(), {10, 100, taRightJustify, uaSclTopLft, clMaroon, 0.0, 1.0, false});
  chart.Scale2Y().SetScaleLocation(TScaleLocationVert::slLeft);

  chart.SetShadowStyle(TShadowStyle::ssFlying);
  chart.SetShadowColor(clGray);
  chart.SetShadowBakColor(clSilver);
  chart.SetTextFontStyle(0);
  chart.SetTextBkStyle(TTextBkg::tbClear);
  chart.SetFillColor(clWhite);  // published also as TextBkColor
  chart.SetTextAlignment(TAlignment::taCenter);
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
