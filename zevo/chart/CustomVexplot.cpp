/*
 * Implements the chart's construction, reset, plain settings and data sharing. Nearly every setter
 * raises the picture generation through PictureChanged and then either only stores its value or
 * repaints through RepaintIfAutomatic. ResetDefaults runs inside a TUpdateScope batch, so the
 * bitmap sizing, geometry, axis and mapping work that its steps put off is done once, when the
 * batch ends. Data sharing is delegated to FSharing: a chart joining a group takes the owner's
 * shared item list, and a chart leaving it copies the list so it keeps what it shows.
 * PublishedProperties builds static tables once and serves them to every instance.
 */
#include "zevo/chart/CustomVexplot.h"

#include <algorithm>

#include "zevo/chart/HitIndex.h"
#include "zevo/chart/PaintState.h"
#include "zevo/host/PixelRatio.h"

namespace zevo {

namespace {

// Upper bound of AllocSize; SetAllocSize ignores any value above it.
constexpr int MaxAllocSize = 1000000;

// Layer numbers run from 1 to LayerCount. For example, 0 becomes 1 and 20 becomes 16.
int ClampLayerNumber(int layer) { return std::clamp(layer, 1, LayerCount); }

}  // namespace

// ---- Construction -----------------------------------------------------------------------------------

TCustomVexplot::TCustomVexplot()
    : FData(std::make_shared<TVxItemContainer>()),
      FBackGroundImg(std::make_unique<TBakGndImg>()),
      FPaint(std::make_unique<TPaintState>(FChartBitmap, FDataBitmap)) {
  // Set before anything else so that SetBounds and the reset paint nothing for a new core chart.
  FPaintSuppressed = true;
  // Gives the default size of 280 x 200 while keeping the current position; this runs before the
  // margins are reset.
  SetBounds(Left(), Top(), 280, 200);
  ResetDefaults();
}

// Users of this chart's data get copies of their own before it goes away.
TCustomVexplot::~TCustomVexplot() { LeaveGroupOnDestruction(); }

// Both the constructor and Assign-free resets come here; suppression is set again so no step of
// the reset paints.
void TCustomVexplot::ResetDefaults() {
  FPaintSuppressed = true;
  // Puts off bitmap, geometry, axis and mapping work until batch.End below.
  TUpdateScope batch(*this);
  FStandardLayout = TvxLayout::vxl_X1Bottom_Y1Left;
  FData->Clear();
  FAnnot.Clear();
  FClassDefault = 0;
  FAllocSize = 1000;
  FAvoidDuplicateMarks = false;
  FMinDupMarkDist = 1;

  FShadowWidth = 0;
  FShadowColor = clGrayText;
  FShadowBakColor = clBtnFace;
  FShadowStyle = TShadowStyle::ssFlying;
  FCurrentLayer = 1;
  FLayerVisible.fill(true);

  FDataColor = clBlack;
  FPenStyle = TPenStyle::psSolid;
  FChartFrameColor = clBlack;
  FFillColor = clSilver;
  FChartColor = clWhite;
  FWindColor = clBtnFace;
  FGridColor = clBlack;
  FLineWidth = 1;
  // The stamped attributes have changed, so any append cache built on the old ones no longer
  // matches.
  ++FStampVersion;
  FSeriesPalette = TSeriesPalette::spNone;

  FCaption.clear();
  FCaptionTrim = 100;
  FCaptionPosX = 0;
  FCaptionPosY = -15;
  FCaptionAlignment = TAlignment::taRightJustify;
  FCaptionAnchorHoriz = TCaptionAnchorHoriz::cahChartRight;
  FCaptionAnchorVert = TCaptionAnchorVert::cavChartTop;
  FDataTexts = {};
  // The lists and long texts were emptied, so a later animation step must not reuse the old
  // picture.
  PictureChanged();
  FAnnotTexts = {};
  // No entry is marked as filled by Text or TextOffset any more, so every emptied entry can be
  // reused.
  FDataTextsAppended.reset();
  FAnnotTextsAppended.reset();

  // The owned settings objects report to this chart; each keeps its handler whatever it copies later.
  const TNotifyEvent changeHandler = [this](TObject*) { RepaintIfAutomatic(); };
  Font().SetOnChange(changeHandler);
  FTextFont.SetOnChange(changeHandler);
  FBackGroundImg->SetOnChange(changeHandler);
  FBackGroundImg->SetName("");
  // Keeps the handlers just installed from repainting while the font copy and the rest of the
  // reset run; only designing still paints.
  FAutoRedraw = false;

  FTextFont = Font();
  FTextBkStyle = TTextBkg::tbClear;
  FTextAlignment = TAlignment::taCenter;
  FDataClassVisible.fill(true);
  FAnnotClassVisible.fill(true);
  FGridStyle = GridStyleType::gsNone;
  FGridDx = 0;
  FGridDy = 0;
  // The data area is drawn into a 32-bit bitmap.
  FDataBitmap.SetPixelFormat(TPixelFormat::pf32bit);

  FJointLayers.SetOnChange(changeHandler);
  FIsometric = false;
  // The screen's pixel ratio is read once here; later screen changes do not update it until the
  // next reset.
  const TPixelRatio ratio = ScreenPixelRatio();
  FPixelRatioX = ratio.X;
  FPixelRatioY = ratio.Y;
  // Runs inside the batch, so the axis and mapping work it causes is done once.
  ResetAxes();
  // The outermost batch does the put-off work here, in a fixed order. A logarithmic axis over a
  // non-positive range therefore raises from this call.
  batch.End();
  // Automatic repaints are turned on again only after the batch has finished.
  FAutoRedraw = true;
}

// Both objects collect what is read and apply it in Loaded.
void TCustomVexplot::LoadingStarted() {
  FAxes.StartLoading();
  FBackGroundImg->BeginReading();
}

// Ends the reading that LoadingStarted began, then computes the mapping that UpdateLayerMapping
// skipped while loading, then paints once.
void TCustomVexplot::Loaded() {
  TCustomControl::Loaded();
  FBackGroundImg->EndReading();
  // The axes finish reading against the current data-area geometry.
  FAxes.FinishLoading(Geometry());
  UpdateLayerMapping();
  Paint();
}

// The generation is raised even when nothing is painted, so a later step cannot reuse a stale
// picture.
void TCustomVexplot::RepaintIfAutomatic() {
  PictureChanged();
  if (FAutoRedraw || IsDesigning()) Paint();
}

// The generation is raised before the early return, so even setting the current value counts as a
// change.
void TCustomVexplot::SetPaintSuppressed(bool value) {
  PictureChanged();
  if (value == FPaintSuppressed) return;
  FPaintSuppressed = value;
  // Only clearing suppression paints; setting it just stops later paints.
  if (!value) Paint();
}

// ---- Item attributes --------------------------------------------------------------------------------

void TCustomVexplot::SetCurrentLayer(int layer) {
  const int clamped = ClampLayerNumber(layer);
  // The background's areas lie on the current layer.
  if (clamped != FCurrentLayer) PictureChanged();
  // Also the layer the background's areas lie on.
  FCurrentLayer = clamped;
  // The layer is stamped on new items, so the append cache must not match any more.
  ++FStampVersion;
}

void TCustomVexplot::SetAllocSize(int value) {
  // A value outside the range leaves the setting unchanged. For example, 0 or 2000000 keeps the
  // previous step.
  if (value >= 1 && value <= MaxAllocSize) FAllocSize = value;
}

void TCustomVexplot::SetLineWidth(int value) {
  // The width is stored in one byte. For example, 300 becomes 255 and -2 becomes 0.
  FLineWidth = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
  ++FStampVersion;
}

void TCustomVexplot::SetClassDefault(int value) {
  // Accepts 0..254; 255 and negative values are dropped, but the version is still raised.
  if (value >= 0 && value < 255) FClassDefault = static_cast<std::uint8_t>(value);
  ++FStampVersion;
}

void TCustomVexplot::SetTextFontStyle(int style) {
  // Through a copy, which the font does not report: this setter stores only.
  TFont font = FTextFont;
  // Only the low four bits are kept (bold, italic, underline, strike-out). For example, 0x13
  // becomes 0x03, bold and italic.
  font.SetStyle(static_cast<TFontStyles>(style & 0x0F));
  FTextFont = font;
}

void TCustomVexplot::SetTextAlignment(TAlignment value) {
  FTextAlignment = value;
  RepaintIfAutomatic();
}

void TCustomVexplot::SetAvoidDuplicateMarks(bool value) {
  if (value == FAvoidDuplicateMarks) return;
  FAvoidDuplicateMarks = value;
  // Repaints at once, even when AutoRedraw is off.
  Paint();
}

void TCustomVexplot::SetMinDupMarkDist(int value) {
  if (value == FMinDupMarkDist) return;
  // The comparison uses the unclamped value. For example, 7 is stored as 3.
  FMinDupMarkDist = std::clamp(value, 1, 3);
  Paint();
}

// ---- Drawing order and visibility -------------------------------------------------------------------

void TCustomVexplot::SetShowAnnotations(bool value) {
  FShowAnnotations = value;
  RepaintIfAutomatic();
}

void TCustomVexplot::SetAnnotationTextLast(bool value) {
  FAnnotationTextLast = value;
  RepaintIfAutomatic();
}

void TCustomVexplot::SetDataAboveAnnotations(bool value) {
  FDataAboveAnnotations = value;
  RepaintIfAutomatic();
}

bool TCustomVexplot::DataClassVisible(int itemClass) const {
  // Out-of-range classes read false instead of indexing outside the table.
  return itemClass >= 0 && itemClass < ClassCount && FDataClassVisible[static_cast<std::size_t>(itemClass)];
}

void TCustomVexplot::SetDataClassVisible(int itemClass, bool visible) {
  // Counted as a change before the range check, even when the class is not stored.
  PictureChanged();
  if (itemClass < 0 || itemClass >= ClassCount) return;
  FDataClassVisible[static_cast<std::size_t>(itemClass)] = visible;
  RepaintIfAutomatic();
}

bool TCustomVexplot::AnnotClassVisible(int itemClass) const {
  return itemClass >= 0 && itemClass < ClassCount && FAnnotClassVisible[static_cast<std::size_t>(itemClass)];
}

void TCustomVexplot::SetAnnotClassVisible(int itemClass, bool visible) {
  PictureChanged();
  if (itemClass < 0 || itemClass >= ClassCount) return;
  FAnnotClassVisible[static_cast<std::size_t>(itemClass)] = visible;
  RepaintIfAutomatic();
}

bool TCustomVexplot::LayerVisible(int layer) const {
  // Layers are 1-based and the table is 0-based: layer 1 is entry 0.
  return layer >= 1 && layer <= LayerCount && FLayerVisible[static_cast<std::size_t>(layer - 1)];
}

void TCustomVexplot::SetLayerVisible(int layer, bool visible) {
  PictureChanged();
  if (layer < 1 || layer > LayerCount) return;
  FLayerVisible[static_cast<std::size_t>(layer - 1)] = visible;
  RepaintIfAutomatic();
}

// ---- Appearance -------------------------------------------------------------------------------------

void TCustomVexplot::SetChartColor(TColor value) { StoreAndRepaint(FChartColor, std::move(value)); }
void TCustomVexplot::SetWindColor(TColor value) { StoreAndRepaint(FWindColor, std::move(value)); }
void TCustomVexplot::SetChartFrameColor(TColor value) { StoreAndRepaint(FChartFrameColor, std::move(value)); }
void TCustomVexplot::SetGridColor(TColor value) { StoreAndRepaint(FGridColor, std::move(value)); }
void TCustomVexplot::SetGridStyle(GridStyleType value) { StoreAndRepaint(FGridStyle, std::move(value)); }
void TCustomVexplot::SetShadowStyle(TShadowStyle value) { StoreAndRepaint(FShadowStyle, std::move(value)); }
void TCustomVexplot::SetShadowColor(TColor value) { StoreAndRepaint(FShadowColor, std::move(value)); }
void TCustomVexplot::SetShadowBakColor(TColor value) { StoreAndRepaint(FShadowBakColor, std::move(value)); }
void TCustomVexplot::SetCaption(std::string value) {
  CheckTextLength(value, "Caption");
  StoreAndRepaint(FCaption, std::move(value));
}
void TCustomVexplot::SetCaptionPosX(int value) { StoreAndRepaint(FCaptionPosX, std::move(value)); }
void TCustomVexplot::SetCaptionPosY(int value) { StoreAndRepaint(FCaptionPosY, std::move(value)); }
void TCustomVexplot::SetCaptionAlignment(TAlignment value) { StoreAndRepaint(FCaptionAlignment, std::move(value)); }
void TCustomVexplot::SetCaptionAnchorHoriz(TCaptionAnchorHoriz value) { StoreAndRepaint(FCaptionAnchorHoriz, std::move(value)); }
void TCustomVexplot::SetCaptionAnchorVert(TCaptionAnchorVert value) { StoreAndRepaint(FCaptionAnchorVert, std::move(value)); }

void TCustomVexplot::SetCaptionTrim(int value) {
  // 0 switches trimming off. Any other value is clamped: for example, 3 becomes 5, -4 becomes 5
  // and 150 becomes 100.
  FCaptionTrim = value == 0 ? 0 : std::clamp(value, 5, 100);
  RepaintIfAutomatic();
}

void TCustomVexplot::SetGridDx(double value) {
  // FiniteValue raises for NaN and infinities and returns the value. A value below -3, such as -4,
  // leaves the step unchanged, while -2.5 is stored.
  if (FiniteValue(value, "GridDx") < -3) return;
  FGridDx = value;
  RepaintIfAutomatic();
}

void TCustomVexplot::SetGridDy(double value) {
  if (FiniteValue(value, "GridDy") < -3) return;
  FGridDy = value;
  RepaintIfAutomatic();
}

void TCustomVexplot::SetBackGroundImg(const TBakGndImg& value) {
  // Assigning the chart's own object to itself is skipped, but a repaint still follows.
  if (&value != FBackGroundImg.get()) FBackGroundImg->Assign(value);
  RepaintIfAutomatic();
}

// ---- Layers -----------------------------------------------------------------------------------------

void TCustomVexplot::UpdateLayerMapping() {
  // The mapping is about to change, so the picture is counted as changed even when the work is put
  // off.
  PictureChanged();
  if (IsLoading()) return;
  // Inside a batch, only a note is made; DoPutOff computes the mapping once when the outermost
  // batch ends.
  if (FDeferDepth > 0) {
    FMappingPending = true;
    return;
  }
  std::array<TAxisRange, LayerCount> x;
  std::array<TAxisRange, LayerCount> y;
  for (std::size_t i = 0; i < LayerCount; ++i) {
    // Axis numbers are 1-based, while the range arrays are 0-based.
    x[i] = RangeOf(FAxes.X(static_cast<int>(i) + 1));
    y[i] = RangeOf(FAxes.Y(static_cast<int>(i) + 1));
  }
  // May raise for a logarithmic axis over a non-positive range; the mapping then stays as it was
  // before.
  FMapping.Update(Geometry(), x, y);
}

// ---- Data sharing -----------------------------------------------------------------------------------

TCustomVexplot* TCustomVexplot::UseDataOf() const {
  // The chart owning the group's list, or nullptr when this chart uses its own list.
  return FSharing.Owner() != nullptr ? &FSharing.Owner()->Chart() : nullptr;
}

TCustomVexplot* TCustomVexplot::Sharer(int index) const {
  const auto users = FSharing.Users();
  // Indexes outside the users joined so far give nullptr. For example, index 2 with two users
  // gives nullptr.
  if (index < 0 || static_cast<std::size_t>(index) >= users.size()) return nullptr;
  return &users[static_cast<std::size_t>(index)]->Chart();
}

void TCustomVexplot::SetUseDataOf(TCustomVexplot* chart) {
  PictureChanged();
  // FSharing decides from both charts' groups whether to do nothing, leave, join, or refuse with a
  // reason.
  const TDataSharing::TShareDecision decision = FSharing.Decide(chart != nullptr ? &chart->FSharing : nullptr);
  switch (decision.Action) {
    case TDataSharing::TShareAction::saNothing:
      return;
    case TDataSharing::TShareAction::saLeave:
      FSharing.Leave();
      // After leaving, the chart copies the list it was showing, so its picture stays the same.
      KeepOwnCopyOfData();
      RepaintIfAutomatic();
      return;
    case TDataSharing::TShareAction::saJoin:
      FSharing.Join(*decision.Owner);
      // The joining chart takes the owner's list pointer; its previous items are no longer shown.
      TakeData(decision.Owner->Chart());
      RepaintIfAutomatic();
      return;
    default:
      // Every refusal is only reported in a message box; no sharing state changes.
      ShowMessage(std::string(ShareRefusalText(decision.Action)));
      return;
  }
}

void TCustomVexplot::KeepOwnCopyOfData() {
  PictureChanged();
  // Copy-constructs the shared container, so later appends here no longer reach the group.
  FData = std::make_shared<TVxItemContainer>(*FData);
  // The cache refers to the old list, so it must not match appends to the copy.
  FAppendCache = {};
}

void TCustomVexplot::PropagateData() {
  if (FSharing.Alone()) return;  // nobody to hand the list to: every append comes here
  // Each member takes this chart's list pointer. TakeData clears a member's append cache only when
  // the pointer actually changes.
  FSharing.ForEachGroupMember([this](TCustomVexplot& member) { member.TakeData(*this); });
}

void TCustomVexplot::RepaintGroup() {
  FSharing.ForEachGroupMember([](TCustomVexplot& member) { member.RepaintIfAutomatic(); });
}

void TCustomVexplot::LeaveGroupOnDestruction() {
  // Users keep what they show, in storage of their own; nobody is left pointing at this chart.
  while (!FSharing.Users().empty()) {
    TCustomVexplot& user = FSharing.Users().front()->Chart();
    user.FSharing.Leave();
    user.KeepOwnCopyOfData();
  }
  // Then this chart leaves any group it belongs to itself.
  FSharing.Leave();
}

std::span<const TPropertyInfo> TCustomVexplot::PublishedProperties() const {
  using C = TCustomVexplot;
  // The static tables are built once and shared by every chart. LRim, RRim, TRim and BRim are
  // second names for the four margins, and TextBkColor is a second name for FillColor.
  static const std::array own = {
      Property<&C::AllocSize, &C::SetAllocSize>("AllocSize"),
      Property<&C::AutoRedraw, &C::SetAutoRedraw>("AutoRedraw"),
      Property<&C::AvoidDuplicateMarks, &C::SetAvoidDuplicateMarks>("AvoidDuplicateMarks"),
      ObjectProperty<C, TBakGndImg, &C::BackGroundImg>("BackGroundImg", "TBakGndImg"),
      Property<&C::Caption, &C::SetCaption>("Caption"),
      Property<&C::CaptionAlignment, &C::SetCaptionAlignment>("CaptionAlignment"),
      Property<&C::CaptionAnchorHoriz, &C::SetCaptionAnchorHoriz>("CaptionAnchorHoriz"),
      Property<&C::CaptionAnchorVert, &C::SetCaptionAnchorVert>("CaptionAnchorVert"),
      Property<&C::CaptionPosX, &C::SetCaptionPosX>("CaptionPosX"),
      Property<&C::CaptionPosY, &C::SetCaptionPosY>("CaptionPosY"),
      Property<&C::CaptionTrim, &C::SetCaptionTrim>("CaptionTrim"),
      ColorProperty<&C::ChartColor, &C::SetChartColor>("ChartColor"),
      ColorProperty<&C::ChartFrameColor, &C::SetChartFrameColor>("ChartFrameColor"),
      Property<&C::ClassDefault, &C::SetClassDefault>("ClassDefault"),
      ColorProperty<&C::DataColor, &C::SetDataColor>("DataColor"),
      ColorProperty<&C::FillColor, &C::SetFillColor>("FillColor"),
      ObjectProperty<TCustomControl, TFont, &TCustomControl::Font>("Font", "TFont"),
      ColorProperty<&C::GridColor, &C::SetGridColor>("GridColor"),
      Property<&C::GridDx, &C::SetGridDx>("GridDx"),
      Property<&C::GridDy, &C::SetGridDy>("GridDy"),
      Property<&C::GridStyle, &C::SetGridStyle>("GridStyle"),
      Property<&C::Isometric, &C::SetIsometric>("Isometric", "False"),
      ObjectProperty<C, TJointLayers, &C::JointLayers>("JointLayers", "TJointLayers"),
      Property<&C::LineWidth, &C::SetLineWidth>("LineWidth"),
      Property<&C::MarginLeft, &C::SetMarginLeft>("MarginLeft", "50"),
      Property<&C::MarginRight, &C::SetMarginRight>("MarginRight", "10"),
      Property<&C::MarginTop, &C::SetMarginTop>("MarginTop", "16"),
      Property<&C::MarginBottom, &C::SetMarginBottom>("MarginBottom", "32"),
      Property<&C::MarginLeft, &C::SetMarginLeft>("LRim", "50"),
      Property<&C::MarginRight, &C::SetMarginRight>("RRim", "10"),
      Property<&C::MarginTop, &C::SetMarginTop>("TRim", "16"),
      Property<&C::MarginBottom, &C::SetMarginBottom>("BRim", "32"),
      Property<&C::MinDupMarkDist, &C::SetMinDupMarkDist>("MinDupMarkDist"),
      Property<&C::PenStyle, &C::SetPenStyle>("PenStyle"),
      Property<&TCustomControl::RenderQuality, &TCustomControl::SetRenderQuality>("RenderQuality", "rqExact"),
      ObjectProperty<C, TScalePropsHoriz, &C::Scale1X>("Scale1X", "TScalePropsHoriz"),
      ObjectProperty<C, TScalePropsHoriz, &C::Scale2X>("Scale2X", "TScalePropsHoriz"),
      ObjectProperty<C, TScalePropsHoriz, &C::Scale3X>("Scale3X", "TScalePropsHoriz"),
      ObjectProperty<C, TScalePropsHoriz, &C::Scale4X>("Scale4X", "TScalePropsHoriz"),
      ObjectProperty<C, TScalePropsVert, &C::Scale1Y>("Scale1Y", "TScalePropsVert"),
      ObjectProperty<C, TScalePropsVert, &C::Scale2Y>("Scale2Y", "TScalePropsVert"),
      ObjectProperty<C, TScalePropsVert, &C::Scale3Y>("Scale3Y", "TScalePropsVert"),
      ObjectProperty<C, TScalePropsVert, &C::Scale4Y>("Scale4Y", "TScalePropsVert"),
      Property<&C::SeriesPalette, &C::SetSeriesPalette>("SeriesPalette", "spNone"),
      ColorProperty<&C::ShadowBakColor, &C::SetShadowBakColor>("ShadowBakColor"),
      ColorProperty<&C::ShadowColor, &C::SetShadowColor>("ShadowColor"),
      Property<&C::ShadowStyle, &C::SetShadowStyle>("ShadowStyle"),
      Property<&C::ShadowWidth, &C::SetShadowWidth>("ShadowWidth", "0"),
      Property<&C::TextAlignment, &C::SetTextAlignment>("TextAlignment"),
      ColorProperty<&C::FillColor, &C::SetFillColor>("TextBkColor"),
      Property<&C::TextBkStyle, &C::SetTextBkStyle>("TextBkStyle"),
      ObjectProperty<C, TFont, &C::TextFont>("TextFont", "TFont"),
      FontStylesProperty<&C::TextFontStyle, &C::SetTextFontStyle>("TextFontStyle"),
      AcyclicReferenceProperty<&C::UseDataOf, &C::SetUseDataOf>("UseDataOf", "TCustomVexplot"),
      ColorProperty<&C::WindColor, &C::SetWindColor>("WindColor"),
  };
  static const std::array drawingEvents = {
      EventField<C, TRenderEvent, &C::OnScalesRendered>("OnScalesRendered", "TRenderEvent"),
      EventField<C, TRenderEvent, &C::OnBeforeRenderData>("OnBeforeRenderData", "TRenderEvent"),
      EventField<C, TRenderEvent, &C::OnDataRendered>("OnDataRendered", "TRenderEvent"),
      EventField<C, TBeforeRenderCItemEvent, &C::OnBeforeRenderChartItem>("OnBeforeRenderChartItem",
                                                                          "TBeforeRenderCItemEvent"),
      EventField<C, TBeforeRenderTextEvent, &C::OnBeforeRenderText>("OnBeforeRenderText", "TBeforeRenderTextEvent"),
      EventField<C, TScaleTickDrawnEvent, &C::OnScaleTickDrawn>("OnScaleTickDrawn", "TScaleTickDrawnEvent"),
      EventField<C, TBeforeTickLabelEvent, &C::OnBeforeTickLabel>("OnBeforeTickLabel", "TBeforeTickLabelEvent"),
  };
  // The order of the joined tables is the order of the published list: control bounds, chart
  // settings, control display settings, then drawing events.
  static const std::vector<TPropertyInfo> table =
      JoinedTables({ControlBoundsProperties(), own, ControlDisplayProperties(), drawingEvents});
  // The span refers to the static vector, so it stays valid after this call returns.
  return table;
}

// A new chart with the constructor's reset settings.
std::unique_ptr<TComponent> TCustomVexplot::CreateDefaultInstance() const { return std::make_unique<TCustomVexplot>(); }

}  // namespace zevo
