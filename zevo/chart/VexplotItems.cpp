// The display-list operations of the chart and the appends of every item kind.
#include <cmath>
#include <numbers>

#include "zevo/chart/CustomVexplot.h"
#include "zevo/chart/ItemKindTraits.h"
#include "zevo/support/Errors.h"

namespace zevo {

namespace {

// The kind's table entry says which modes it understands (see TvxChartItem).
void CheckCoordMode(std::uint8_t mode, TvxItemKind kind) {
  // The table is indexed by the kind's underlying value. Modes 0 up to that kind's
  // HighestCoordMode pass. The mode is unsigned, so there is no lower bound to test, and any
  // higher mode throws.
  if (mode > TItemKindTraits::Table[static_cast<std::size_t>(kind)].HighestCoordMode)
    throw EZevoVexplotError("CoordMode " + std::to_string(mode) + " is not valid for this item kind.");
}

void CheckLongTextIndex(int index) {
  // Long texts are numbered from 1, so slot 0 is never a valid index here.
  if (index < 1 || index > LongTextCount)
    throw EZevoVexplotError("Long text number " + std::to_string(index) + " is outside 1..50.");
}

// Arc angles are stored as radians x 100000000; only the direction of the radial matters, so the
// angle is first brought into -pi..pi, which keeps the stored number inside 32 bits.
std::int32_t ArcAngle(double radians) {
  // NaN and infinities are stored as angle 0 rather than reaching the integer conversion.
  if (!std::isfinite(radians)) return 0;
  // std::remainder gives a value in [-pi, pi], so the product stays within about ±314159266, well
  // inside int32. For example, 7.0 rad becomes 7 − 2pi ≈ 0.71681 and is stored as 71681469.
  return static_cast<std::int32_t>(std::nearbyint(std::remainder(radians, 2 * std::numbers::pi) * 100000000.0));
}

}  // namespace

// ---- List operations --------------------------------------------------------------------------------

void TCustomVexplot::PlaceMark(double x, double y, std::uint8_t mark) { AppendMark(x, y, mark, 0); }

// The double overload always passes mode 0. Only this integer overload switches to mode 1, and
// only while appending to the annotation list.
void TCustomVexplot::PlaceMark(int x, int y, std::uint8_t mark) {
  // On the annotation list integer positions are data-area pixels.
  AppendMark(static_cast<double>(x), static_cast<double>(y), mark, FAnnotationMode ? 1 : 0);
}

void TCustomVexplot::AppendMark(double x, double y, std::uint8_t mark, std::uint8_t coordMode) {
  AppendPointItem(x, y, TvxItemKind::ikMark, mark, coordMode);
}

// Appends one point-like item. The interned attribute set is cached in FAppendCache, so a run of
// appends with the same kind, mode and Param3 interns only once. The cache is invalid if the
// target list, its epoch, the stamp version or the key differs.
void TCustomVexplot::AppendPointItem(double x, double y, TvxItemKind kind, std::int32_t param3,
                                     std::uint8_t coordMode) {
  TVxItemContainer& list = TargetList();
  // Packs kind into bit 40 and up, coordMode into bits 32–39 and Param3 into the low 32 bits.
  // Param3 is cast to uint32 first so a negative value cannot sign-extend over the other fields.
  // For example, kind 3, mode 1, Param3 −1 gives 0x0301FFFFFFFF.
  const std::uint64_t key = std::uint64_t{static_cast<std::uint8_t>(kind)} << 40 |
                            std::uint64_t{coordMode} << 32 | static_cast<std::uint32_t>(param3);
  TAppendCache& cache = FAppendCache;
  if (cache.List != &list || cache.Epoch != list.Epoch() || cache.StampVersion != FStampVersion ||
      cache.Key != key) {
    TItemAttributes attributes = Stamped(kind);
    // For kinds without fill, the stamped fill colour is replaced by the default. The current fill
    // colour therefore plays no part in their attributes.
    if (!TItemKindTraits::Table[static_cast<std::size_t>(kind)].TakesFill)
      attributes.FillColor = TItemAttributes{}.FillColor;
    attributes.Param3 = param3;
    attributes.CoordMode = coordMode;
    // The cache stores the list's epoch and the stamp version at the moment of interning. A later
    // change to either forces a fresh intern.
    cache = {&list, list.Epoch(), FStampVersion, key, list.Intern(attributes)};
  }
  // FAllocSize is handed over as the list's growth step.
  list.AppendPoint(x, y, cache.Attributes, FAllocSize);
  AfterAppend();
}

// The bitmap is resized to the current geometry before the background is painted on it. The list
// is emptied afterwards, and PropagateData passes the empty list on.
void TCustomVexplot::ClearItems() {
  PictureChanged();
  SizeDataBitmap();
  DrawDataBackground(FDataBitmap.Canvas(), 0, 0, FDataBitmap.Width(), FDataBitmap.Height());
  FData->Clear();
  PropagateData();
}

void TCustomVexplot::RemoveLastToken() {
  // Always removes from the data list, even while annotation mode is on.
  FData->RemoveLast();
  PropagateData();
}

void TCustomVexplot::ShowItems() {
  if (Visible()) {
    // The shown position becomes the last index. On an empty list that is −1.
    FData->SetShownPosition(FData->Count() - 1);
    PropagateData();
    if (FAutoRedraw) {
      // Tries to redraw only the changed items and falls back to the whole data area.
      // MarkUnchanged afterwards means the next call starts from items appended after this one.
      if (!RedrawChangedItems()) RedrawDataArea();
      FData->MarkUnchanged();
    } else {
      Paint();
    }
  }
  // Runs even when the control is not visible.
  RepaintGroup();
}

// Only the annotation list is emptied; the annotation long texts and their flags stay.
void TCustomVexplot::ClearAnnotations() { FAnnot.Clear(); }

int TCustomVexplot::KindCount(int kind) const {
  // A kind outside 0..ItemKindCount−1 counts as 0 instead of throwing.
  return kind >= 0 && kind < ItemKindCount ? FData->KindCount(static_cast<TvxItemKind>(kind)) : 0;
}

bool TCustomVexplot::SetLongText(int index, std::string text) {
  // An out-of-range index gives false here, unlike the throwing check used by the appends.
  if (index < 1 || index > LongTextCount) return false;
  PictureChanged();
  (FAnnotationMode ? FAnnotTexts : FDataTexts)[static_cast<std::size_t>(index)] = std::move(text);
  (FAnnotationMode ? FAnnotTextsAppended : FDataTextsAppended).reset(static_cast<std::size_t>(index));
  return true;
}

void TCustomVexplot::ClearLongTexts() {
  // Only the long texts of the list currently targeted by annotation mode are emptied.
  PictureChanged();
  (FAnnotationMode ? FAnnotTexts : FDataTexts) = {};
  (FAnnotationMode ? FAnnotTextsAppended : FDataTextsAppended).reset();
}

// ---- Appends ----------------------------------------------------------------------------------------

TVxItemContainer& TCustomVexplot::TargetList() { return FAnnotationMode ? FAnnot : *FData; }

// Copies the current layer, class, colours, pen style and line width. Param3 and CoordMode are
// left at their defaults for the caller to fill in.
TItemAttributes TCustomVexplot::Stamped(TvxItemKind kind) const {
  TItemAttributes attributes;
  attributes.Kind = kind;
  attributes.Layer = FCurrentLayer;
  attributes.ItemClass = FClassDefault;
  attributes.Color = FDataColor;
  attributes.FillColor = FFillColor;
  attributes.PenStyle = FPenStyle;
  attributes.LineWidth = FLineWidth;
  return attributes;
}

TvxChartItem TCustomVexplot::NewItem(TvxItemKind kind, double x1, double y1, double x2, double y2) const {
  // X2/Y2 carry whatever second pair the kind needs: an end point, radii, offsets or error bounds.
  TvxChartItem item = Stamped(kind).Record();
  item.X = x1;
  item.Y = y1;
  item.X2 = x2;
  item.Y2 = y2;
  return item;
}

void TCustomVexplot::AppendItem(const TvxChartItem& item) {
  // Unlike AppendPointItem, no attribute cache is used; every item goes through the list's own
  // Append.
  TargetList().Append(item, FAllocSize);
  AfterAppend();
}

void TCustomVexplot::MoveTo(double x, double y, std::uint8_t coordMode) {
  CheckCoordMode(coordMode, TvxItemKind::ikMoveTo);
  AppendPointItem(x, y, TvxItemKind::ikMoveTo, 0, coordMode);
}

void TCustomVexplot::LineTo(double x, double y, std::uint8_t coordMode) {
  CheckCoordMode(coordMode, TvxItemKind::ikLineTo);
  AppendPointItem(x, y, TvxItemKind::ikLineTo, 0, coordMode);
}

// Relative moves take integer steps, stored as doubles with mode 0 and no mode check.
void TCustomVexplot::MoveRel(int dx, int dy) { AppendPointItem(dx, dy, TvxItemKind::ikMoveRel, 0, 0); }

void TCustomVexplot::LineRel(int dx, int dy) { AppendPointItem(dx, dy, TvxItemKind::ikLineRel, 0, 0); }

void TCustomVexplot::Line(double x1, double y1, double x2, double y2, std::uint8_t coordMode) {
  CheckCoordMode(coordMode, TvxItemKind::ikLine);
  TvxChartItem item = NewItem(TvxItemKind::ikLine, x1, y1, x2, y2);
  item.CoordMode = coordMode;
  AppendItem(item);
}

void TCustomVexplot::Rectangle(double x1, double y1, double x2, double y2, bool transparent, std::uint8_t coordMode) {
  CheckCoordMode(coordMode, TvxItemKind::ikRect);
  TvxChartItem item = NewItem(TvxItemKind::ikRect, x1, y1, x2, y2);
  item.Transparent = transparent;
  item.CoordMode = coordMode;
  AppendItem(item);
}

void TCustomVexplot::FramedRect(double x1, double y1, double x2, double y2, TColor frameColor1, TColor frameColor2,
                                TFrameStyle frameStyle, std::uint8_t coordMode) {
  CheckCoordMode(coordMode, TvxItemKind::ikFramedRect);
  TvxChartItem item = NewItem(TvxItemKind::ikFramedRect, x1, y1, x2, y2);
  item.FrameColor1 = frameColor1;
  item.FrameColor2 = frameColor2;
  item.FrameStyle = frameStyle;
  item.CoordMode = coordMode;
  AppendItem(item);
}

void TCustomVexplot::CenteredRect(double x, double y, int halfWidth, int halfHeight, bool transparent) {
  // The centre goes into X/Y. The half sizes are pixel counts kept in Param1/Param2, and X2/Y2
  // stay 0.
  TvxChartItem item = NewItem(TvxItemKind::ikCenteredRect, x, y, 0, 0);
  item.Param1 = halfWidth;
  item.Param2 = halfHeight;
  item.Transparent = transparent;
  AppendItem(item);
}

void TCustomVexplot::Bar3D(double x1, double y1, double x2, double y2, int angleDegrees, int depthPixels) {
  TvxChartItem item = NewItem(TvxItemKind::ikBar3D, x1, y1, x2, y2);
  item.Param1 = angleDegrees;
  item.Param2 = depthPixels;
  AppendItem(item);
}

void TCustomVexplot::AppendText(TvxItemKind kind, double x, double y, double dx, double dy, std::string_view text,
                                int longTextIndex, int fontSize, std::uint8_t coordMode) {
  TvxChartItem item = NewItem(kind, x, y, dx, dy);
  // LineWidth is reused to hold the long-text index, overwriting the stamped pen width. An index
  // of 0 means the text fits the short field. LongTextFor reads this same field back from the
  // list.
  item.LineWidth = longTextIndex;
  item.ShortText.Assign(text);
  item.Param1 = fontSize;
  // Param2 is 1 only for a solid text background.
  item.Param2 = FTextBkStyle == TTextBkg::tbSolid ? 1 : 0;
  item.Param3 = static_cast<std::int32_t>(FTextAlignment);
  item.CoordMode = coordMode;
  AppendItem(item);
}

int TCustomVexplot::LongTextFor(std::string_view text) {
  // Length is measured in bytes. A text of up to MaxLength bytes needs no long-text entry.
  if (text.size() <= TShortText::MaxLength) return 0;
  TLongTextArray& texts = FAnnotationMode ? FAnnotTexts : FDataTexts;
  std::bitset<LongTextCount + 1>& appended = FAnnotationMode ? FAnnotTextsAppended : FDataTextsAppended;
  // Reuses an entry this code appended earlier with exactly the same text, so repeating a label
  // takes no new slot.
  for (std::size_t i = 1; i <= LongTextCount; ++i)
    if (appended[i] && texts[i] == text) return static_cast<int>(i);
  // Entries that items of the list refer to are taken, whatever they hold.
  const TVxItemContainer& list = FAnnotationMode ? FAnnot : *FData;
  std::bitset<LongTextCount + 1> referred;
  const TChunkedArray<TVxItemContainer::TEntry>& entries = list.Entries();
  // Walks every used entry of every chunk of the target list to collect the indices its text items
  // still refer to.
  for (std::size_t chunk = 0; chunk < entries.ChunkCount(); ++chunk) {
    for (const TVxItemContainer::TEntry& entry : entries.Used(chunk)) {
      const TItemAttributes& item = list.AttributesOf(entry);
      const TItemKindTraits* traits = KindTraits(item.Kind);
      const bool textKind = traits != nullptr && traits->Text;
      // Non-text kinds and LineWidth values outside 1..LongTextCount are ignored, so 0 (short
      // text) marks nothing.
      if (textKind && item.LineWidth >= 1 && item.LineWidth <= LongTextCount)
        referred.set(static_cast<std::size_t>(item.LineWidth));
    }
  }
  for (std::size_t i = 1; i <= LongTextCount; ++i) {
    // A slot is free when no item refers to it and it is either empty or was appended here. For
    // example, slot 3 appended for items that have since been removed gets overwritten. A slot
    // filled through SetLongText is never taken.
    if (referred[i] || !(texts[i].empty() || appended[i])) continue;
    texts[i] = text;
    appended.set(i);
    PictureChanged();
    return static_cast<int>(i);
  }
  // Thrown only when every slot is referred to or explicitly set.
  throw EZevoVexplotError("No long text is free for a text of more than 17 bytes: all 50 are in use.");
}

void TCustomVexplot::Text(double x, double y, std::string_view text, int fontSize, std::uint8_t coordMode) {
  CheckCoordMode(coordMode, TvxItemKind::ikText);
  // If LongTextFor throws, no item is appended.
  AppendText(TvxItemKind::ikText, x, y, 0, 0, text, LongTextFor(text), fontSize, coordMode);
}

void TCustomVexplot::TextLong(double x, double y, int longTextIndex, int fontSize, std::uint8_t coordMode) {
  CheckCoordMode(coordMode, TvxItemKind::ikText);
  // Only the index range is checked; the entry may still be empty.
  CheckLongTextIndex(longTextIndex);
  // The short text is empty, and rendering relies on the long-text entry alone.
  AppendText(TvxItemKind::ikText, x, y, 0, 0, {}, longTextIndex, fontSize, coordMode);
}

void TCustomVexplot::TextOffset(double x, double y, double dx, double dy, std::string_view text, int fontSize) {
  // Offset texts always use mode 0 and skip the mode check.
  AppendText(TvxItemKind::ikTextOffset, x, y, dx, dy, text, LongTextFor(text), fontSize, 0);
}

void TCustomVexplot::TextOffsetLong(double x, double y, double dx, double dy, int longTextIndex, int fontSize) {
  CheckLongTextIndex(longTextIndex);
  AppendText(TvxItemKind::ikTextOffset, x, y, dx, dy, {}, longTextIndex, fontSize, 0);
}

void TCustomVexplot::Ellipse(double x, double y, double radiusX, double radiusY, bool transparent) {
  TvxChartItem item = NewItem(TvxItemKind::ikEllipse, x, y, radiusX, radiusY);
  item.Transparent = transparent;
  AppendItem(item);
}

void TCustomVexplot::Arc(double x, double y, double radiusX, double radiusY, double startAngle, double endAngle) {
  TvxChartItem item = NewItem(TvxItemKind::ikArc, x, y, radiusX, radiusY);
  // Both angles are normalised and scaled by ArcAngle before they are stored.
  item.Param1 = ArcAngle(startAngle);
  item.Param2 = ArcAngle(endAngle);
  AppendItem(item);
}

void TCustomVexplot::AppendArrow(TvxItemKind kind, double x1, double y1, double x2, double y2, int headLength,
                                 bool openHeads, std::uint8_t coordMode) {
  // The mode is checked against the specific arrow kind, since the single and double arrow kinds
  // each have their own table entry.
  CheckCoordMode(coordMode, kind);
  TvxChartItem item = NewItem(kind, x1, y1, x2, y2);
  item.Param1 = headLength;
  // Transparent carries whether the heads are open.
  item.Transparent = openHeads;
  item.CoordMode = coordMode;
  AppendItem(item);
}

void TCustomVexplot::Arrow(double x1, double y1, double x2, double y2, int headLength, bool openHead,
                           std::uint8_t coordMode) {
  AppendArrow(TvxItemKind::ikArrow, x1, y1, x2, y2, headLength, openHead, coordMode);
}

void TCustomVexplot::DoubleArrow(double x1, double y1, double x2, double y2, int headLength, bool openHeads,
                                 std::uint8_t coordMode) {
  AppendArrow(TvxItemKind::ikDoubleArrow, x1, y1, x2, y2, headLength, openHeads, coordMode);
}

void TCustomVexplot::ErrorBar(double x, double y, double lower, double upper, bool horizontal, std::uint8_t mark) {
  TvxChartItem item = NewItem(TvxItemKind::ikErrorBar, x, y, lower, upper);
  // Param1 is 1 for a horizontal bar. The lower and upper bounds travel in X2/Y2 and the mark in
  // Param3.
  item.Param1 = horizontal ? 1 : 0;
  item.Param3 = mark;
  AppendItem(item);
}

void TCustomVexplot::ShiftedLine(double x1, double y1, double x2, double y2, int dx, int dy) {
  TvxChartItem item = NewItem(TvxItemKind::ikShiftedLine, x1, y1, x2, y2);
  // The pixel shift goes into Param1/Param2, while X2/Y2 keep the end point.
  item.Param1 = dx;
  item.Param2 = dy;
  AppendItem(item);
}

void TCustomVexplot::LineOffset(double x, double y, double dx, double dy) {
  AppendItem(NewItem(TvxItemKind::ikLineOffset, x, y, dx, dy));
}

void TCustomVexplot::VertLine(double x, std::uint8_t coordMode) {
  CheckCoordMode(coordMode, TvxItemKind::ikVertLine);
  // The unused coordinate is stored as 0. Because these go through AppendPointItem, consecutive
  // lines share one cached attribute set.
  AppendPointItem(x, 0, TvxItemKind::ikVertLine, 0, coordMode);
}

void TCustomVexplot::HorizLine(double y, std::uint8_t coordMode) {
  CheckCoordMode(coordMode, TvxItemKind::ikHorizLine);
  AppendPointItem(0, y, TvxItemKind::ikHorizLine, 0, coordMode);
}

void TCustomVexplot::Cross(double x, double y, double hx, double hy, std::uint8_t coordMode) {
  CheckCoordMode(coordMode, TvxItemKind::ikCross);
  // The half extents hx/hy are stored in X2/Y2.
  TvxChartItem item = NewItem(TvxItemKind::ikCross, x, y, hx, hy);
  item.CoordMode = coordMode;
  AppendItem(item);
}

}  // namespace zevo
