#pragma once
// The settings of one chart axis: what the user sets and form descriptions store.  This first version
// carries the range, the logarithmic switch and the change notification that the chart's layer mapping
// is computed from; captions, fonts and labels join it when the chart draws its axes.
#include <array>
#include <span>
#include <string_view>

#include "platform/Object.h"
#include "platform/Published.h"
#include "support/Enums.h"

namespace zevo {

// A logarithmic value must exceed this to be mapped or accepted as a range end.
inline constexpr double LogThreshold = 1e-100;

class TScaleProps : public TPersistent {
 public:
  std::string_view ClassName() const override { return "TScaleProps"; }

  double RangeLow() const { return FRangeLow; }
  double RangeHigh() const { return FRangeHigh; }
  bool Logarithmic() const { return FLogarithmic; }
  double MinRange() const { return FMinRange; }
  TFigType LabelType() const { return FLabelType; }
  bool Visible() const { return FVisible; }

  // A range end closer than MinRange to the other end pushes the other end away; on a logarithmic
  // axis a non-positive end is refused.  Both notify in every case.
  void SetRangeLow(double value);
  void SetRangeHigh(double value);
  // Refused (and still notified) against a non-positive range or date labels, unless loading.
  void SetLogarithmic(bool value);
  // Values of 1e-100 or less are ignored; a range narrower than the new minimum widens about its centre.
  void SetMinRange(double value);
  void SetLabelType(TFigType value);
  void SetVisible(bool value);

  // True from creation until the owning chart has finished loading: the loading path skips the
  // logarithmic check so that Logarithmic may be stored before the ranges.
  bool Loading() const { return FLoading; }
  void SetLoading(bool loading) { FLoading = loading; }

  // Writes a range end without the property rules and without notifying (the chart's own range
  // changes, which notify once at the end).
  void StoreRange(double low, double high) {
    FRangeLow = low;
    FRangeHigh = high;
  }

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }
  void Changed();

  // Copies every setting and the change notification from another axis settings object, without
  // validation and without notifying; any other source raises the framework's assignment error.
  void Assign(const TPersistent& source) override;
  std::span<const TPropertyInfo> PublishedProperties() const override;

 private:
  TNotifyEvent FOnChange;
  TFigType FLabelType = TFigType::ftNum;
  bool FLogarithmic = false;
  bool FLoading = true;
  bool FVisible = false;
  double FRangeLow = 0;
  double FRangeHigh = 1;
  double FMinRange = 1e-10;
};

class TScalePropsHoriz : public TScaleProps {
 public:
  std::string_view ClassName() const override { return "TScalePropsHoriz"; }
};

class TScalePropsVert : public TScaleProps {
 public:
  std::string_view ClassName() const override { return "TScalePropsVert"; }
};

}  // namespace zevo
