#pragma once
// Choosing ticks and writing their labels: pure functions on plain values, shared by the scale
// control and the chart's axes.  Positions are computed in extended precision and compared with
// small tolerances at the range ends, so accumulated rounding neither adds nor drops an end tick.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zevo/support/Enums.h"

namespace zevo {

// A guard against ranges that would need astronomically many ticks (a fixed step of 1 over a range
// of 1e300): each tick loop stops after this many positions.
inline constexpr int MaxTickVisits = 100000;

struct TTickStep {
  long double First = 0;  // first long tick
  long double Step = 0;   // long-tick step, signed towards the high end; 0: draw nothing
  std::uint16_t ShortIntervals = 1;
};

// The largest step of the 1-2-5 series that fits at least `minTicks` intervals into lo..hi (a step
// of 1 when minTicks is 0 or negative), and the first multiple of it not before lo by more than a
// thousandth of a step.  Equal or non-finite ends give step 0.
TTickStep CalcTickStep(int minTicks, long double lo, long double hi);

// Positions of linear ticks over lo..hi, in drawing order.  Short positions include the long ones;
// the first long tick is always present, even when it lies beyond hi.
struct TLinearTicks {
  TTickStep Step;
  std::vector<long double> Short;  // empty unless asked for
  std::vector<long double> Long;
};
TLinearTicks LinearTicks(int minTicks, double lo, double hi, bool withShortTicks);

// One position of a logarithmic scale: mantissa 1..9 of decade exponent `Decade`.
struct TLogTick {
  long double Value = 0;
  int Mantissa = 1;
  int Decade = 0;
  // Mantissas 1, 2 and 5 carry a label.
  bool Labelled() const { return Mantissa == 1 || Mantissa == 2 || Mantissa == 5; }
};
// True when lo..hi spans less than a decade: such a scale gets linear ticks on its logarithmic
// mapping.  Both ends must be positive.
bool LogRangeBelowDecade(double lo, double hi);
// The positions inside a positive range in ascending order: the decades, and mantissas 2..9 only when
// minTicks asks for more ticks than the range has decades.  A range not entirely positive and finite
// has none.
std::vector<TLogTick> LogTicks(int minTicks, double lo, double hi);

// Number text: d >= 0 fixed-point with d decimals; d < 0 scientific with two significant digits
// (" 2.5E+03", "-1.0E-05"; "********" when the exponent needs three digits).
std::string FormatTickNumber(double value, int decimals);
// Decimals for a linear scale: `decPlaces` itself unless it is -2 or -3 (automatic, from the width).
int AutoDecPlaces(int decPlaces, double a, double b);
// Decimals for a logarithmic scale: `decPlaces` itself unless it is -2 (automatic, from the ends).
int AutoLogDecPlaces(int decPlaces, double upper, double lower);
// Item `n` (1-based) of a "|"-separated text; the last item again beyond the end.
std::string UserTickItem(std::string_view text, int n);
// Puts a label into a template: at its first "&", or after the template when it has none.
std::string ApplyInscript(std::string_view label, std::string_view inscript);

// What label texts depend on besides the tick.
struct TLabelSettings {
  int DecPlaces = -2;  // the property, before automatic resolution
  TFigType LabelType = TFigType::ftNum;
  std::string_view UserTickText;
  std::string_view ScaleInscript;
  double RangeLow = 0;
  double RangeHigh = 100;
  // Fixed-point labels lose the zeros after their last significant decimal ("0.50" -> "0.5",
  // "1.00" -> "1"), whatever the decimals; scientific labels keep their form.
  bool TrimZeros = false;
};

struct TTickLabel {
  double Value = 0;  // the tick's value as the label handler sees it (snapped to 0 near zero)
  std::string Text;
};
// Label of long tick number `index` (0-based) of a linear scale, with `decimals` from AutoDecPlaces.
TTickLabel LinearTickLabel(const TLabelSettings& settings, int decimals, long double value, int index);
// Label of a labelled logarithmic tick, the `labelNumber`-th labelled one (1-based), with `decimals`
// from AutoLogDecPlaces.
std::string LogTickLabel(const TLabelSettings& settings, int decimals, const TLogTick& tick, int labelNumber);

}  // namespace zevo
