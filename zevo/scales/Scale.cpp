// The scale control: settings with their rules, painting with background, frame and caption, the
// draw target used by the chart, and mouse panning and zooming.  Numeric ticks are in ScaleTicks.cpp.
#include "zevo/scales/Scale.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "zevo/host/Printer.h"
#include "zevo/persistence/Published.h"
#include "zevo/scales/DTLabel.h"
#include "zevo/scales/ZoomPanRanges.h"
#include "zevo/support/StyledFrame.h"

namespace zevo {

namespace {

// The other end for a range whose ends came out equal: one unit away, or the next double where a unit
// is lost in rounding.
double PushedAway(double value) {
  // For magnitudes of 2^53 and above, adding 1 rounds back to the same double (1e17 + 1 == 1e17),
  // so the step falls back to the next representable double upwards. At the largest finite double
  // that would be infinity, so the end goes one step downwards instead.
  const double next = value + 1;
  if (next != value) return next;
  const double up = std::nextafter(value, std::numeric_limits<double>::infinity());
  return std::isfinite(up) ? up : std::nextafter(value, -std::numeric_limits<double>::infinity());
}

}  // namespace

// FDateFormat is created in the initialiser because ResetDefaults dereferences it. At the
// SetBounds call FPaintSuppressed still holds its default true, so the repaint inside SetBounds
// draws nothing.
TScale::TScale() : FDateFormat(std::make_unique<TDTLabel>()) {
  SetBounds(Left(), Top(), 400, 400);
  ResetDefaults();
  Font().SetOnChange([this](TObject*) { RefreshScale(); });
}

TScale::~TScale() = default;

// This also suppresses painting again. A reset scale draws only after CreateWnd,
// SetPaintSuppressed(false) or DrawNow.
void TScale::ResetDefaults() {
  FPaintSuppressed = true;
  FDrag = {};
  FNotYetLoaded = true;
  FFrameStyle = TFrameStyle::fsLowered;
  FColorScale = clBlack;
  FColorBackGnd = clBtnFace;
  FColorScheme = TColorScheme::csBWG;
  ApplySchemeColors();
  FCaption.clear();
  FEmbedded = false;
  FDrawTarget = nullptr;
  FShiftX = 0;
  FShiftY = 0;
  FLogarithmic = false;
  // The map is cleared and marked unmapped so that the UpdateMapping at the end computes afresh
  // instead of matching a stale extent.
  FMap = {};
  FMapped = false;
  FRangeHigh = 100;
  FRangeLow = 0;
  FShortTicks = true;
  FTrimZeros = false;
  FDecPlaces = -2;
  FUserTickText.clear();
  FMinTicks = 3;
  FMouseAction = TMouseActMode::maNone;
  FScaleType = TScaleType::sctXB;
  FLabelType = TFigType::ftNum;
  FShowBaseLine = true;
  FTransparent = false;
  FMarginTop = FMarginBottom = FMarginLeft = FMarginRight = 20;
  FCaptionPosX = 4;
  FCaptionPosY = 4;
  FCaptionAlignment = TAlignment::taCenter;
  FCaptionAnchor = TScaleUnitAnchor::uaSclTopLft;
  OnZoomPan = nullptr;
  OnScaleTickDrawn = nullptr;
  OnBeforeTickLabel = nullptr;
  OnAfterScaleRendered = nullptr;
  OnBeforeScaleRendered = nullptr;
  // The date format's change handler is installed again on every reset. Each change made through
  // the following setters therefore repaints the scale, which draws nothing while painting is
  // suppressed.
  FDateFormat->SetOnChange([this](TObject*) { RefreshScale(); });
  FDateFormat->SetTimeFormat(TTimeFormat::tfHHMMSS);
  FDateFormat->SetDateSeparator('-');
  FDateFormat->SetTimeSeparator(':');
  FDateFormat->SetYearLength(TYearLength::ylYYYY);
  FDateFormat->SetMonthName(true);
  FDateFormat->SetDateForTime(TDateForTime::dtOnePerDay);
  FDateFormat->SetDateOrder(TDateOrder::doDDMMYY);
  // Mapping comes last so that its extent sees the final size, margins and range. While a
  // description is loading it returns at once and Loaded maps instead.
  UpdateMapping();
}

// Only csSystem takes the system's shadow and highlight colours; every other scheme gets gray and
// white. The dark edge is black in all schemes.
void TScale::ApplySchemeColors() {
  FFrameDark = clBlack;
  if (FColorScheme == TColorScheme::csSystem) {
    FFrameShadow = clBtnShadow;
    FFrameLight = clBtnHighlight;
  } else {
    FFrameShadow = clGray;
    FFrameLight = clWhite;
  }
}

// A source of any other class goes to the base Assign.
void TScale::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TScale*>(&source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  FFrameStyle = other->FFrameStyle;
  FColorBackGnd = other->FColorBackGnd;
  FColorScale = other->FColorScale;
  FFrameDark = other->FFrameDark;
  FFrameShadow = other->FFrameShadow;
  FFrameLight = other->FFrameLight;
  FColorScheme = other->FColorScheme;
  OnScaleTickDrawn = other->OnScaleTickDrawn;
  OnBeforeTickLabel = other->OnBeforeTickLabel;
  FLogarithmic = other->FLogarithmic;
  FMap = other->FMap;
  // FMap is copied, but FMappedExtent is not, so the flag is cleared. The next UpdateMapping then
  // recomputes the map rather than trusting this scale's old extent.
  FMapped = false;
  FRangeHigh = other->FRangeHigh;
  FRangeLow = other->FRangeLow;
  FShortTicks = other->FShortTicks;
  FTrimZeros = other->FTrimZeros;
  FNumTicks = other->FNumTicks;
  FMinTicks = other->FMinTicks;
  FDecPlaces = other->FDecPlaces;
  FShowBaseLine = other->FShowBaseLine;
  FTransparent = other->FTransparent;
  FLabelType = other->FLabelType;
  FDateFormat->Assign(*other->FDateFormat);
  FMarginTop = other->FMarginTop;
  FMarginBottom = other->FMarginBottom;
  FMarginLeft = other->FMarginLeft;
  FMarginRight = other->FMarginRight;
  FCaptionPosX = other->FCaptionPosX;
  FCaptionPosY = other->FCaptionPosY;
  FUserTickText = other->FUserTickText;
  FScaleInscript = other->FScaleInscript;
  FTickList = other->FTickList;
  FCaption = other->FCaption;
  FCaptionAnchor = other->FCaptionAnchor;
  FCaptionAlignment = other->FCaptionAlignment;
  FCaptionRotated = other->FCaptionRotated;
  FShiftX = other->FShiftX;
  FShiftY = other->FShiftY;
  FScaleType = other->FScaleType;
  FEmbedded = other->FEmbedded;
  OnBeforeScaleRendered = other->OnBeforeScaleRendered;
  OnAfterScaleRendered = other->OnAfterScaleRendered;
  FPaintSuppressed = other->FPaintSuppressed;
  // One repaint follows the whole copy. FDrawTarget, FMouseAction, FDrag, OnZoomPan and the owner
  // links keep their current values.
  RefreshScale();
}

std::span<const TPropertyInfo> TScale::PublishedProperties() const {
  // NumTicks is only ever computed: a value in a description is checked for being a number and
  // otherwise ignored, and none is written, since it depends on the last paint.
  constexpr TPropertyInfo numTicks = NotStored({
      .Name = "NumTicks",
      .TypeName = "Integer",
      .Get = [](const TPersistent& o) { return PropertyText(static_cast<const TScale&>(o).NumTicks()); },
      .Set = [](TPersistent&, std::string_view text) { ParseInt(text); },
      .Default = std::nullopt,
      .Syntax = TValueSyntax::vsInteger,
      .Check = [](std::string_view text) { ParseInt(text); }});
  // The local statics are built on the first call and shared by every scale. Their order is the
  // order properties are written and read. Logarithmic therefore arrives before RangeLow and
  // RangeHigh, which is why SetLogarithmic lifts its range check until Loaded.
  static const auto own = std::to_array<TPropertyInfo>({
      Property<&TScale::Caption, &TScale::SetCaption>("Caption"),
      Property<&TScale::CaptionPosX, &TScale::SetCaptionPosX>("CaptionPosX"),
      Property<&TScale::CaptionPosY, &TScale::SetCaptionPosY>("CaptionPosY"),
      Property<&TScale::CaptionAlignment, &TScale::SetCaptionAlignment>("CaptionAlignment"),
      Property<&TScale::CaptionAnchor, &TScale::SetCaptionAnchor>("CaptionAnchor"),
      ColorProperty<&TScale::ColorBackGnd, &TScale::SetColorBackGnd>("ColorBackGnd"),
      ColorProperty<&TScale::ColorScale, &TScale::SetColorScale>("ColorScale"),
      Property<&TScale::ColorScheme, &TScale::SetColorScheme>("ColorScheme"),
      ObjectProperty<TScale, TDTLabel, &TScale::DateFormat>("DateFormat", "TDTLabel"),
      Property<&TScale::DecPlaces, &TScale::SetDecPlaces>("DecPlaces"),
      ObjectProperty<TCustomControl, TFont, &TCustomControl::Font>("Font", "TFont"),
      Property<&TScale::FrameStyle, &TScale::SetFrameStyle>("FrameStyle"),
      Property<&TScale::LabelType, &TScale::SetLabelType>("LabelType"),
      Property<&TScale::Logarithmic, &TScale::SetLogarithmic>("Logarithmic"),
      Property<&TScale::MarginTop, &TScale::SetMarginTop>("MarginTop"),
      Property<&TScale::MarginBottom, &TScale::SetMarginBottom>("MarginBottom"),
      Property<&TScale::MarginLeft, &TScale::SetMarginLeft>("MarginLeft"),
      Property<&TScale::MarginRight, &TScale::SetMarginRight>("MarginRight"),
      Property<&TScale::MinTicks, &TScale::SetMinTicks>("MinTicks"),
      Property<&TScale::MouseAction, &TScale::SetMouseAction>("MouseAction"),
      numTicks,
      Property<&TScale::RangeLow, &TScale::SetRangeLow>("RangeLow"),
      Property<&TScale::RangeHigh, &TScale::SetRangeHigh>("RangeHigh"),
      Property<&TScale::ShortTicks, &TScale::SetShortTicks>("ShortTicks"),
      Property<&TScale::ShowBaseLine, &TScale::SetShowBaseLine>("ShowBaseLine"),
      Property<&TCustomControl::ShowHint, &TCustomControl::SetShowHint>("ShowHint"),
      Property<&TScale::ScaleInscript, &TScale::SetScaleInscript>("ScaleInscript"),
      Property<&TScale::ScaleType, &TScale::SetScaleType>("ScaleType"),
      Property<&TScale::Transparent, &TScale::SetTransparent>("Transparent"),
      Property<&TScale::UserTickText, &TScale::SetUserTickText>("UserTickText"),
      Property<&TCustomControl::Visible, &TCustomControl::SetVisible>("Visible"),
      // Ours, stored after the classic properties.
      Property<&TCustomControl::RenderQuality, &TCustomControl::SetRenderQuality>("RenderQuality"),
      Property<&TScale::CaptionRotated, &TScale::SetCaptionRotated>("CaptionRotated"),
      Property<&TScale::TrimZeros, &TScale::SetTrimZeros>("TrimZeros"),
  });
  static const auto events = std::to_array<TPropertyInfo>({
      EventField<TScale, TZoomPanEvent, &TScale::OnZoomPan>("OnZoomPan", "TZoomPanEvent"),
      EventField<TScale, TScaleTickDrawnEvent, &TScale::OnScaleTickDrawn>("OnScaleTickDrawn", "TScaleTickDrawnEvent"),
      EventField<TScale, TBeforeTickLabelEvent, &TScale::OnBeforeTickLabel>("OnBeforeTickLabel",
                                                                            "TBeforeTickLabelEvent"),
      EventField<TScale, TScaleRenderedEvent, &TScale::OnAfterScaleRendered>("OnAfterScaleRendered",
                                                                             "TScaleRenderedEvent"),
      EventField<TScale, TScaleRenderedEvent, &TScale::OnBeforeScaleRendered>("OnBeforeScaleRendered",
                                                                              "TScaleRenderedEvent"),
  });
  // The returned span views a static vector, so it stays valid for the life of the program.
  static const std::vector<TPropertyInfo> table =
      JoinedTables({ControlBoundsProperties(), own, ControlMouseEvents(), events});
  return table;
}

// --- setters ---

void TScale::SetCaption(const std::string& value) {
  // The length check runs before the assignment, so a rejected text leaves the old caption in
  // place.
  CheckTextLength(value, "Caption");
  FCaption = value;
  RefreshScale();
}

void TScale::SetCaptionPosX(int value) {
  FCaptionPosX = value;
  RefreshScale();
}

void TScale::SetCaptionPosY(int value) {
  FCaptionPosY = value;
  RefreshScale();
}

void TScale::SetCaptionAlignment(TAlignment value) {
  FCaptionAlignment = value;
  RefreshScale();
}

void TScale::SetCaptionAnchor(TScaleUnitAnchor value) {
  FCaptionAnchor = value;
  RefreshScale();
}

void TScale::SetCaptionRotated(bool value) {
  FCaptionRotated = value;
  RefreshScale();
}

void TScale::SetColorBackGnd(TColor value) {
  // Unchanged colours return early without repainting. Several other setters, such as the caption
  // ones, repaint even when the value is the same.
  if (value == FColorBackGnd) return;
  FColorBackGnd = value;
  RefreshScale();
}

void TScale::SetColorScale(TColor value) {
  if (value == FColorScale) return;
  FColorScale = value;
  RefreshScale();
}

void TScale::SetColorScheme(TColorScheme value) {
  if (value == FColorScheme) return;
  FColorScheme = value;
  // The frame colours are derived from the new scheme before the repaint uses them.
  ApplySchemeColors();
  RefreshScale();
}

void TScale::SetDateFormat(const TDTLabel& value) {
  FDateFormat->Assign(value);
  RefreshScale();
}

void TScale::SetOwnerTickEvents(TScaleTickDrawnEvent tickDrawn, TBeforeTickLabelEvent beforeTickLabel) {
  FOwnerTickDrawn.Set(std::move(tickDrawn));
  FOwnerBeforeTickLabel.Set(std::move(beforeTickLabel));
}

void TScale::SetDecPlaces(int value) {
  // The value is clamped rather than refused, so 20 becomes 12 and -5 becomes -3. The extent holds
  // no decimals, so once the scale is mapped UpdateMapping returns at its extent check.
  FDecPlaces = std::clamp(value, -3, 12);
  UpdateMapping();
  RefreshScale();
}

void TScale::SetFrameStyle(TFrameStyle value) {
  if (value == FFrameStyle) return;
  FFrameStyle = value;
  RefreshScale();
}

void TScale::SetLabelType(TFigType value) {
  FLabelType = value;
  // While a description is read, the decimals and the logarithmic switch arrive as stored.
  if (!IsLoading()) {
    // A label type read from a description is stored as is. Only changes outside loading force log
    // off for calendar labels and 4 decimals for time labels.
    if (value == TFigType::ftDateTime) FLogarithmic = false;
    if (value == TFigType::ftTime) FDecPlaces = 4;
  }
  UpdateMapping();
  RefreshScale();
}

void TScale::SetLogarithmic(bool value) {
  // Switching off is always accepted. Switching on after Loaded with range 0..100 is refused
  // because 0 < 1e-100, and the old setting stays. Mapping and repaint run either way.
  const bool refused = value && !FNotYetLoaded &&
                       (FRangeLow < 1e-100 || FRangeHigh < 1e-100 || FLabelType == TFigType::ftDateTime);
  if (!refused) FLogarithmic = value;
  UpdateMapping();
  RefreshScale();
}

void TScale::SetMargin(int& field, int value) {
  // All four margins share this setter, which clamps -7 to 0 before remapping and repainting.
  field = std::max(value, 0);
  UpdateMapping();
  RefreshScale();
}

void TScale::SetMarginTop(int value) { SetMargin(FMarginTop, value); }
void TScale::SetMarginBottom(int value) { SetMargin(FMarginBottom, value); }
void TScale::SetMarginLeft(int value) { SetMargin(FMarginLeft, value); }
void TScale::SetMarginRight(int value) { SetMargin(FMarginRight, value); }

void TScale::SetMinTicks(int value) {
  // Zero is kept as the fixed-step mode. Other values are clamped, so 1 gives 2, -4 gives 2 and 15
  // gives 10.
  FMinTicks = value == 0 ? 0 : std::clamp(value, 2, 10);
  RefreshScale();
}

void TScale::SetRangeLow(double value) {
  // NaN and infinities return silently, before anything is changed or repainted.
  if (!std::isfinite(value)) return;
  FRangeLow = value;
  // Ends are never left equal. With high at 100, SetRangeLow(100) makes high 101. In SetRangeHigh
  // below, setting high 5 with low at 5 makes low 6, so the range runs 6..5.
  if (FRangeLow == FRangeHigh) FRangeHigh = PushedAway(FRangeLow);
  UpdateMapping();
  RefreshScale();
}

void TScale::SetRangeHigh(double value) {
  if (!std::isfinite(value)) return;
  FRangeHigh = value;
  if (FRangeHigh == FRangeLow) FRangeLow = PushedAway(FRangeHigh);
  UpdateMapping();
  RefreshScale();
}

void TScale::SetRange(double low, double high) {
  if (!std::isfinite(low) || !std::isfinite(high)) return;
  FRangeLow = low;
  // Here it is always the high end that moves: SetRange(5, 5) gives 5..6.
  FRangeHigh = high == low ? PushedAway(low) : high;
  UpdateMapping();
  RefreshScale();
}

void TScale::SetShortTicks(bool value) {
  if (value == FShortTicks) return;
  FShortTicks = value;
  RefreshScale();
}

void TScale::SetTrimZeros(bool value) {
  if (value == FTrimZeros) return;
  FTrimZeros = value;
  RefreshScale();
}

void TScale::SetShowBaseLine(bool value) {
  FShowBaseLine = value;
  RefreshScale();
}

void TScale::SetScaleInscript(const std::string& value) {
  CheckTextLength(value, "ScaleInscript");
  FScaleInscript = value;
  RefreshScale();
}

void TScale::SetScaleType(TScaleType value) {
  if (value == FScaleType) return;
  FScaleType = value;
  UpdateMapping();
  RefreshScale();
}

void TScale::SetTransparent(bool value) {
  FTransparent = value;
  RefreshScale();
}

void TScale::SetUserTickText(const std::string& value) {
  CheckTextLength(value, "UserTickText");
  FUserTickText = value;
  RefreshScale();
}

// --- lifecycle and repainting ---

void TScale::UpdateMapping() {
  // During loading, Loaded does the mapping. Equal ends would give a span of zero width, so no map
  // is computed for them.
  if (IsLoading() || FRangeHigh == FRangeLow) return;
  TScaleExtent extent;
  extent.Width = Width();
  extent.Height = Height();
  extent.MarginLeft = FMarginLeft;
  extent.MarginRight = FMarginRight;
  extent.MarginTop = FMarginTop;
  extent.MarginBottom = FMarginBottom;
  extent.Horizontal = IsHorizontal();
  extent.RangeLow = FRangeLow;
  extent.RangeHigh = FRangeHigh;
  extent.Logarithmic = FLogarithmic;
  // The same extent as last time keeps FMap as it is. ComputeScaleMap runs only when size,
  // margins, orientation, range or log mode changed.
  if (FMapped && extent == FMappedExtent) return;
  FMap = ComputeScaleMap(extent, FMap);
  FMappedExtent = extent;
  FMapped = true;
}

void TScale::Loaded() {
  TCustomControl::Loaded();
  // FNotYetLoaded is cleared only after this mapping, so from here on SetLogarithmic checks the
  // range.
  UpdateMapping();
  FNotYetLoaded = false;
  RefreshScale();
}

void TScale::CreateWnd() {
  TCustomControl::CreateWnd();
  // The flag is set directly, not through SetPaintSuppressed, so creating the window triggers no
  // repaint here.
  FPaintSuppressed = false;
}

void TScale::SetBounds(int left, int top, int width, int height) {
  TCustomControl::SetBounds(left, top, width, height);
  UpdateMapping();
  RefreshScale();
}

void TScale::RefreshScale() {
  // A transparent scale standing alone is invalidated so that its parent repaints beneath it
  // first. Embedded or opaque scales paint straight away.
  if (FTransparent && !FEmbedded)
    Invalidate();
  else
    Paint();
}

void TScale::SetDrawTarget(TCanvas* canvas, int shiftX, int shiftY) {
  // The canvas is not owned. The shifts are ignored while the target is nullptr, because Paint
  // draws on the own canvas at 0, 0.
  FDrawTarget = canvas;
  FShiftX = shiftX;
  FShiftY = shiftY;
}

void TScale::SetPaintSuppressed(bool suppressed) {
  // Setting the same value does nothing. Only lifting the suppression repaints.
  if (suppressed == FPaintSuppressed) return;
  FPaintSuppressed = suppressed;
  if (!suppressed) RefreshScale();
}

void TScale::DrawNow() {
  // The flag is restored directly rather than through SetPaintSuppressed, so restoring it does not
  // paint a second time.
  const bool saved = FPaintSuppressed;
  FPaintSuppressed = false;
  RefreshScale();
  FPaintSuppressed = saved;
}

void TScale::SetEmbedded(bool embedded) {
  if (embedded == FEmbedded) return;
  FEmbedded = embedded;
  RefreshScale();
}

double TScale::TickValue(int index) const {
  // The index is 1-based, so index 1 reads FTickList[0]. Index 0, negative indices and indices
  // past FNumTicks give 0.
  return index >= 1 && index <= FNumTicks ? FTickList[static_cast<std::size_t>(index - 1)] : 0;
}

// --- painting ---

int TScale::AxisLine(int shiftX, int shiftY) const {
  switch (FScaleType) {
    case TScaleType::sctXB:
      return ClampedPixel(0LL + shiftY + Height() - FMarginBottom - 1);
    case TScaleType::sctXT:
      return ClampedPixel(0LL + shiftY + FMarginTop);
    case TScaleType::sctYL:
      return ClampedPixel(0LL + shiftX + FMarginLeft);
    case TScaleType::sctYR:
      break;
  }
  // sctYR, and any value the switch does not name, put the line MarginRight + 1 pixels in from the
  // right edge.
  return ClampedPixel(0LL + shiftX + Width() - FMarginRight - 1);
}

// The base line runs between the margins at unshifted along-axis coordinates, up to the last pixel
// before the far margin.
void TScale::DrawBaseLine(TCanvas& canvas, int line) {
  if (!FShowBaseLine) return;
  if (IsHorizontal()) {
    canvas.MoveTo(FMarginLeft, line);
    canvas.LineTo(Width() - FMarginRight - 1, line);
  } else {
    canvas.MoveTo(line, FMarginTop);
    canvas.LineTo(line, Height() - FMarginBottom - 1);
  }
}

// Ticks, labels, caption and base line onto `canvas`, the axis line shifted.
void TScale::DrawOnto(TCanvas& canvas, int shiftX, int shiftY) {
  // The pen colour is set before any tick is drawn. The ticks and then the base line are drawn
  // after it.
  canvas.Pen().Color = FColorScale;
  const int line = AxisLine(shiftX, shiftY);
  if (IsHorizontal())
    DrawHorizScale(canvas, line);
  else
    DrawVertScale(canvas, line);
  DrawBaseLine(canvas, line);
}

void TScale::Paint() {
  // A hidden scale draws nothing. The exception is a non-embedded one at design time, which is
  // still painted.
  if (!Visible() && !(IsDesigning() && !FEmbedded)) return;
  if (IsLoading() || FPaintSuppressed) return;
  // The shifts apply only to a foreign target. The own canvas is always drawn at 0, 0.
  const bool ownSurface = FDrawTarget == nullptr;
  TCanvas& target = ownSurface ? Canvas() : *FDrawTarget;
  const int shiftX = ownSurface ? 0 : FShiftX;
  const int shiftY = ownSurface ? 0 : FShiftY;
  target.Font().Assign(Font());
  if (FTransparent && ownSurface) {
    // Nothing of a parent shows through the own surface, so the last picture would stay beneath the
    // new one: start from the background colour instead.
    target.Brush().Color = FColorBackGnd;
    target.Brush().Style = TBrushStyle::bsSolid;
    target.FillRect({0, 0, Width(), Height()});
  }
  // This handler gets the real target, not the buffer, even on an opaque scale.
  if (OnBeforeScaleRendered) OnBeforeScaleRendered(this, target);
  // A transparent scale draws straight onto the target, with no buffer and no frame.
  if (FTransparent) {
    DrawOnto(target, shiftX, shiftY);
    if (OnAfterScaleRendered) OnAfterScaleRendered(this, target);
  } else {
    // The buffer is copied pixel for pixel, so it takes the target's quality and scale.
    FBuffer.SetQualityOf(target);
    // The buffer is resized on every paint. The background is drawn with pen and brush in the same
    // colour, so the rectangle shows no outline.
    FBuffer.SetSize(Width(), Height());
    TCanvas& canvas = FBuffer.Canvas();
    canvas.Font().Assign(Font());
    canvas.Pen().Color = FColorBackGnd;
    canvas.Brush().Color = FColorBackGnd;
    canvas.Brush().Style = TBrushStyle::bsSolid;
    canvas.Rectangle(0, 0, Width(), Height());
    DrawOnto(canvas, 0, 0);
    if (OnAfterScaleRendered) OnAfterScaleRendered(this, canvas);
    // The frame is drawn after OnAfterScaleRendered, so a handler's drawing cannot cover it.
    DrawStyledFrame(canvas, FFrameStyle, 0, 0, Width() - 1, Height() - 1, FFrameLight, clSilver, FFrameShadow,
                    FFrameDark, FFrameDark);
    // The finished picture is copied to the target at the shift.
    target.Draw(shiftX, shiftY, FBuffer);
  }
  // PresentAll is called only when the scale drew on its own canvas.
  if (ownSurface) PresentAll();
}

namespace {

// A line this far off lies outside every canvas; keeping it there leaves room for the offsets of
// ticks, labels and messages without overflow.
constexpr int FarOffCanvas = 1 << 30;

// Example: a line at 2^31 - 1 is clamped to 2^30. Tick and label offsets added to it then stay
// within int.
int OnOrNearCanvas(int line) { return std::clamp(line, -FarOffCanvas, FarOffCanvas); }

}  // namespace

void TScale::DrawVertScale(TCanvas& canvas, int line) {
  line = OnOrNearCanvas(line);
  DrawScale(canvas, line);
  DrawCaption(canvas, line, false);
}

void TScale::DrawHorizScale(TCanvas& canvas, int line) {
  line = OnOrNearCanvas(line);
  DrawScale(canvas, line);
  DrawCaption(canvas, line, true);
}

void TScale::DrawScale(TCanvas& canvas, int line) {
  if (IsPrinterCanvas(canvas)) {
    // The font keeps its point size on the printer, so labels come out as large as on the screen.
    canvas.Font().SetPixelsPerInch(Printer().PixelsPerInch());
    canvas.Font().SetSize(Font().Size());
  }
  // A cleared brush keeps label text backgrounds from covering what lies beneath a transparent
  // scale.
  canvas.Brush().Style = FTransparent ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
  // The count and the label reach are reset on every drawing. The reach starts at the long tick
  // length and NoteLabelReach widens it while ticks are drawn.
  FNumTicks = 0;
  FLabelReach = LongTickLength();
  bool numeric = true;
  // Calendar labels never fall back to numbers. Time labels fall back when DrawTimeTicks returns
  // false. Every other label type takes the numeric path, linear or logarithmic.
  if (FLabelType == TFigType::ftDateTime) {
    DrawDateTimeTicks(canvas, line);
    numeric = false;
  } else if (FLabelType == TFigType::ftTime) {
    numeric = !DrawTimeTicks(canvas, line);
  }
  if (!numeric) return;
  if (FLogarithmic)
    DrawLogTicks(canvas, line);
  else
    DrawLinearTicks(canvas, line);
}

void TScale::DrawCaption(TCanvas& canvas, int line, bool horizontal) {
  // An empty caption draws nothing. An early return here also skips DrawRotatedCaption.
  if (FCaption.empty()) return;
  const long long w = canvas.TextWidth(FCaption);
  long long x = 0;
  long long y = 0;
  if (horizontal) {
    // On horizontal scales y is measured from the axis line and x from the anchor. Example: width
    // 400, left and right margins 20, uaSclCenter and CaptionPosX 4 give x = 20 + 360 / 2 + 4 =
    // 204. A centred caption 60 wide then starts at 174.
    y = 0LL + line + FCaptionPosY;
    switch (FCaptionAnchor) {
      case TScaleUnitAnchor::uaSclTopLft:
        x = 0LL + FMarginLeft + FCaptionPosX;
        break;
      case TScaleUnitAnchor::uaSclCenter:
        x = FMarginLeft + (0LL + Width() - FMarginLeft - FMarginRight) / 2 + FCaptionPosX;
        break;
      case TScaleUnitAnchor::uaSclBotRgt:
        x = 0LL + Width() - FMarginRight + FCaptionPosX;
        break;
    }
  } else {
    // On vertical scales this works the other way round: x is measured from the axis line and y
    // from the anchor along the span.
    x = 0LL + line + FCaptionPosX;
    switch (FCaptionAnchor) {
      case TScaleUnitAnchor::uaSclTopLft:
        y = 0LL + FMarginTop + FCaptionPosY;
        break;
      case TScaleUnitAnchor::uaSclCenter:
        y = FMarginTop + (0LL + Height() - FMarginTop - FMarginBottom) / 2 + FCaptionPosY;
        break;
      case TScaleUnitAnchor::uaSclBotRgt:
        y = 0LL + Height() - FMarginBottom + FCaptionPosY;
        break;
    }
    // Only vertical scales reach the rotated path. It takes its own alignment, so the upright
    // adjustment below is skipped.
    if (FCaptionRotated) return DrawRotatedCaption(canvas, line, x, y);
  }
  // taLeftJustify leaves x at the anchor point. The width is subtracted whole or halved for the
  // other two alignments.
  if (FCaptionAlignment == TAlignment::taRightJustify)
    x -= w;
  else if (FCaptionAlignment == TAlignment::taCenter)
    x -= w / 2;
  canvas.TextOut(ClampedPixel(x), ClampedPixel(y), FCaption);
}

// x and y arrive as computed in DrawCaption, including CaptionPosX and CaptionPosY.
void TScale::DrawRotatedCaption(TCanvas& canvas, int line, long long x, long long y) {
  constexpr long long GapToLabels = 4;
  const long long length = canvas.TextWidth(FCaption);
  const long long thickness = canvas.TextHeight(FCaption);
  // The turned text covers `length` rows ending at `bottom`.
  long long bottom = y;
  // Example: y 200, centred, caption 80 long gives bottom 240, so the text covers rows 160..239.
  if (FCaptionAlignment == TAlignment::taRightJustify)
    bottom = y + length;
  else if (FCaptionAlignment == TAlignment::taCenter)
    bottom = y + length / 2;
  // Beyond the labels: left of them on a scale whose labels lie left of its line, else right.
  if (FScaleType == TScaleType::sctYR)
    x = std::min(x, line - FLabelReach - GapToLabels - thickness);
  else
    x = std::max(x, line + FLabelReach + GapToLabels);
  // Inside the control; a caption longer than the control is high keeps its beginning (its foot).
  const long long controlLeft = 0LL + line - AxisLine(0, 0);
  // The minimum is applied before the maximum. When the control is narrower than the text is
  // thick, x ends at the control's left edge.
  x = std::max(controlLeft, std::min(x, controlLeft + Width() - thickness));
  // Rows are not shifted, so the clamp uses 0 and Height directly.
  const long long top = std::min(std::max(bottom - length, 0LL), Height() - length);
  canvas.TextOutTurned(ClampedPixel(x), ClampedPixel(top), FCaption);
}

// The reach only grows during a drawing. The farthest label or message decides it.
void TScale::NoteLabelReach(long long distance) { FLabelReach = std::max(FLabelReach, distance); }

// --- mouse ---

bool TScale::InWorkingArea(int x, int y) const {
  // Horizontal scales accept a point only strictly between the margins along x, and strictly
  // inside the height across. Example: width 400 with margins 20 accepts x 21..379.
  if (IsHorizontal()) return FMarginLeft < x && x < Width() - FMarginRight && 0 < y && y < Height();
  return 0 < x && x < Width() && FMarginTop < y && y < Height() - FMarginBottom;
}

void TScale::MouseMove(TShiftState shift, int x, int y) {
  TCustomControl::MouseMove(shift, x, y);
  // Moves without the left button, or outside the working area, change nothing and do not end a
  // drag.
  if ((shift & ssLeft) == 0 || !InWorkingArea(x, y)) return;
  if (!FDrag.Dragging) {
    // The first qualifying move only records the start point and range. Later moves are computed
    // against these start values, not against the previous move.
    FDrag = {x, y, FRangeLow, FRangeHigh, true};
    return;
  }
  TZoomPanInput in;
  in.X = x;
  in.Y = y;
  in.StartX = FDrag.StartX;
  in.StartY = FDrag.StartY;
  in.Width = Width();
  in.Height = Height();
  in.MarginLeft = FMarginLeft;
  in.MarginRight = FMarginRight;
  in.MarginTop = FMarginTop;
  in.MarginBottom = FMarginBottom;
  in.StartLow = FDrag.StartLow;
  in.StartHigh = FDrag.StartHigh;
  in.Action = FMouseAction;
  in.ScaleType = FScaleType;
  in.Range = {FRangeLow, FRangeHigh, FLogarithmic};
  const auto ends = ZoomPanRanges(in);
  // When ZoomPanRanges gives no range, the scale stays as it is and OnZoomPan is not fired.
  if (!ends) return;
  // SetRange runs suppressed, and the flag is then restored through SetPaintSuppressed. This gives
  // exactly one repaint when painting was on before, and none when it was already suppressed.
  const bool saved = FPaintSuppressed;
  FPaintSuppressed = true;
  SetRange(ends->Low, ends->High);
  SetPaintSuppressed(saved);
  // OnZoomPan fires after the range and the repaint, so handlers read the new RangeLow and
  // RangeHigh.
  if (OnZoomPan) OnZoomPan(this);
}

void TScale::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Releasing any button ends the drag. The next qualifying move starts a new one from its own
  // position.
  FDrag.Dragging = false;
  TCustomControl::MouseUp(button, shift, x, y);
}

void TScale::DblClick() {
  // Only maPan and maZoom swap. maZoomDrag, maNone and any other mode stay as they are, and the
  // mode changes before the base DblClick runs.
  if (FMouseAction == TMouseActMode::maPan)
    FMouseAction = TMouseActMode::maZoom;
  else if (FMouseAction == TMouseActMode::maZoom)
    FMouseAction = TMouseActMode::maPan;
  TCustomControl::DblClick();
}

}  // namespace zevo
