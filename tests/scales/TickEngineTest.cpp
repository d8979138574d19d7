#include "zevo/scales/TickEngine.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace zevo {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

std::vector<double> AsDoubles(const std::vector<long double>& values) {
  return {values.begin(), values.end()};
}

// Tick values come out of extended arithmetic; compare them with a tolerance far below any step.
void ExpectValues(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-9 * std::max(1.0, std::fabs(expected[i]))) << "index " << i;
}

struct StepCase {
  int minTicks;
  double lo, hi;
  double first, step;
  int shortIntervals;
};

TEST(CalcTickStep, ChoosesTheLargestOneTwoFiveStepThatFits) {
  const StepCase cases[] = {
      {3, 0, 100, 0, 20, 4},           // 33.3 per interval: mantissa 2
      {3, 0, 1, 0, 0.2, 4},            // below one: the decade is rounded down
      {10, 0, 1, 0, 0.1, 5},           // exactly a power of ten
      {3, 0, 2000000, 0, 500000, 5},   // mantissa 5
      {2, 0, 3, 0, 1, 5},              // 1.5 per interval: mantissa 1
      {3, -7, 13, -5, 5, 5},           // first multiple of the step at or after lo
      {3, 100, 0, 100, -20, 4},        // reversed: negative step, first tick at the high value
      {3, 0.3, 1.0, 0.4, 0.2, 4},      // lo not on the step: next multiple
      {3, 0.3, 0.9, 0.3, 0.1, 5},      // exactly 0.2 per interval stays below the tolerance: step 0.1
      {3, 2.001, 10, 2, 2, 4},         // 2 lies before lo by less than a thousandth of the step
      {0, 0, 5, 0, 1, 5},              // fixed step of 1, short range: 5 short intervals
      {0, 0, 50, 0, 1, 1},             // fixed step of 1, long range: 1 short interval
      {0, 100, 0, 100, -1, 1},         // fixed step towards the high end
      {0, 0.2, 0.5, 1, 1, 5},          // the first tick may lie beyond the high end
      {5, -1e-6, 1e-6, -1e-6, 2e-7, 4},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "MinTicks " << c.minTicks << " range " << c.lo << ".." << c.hi);
    const TTickStep s = CalcTickStep(c.minTicks, c.lo, c.hi);
    EXPECT_NEAR(static_cast<double>(s.Step), c.step, 1e-12 * std::fabs(c.step));
    EXPECT_NEAR(static_cast<double>(s.First), c.first, 1e-12 * std::max(1.0, std::fabs(c.first)));
    EXPECT_EQ(s.ShortIntervals, c.shortIntervals);
  }
}

TEST(CalcTickStep, EqualOrNonFiniteEndsGiveNoStep) {
  const double cases[][2] = {{5, 5}, {NaN, 1}, {0, NaN}, {0, Inf}, {-Inf, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c[0] << ".." << c[1]);
    EXPECT_EQ(CalcTickStep(3, c[0], c[1]).Step, 0);
  }
}

TEST(LinearTicks, DefaultScaleHasLongTicksEveryTwentyAndShortTicksEveryFive) {
  const TLinearTicks t = LinearTicks(3, 0, 100, true);
  ExpectValues(AsDoubles(t.Long), {0, 20, 40, 60, 80, 100});
  std::vector<double> shortTicks;
  for (int v = 0; v <= 100; v += 5) shortTicks.push_back(v);
  ExpectValues(AsDoubles(t.Short), shortTicks);
}

TEST(LinearTicks, ReversedRangeRunsDownwards) {
  const TLinearTicks t = LinearTicks(3, 100, 0, false);
  ExpectValues(AsDoubles(t.Long), {100, 80, 60, 40, 20, 0});
  EXPECT_TRUE(t.Short.empty());
}

TEST(LinearTicks, ShortTicksStartBeforeTheFirstLongTick) {
  // Range 3..19, step 5: short ticks every 1 from 3 (the part before the first long tick at 5).
  const TLinearTicks t = LinearTicks(3, 3, 19, true);
  ExpectValues(AsDoubles(t.Long), {5, 10, 15});
  std::vector<double> shortTicks;
  for (int v = 3; v <= 19; ++v) shortTicks.push_back(v);
  ExpectValues(AsDoubles(t.Short), shortTicks);
}

TEST(LinearTicks, EndTicksSurviveAccumulatedRounding) {
  // 0.1 steps are not exact in binary; the tolerance keeps the last tick at 0.7.
  ExpectValues(AsDoubles(LinearTicks(7, 0, 0.7, false).Long), {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7});
}

TEST(LinearTicks, FixedStepOnAShortRangeStillDrawsItsFirstTick) {
  ExpectValues(AsDoubles(LinearTicks(0, 0.2, 0.5, false).Long), {1});
}

TEST(LinearTicks, HugeCountsStopAtTheVisitLimit) {
  const TLinearTicks t = LinearTicks(0, 0, 1e300, true);
  EXPECT_EQ(t.Long.size(), static_cast<std::size_t>(MaxTickVisits));
  EXPECT_LE(t.Short.size(), static_cast<std::size_t>(MaxTickVisits));
}

struct LogCase {
  int minTicks;
  double lo, hi;
  std::vector<double> values;
};

TEST(LogTicks, DecadesAndMantissasInsideTheRange) {
  std::vector<double> allMantissas;
  for (double decade : {1.0, 10.0, 100.0})
    for (int m = 1; m <= 9; ++m) allMantissas.push_back(m * decade);
  allMantissas.push_back(1000);
  const LogCase cases[] = {
      {3, 1, 1000, {1, 10, 100, 1000}},  // 3 > 3.5 fails: decades only
      {5, 1, 1000, allMantissas},
      {3, 1000, 1, {1, 10, 100, 1000}},  // reversed: still ascending
      {3, 0.01, 100, {0.01, 0.1, 1, 10, 100}},
      {3, 0.5, 500, {1, 10, 100}},
      {5, 30, 700, {30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400, 500, 600, 700}},
      {3, -1, 100, {}},
      {3, 0, 100, {}},
  };
  for (const LogCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "MinTicks " << c.minTicks << " range " << c.lo << ".." << c.hi);
    std::vector<double> values;
    for (const TLogTick& t : LogTicks(c.minTicks, c.lo, c.hi)) values.push_back(static_cast<double>(t.Value));
    ExpectValues(values, c.values);
  }
}

TEST(LogTicks, MantissaAndDecadeOfEachPosition) {
  const auto ticks = LogTicks(5, 0.01, 1);
  ASSERT_EQ(ticks.size(), 19u);
  EXPECT_EQ(ticks[0].Mantissa, 1);
  EXPECT_EQ(ticks[0].Decade, -2);
  EXPECT_EQ(ticks[4].Mantissa, 5);
  EXPECT_TRUE(ticks[4].Labelled());
  EXPECT_FALSE(ticks[2].Labelled());  // mantissa 3
  EXPECT_EQ(ticks[18].Decade, 0);
}

TEST(LogTicks, WholeDoubleRangeTerminates) {
  const auto ticks = LogTicks(3, 1e-300, 1e300);
  EXPECT_EQ(ticks.size(), 601u);
}

TEST(LogRangeBelowDecade, LessThanOneDecadeInEitherDirection) {
  EXPECT_TRUE(LogRangeBelowDecade(2, 9));
  EXPECT_TRUE(LogRangeBelowDecade(9, 2));
  EXPECT_FALSE(LogRangeBelowDecade(1, 10));
  EXPECT_FALSE(LogRangeBelowDecade(100, 1));
}

struct FormatCase {
  double value;
  int decimals;
  const char* text;
};

TEST(FormatTickNumber, FixedAndScientificTexts) {
  const FormatCase cases[] = {
      {5, 0, "5"},
      {0.2, 2, "0.20"},
      {-1.5, 1, "-1.5"},
      {123456.789, 1, "123456.8"},
      {0.3, 0, "0"},
      {-0.0, 2, "0.00"},
      {1e20, 0, "100000000000000000000"},
      {2500, -1, " 2.5E+03"},
      {-0.00001, -1, "-1.0E-05"},
      {0, -1, " 0.0E+00"},
      {9.96, -1, " 1.0E+01"},
      {5e-99, -1, " 5.0E-99"},
      {1e100, -1, "********"},
      {-2e-150, -1, "********"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(FormatTickNumber(c.value, c.decimals), c.text) << c.value;
}

TEST(FormatTickNumber, ManyDecimalsOfTheLargestDouble) {
  const std::string text = FormatTickNumber(-1.7976931348623157e308, 12);
  EXPECT_EQ(text.size(), 1u + 309u + 1u + 12u);
  EXPECT_EQ(text.substr(0, 4), "-179");
}

// Whole numbers take a shortcut; it must write what the general fixed-point conversion writes, up to
// the largest whole number it accepts and across every number of decimals.
TEST(FormatTickNumber, WholeNumbersReadAsTheGeneralConversion) {
  const double values[] = {0,      1,     -1,   7,   10,  -200, 123456, 5000, 9.99e14, -9.99e14, 999999999999999,
                           -999999999999999, 1e15, -1e15, 4503599627370497, 1e20, 0.5, 2.5, -7.5, 1e-5};
  for (const double value : values)
    for (const int decimals : {0, 1, 2, 3, 17, 400}) {
      std::string expected(800, '\0');
      const auto end = std::to_chars(expected.data(), expected.data() + expected.size(), value,
                                     std::chars_format::fixed, decimals);
      expected.resize(static_cast<std::size_t>(end.ptr - expected.data()));
      EXPECT_EQ(FormatTickNumber(value, decimals), expected) << value << " with " << decimals << " decimals";
    }
}

struct DecCase {
  int decPlaces;
  double a, b;
  int expected;
};

TEST(AutoDecPlaces, FromTheWidthOfTheRange) {
  const DecCase cases[] = {
      {-2, 0, 1, 2},     {-2, 0, 10, 1},     {-2, 0, 0.1, 3},     {-2, 0, 50, 0},   {-2, 0, 100, 0},
      {-2, 100, 0, 0},   {-2, 0, 1e6, -1},   {-2, 0, 0.0001, -1}, {-2, 0, 99, 0},   {-3, 0, 1, 2},
      {5, 0, 1, 5},      {-1, 0, 1, -1},     {0, 0, 0.1, 0},      {-2, NaN, 1, -1}, {-2, 0, 0.001, 5},
  };
  for (const DecCase& c : cases)
    EXPECT_EQ(AutoDecPlaces(c.decPlaces, c.a, c.b), c.expected) << c.decPlaces << " " << c.a << ".." << c.b;
}

TEST(AutoLogDecPlaces, FromTheLowerEnd) {
  // Arguments: DecPlaces, upper, lower.
  const DecCase cases[] = {
      {-2, 100, 0.01, 3}, {-2, 0.01, 100, 3}, {-2, 1000, 1, 0},   {-2, 2e6, 1, -1}, {-2, 0.5, 0.05, 2},
      {-2, 1, 0.2, 2},    {-3, 100, 0.01, -3}, {4, 100, 0.01, 4}, {-1, 100, 1, -1},
  };
  for (const DecCase& c : cases)
    EXPECT_EQ(AutoLogDecPlaces(c.decPlaces, c.a, c.b), c.expected) << c.decPlaces << " " << c.a << ".." << c.b;
}

TEST(UserTickItem, ItemsRepeatTheLastOne) {
  const struct {
    const char* text;
    int n;
    const char* item;
  } cases[] = {
      {"Jan|Feb|Mar", 1, "Jan"}, {"Jan|Feb|Mar", 2, "Feb"}, {"Jan|Feb|Mar", 3, "Mar"}, {"Jan|Feb|Mar", 4, "Mar"},
      {"a|", 2, ""},             {"a|", 5, ""},             {"", 1, ""},              {"single", 3, "single"},
      {"|b", 1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(UserTickItem(c.text, c.n), c.item) << c.text << " #" << c.n;
}

TEST(ApplyInscript, LabelInsideTheTemplate) {
  const struct {
    const char* inscript;
    const char* label;
    const char* result;
  } cases[] = {
      {"& kg", "5", "5 kg"}, {"$", "5", "$5"},     {"(&)", "5", "(5)"},     {"", "5", "5"},
      {"& kg", "", ""},      {"a&b&c", "5", "a5b&c"},
  };
  for (const auto& c : cases) EXPECT_EQ(ApplyInscript(c.label, c.inscript), c.result) << c.inscript;
}

TLabelSettings Settings(double lo, double hi, int decPlaces = -2) {
  TLabelSettings s;
  s.RangeLow = lo;
  s.RangeHigh = hi;
  s.DecPlaces = decPlaces;
  return s;
}

struct LabelCase {
  TLabelSettings settings;
  long double value;
  int index;
  const char* text;
};

TEST(LinearTickLabel, TextsOfLongTicks) {
  TLabelSettings kg = Settings(0, 10, 0);
  kg.ScaleInscript = "& kg";
  TLabelSettings user = Settings(0, 100);
  user.LabelType = TFigType::ftUserText;
  user.UserTickText = "a|b";
  const LabelCase cases[] = {
      {Settings(0, 100), 20, 1, "20"},
      {Settings(0, 1), 0.2L, 1, "0.20"},
      {Settings(0, 2000000), 0, 0, "0.0"},               // zero on a wide scientific scale
      {Settings(0, 2000000), 500000, 1, " 5.0E+05"},
      {Settings(0, 200000, 2), 0, 0, "0.0"},             // wide range: short zero text
      {Settings(0, 200000, 0), 0, 0, "0"},
      {Settings(0, 10), 1e-17L, 0, "0.0"},               // snapped to zero
      {Settings(0, 10, 0), 0.5L, 1, ""},                 // between integers: no label
      {kg, 0.5L, 1, ""},                                 // ... not even with an inscript
      {kg, 1, 2, "1 kg"},
      {Settings(0, 1e9, 6), 123456789.123456L, 1, "123456789.1234"},  // cut to 14 characters
      {user, 0, 0, "a"},
      {user, 20, 1, "b"},
      {user, 40, 3, "b"},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "value " << static_cast<double>(c.value));
    const int d = AutoDecPlaces(c.settings.DecPlaces, c.settings.RangeHigh, c.settings.RangeLow);
    EXPECT_EQ(LinearTickLabel(c.settings, d, c.value, c.index).Text, c.text);
  }
}

// TrimZeros drops the zeros after the last significant decimal of fixed-point labels only: scientific
// labels, integers and labels cut to length keep their form otherwise.
TEST(LinearTickLabel, TrimZerosDropsTrailingZerosOfFixedPointLabels) {
  const auto trimmed = [](double lo, double hi, int decPlaces = -2) {
    TLabelSettings s = Settings(lo, hi, decPlaces);
    s.TrimZeros = true;
    return s;
  };
  TLabelSettings kg = trimmed(0, 2);
  kg.ScaleInscript = "& kg";
  const LabelCase cases[] = {
      {trimmed(0, 2), 0, 0, "0"},
      {trimmed(0, 2), 0.5L, 1, "0.5"},
      {trimmed(0, 2), 1, 2, "1"},
      {trimmed(0, 2), 1.5L, 3, "1.5"},
      {trimmed(0, 2), 1.25L, 3, "1.25"},                 // significant decimals stay
      {trimmed(-2, 0), -0.5L, 1, "-0.5"},
      {trimmed(0, 100), 20, 1, "20"},                    // integers: no point, nothing to take
      {trimmed(0, 100, 3), 20, 1, "20"},                 // fixed decimals are trimmed too
      {trimmed(0, 100, 3), 20.125L, 1, "20.125"},
      {trimmed(0, 1000, 1), 100, 1, "100"},              // zeros before the point stay
      {trimmed(0, 2000000), 500000, 1, " 5.0E+05"},      // scientific: untouched
      {trimmed(0, 2000000), 0, 0, "0"},                  // the short zero of a wide scale, trimmed
      {trimmed(0, 1e15, 4), 1234567890123.5L, 1, "1234567890123"},  // cut to 14, then the bare point goes
      {kg, 0.5L, 1, "0.5 kg"},                           // trimmed before the inscript
      {Settings(0, 2), 0.5L, 1, "0.50"},                 // off: as before
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "value " << static_cast<double>(c.value) << " decimals "
                                      << c.settings.DecPlaces);
    const int d = AutoDecPlaces(c.settings.DecPlaces, c.settings.RangeHigh, c.settings.RangeLow);
    EXPECT_EQ(LinearTickLabel(c.settings, d, c.value, c.index).Text, c.text);
  }
}

TEST(LinearTickLabel, ValueNearZeroIsHandedOnAsZero) {
  EXPECT_EQ(LinearTickLabel(Settings(0, 10), 1, 1e-17L, 0).Value, 0.0);
  EXPECT_EQ(LinearTickLabel(Settings(0, 10), 1, 2, 0).Value, 2.0);
}

TEST(LogTickLabel, TextsOfLabelledLogarithmicTicks) {
  const TLogTick hundredth{0.01L, 1, -2}, one{1, 1, 0}, hundred{100, 1, 2}, twenty{20, 2, 1};
  const struct {
    int decPlaces;
    TLogTick tick;
    const char* text;
  } cases[] = {
      {-2, hundredth, "0.01"}, {-2, one, "1"},    {-2, hundred, "100"}, {-3, hundredth, "-2"},
      {-3, hundred, "2"},      {-3, twenty, ""},  {3, one, "1.000"},    {-1, hundred, " 1.0E+02"},
  };
  for (const auto& c : cases) {
    const TLabelSettings s = Settings(0.01, 100, c.decPlaces);
    const int d = AutoLogDecPlaces(c.decPlaces, 100, 0.01);
    EXPECT_EQ(LogTickLabel(s, d, c.tick, 1), c.text) << c.decPlaces << " " << static_cast<double>(c.tick.Value);
  }
}

TEST(LogTickLabel, TrimZerosAlsoTrimsFixedDecimals) {
  TLabelSettings s = Settings(0.01, 100, 3);
  s.TrimZeros = true;
  EXPECT_EQ(LogTickLabel(s, 3, TLogTick{1, 1, 0}, 1), "1");
  EXPECT_EQ(LogTickLabel(s, 3, TLogTick{0.01L, 1, -2}, 1), "0.01");
  EXPECT_EQ(LogTickLabel(s, -1, TLogTick{100, 1, 2}, 1), " 1.0E+02");
}

TEST(LogTickLabel, UserTextsCountLabelledTicks) {
  TLabelSettings s = Settings(1, 1000);
  s.LabelType = TFigType::ftUserText;
  s.UserTickText = "one|ten|hundred";
  const TLogTick tick{10, 1, 1};
  EXPECT_EQ(LogTickLabel(s, 0, tick, 2), "ten");
  EXPECT_EQ(LogTickLabel(s, 0, tick, 4), "hundred");
}

TEST(LogTickLabel, InscriptAroundTheNumber) {
  TLabelSettings s = Settings(1, 1000);
  s.ScaleInscript = "& Hz";
  EXPECT_EQ(LogTickLabel(s, 0, TLogTick{10, 1, 1}, 1), "10 Hz");
}

}  // namespace
}  // namespace zevo
