#pragma once
// The settings of one chart axis: what the user sets and form descriptions store.  The chart copies
// them into its internal scale of the axis whenever any of them changes.
#include <span>
#include <string>
#include <string_view>

#include "zevo/Export.h"
#include "zevo/graphics/Font.h"
#include "zevo/graphics/Pen.h"
#include "zevo/persistence/Object.h"
#include "zevo/persistence/Published.h"
#include "zevo/persistence/SettingsObject.h"
#include "zevo/scales/AxisRange.h"
#include "zevo/scales/DTLabel.h"
#include "zevo/support/Enums.h"

namespace zevo {

// A logarithmic value must exceed this to be mapped or accepted as a range end.
inline constexpr double LogThreshold = 1e-100;

// The settings of one axis of the chart (Scale1X, LayerYSettings, ...), common to x and y axes.
// The owned date format and font report their own changes through this object's OnChange.
class ZEVO_EXPORT TScaleProps : public TSettingsObject {
 public:
  TScaleProps();
  TScaleProps(const TScaleProps&) = delete;
  TScaleProps& operator=(const TScaleProps&) = delete;
  std::string_view ClassName() const override { return "TScaleProps"; }

  // Unless noted, every setter stores the value and notifies.
  // Text written beside the axis; empty (the default) for none.  A text longer than MaxTextLength raises
  // EConvertError.
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string value);
  // Pixels from the caption's anchor point (CaptionAnchor on the axis line) to the caption, rightwards.
  int CaptionPosX() const { return FCaptionPosX; }
  void SetCaptionPosX(int value);
  // Pixels from the caption's anchor point to the caption's top, downwards.
  int CaptionPosY() const { return FCaptionPosY; }
  void SetCaptionPosY(int value);
  // Whether the caption starts at (taLeftJustify), ends at (taRightJustify) or is centred on (taCenter,
  // the default) its point.
  TAlignment CaptionAlignment() const { return FCaptionAlignment; }
  void SetCaptionAlignment(TAlignment value);
  // The point of the axis the caption is placed from; default uaSclTopLft.
  TScaleUnitAnchor CaptionAnchor() const { return FCaptionAnchor; }
  void SetCaptionAnchor(TScaleUnitAnchor value);
  // A y axis draws its caption turned along the axis (see TScale::CaptionRotated); x axes ignore it.
  bool CaptionRotated() const { return FCaptionRotated; }
  void SetCaptionRotated(bool value);
  // Colour of the axis line and ticks (labels and caption take the font's colour).  Black for a new
  // object; a chart's reset gives each layer its DefaultScaleColors entry.
  TColor ColorScale() const { return FColorScale; }
  void SetColorScale(TColor value);
  // The owned date format, whose changes this object reports.  Setting copies the given settings
  // into it.
  TDTLabel& DateFormat() { return FDateFormat; }
  // The owned date format, read-only.
  const TDTLabel& DateFormat() const { return FDateFormat; }
  // Copies the given settings into the owned date format and notifies.
  void SetDateFormat(const TDTLabel& value);
  // Decimals of numeric labels: 0..12, -1 scientific, -2 automatic (the default), -3 automatic with
  // decade exponents as labels on logarithmic axes.  Clamped to -3..12.
  int DecPlaces() const { return FDecPlaces; }
  void SetDecPlaces(int value);
  // Maps values by their logarithm; default false.  Refused (and still notified) against a range end
  // below LogThreshold or date labels, unless loading.
  bool Logarithmic() const { return FLogarithmic; }
  void SetLogarithmic(bool value);
  // What the tick labels show; default ftNum.  Outside reading, date labels also switch the
  // logarithmic mode off and elapsed-time labels set four decimals.
  TFigType LabelType() const { return FLabelType; }
  void SetLabelType(TFigType value);
  // The owned font, whose changes in place this object reports.  Setting copies the given font and
  // notifies.
  const TFont& Font() const { return FFont; }
  // The owned font, to change in place.
  TFont& Font() { return FFont; }
  // Copies the given font into the owned one and notifies.
  void SetFont(const TFont& value);
  // The fewest long-tick intervals the axis shows: 2..10, or 0 for a fixed step of 1; default 3.  Stored
  // as given; the axis draws other values as the nearest of these (1 and below as 2).
  int MinTicks() const { return FMinTicks; }
  void SetMinTicks(int value);
  // The narrowest range the axis takes, in world units; default 1e-10.  Values of 1e-100 or less and
  // infinity are ignored; a range narrower than the new minimum widens about its centre (and only then
  // notifies).
  double MinRange() const { return FMinRange; }
  void SetMinRange(double value);
  // What a drag on the axis does: maPan, maZoom or maZoomDrag; default maNone (nothing).  A double click
  // on the axis switches between maPan and maZoom.  Stored only: the mouse actions read and change it
  // without the chart re-applying its axes.
  TMouseActMode MouseAction() const { return FMouseAction; }
  void SetMouseAction(TMouseActMode value) { FMouseAction = value; }
  // The value at the axis' left (bottom) end, in world units; default 0.  A range end closer than
  // MinRange to the other end pushes the other end away; on a logarithmic axis an end below
  // LogThreshold is refused.  Both notify in every case but one: NaN and infinities (and an end that
  // would push the other one to infinity) are refused without notice, as the property reader refuses
  // them.  A range may run backwards.
  double RangeLow() const { return FRangeLow; }
  void SetRangeLow(double value);
  // The value at the axis' right (top) end, in world units; default 1.  Rules as for RangeLow.
  double RangeHigh() const { return FRangeHigh; }
  void SetRangeHigh(double value);
  // Both ends and the logarithmic flag together, as mappings and drags take them.
  TAxisRange Range() const { return {FRangeLow, FRangeHigh, FLogarithmic}; }
  // Short ticks between the long ones; default true.
  bool ShortTicks() const { return FShortTicks; }
  void SetShortTicks(bool value);
  // Number labels without the zeros after their last significant decimal ("0.5", "1" rather than
  // "0.50", "1.00"); off at first.
  bool TrimZeros() const { return FTrimZeros; }
  void SetTrimZeros(bool value);
  // A template for numeric labels: the number goes in place of its first "&", or after the template
  // when it has none; empty (the default) leaves numbers alone.  Texts beyond MaxTextLength raise
  // EConvertError.
  const std::string& ScaleInscript() const { return FScaleInscript; }
  void SetScaleInscript(std::string value);
  // Pixels by which the axis moves outwards, held within -MaxControlSide..MaxControlSide (an axis
  // moved further lies outside every control); kept per orientation, so a value written while the
  // axis is horizontal is not seen once it is vertical.
  int ScalePos() const;
  void SetScalePos(int value);
  // The labels of LabelType ftUserText, separated by "|": one per labelled tick in order, the last
  // again beyond the end.  Texts beyond MaxTextLength raise EConvertError.
  const std::string& UserTickText() const { return FUserTickText; }
  void SetUserTickText(std::string value);
  // Whether the axis is drawn; false for a new object (the standard layouts show some axes).
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);

  // The orientation the internal scale draws with: sctXB above the data area, sctXT below it, sctYR
  // left of it, sctYL right of it.  Written directly by the chart's reset (no notification).
  TScaleType ScaleType() const { return FScaleType; }
  // Sets ScaleType without notifying (the chart's reset and ScaleLocation).
  void StoreScaleType(TScaleType value) { FScaleType = value; }
  // True for an x axis (ScaleType sctXB or sctXT).
  bool IsHorizontal() const { return FScaleType == TScaleType::sctXB || FScaleType == TScaleType::sctXT; }

  // True from creation until the owning chart has finished loading: the loading path skips the
  // logarithmic check so that Logarithmic may be stored before the ranges.
  bool Loading() const { return FLoading; }
  void SetLoading(bool loading) { FLoading = loading; }
  // While the owning chart reads a description every value is stored as it comes, whatever the order:
  // widening for the minimum range on the way would move an end the description leaves at its
  // default, a logarithmic switch stored before the ends would refuse ends it was stored with, and a
  // label type setting the decimals or the logarithmic switch would overwrite what the description
  // stored before it (the chart's Loaded refuses a logarithmic axis it cannot map).  At the end a range
  // clearly narrower than the minimum (not just by rounding) is widened as setting the minimum would.
  void BeginReading() { FReading = true; }
  void EndReading();  // Ends reading and widens a range clearly narrower than MinRange (see above).

  // Writes both range ends without the property rules and without notifying (the chart's own range
  // changes, which notify once at the end).
  void StoreRange(double low, double high) {
    FRangeLow = low;
    FRangeHigh = high;
    ChangedSilently();
  }

  using TSettingsObject::Changed;

  // Copies every setting but MouseAction and ScaleLocation from another axis settings object of either
  // orientation, without validation and without notifying; the change notification stays this
  // object's own.  Any other source raises the framework's assignment error.
  void Assign(const TPersistent& source) override;
  std::span<const TPropertyInfo> PublishedProperties() const override;

 protected:
  // Stores `value` into `field` and notifies: the plain setters.
  template <class T>
  void StoreAndNotify(T& field, T value) {
    field = std::move(value);
    Changed();
  }

 private:
  std::string FCaption;
  int FCaptionPosX = 0;
  int FCaptionPosY = 0;
  TAlignment FCaptionAlignment = TAlignment::taCenter;
  TScaleUnitAnchor FCaptionAnchor = TScaleUnitAnchor::uaSclTopLft;
  bool FCaptionRotated = false;
  TColor FColorScale = clBlack;
  TDTLabel FDateFormat;
  int FDecPlaces = -2;
  bool FLogarithmic = false;
  TFigType FLabelType = TFigType::ftNum;
  TFont FFont;
  int FMinTicks = 3;
  // Centres the range on its middle at the minimum width (left alone where that is not finite).
  void WidenToMinRange();
  bool FLoading = true;
  bool FReading = false;
  double FRangeLow = 0;
  double FRangeHigh = 1;
  bool FShortTicks = true;
  bool FTrimZeros = false;
  std::string FScaleInscript;
  TScaleType FScaleType = TScaleType::sctXT;
  int FScalePosVert = 0;
  int FScalePosHoriz = 0;
  double FMinRange = 1e-10;
  TMouseActMode FMouseAction = TMouseActMode::maNone;
  std::string FUserTickText;
  bool FVisible = false;
};

// An x axis: below (slBottom) or above (slTop) the data area.
class ZEVO_EXPORT TScalePropsHoriz : public TScaleProps {
 public:
  std::string_view ClassName() const override { return "TScalePropsHoriz"; }
  // Below (slBottom, the default) or above (slTop) the data area; sets ScaleType to match and notifies.
  TScaleLocationHoriz ScaleLocation() const { return FScaleLocation; }
  void SetScaleLocation(TScaleLocationHoriz value);
  std::span<const TPropertyInfo> PublishedProperties() const override;

 private:
  TScaleLocationHoriz FScaleLocation = TScaleLocationHoriz::slBottom;
};

// A y axis: left (slLeft) or right (slRight) of the data area.
class ZEVO_EXPORT TScalePropsVert : public TScaleProps {
 public:
  std::string_view ClassName() const override { return "TScalePropsVert"; }
  // Left (slLeft, the default) or right (slRight) of the data area; sets ScaleType to match and notifies.
  TScaleLocationVert ScaleLocation() const { return FScaleLocation; }
  void SetScaleLocation(TScaleLocationVert value);
  std::span<const TPropertyInfo> PublishedProperties() const override;

 private:
  TScaleLocationVert FScaleLocation = TScaleLocationVert::slLeft;
};

}  // namespace zevo
