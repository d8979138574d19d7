#include "zevo/scales/TickEngine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace zevo {

namespace {

constexpr long double Ln10 = 2.302585092994045684017991454684364208L;
// Relative slack at the ends of logarithmic ranges.
constexpr long double LogSlack = 0.999999999L;
constexpr std::size_t MaxLabelLength = 14;

int RoundEven(long double x) {
  constexpr long double limit = 2147483647.0L;
  if (std::isnan(x)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(x, -limit, limit)));
}

long double Pow10(long double exponent) { return std::exp(exponent * Ln10); }

// Label texts are edited in place: they are short, and moving short strings costs more than the edits.
void CutLabel(std::string& text) {
  if (text.size() > MaxLabelLength) text.resize(MaxLabelLength);
}

// "0.010" -> "0.01", "20.0" -> "20"; scientific texts are left alone.
void StripTrailingZeros(std::string& text) {
  if (text.find('.') == std::string::npos || text.find_first_of("eE") != std::string::npos) return;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
}

// The user text or the inscript around a numeric text.
std::string DecorateLabel(const TLabelSettings& settings, std::string text, int itemNumber) {
  if (settings.LabelType == TFigType::ftUserText) return UserTickItem(settings.UserTickText, itemNumber);
  // Most scales have no inscript; their text goes on as it is.
  if (settings.ScaleInscript.empty()) return text;
  return ApplyInscript(text, settings.ScaleInscript);
}

}  // namespace

TTickStep CalcTickStep(int minTicks, long double lo, long double hi) {
  TTickStep result;
  if (lo == hi || !std::isfinite(lo) || !std::isfinite(hi)) {
    result.First = std::isfinite(lo) ? lo : 0;
    return result;
  }
  const long double dir = lo < hi ? 1 : -1;
  const long double width = std::fabs(hi - lo);
  if (minTicks <= 0) {
    result.Step = dir;
    result.ShortIntervals = width > 10 ? 1 : 5;
  } else {
    long double decade = std::log10(width / minTicks);
    long double fraction = decade - std::trunc(decade);
    if (std::fabs(fraction) < 1e-10L || std::fabs(fraction) > 0.9999999999L) {
      fraction = 0;
      decade = std::nearbyint(decade);
    }
    if (decade < 0 && fraction != 0) decade -= 1;
    if (fraction < 0) fraction += 1;
    int mantissa = 1;
    result.ShortIntervals = 5;
    if (fraction >= std::log10(5.0L) + 1e-10L) {
      mantissa = 5;
    } else if (fraction >= std::log10(2.0L) + 1e-10L) {
      mantissa = 2;
      result.ShortIntervals = 4;
    }
    result.Step = Pow10(std::trunc(decade) + std::log10(static_cast<long double>(mantissa))) * dir;
  }
  const long double step = result.Step;
  long double first = (std::trunc(lo / step) - 1) * step;
  // The loop runs once or twice; the bound only matters where a step no longer changes the sum.
  for (int i = 0; i < 64 && dir * (lo - first) > 0.001L * std::fabs(step); ++i) first += step;
  result.First = first;
  return result;
}

TLinearTicks LinearTicks(int minTicks, double lo, double hi, bool withShortTicks) {
  TLinearTicks ticks;
  ticks.Step = CalcTickStep(minTicks, lo, hi);
  const long double step = ticks.Step.Step;
  if (step == 0) return ticks;
  const long double dir = step > 0 ? 1 : -1;
  const long double low = lo;
  const long double high = hi;
  // Goes on while the next position is not beyond `high` by more than a thousandth of `increment`.
  auto continues = [&](long double next, long double increment) {
    return dir * (next - high) <= 0.001L * std::fabs(increment);
  };
  // Room for the positions from `from` to `high` at `increment`, so that a repaint allocates once
  // per list.
  auto reserve = [&](std::vector<long double>& list, long double from, long double increment) {
    const long double count = std::floor(dir * (high - from) / increment) + 2;
    if (std::isfinite(count)) list.reserve(static_cast<std::size_t>(std::clamp<long double>(count, 1, MaxTickVisits)));
  };
  if (withShortTicks) {
    const long double shortStep = step / ticks.Step.ShortIntervals;
    const long double start = ticks.Step.First - step;
    reserve(ticks.Short, start, dir * shortStep);
    for (int i = 0; i < MaxTickVisits; ++i) {
      const long double v = start + i * shortStep;
      if (dir * v >= dir * low) ticks.Short.push_back(v);
      if (!continues(start + (i + 1) * shortStep, shortStep)) break;
    }
  }
  reserve(ticks.Long, ticks.Step.First, dir * step);
  for (int i = 0; i < MaxTickVisits; ++i) {
    ticks.Long.push_back(ticks.Step.First + i * step);
    if (!continues(ticks.Step.First + (i + 1) * step, step)) break;
  }
  return ticks;
}

bool LogRangeBelowDecade(double lo, double hi) {
  return std::fabs(std::log10(static_cast<long double>(hi) / lo)) < 1;
}

std::vector<TLogTick> LogTicks(int minTicks, double lo, double hi) {
  std::vector<TLogTick> ticks;
  if (!(lo > 0 && hi > 0) || !std::isfinite(lo) || !std::isfinite(hi)) return ticks;
  const long double q = std::log10(static_cast<long double>(hi) / lo);
  const bool mantissas = minTicks > std::fabs(q) + 0.5L;
  // The decades spanned, two more for the partial ones at the ends; a double range has fewer than 700.
  ticks.reserve(static_cast<std::size_t>(std::min(std::fabs(q) + 2, 1000.0L)) * (mantissas ? 9 : 1));
  const long double lower = std::min(lo, hi);
  const long double upper = std::max(lo, hi);
  const int firstDecade = static_cast<int>(std::floor(std::log10(lower * LogSlack)));
  const long double base = Pow10(firstDecade);
  long double factor = 1;
  // A double range covers fewer than 700 decades; the bound only makes termination evident.
  for (int decade = firstDecade; decade < firstDecade + 1000; ++decade) {
    for (int mantissa = 1; mantissa <= (mantissas ? 9 : 1); ++mantissa) {
      const long double v = mantissa * base * factor;
      // Inside the range the slack tests hold by themselves (rounding is monotonic); the division is
      // only needed at the ends.
      if ((lower < v && v < upper) || (v / LogSlack > lower && v * LogSlack < upper))
        ticks.push_back({v, mantissa, decade});
    }
    factor *= 10;
    if (upper < LogSlack * base * factor) break;
  }
  return ticks;
}

std::string FormatTickNumber(double value, int decimals) {
  if (value == 0) value = 0;  // no "-0.00" for a negative zero
  if (decimals >= 0) {
    // Enough room for the largest double with every decimal asked for (beyond 400 nothing changes).
    decimals = std::min(decimals, 400);
    std::array<char, 320 + 400> buffer;
    char* const first = buffer.data();
    char* const last = first + 320 + decimals;
    // Whole numbers, most labels, are written as integers: the same text for a fraction of the cost.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
      char* end = std::to_chars(first, last, static_cast<long long>(value)).ptr;
      if (decimals > 0) {
        *end++ = '.';
        end = std::fill_n(end, decimals, '0');
      }
      return std::string(first, end);
    }
    return std::string(first, std::to_chars(first, last, value, std::chars_format::fixed, decimals).ptr);
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1E", std::fabs(value));
  std::string text = buffer;
  const auto e = text.find('E');
  // Mantissa, "E", sign and exactly two exponent digits.
  if (e == std::string::npos || text.size() != e + 4) return "********";
  return (value < 0 ? "-" : " ") + text;
}

int AutoDecPlaces(int decPlaces, double a, double b) {
  if (decPlaces != -2 && decPlaces != -3) return decPlaces;
  // Compared as doubles, so that a width typed as 0.0001 counts as 0.0001.
  const double w = std::fabs(a - b);
  if (std::isnan(w) || w >= 1000000 || w <= 0.0001) return -1;
  if (w >= 100) return 0;
  return 2 - RoundEven(std::log(w) / 2.5L);
}

int AutoLogDecPlaces(int decPlaces, double upper, double lower) {
  if (decPlaces != -2) return decPlaces;
  if (upper < lower) std::swap(upper, lower);
  const double w = upper - lower;
  if (std::isnan(w) || w >= 1000000 || w <= 0.0001 || lower == 0) return -1;
  if (lower >= 1) return 0;
  return 1 - RoundEven(std::log10(std::fabs(static_cast<long double>(lower))));
}

std::string UserTickItem(std::string_view text, int n) {
  std::size_t start = 0;
  for (int item = 1; item < n; ++item) {
    const auto bar = text.find('|', start);
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  const auto end = text.find('|', start);
  return std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::string ApplyInscript(std::string_view label, std::string_view inscript) {
  if (label.empty()) return {};
  const auto amp = inscript.find('&');
  if (amp == std::string_view::npos) return std::string(inscript) + std::string(label);
  return std::string(inscript.substr(0, amp)) + std::string(label) + std::string(inscript.substr(amp + 1));
}

TTickLabel LinearTickLabel(const TLabelSettings& settings, int decimals, long double value, int index) {
  TTickLabel label;
  const long double width = static_cast<long double>(settings.RangeHigh) - settings.RangeLow;
  if (std::fabs(value / width) < 1e-14L) {
    value = 0;
    if (std::fabs(width) <= 100000)
      label.Text = FormatTickNumber(0, decimals);
    else
      label.Text = decimals == 0 ? "0" : "0.0";
  } else {
    label.Text = FormatTickNumber(static_cast<double>(value), decimals);
  }
  label.Value = static_cast<double>(value);
  CutLabel(label.Text);
  if (settings.TrimZeros) StripTrailingZeros(label.Text);
  // With no decimals, ticks between integers stay unlabelled.
  if (settings.DecPlaces == 0 && std::fabs(value - std::nearbyint(value)) > 1e-6L) label.Text.clear();
  label.Text = DecorateLabel(settings, std::move(label.Text), index + 1);
  return label;
}

std::string LogTickLabel(const TLabelSettings& settings, int decimals, const TLogTick& tick, int labelNumber) {
  std::string text = decimals != -3    ? FormatTickNumber(static_cast<double>(tick.Value), decimals)
                     : tick.Mantissa == 1 ? std::to_string(tick.Decade)
                                          : std::string();
  CutLabel(text);
  if (settings.DecPlaces == -2 || settings.TrimZeros) StripTrailingZeros(text);
  return DecorateLabel(settings, std::move(text), labelNumber);
}

}  // namespace zevo
