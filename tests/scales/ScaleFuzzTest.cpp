// Random ranges, sizes and settings: every drawing ends, within bounded work, and stays inside the
// limits it promises.  Run under the address and undefined-behaviour sanitizers in CI.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "zevo/graphics/Bitmap.h"
#include "zevo/scales/Scale.h"
#include "zevo/scales/TickEngine.h"
#include "zevo/scales/ZoomPanRanges.h"

namespace zevo {
namespace {

// Wraps a seeded 64-bit Mersenne Twister, so one seed always yields the same inputs and a failure
// can be replayed from its iteration number.
class RandomInputs {
 public:
  explicit RandomInputs(std::uint64_t seed) : FRng(seed) {}

  // Both ends are inclusive.
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(FRng); }
  bool Coin() { return Int(0, 1) == 1; }

  // Mostly ordinary magnitudes from 1e-300 to 1e300 of either sign, sometimes the awkward values.
  double Value() {
    // Zeros of both signs, the largest finite doubles of both signs, the smallest normal and
    // subnormal values, NaN and both infinities.
    constexpr double special[] = {0,
                                  -0.0,
                                  1,
                                  1e-300,
                                  1e300,
                                  std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    // One draw in four is a special value, one in four is a whole number within ±1000, and half
    // are log-uniform magnitudes from 1e-300 to 1e300 with a random sign.
    switch (Int(0, 3)) {
      case 0:
        return special[Int(0, std::size(special) - 1)];
      case 1:
        return Int(-1000, 1000);
      default: {
        const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-300, 300)(FRng));
        return Coin() ? magnitude : -magnitude;
      }
    }
  }
  // A second end near the first one as often as far from it, to reach the narrowest ranges.
  double NearOrFar(double first) {
    // Half the time, or whenever first is not finite, the second end is independent. Otherwise it
    // lies a relative 1e-16..1 away, so the two ends may differ only in their last bits or round
    // to equal; a zero start gets an absolute offset instead.
    if (!Coin() || !std::isfinite(first)) return Value();
    const double relative = std::pow(10.0, std::uniform_real_distribution<double>(-16, 0)(FRng));
    return first + (first == 0 ? relative : first * relative) * (Coin() ? 1 : -1);
  }
  int Extreme(int usual) {
    // About one call in 21 replaces the usual value with the largest or smallest int.
    return Int(0, 20) == 0 ? (Coin() ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min()) : usual;
  }

 private:
  std::mt19937_64 FRng;
};

TEST(ScaleFuzz, RandomScalesDrawWithinBoundedWork) {
  RandomInputs random(20261212);
  TScale scale;
  TBitmap bitmap;
  const TScaleType types[] = {TScaleType::sctXB, TScaleType::sctXT, TScaleType::sctYL, TScaleType::sctYR};
  const TFigType labelTypes[] = {TFigType::ftNoFigs, TFigType::ftNum, TFigType::ftUserText, TFigType::ftTime,
                                 TFigType::ftDateTime};
  for (int iteration = 0; iteration < 600; ++iteration) {
    const int width = random.Int(0, 250);
    const int height = random.Int(0, 250);
    // Each iteration starts from the defaults and then sets every setting at random, including
    // zero sizes and negative or extreme margins.
    scale.ResetDefaults();
    scale.SetBounds(0, 0, width, height);
    scale.SetScaleType(types[random.Int(0, 3)]);
    scale.SetMarginLeft(random.Extreme(random.Int(-5, 60)));
    scale.SetMarginRight(random.Extreme(random.Int(-5, 60)));
    scale.SetMarginTop(random.Extreme(random.Int(-5, 60)));
    scale.SetMarginBottom(random.Extreme(random.Int(-5, 60)));
    scale.SetMinTicks(random.Int(-1, 11));
    scale.SetDecPlaces(random.Int(-4, 14));
    scale.SetShortTicks(random.Coin());
    scale.SetLabelType(labelTypes[random.Int(0, 4)]);
    scale.SetUserTickText(random.Coin() ? "a|bb|" : "");
    scale.SetScaleInscript(random.Coin() ? "(&)" : "");
    scale.SetCaption(random.Coin() ? "unit" : "");
    scale.SetCaptionPosX(random.Extreme(random.Int(-10, 10)));
    scale.SetCaptionPosY(random.Extreme(random.Int(-10, 10)));
    scale.SetCaptionAnchor(static_cast<TScaleUnitAnchor>(random.Int(0, 2)));
    const double low = random.Value();
    scale.SetRange(low, random.NearOrFar(low));
    scale.SetLogarithmic(random.Coin());  // never loaded: accepted over any range
    scale.SetTransparent(random.Coin());
    scale.SetFrameStyle(static_cast<TFrameStyle>(random.Int(0, 5)));
    scale.SetEmbedded(true);
    bitmap.SetSize(width, height);
    // The drawing offset into the bitmap is usually 0 but sometimes an int extreme.
    scale.SetDrawTarget(&bitmap.Canvas(), random.Extreme(0), random.Extreme(0));

    long long ticks = 0;
    std::size_t longestLabel = 0;
    // Both counters are captured by reference and start fresh in each iteration.
    scale.OnScaleTickDrawn = [&](TObject*, TCanvas&, TScaleType, double, int, int) { ++ticks; };
    scale.OnBeforeTickLabel = [&](TObject*, TScaleType, double, std::string& text) {
      longestLabel = std::max(longestLabel, text.size());
    };
    SCOPED_TRACE(::testing::Message() << "iteration " << iteration << " range " << scale.RangeLow() << ".."
                                      << scale.RangeHigh() << " log " << scale.Logarithmic() << " MinTicks "
                                      << scale.MinTicks());
    scale.DrawNow();
    // Reported ticks must stay within twice MaxTickVisits, and recorded ticks within
    // MaxRecordedTicks.
    EXPECT_LE(ticks, 2LL * MaxTickVisits);
    EXPECT_LE(scale.NumTicks(), TScale::MaxRecordedTicks);
    // Numbers are cut to 14 characters; the inscript adds two.
    if (scale.LabelType() != TFigType::ftTime && scale.LabelType() != TFigType::ftDateTime) {
      EXPECT_LE(longestLabel, 16u);
    }
    // Whatever ends were passed in, including NaN, infinities or equal values, the stored range
    // must be finite and non-empty.
    EXPECT_NE(scale.RangeLow(), scale.RangeHigh());
    EXPECT_TRUE(std::isfinite(scale.RangeLow()) && std::isfinite(scale.RangeHigh()));
    // The results are not checked; the calls only have to run.
    for (int probe = 0; probe < 4; ++probe) scale.ValueToPixel(random.Value());
  }
}

TEST(ScaleFuzz, TickEngineStaysBoundedOnRandomRanges) {
  RandomInputs random(7);
  for (int iteration = 0; iteration < 3000; ++iteration) {
    const double lo = random.Value();
    const double hi = random.NearOrFar(lo);
    const int minTicks = random.Int(-1, 11);
    SCOPED_TRACE(::testing::Message() << lo << ".." << hi << " MinTicks " << minTicks);
    const TTickStep step = CalcTickStep(minTicks, lo, hi);
    // A step of 0 means no step was found. Any other step needs a finite first tick and at least
    // one short interval.
    if (step.Step != 0) {
      EXPECT_TRUE(std::isfinite(step.First));
      EXPECT_GE(step.ShortIntervals, 1);
    }
    // Huge tick counts (a fixed step over a wide range) are checked once in the tick tests.
    if (minTicks > 0) {
      const TLinearTicks linear = LinearTicks(minTicks, lo, hi, true);
      EXPECT_LE(linear.Long.size(), static_cast<std::size_t>(MaxTickVisits));
      EXPECT_LE(linear.Short.size(), static_cast<std::size_t>(MaxTickVisits));
    }
    // The log tick list has a fixed cap on its length.
    EXPECT_LE(LogTicks(minTicks, lo, hi).size(), 9u * 700u);
    // Tries d = -3, 2, 7 and 12.
    for (int d = -3; d <= 12; d += 5) {
      const int decimals = AutoDecPlaces(d, lo, hi);
      EXPECT_GE(decimals, -3);
      EXPECT_LE(decimals, 14);
      // Takes the ends in the opposite order to AutoDecPlaces, and the formatted text must stay
      // within 800 characters.
      const int logDecimals = AutoLogDecPlaces(d, hi, lo);
      EXPECT_LE(FormatTickNumber(lo, logDecimals).size(), 800u);
    }
  }
}

TEST(ScaleFuzz, ZoomPanResultsAreFiniteOrAbsent) {
  RandomInputs random(99);
  // Each of pan, zoom and drag-zoom is tried with random sizes, margins, mouse positions and
  // ranges, including int extremes.
  const TMouseActMode actions[] = {TMouseActMode::maPan, TMouseActMode::maZoom, TMouseActMode::maZoomDrag};
  for (int iteration = 0; iteration < 3000; ++iteration) {
    TZoomPanInput in;
    in.Action = actions[random.Int(0, 2)];
    in.ScaleType = static_cast<TScaleType>(random.Int(0, 3));
    in.Range.Logarithmic = random.Coin();
    in.X = random.Extreme(random.Int(-10, 410));
    in.Y = random.Extreme(random.Int(-10, 410));
    in.StartX = random.Extreme(random.Int(-10, 410));
    in.StartY = random.Extreme(random.Int(-10, 410));
    in.Width = random.Extreme(random.Int(0, 400));
    in.Height = random.Extreme(random.Int(0, 400));
    in.MarginLeft = random.Extreme(random.Int(0, 40));
    in.MarginRight = random.Extreme(random.Int(0, 40));
    in.MarginTop = random.Extreme(random.Int(0, 40));
    in.MarginBottom = random.Extreme(random.Int(0, 40));
    // The start ends equal the current range.
    in.StartLow = in.Range.RangeLow = random.Value();
    in.StartHigh = in.Range.RangeHigh = random.NearOrFar(in.StartLow);
    // The result may be absent; when present, both of its ends must be finite.
    const auto ends = ZoomPanRanges(in);
    if (ends) {
      EXPECT_TRUE(std::isfinite(ends->Low) && std::isfinite(ends->High));
    }
  }
}

}  // namespace
}  // namespace zevo
