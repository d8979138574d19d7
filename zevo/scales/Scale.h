#pragma once
// The scale control: one axis with ticks, labels and a caption.  It stands on a form by itself (and
// can then be panned and zoomed with the mouse) and it is the engine that draws every axis of the
// chart onto the chart's own canvas (SetDrawTarget, SetEmbedded, DrawNow).
//
// Pieces: tick choice and label texts are pure functions in TickEngine.h, the value-to-pixel
// arithmetic is ScaleMap.h, the range of a mouse drag is ZoomPanRanges.h.  This class holds the
// settings and draws: Scale.cpp (settings, painting, mouse), ScaleTicks.cpp (numeric ticks) and
// ScaleDateTime.cpp (time and calendar ticks).
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "zevo/Export.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/Canvas.h"
#include "zevo/graphics/Pen.h"
#include "zevo/host/Control.h"
#include "zevo/persistence/Color.h"
#include "zevo/persistence/OwnerLink.h"
#include "zevo/scales/ScaleMap.h"
#include "zevo/support/Enums.h"
#include "zevo/support/Events.h"

namespace zevo {

class TDTLabel;

// One axis as a control of its own (set its ScaleType, range and labels), and the engine behind every
// axis of the chart.  Its settings repaint it at once (MouseAction excepted; a transparent stand-alone
// scale is invalidated instead) and are kept in form descriptions, NumTicks excepted.
class ZEVO_EXPORT TScale : public TCustomControl {
 public:
  // Capacity of the tick list: ticks drawn beyond it are not recorded.
  static constexpr int MaxRecordedTicks = 250;
  static constexpr int ShortTickLength = 4;  // Pixels of a short tick (long ticks: LongTickLength).

  TScale();
  ~TScale() override;
  TScale(const TScale&) = delete;
  TScale& operator=(const TScale&) = delete;

  std::string_view ClassName() const override { return "TScale"; }
  std::span<const TPropertyInfo> PublishedProperties() const override;
  std::unique_ptr<TComponent> CreateDefaultInstance() const override { return std::make_unique<TScale>(); }
  // Copies the settings of another scale (not its draw target canvas, mouse action, drag state or
  // control properties); any other class raises the framework's assignment error.
  void Assign(const TPersistent& source) override;

  // --- published properties ---
  // Text written beside the axis; empty (the default) for none.  A text longer than MaxTextLength raises
  // EConvertError.
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& value);
  // Pixels from the caption's anchor point (CaptionAnchor on the axis line) to the caption, rightwards;
  // default 4.
  int CaptionPosX() const { return FCaptionPosX; }
  void SetCaptionPosX(int value);
  // Pixels from the caption's anchor point to the caption's top, downwards; default 4.
  int CaptionPosY() const { return FCaptionPosY; }
  void SetCaptionPosY(int value);
  // Whether an upright caption starts at (taLeftJustify), ends at (taRightJustify) or is centred on
  // (taCenter, the default) its point; for a turned one see CaptionRotated.
  TAlignment CaptionAlignment() const { return FCaptionAlignment; }
  void SetCaptionAlignment(TAlignment value);
  // The point of the axis the caption is placed from; default uaSclTopLft.
  TScaleUnitAnchor CaptionAnchor() const { return FCaptionAnchor; }
  void SetCaptionAnchor(TScaleUnitAnchor value);
  // A vertical scale draws its caption turned along the axis, reading upwards: the turned text's left
  // edge at the caption's x, its middle (taCenter), foot (taLeftJustify) or head (taRightJustify) at
  // the caption's y.  It is then moved as little as it takes to lie beyond the tick labels (4 pixels
  // off them, on the side away from the data) and inside the control; where the margin is too narrow
  // for both, inside the control wins.  So the placement a standard layout gives an upright caption
  // puts the turned one beside the labels.  Horizontal scales ignore it.
  bool CaptionRotated() const { return FCaptionRotated; }
  void SetCaptionRotated(bool value);
  // The background of an opaque scale, and of a transparent one drawn on its own surface; default
  // clBtnFace.
  TColor ColorBackGnd() const { return FColorBackGnd; }
  void SetColorBackGnd(TColor value);
  // Colour of the axis line and ticks (labels and caption take the font's colour); default black.
  TColor ColorScale() const { return FColorScale; }
  void SetColorScale(TColor value);
  // The colours of the frame (FrameStyle); default csBWG.
  TColorScheme ColorScheme() const { return FColorScheme; }
  void SetColorScheme(TColorScheme value);
  // The owned date format; setting copies the given object into it.
  TDTLabel& DateFormat() { return *FDateFormat; }
  // The owned date format, read-only.
  const TDTLabel& DateFormat() const { return *FDateFormat; }
  // Copies the given settings into the owned date format.
  void SetDateFormat(const TDTLabel& value);
  // -3..12: decimals of numeric labels; -1 scientific, -2 automatic, -3 automatic (decade exponents
  // on logarithmic scales).
  int DecPlaces() const { return FDecPlaces; }
  void SetDecPlaces(int value);
  // The border around an opaque scale (a transparent one has none); default fsLowered.
  TFrameStyle FrameStyle() const { return FFrameStyle; }
  void SetFrameStyle(TFrameStyle value);
  // What the tick labels show; default ftNum.  Outside loading, ftDateTime also switches Logarithmic off
  // and ftTime sets DecPlaces to 4.
  TFigType LabelType() const { return FLabelType; }
  void SetLabelType(TFigType value);
  // Maps values by their logarithm; default false.
  bool Logarithmic() const { return FLogarithmic; }
  // Switching on is refused silently, once loaded, for a range not entirely above 1e-100 and for
  // calendar labels.
  void SetLogarithmic(bool value);
  // Pixels between the control's top edge and a vertical scale's span, or a sctXT scale's axis line;
  // negative values are taken as 0, default 20.
  int MarginTop() const { return FMarginTop; }
  void SetMarginTop(int value);
  // Pixels between a vertical scale's span, or a sctXB scale's axis line, and the bottom edge; as MarginTop.
  int MarginBottom() const { return FMarginBottom; }
  void SetMarginBottom(int value);
  // Pixels between the left edge and a horizontal scale's span, or a sctYL scale's axis line; as MarginTop.
  int MarginLeft() const { return FMarginLeft; }
  void SetMarginLeft(int value);
  // Pixels between a horizontal scale's span, or a sctYR scale's axis line, and the right edge; as
  // MarginTop.
  int MarginRight() const { return FMarginRight; }
  void SetMarginRight(int value);
  // 0 (a fixed step of 1) or 2..10 long-tick intervals at least.
  int MinTicks() const { return FMinTicks; }
  void SetMinTicks(int value);
  // What a drag with the left button on the scale does: maPan, maZoom or maZoomDrag (OnZoomPan follows);
  // any other value, such as the default maNone, nothing.  A double click switches between maPan and
  // maZoom.  Setting it does not repaint.
  TMouseActMode MouseAction() const { return FMouseAction; }
  void SetMouseAction(TMouseActMode value) { FMouseAction = value; }
  // Ticks recorded by the last drawing (at most MaxRecordedTicks; later ticks are drawn, not recorded).
  int NumTicks() const { return FNumTicks; }
  // The value at the left (bottom) end of the span, in world units; default 0.
  double RangeLow() const { return FRangeLow; }
  // Non-finite values are refused (the old value stays); equal ends push the other end away by 1.
  void SetRangeLow(double value);
  // The value at the right (top) end of the span; default 100.  Rules as for RangeLow.
  double RangeHigh() const { return FRangeHigh; }
  void SetRangeHigh(double value);
  // Short ticks between the long ones; default true.
  bool ShortTicks() const { return FShortTicks; }
  void SetShortTicks(bool value);
  // Number labels without trailing zeros after the decimal point (TLabelSettings::TrimZeros).
  bool TrimZeros() const { return FTrimZeros; }
  void SetTrimZeros(bool value);
  // Draws the axis line along the span; default true.
  bool ShowBaseLine() const { return FShowBaseLine; }
  void SetShowBaseLine(bool value);
  // A template for numeric labels: the number goes in place of its first "&", or after the template
  // when it has none; empty (the default) leaves numbers alone.  Texts beyond MaxTextLength raise
  // EConvertError.
  const std::string& ScaleInscript() const { return FScaleInscript; }
  void SetScaleInscript(const std::string& value);
  // Where the axis line lies and which way ticks and labels face; default sctXB.
  TScaleType ScaleType() const { return FScaleType; }
  void SetScaleType(TScaleType value);
  // Draws ticks, labels and caption straight onto the target, without background or frame; default
  // false.  A stand-alone transparent scale repaints through invalidation.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  // The labels of LabelType ftUserText, separated by "|": one per labelled tick in order, the last
  // again beyond the end.  Texts beyond MaxTextLength raise EConvertError.
  const std::string& UserTickText() const { return FUserTickText; }
  void SetUserTickText(const std::string& value);

  // --- events (besides the control's mouse and click events) ---
  TZoomPanEvent OnZoomPan;  // after a mouse drag changed the range
  TScaleTickDrawnEvent OnScaleTickDrawn;    // after each tick is drawn, with its value and pixel
  TBeforeTickLabelEvent OnBeforeTickLabel;  // before each label is written; may change its text
  // After ticks, labels and caption are drawn, before the frame: on the target canvas of a transparent
  // scale, on the picture of an opaque one.
  TScaleRenderedEvent OnAfterScaleRendered;
  // Before the scale draws, with its target canvas (which an opaque scale then covers with its picture).
  TScaleRenderedEvent OnBeforeScaleRendered;

  // --- operations used by the chart ---
  // What the control that embeds this scale hears of its ticks, after OnScaleTickDrawn and
  // OnBeforeTickLabel: the chart passes them on as its own events.  These are owner links, so neither
  // Assign nor ResetDefaults touches them and a scale copied from a chart's axis never reports to it.
  void SetOwnerTickEvents(TScaleTickDrawnEvent tickDrawn, TBeforeTickLabelEvent beforeTickLabel);
  // The name the chart gives this axis ("layer 3 y axis"), put before the messages the scale draws in
  // place of ticks it cannot show.  An owner link as well: a scale standing alone, or copied from a
  // chart's axis, draws its messages without a name.
  void SetOwnerAxisName(std::string name) { FOwnerAxisName.Set(std::move(name)); }
  // The name given by SetOwnerAxisName; empty for a scale standing alone.
  const std::string& OwnerAxisName() const { return FOwnerAxisName.Get(); }
  // Every setting and the private state back to its default.
  void ResetDefaults();
  // Paints at once, or invalidates a transparent stand-alone scale.
  void RefreshScale();
  // Later paints draw onto `canvas` (not owned; nullptr: the own surface), the line shifted.
  void SetDrawTarget(TCanvas* canvas, int shiftX, int shiftY);
  // While suppressed, paints draw nothing; lifting it repaints.  A scale starts suppressed until its
  // window is created (a chart's axes stay suppressed and draw through DrawNow).
  void SetPaintSuppressed(bool suppressed);
  // Whether paints are suppressed (SetPaintSuppressed).
  bool PaintSuppressed() const { return FPaintSuppressed; }
  // Draws once onto the draw target even while painting is suppressed.
  void DrawNow();
  // Marks a scale drawn by its owner onto the owner's canvas (a chart's axis): it repaints at once also
  // when transparent, and it is not shown while hidden, at design time either.  Changing it repaints.
  void SetEmbedded(bool embedded);
  // Whether the scale is embedded (SetEmbedded).
  bool Embedded() const { return FEmbedded; }
  // Both ends at once (equal ends: high becomes low + 1; non-finite ends are refused).
  void SetRange(double low, double high);
  // Ticks, labels and caption of a scale whose axis line lies at x = line (vertical) or y = line
  // (horizontal) of `canvas`.  Coordinates along the scale are never shifted; a turned caption is kept
  // inside the control as if it were moved across so that its own axis line lies there.
  void DrawVertScale(TCanvas& canvas, int line);
  void DrawHorizScale(TCanvas& canvas, int line);  // The same for horizontal scales.
  // The recorded tick number `index` (1-based), 0 outside 1..NumTicks.
  double TickValue(int index) const;
  // Pixel coordinate along the scale (x for horizontal, y for vertical scales).
  int ValueToPixel(double value) const { return FMap.ValueToPixel(value); }
  // The current value-to-pixel mapping.
  const TScaleMap& Map() const { return FMap; }
  // True for ScaleType sctXB and sctXT.
  bool IsHorizontal() const { return FScaleType == TScaleType::sctXB || FScaleType == TScaleType::sctXT; }

  void SetBounds(int left, int top, int width, int height) override;
  void Paint() override;

 protected:
  // A new quality or pixel ratio shows at once (RenderQuality is published; a chart's internal scales
  // draw in their chart's quality whatever theirs is).
  void RenderingChanged() override { RefreshScale(); }
  // Loading lifts the logarithmic check until Loaded, as for a new scale.
  void LoadingStarted() override { FNotYetLoaded = true; }
  void Loaded() override;
  void CreateWnd() override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void DblClick() override;

  // --- drawing steps shared by the numeric (ScaleTicks.cpp) and date/time (ScaleDateTime.cpp) ticks ---
  // Long ticks are 7 pixels on horizontal and 6 on vertical scales.
  int LongTickLength() const { return IsHorizontal() ? 7 : 6; }
  // Appends a value to the tick list and counts it in NumTicks; beyond the list's capacity it is
  // dropped and not counted.
  void RecordTick(double value);
  // A tick of `length` pixels at `value`, from the axis line into the control.
  void DrawTick(TCanvas& canvas, int line, double value, int length) {
    DrawTickAt(canvas, line, ValueToPixel(value), length);
  }
  // Fires OnScaleTickDrawn (and the owner's) with the tick's point on the axis line.
  void FireTickDrawn(TCanvas& canvas, int line, double value) {
    if (OnScaleTickDrawn || FOwnerTickDrawn) FireTickDrawnAt(canvas, line, value, ValueToPixel(value));
  }
  // Fires OnBeforeTickLabel (and the owner's); returns the text the handlers left.
  std::string FireBeforeTickLabel(double value, std::string text);
  // Writes a label beside the tick at `value`: vertical scales centre it on the tick using
  // `verticalHeight` (the height of "0" for numbers) and start it 8 pixels from the line; horizontal
  // scales centre it under the tick, kept inside the control's edges, using the label's own height.
  void DrawTickLabel(TCanvas& canvas, int line, double value, std::string_view text, int verticalHeight) {
    DrawTickLabelAt(canvas, line, ValueToPixel(value), text, verticalHeight);
  }
  // The same three at a pixel already mapped, for loops that map each tick once (a logarithm per
  // mapping is a noticeable part of drawing an axis).
  void DrawTickAt(TCanvas& canvas, int line, int pixel, int length);
  void FireTickDrawnAt(TCanvas& canvas, int line, double value, int pixel);  // FireTickDrawn at `pixel`.
  // DrawTickLabel at `pixel`.
  void DrawTickLabelAt(TCanvas& canvas, int line, int pixel, std::string_view text, int verticalHeight);

  // Numeric ticks (ScaleTicks.cpp).
  void DrawLinearTicks(TCanvas& canvas, int line);
  // Logarithmic ticks: linear ones on a range below a decade, none on a range not entirely positive.
  void DrawLogTicks(TCanvas& canvas, int line);
  // Elapsed-time ticks; false when no time step fits the range (the caller then draws numbers).
  bool DrawTimeTicks(TCanvas& canvas, int line);
  // Calendar and time-of-day ticks, or a message for a range they cannot show.
  void DrawDateTimeTicks(TCanvas& canvas, int line);

 private:
  void UpdateMapping();
  void DrawScale(TCanvas& canvas, int line);
  void DrawCaption(TCanvas& canvas, int line, bool horizontal);
  void DrawRotatedCaption(TCanvas& canvas, int line, long long x, long long y);
  // Notes that a label or message reaches `distance` pixels from the axis line of a vertical scale.
  void NoteLabelReach(long long distance);
  void DrawOnto(TCanvas& canvas, int shiftX, int shiftY);
  void DrawBaseLine(TCanvas& canvas, int line);
  int AxisLine(int shiftX, int shiftY) const;
  bool InWorkingArea(int x, int y) const;
  void ApplySchemeColors();
  void SetMargin(int& field, int value);

  std::unique_ptr<TDTLabel> FDateFormat;
  TOwnerLink<TScaleTickDrawnEvent> FOwnerTickDrawn;
  TOwnerLink<TBeforeTickLabelEvent> FOwnerBeforeTickLabel;
  TOwnerLink<std::string> FOwnerAxisName;
  TScaleMap FMap;
  // What FMap was last computed from: the same extent gives the same map, so it is not computed again.
  TScaleExtent FMappedExtent;
  bool FMapped = false;
  std::array<double, MaxRecordedTicks> FTickList{};
  // Where opaque scales draw before they are copied to their target; empty until the first paint.
  TBitmap FBuffer;
  int FNumTicks = 0;
  // How far from the axis line the ticks, labels and messages of the last drawing of a vertical scale
  // reach: a turned caption keeps beyond them.
  long long FLabelReach = 0;

  std::string FCaption;
  int FCaptionPosX = 4;
  int FCaptionPosY = 4;
  TAlignment FCaptionAlignment = TAlignment::taCenter;
  TScaleUnitAnchor FCaptionAnchor = TScaleUnitAnchor::uaSclTopLft;
  bool FCaptionRotated = false;
  TColor FColorBackGnd = clBtnFace;
  TColor FColorScale = clBlack;
  TColorScheme FColorScheme = TColorScheme::csBWG;
  TColor FFrameDark = clBlack;
  TColor FFrameShadow = clGray;
  TColor FFrameLight = clWhite;
  int FDecPlaces = -2;
  TFrameStyle FFrameStyle = TFrameStyle::fsLowered;
  TFigType FLabelType = TFigType::ftNum;
  bool FLogarithmic = false;
  int FMarginTop = 20;
  int FMarginBottom = 20;
  int FMarginLeft = 20;
  int FMarginRight = 20;
  int FMinTicks = 3;
  TMouseActMode FMouseAction = TMouseActMode::maNone;
  double FRangeLow = 0;
  double FRangeHigh = 100;
  bool FShortTicks = true;
  bool FTrimZeros = false;
  bool FShowBaseLine = true;
  std::string FScaleInscript;
  TScaleType FScaleType = TScaleType::sctXB;
  bool FTransparent = false;
  std::string FUserTickText;

  bool FEmbedded = false;
  bool FPaintSuppressed = true;
  bool FNotYetLoaded = true;
  TCanvas* FDrawTarget = nullptr;
  int FShiftX = 0;
  int FShiftY = 0;

  struct TDragState {
    int StartX = 0;
    int StartY = 0;
    double StartLow = 0;
    double StartHigh = 0;
    bool Dragging = false;
  };
  TDragState FDrag;
};

}  // namespace zevo
