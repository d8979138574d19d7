/*
 * Holds the published settings of one scale and keeps its range consistent as they change. Setters
 * store a value, in some cases clamped or refused, and report through Changed(); the owned date
 * format and font report their own edits through the same call. The range setters, SetMinRange and
 * SetLogarithmic depend on one another: outside reading, a range narrower than MinRange is
 * widened, and a logarithmic scale can ignore ends below LogThreshold. While FReading is set those
 * checks are skipped, and EndReading applies the minimum width once a whole description has been
 * read.
 */
#include "zevo/scales/ScaleProps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "zevo/host/Control.h"

namespace zevo {

TScaleProps::TScaleProps() {
  // The date format of an axis starts from the usual calendar settings, not from the bare object's.
  FDateFormat.SetTimeFormat(TTimeFormat::tfHHMMSS);
  FDateFormat.SetDateSeparator('-');
  FDateFormat.SetTimeSeparator(':');
  FDateFormat.SetYearLength(TYearLength::ylYYYY);
  FDateFormat.SetMonthName(true);
  FDateFormat.SetDateOrder(TDateOrder::doDDMMYY);
  FDateFormat.SetDateForTime(TDateForTime::dtOnePerDay);
  // Hooking both owned objects here means edits made directly on DateFormat or Font, not only
  // through SetDateFormat or SetFont, reach Changed().
  FDateFormat.SetOnChange([this](TObject*) { Changed(); });
  FFont.SetOnChange([this](TObject*) { Changed(); });
}

void TScaleProps::SetCaption(std::string value) {
  CheckTextLength(value, "Caption");
  StoreAndNotify(FCaption, std::move(value));
}
void TScaleProps::SetCaptionPosX(int value) { StoreAndNotify(FCaptionPosX, value); }
void TScaleProps::SetCaptionPosY(int value) { StoreAndNotify(FCaptionPosY, value); }
void TScaleProps::SetCaptionAlignment(TAlignment value) { StoreAndNotify(FCaptionAlignment, value); }
void TScaleProps::SetCaptionAnchor(TScaleUnitAnchor value) { StoreAndNotify(FCaptionAnchor, value); }
void TScaleProps::SetCaptionRotated(bool value) { StoreAndNotify(FCaptionRotated, value); }
void TScaleProps::SetColorScale(TColor value) { StoreAndNotify(FColorScale, value); }
// Out-of-range counts are clamped, not refused: 20 is stored as 12, -5 as -3.
void TScaleProps::SetDecPlaces(int value) { StoreAndNotify(FDecPlaces, std::clamp(value, -3, 12)); }
void TScaleProps::SetMinTicks(int value) { StoreAndNotify(FMinTicks, value); }
void TScaleProps::SetShortTicks(bool value) { StoreAndNotify(FShortTicks, value); }
void TScaleProps::SetTrimZeros(bool value) { StoreAndNotify(FTrimZeros, value); }
void TScaleProps::SetScaleInscript(std::string value) {
  CheckTextLength(value, "ScaleInscript");
  StoreAndNotify(FScaleInscript, std::move(value));
}

void TScaleProps::SetUserTickText(std::string value) {
  CheckTextLength(value, "UserTickText");
  StoreAndNotify(FUserTickText, std::move(value));
}

void TScaleProps::SetVisible(bool value) { StoreAndNotify(FVisible, value); }

void TScaleProps::SetFont(const TFont& value) {
  FFont.Assign(value);
  Changed();
}

void TScaleProps::SetDateFormat(const TDTLabel& value) {
  FDateFormat.Assign(value);
  Changed();
}

int TScaleProps::ScalePos() const { return IsHorizontal() ? FScalePosHoriz : FScalePosVert; }

// Horizontal and vertical positions are kept apart, so the value goes to whichever field ScalePos
// reads for the current orientation.
void TScaleProps::SetScalePos(int value) {
  StoreAndNotify(IsHorizontal() ? FScalePosHoriz : FScalePosVert, std::clamp(value, -MaxControlSide, MaxControlSide));
}

void TScaleProps::SetRangeLow(double value) {
  if (!std::isfinite(value)) return;
  if (!FReading && std::fabs(FRangeHigh - value) < FMinRange) {
    const double high = value + FMinRange;
    if (!std::isfinite(high)) return;
    FRangeLow = value;
    FRangeHigh = high;
  } else if (FReading || !(FLogarithmic && value < LogThreshold)) {
    FRangeLow = value;
  }
  Changed();
}

// Mirrors SetRangeLow: a high too close to the low pushes the low to value - MinRange, so low 3.8,
// MinRange 1 and high 4 give 3..4.
void TScaleProps::SetRangeHigh(double value) {
  if (!std::isfinite(value)) return;
  if (!FReading && std::fabs(value - FRangeLow) < FMinRange) {
    const double low = value - FMinRange;
    if (!std::isfinite(low)) return;
    FRangeHigh = value;
    FRangeLow = low;
  } else if (FReading || !(FLogarithmic && value < LogThreshold)) {
    FRangeHigh = value;
  }
  Changed();
}

// Switching off always takes effect, and so does any value while loading; otherwise switching on
// needs both ends at or above LogThreshold and a label type other than ftDateTime, and is silently
// ignored without them.
void TScaleProps::SetLogarithmic(bool value) {
  if (!value || FLoading) {
    FLogarithmic = value;
  } else if (FRangeLow >= LogThreshold && FRangeHigh >= LogThreshold && FLabelType != TFigType::ftDateTime) {
    FLogarithmic = true;
  }
  Changed();
}

void TScaleProps::SetMinRange(double value) {
  // NaN fails the first test just as values at or below LogThreshold do.
  if (!(value > LogThreshold) || !std::isfinite(value)) return;
  FMinRange = value;
  // Outside reading, a range already narrower than the new minimum is widened around its centre at
  // once.
  if (FReading || std::fabs(FRangeHigh - FRangeLow) >= value) return;
  WidenToMinRange();
}

void TScaleProps::EndReading() {
  FReading = false;
  // A range up to 1% narrower than MinRange is kept as read; only a clearly narrower one is
  // widened.
  if (std::fabs(FRangeHigh - FRangeLow) < 0.99 * FMinRange) WidenToMinRange();
}

void TScaleProps::WidenToMinRange() {
  const double value = FMinRange;
  // Widening keeps the centre: 4..4.2 with MinRange 1 becomes 3.6..4.6, and low ends up below high
  // whatever order the ends had before.
  const double centre = (FRangeHigh + FRangeLow) / 2;
  const double low = centre - value / 2;
  const double high = centre + value / 2;
  // Near the largest doubles the widened range would not be finite: the range stays.
  if (!std::isfinite(low) || !std::isfinite(high)) return;
  FRangeLow = low;
  FRangeHigh = high;
  Changed();
}

void TScaleProps::SetLabelType(TFigType value) {
  FLabelType = value;
  // Only outside reading do these types override other settings, so a loaded description keeps its
  // own Logarithmic and DecPlaces.
  if (!FReading) {
    if (value == TFigType::ftDateTime) FLogarithmic = false;
    if (value == TFigType::ftTime) FDecPlaces = 4;
  }
  Changed();
}

void TScaleProps::Assign(const TPersistent& source) {
  // FLoading is copied with the settings, FReading is not; the date format and font copy through
  // their own Assign.
  const auto* other = dynamic_cast<const TScaleProps*>(&source);
  if (other == nullptr) AssignError(&source, *this);
  // Returning here stops the owned objects from being assigned onto themselves.
  if (other == this) return;
  FCaption = other->FCaption;
  FCaptionPosX = other->FCaptionPosX;
  FCaptionPosY = other->FCaptionPosY;
  FCaptionAlignment = other->FCaptionAlignment;
  FCaptionAnchor = other->FCaptionAnchor;
  FColorScale = other->FColorScale;
  FDateFormat.Assign(other->FDateFormat);
  FDecPlaces = other->FDecPlaces;
  FLogarithmic = other->FLogarithmic;
  FLabelType = other->FLabelType;
  FFont.Assign(other->FFont);
  FMinTicks = other->FMinTicks;
  FLoading = other->FLoading;
  FRangeLow = other->FRangeLow;
  FRangeHigh = other->FRangeHigh;
  FShortTicks = other->FShortTicks;
  FTrimZeros = other->FTrimZeros;
  FScaleInscript = other->FScaleInscript;
  FScaleType = other->FScaleType;
  FScalePosVert = other->FScalePosVert;
  FScalePosHoriz = other->FScalePosHoriz;
  FMinRange = other->FMinRange;
  FUserTickText = other->FUserTickText;
  FVisible = other->FVisible;
  FCaptionRotated = other->FCaptionRotated;
}

namespace {

using P = TScaleProps;

// The common published properties in the order form descriptions store them.  DateFormat and Font are
// owned settings objects with tables of their own, which report their changes through this object.
constexpr std::array<TPropertyInfo, 21> CommonProperties() {
  return {
      Property<&P::Caption, &P::SetCaption>("Caption"),
      Property<&P::CaptionPosX, &P::SetCaptionPosX>("CaptionPosX", "0"),
      Property<&P::CaptionPosY, &P::SetCaptionPosY>("CaptionPosY", "0"),
      Property<&P::CaptionAlignment, &P::SetCaptionAlignment>("CaptionAlignment"),
      Property<&P::CaptionAnchor, &P::SetCaptionAnchor>("CaptionAnchor"),
      ColorProperty<&P::ColorScale, &P::SetColorScale>("ColorScale"),
      ObjectProperty<P, TDTLabel, &P::DateFormat>("DateFormat", "TDTLabel"),
      Property<&P::DecPlaces, &P::SetDecPlaces>("DecPlaces", "-2"),
      ObjectProperty<P, TFont, &P::Font>("Font", "TFont"),
      Property<&P::Logarithmic, &P::SetLogarithmic>("Logarithmic", "False"),
      Property<&P::LabelType, &P::SetLabelType>("LabelType", "ftNum"),
      Property<&P::MinTicks, &P::SetMinTicks>("MinTicks", "3"),
      Property<&P::MinRange, &P::SetMinRange>("MinRange"),
      Property<&P::MouseAction, &P::SetMouseAction>("MouseAction", "maNone"),
      Property<&P::RangeLow, &P::SetRangeLow>("RangeLow"),
      Property<&P::RangeHigh, &P::SetRangeHigh>("RangeHigh"),
      Property<&P::ShortTicks, &P::SetShortTicks>("ShortTicks", "True"),
      Property<&P::ScaleInscript, &P::SetScaleInscript>("ScaleInscript"),
      Property<&P::ScalePos, &P::SetScalePos>("ScalePos", "0"),
      Property<&P::UserTickText, &P::SetUserTickText>("UserTickText"),
      Property<&P::Visible, &P::SetVisible>("Visible", "False"),
  };
}

// Taking the count from the function's return type keeps Table's array size in step with the list
// above.
constexpr std::size_t CommonCount = std::tuple_size_v<decltype(CommonProperties())>;

// The common table, then the orientation's ScaleLocation where there is one (the classic tables end
// with it), then ours.
template <std::size_t Locations>
constexpr std::array<TPropertyInfo, CommonCount + Locations + 2> Table(std::array<TPropertyInfo, Locations> location) {
  // Sized for the common entries, the location entries and the two trailing ones: with no location
  // the base table has 23 entries.
  std::array<TPropertyInfo, CommonCount + Locations + 2> table{};
  const auto common = CommonProperties();
  std::size_t i = 0;
  for (const TPropertyInfo& info : common) table[i++] = info;
  for (const TPropertyInfo& info : location) table[i++] = info;
  table[i++] = Property<&P::CaptionRotated, &P::SetCaptionRotated>("CaptionRotated", "False");
  // The last slot is written without advancing i, since it fills the array exactly.
  table[i] = Property<&P::TrimZeros, &P::SetTrimZeros>("TrimZeros", "False");
  return table;
}

}  // namespace

std::span<const TPropertyInfo> TScaleProps::PublishedProperties() const {
  // The function-local static builds the table once, and the returned span refers to it for the
  // rest of the program.
  static const auto table = Table(std::array<TPropertyInfo, 0>{});
  return table;
}

void TScalePropsHoriz::SetScaleLocation(TScaleLocationHoriz value) {
  FScaleLocation = value;
  // A top scale stores sctXB and any other location sctXT; the date-time drawing places its date
  // line above the labels for sctXB and below them for sctXT.
  StoreScaleType(value == TScaleLocationHoriz::slTop ? TScaleType::sctXB : TScaleType::sctXT);
  Changed();
}

std::span<const TPropertyInfo> TScalePropsHoriz::PublishedProperties() const {
  static const auto table = Table(std::array{
      Property<&TScalePropsHoriz::ScaleLocation, &TScalePropsHoriz::SetScaleLocation>("ScaleLocation")});
  return table;
}

void TScalePropsVert::SetScaleLocation(TScaleLocationVert value) {
  FScaleLocation = value;
  // A left scale stores sctYR, whose scale messages the date-time drawing writes to the left of
  // the line; any other location stores sctYL.
  StoreScaleType(value == TScaleLocationVert::slLeft ? TScaleType::sctYR : TScaleType::sctYL);
  Changed();
}

std::span<const TPropertyInfo> TScalePropsVert::PublishedProperties() const {
  static const auto table = Table(std::array{
      Property<&TScalePropsVert::ScaleLocation, &TScalePropsVert::SetScaleLocation>("ScaleLocation")});
  return table;
}


}  // namespace zevo
