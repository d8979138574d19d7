#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "zevo/support/NumericHelpers.h"

namespace zevo {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct RoundingCase {
  double value;
  int round, floor, ceil;
};

TEST(NumericHelpers, RoundingHalvesToEvenAndFloorAndCeilFollow) {
  const RoundingCase cases[] = {
      {2.5, 2, 2, 3},
      {3.5, 4, 3, 4},
      {-2.5, -2, -3, -2},
      {-3.5, -4, -4, -3},
      {-3.0, -3, -3, -3},
      {0.0, 0, 0, 0},
      {-0.5, 0, -1, 0},
      {0.1, 0, 0, 1},
      {-0.1, 0, -1, 0},
      {1.9999999, 2, 1, 2},
      // The largest double below a half: adding 0.5 and truncating would give 1.
      {0.49999999999999994, 0, 0, 1},
      {2147483646.5, 2147483646, 2147483646, 2147483647},
      {-2147483647.5, INT_MIN, INT_MIN, -2147483647},
  };
  for (const RoundingCase& k : cases) {
    SCOPED_TRACE(k.value);
    EXPECT_EQ(RoundToInt(k.value), k.round);
    EXPECT_EQ(FloorToInt(k.value), k.floor);
    EXPECT_EQ(CeilToInt(k.value), k.ceil);
  }
}

TEST(NumericHelpers, ExtendedRoundingUsesTheExtendedValue) {
  EXPECT_EQ(RoundToInt(2.5L), 2);
  EXPECT_EQ(RoundToInt(7.5L), 8);
  // Just below the half, a difference a double cannot hold: rounding through double would give 4.
  EXPECT_EQ(RoundToInt(3.5L - 1e-18L), 3);
  EXPECT_EQ(RoundToInt(-3.5L + 1e-18L), -3);
}

TEST(NumericHelpers, OutOfRangeAndNotANumberAreClampedInsteadOfUndefined) {
  struct Case {
    double value;
    int expected;
  };
  for (const Case k : {Case{1e300, INT_MAX}, Case{-1e300, INT_MIN}, Case{2147483648.0, INT_MAX},
                       Case{-2147483649.0, INT_MIN}, Case{std::numeric_limits<double>::infinity(), INT_MAX},
                       Case{-std::numeric_limits<double>::infinity(), INT_MIN}, Case{NaN, 0}}) {
    SCOPED_TRACE(k.value);
    EXPECT_EQ(RoundToInt(k.value), k.expected);
    EXPECT_EQ(FloorToInt(k.value), k.expected);
    EXPECT_EQ(CeilToInt(k.value), k.expected);
  }
}

TEST(NumericHelpers, MaxOfAndMinOfKeepTheirTieAndNaNRules) {
  EXPECT_EQ(MaxOf(1, 2), 2);
  EXPECT_EQ(MaxOf(2, 1), 2);
  EXPECT_EQ(MinOf(1, 2), 1);
  EXPECT_EQ(MinOf(2, 1), 1);
  // Equal values: MaxOf returns A, MinOf returns A; the sign of zero shows which one came back.
  EXPECT_TRUE(std::signbit(MaxOf(-0.0, 0.0)));
  EXPECT_FALSE(std::signbit(MaxOf(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(MinOf(0.0, -0.0)));
  EXPECT_TRUE(std::signbit(MinOf(-0.0, 0.0)));
  // A comparison with NaN is false: MaxOf keeps A, MinOf takes B.
  EXPECT_TRUE(std::isnan(MaxOf(NaN, 1)));
  EXPECT_EQ(MaxOf(1, NaN), 1);
  EXPECT_EQ(MinOf(NaN, 1), 1);
  EXPECT_TRUE(std::isnan(MinOf(1, NaN)));
}

TEST(NumericHelpers, ExchangeSwapsValues) {
  int i = 3, j = -7;
  ExchangeInt(i, j);
  EXPECT_EQ(i, -7);
  EXPECT_EQ(j, 3);
  double a = 1.25, b = -1e300;
  ExchangeDouble(a, b);
  EXPECT_EQ(a, -1e300);
  EXPECT_EQ(b, 1.25);
  ExchangeDouble(a, a);
  EXPECT_EQ(a, -1e300);
}

TEST(NumericHelpers, ExchangeExtendedMovesEveryByteOfTheValue) {
  // Bit patterns the floating-point unit would not keep if it loaded them: an unnormal (exponent set,
  // integer bit clear) and a signalling NaN.
  constexpr std::size_t valueBytes = std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);
  unsigned char first[sizeof(long double)] = {};
  unsigned char second[sizeof(long double)] = {};
  const unsigned char unnormal[10] = {0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01, 0x00, 0x40};
  const unsigned char signalling[10] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF};
  std::memcpy(first, unnormal, std::min(valueBytes, sizeof unnormal));
  std::memcpy(second, signalling, std::min(valueBytes, sizeof signalling));
  long double a, b;
  std::memcpy(&a, first, sizeof a);
  std::memcpy(&b, second, sizeof b);
  ExchangeExtended(a, b);
  EXPECT_EQ(std::memcmp(&a, second, valueBytes), 0);
  EXPECT_EQ(std::memcmp(&b, first, valueBytes), 0);

  long double c = 1.0L / 3.0L, d = -2.5L;
  ExchangeExtended(c, d);
  EXPECT_EQ(c, -2.5L);
  EXPECT_EQ(d, 1.0L / 3.0L);
}

}  // namespace
}  // namespace zevo
