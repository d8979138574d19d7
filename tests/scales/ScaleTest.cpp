/*
 * Tests for TScale as a whole: setting defaults and clamping, value-to-pixel mapping with its
 * half-to-even rounding and decade table, whole drawings, repainting, copying, and mouse pan and
 * zoom. The pure ZoomPanRanges function is tested on its own at the end. Drawing tests use the
 * ScaleDrawing fixture: Configure sets up an embedded, transparent, frameless scale that draws
 * onto a bitmap of its own size, and Draw clears that bitmap to white before DrawNow. Expected
 * pictures are built by hand on a second bitmap with the same canvas calls and compared pixel by
 * pixel. Repaint and mouse tests go through a TRecordingHost that counts presented frames and
 * invalidations.
 */
#include "zevo/scales/Scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "RecordingHost.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/host/Printer.h"
#include "zevo/persistence/Published.h"
#include "zevo/scales/DTLabel.h"
#include "zevo/scales/ScaleMap.h"
#include "zevo/scales/TickEngine.h"
#include "zevo/scales/ZoomPanRanges.h"

namespace zevo {
namespace {

// Non-finite inputs for the refusal tests and for the NaN mapping case.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// sctXB and sctXT run along x; the two y types run along y.
bool Horizontal(TScaleType t) { return t == TScaleType::sctXB || t == TScaleType::sctXT; }

// A system colour as a bitmap pixel reads it back.
TColor Resolved(TColor c) {
  // Swaps the lowest and third colour bytes and keeps the middle one, so a system colour compares
  // equal to the value PixelColor returns.
  const auto rgb = ColorToRGB(c);
  return static_cast<TColor>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

// A scale drawn the way the chart draws its axes: embedded, onto a white bitmap of its own size.
class ScaleDrawing : public ::testing::Test {
 protected:
  // Must run before Draw: it sets the type and size and points the scale at this bitmap's canvas
  // with no shift.
  void Configure(TScaleType type, int width, int height) {
    scale.SetScaleType(type);
    scale.SetBounds(0, 0, width, height);
    // Transparent leaves the white background of the bitmap visible, so only the scale's own ink
    // differs from white.
    scale.SetTransparent(true);
    scale.SetFrameStyle(TFrameStyle::fsNone);
    scale.SetPaintSuppressed(true);
    scale.SetEmbedded(true);
    bitmap.SetSize(width, height);
    scale.SetDrawTarget(&bitmap.Canvas(), 0, 0);
  }
  // Clearing first makes each drawing stand alone, so ink left from an earlier case in the same
  // test cannot be counted.
  void Draw() {
    Clear(bitmap);
    scale.DrawNow();
  }
  static void Clear(TBitmap& b) {
    b.Canvas().Brush().Color = clWhite;
    // Set to solid explicitly, so a clear brush left on the canvas does not keep FillRect from
    // painting.
    b.Canvas().Brush().Style = TBrushStyle::bsSolid;
    b.Canvas().FillRect({0, 0, b.Width(), b.Height()});
  }
  // Number of pixels of `color` in the rectangle.
  static int Count(const TBitmap& b, const TRect& r, TColor color) {
    // Counts exact colour matches over the half-open rectangle, Left..Right-1 by Top..Bottom-1.
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += b.PixelColor(x, y) == color;
    return n;
  }

 public:
  // First pixel where the two bitmaps differ, as text; empty when they are equal.
  static std::string FirstDifference(const TBitmap& a, const TBitmap& b) {
    // Scans row by row and reports the first differing pixel in reading order, so a failed
    // EXPECT_EQ against "" prints where the pictures part.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return "sizes differ";
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        if (a.PixelColor(x, y) != b.PixelColor(x, y))
          return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return {};
  }

 protected:
  TScale scale;
  TBitmap bitmap;
};

// --- settings ---

TEST(ScaleSettings, DefaultsOfANewScale) {
  // A new scale is 400 x 400 with margins of 20, so its span is 400 - 40 - 1 = 359 pixels, which
  // the mapping tests rely on.
  TScale s;
  EXPECT_EQ(s.Width(), 400);
  EXPECT_EQ(s.Height(), 400);
  EXPECT_EQ(s.RangeLow(), 0);
  EXPECT_EQ(s.RangeHigh(), 100);
  EXPECT_EQ(s.DecPlaces(), -2);
  EXPECT_EQ(s.MinTicks(), 3);
  EXPECT_EQ(s.MarginLeft(), 20);
  EXPECT_EQ(s.FrameStyle(), TFrameStyle::fsLowered);
  EXPECT_EQ(s.ColorBackGnd(), clBtnFace);
  EXPECT_EQ(s.LabelType(), TFigType::ftNum);
  EXPECT_EQ(s.ScaleType(), TScaleType::sctXB);
  EXPECT_EQ(s.CaptionAlignment(), TAlignment::taCenter);
  EXPECT_TRUE(s.ShortTicks());
  EXPECT_TRUE(s.ShowBaseLine());
  EXPECT_TRUE(s.PaintSuppressed());
  EXPECT_EQ(s.DateFormat().DateSeparator(), '-');
  EXPECT_EQ(s.DateFormat().YearLength(), TYearLength::ylYYYY);
  EXPECT_EQ(s.DateFormat().DateOrder(), TDateOrder::doDDMMYY);
  EXPECT_EQ(s.DateFormat().DateForTime(), TDateForTime::dtOnePerDay);
}

// ResetDefaults restores range, caption and user texts and clears the event handlers, but the
// inscript survives it.
TEST(ScaleSettings, ResetDefaultsKeepsOnlyTheInscript) {
  TScale s;
  s.SetScaleInscript("& m");
  s.SetUserTickText("a|b");
  s.SetRange(3, 4);
  s.SetCaption("c");
  s.OnZoomPan = [](TObject*) {};
  s.OnBeforeTickLabel = [](TObject*, TScaleType, double, std::string&) {};
  s.ResetDefaults();
  EXPECT_EQ(s.ScaleInscript(), "& m");
  EXPECT_EQ(s.UserTickText(), "");
  EXPECT_EQ(s.RangeLow(), 0);
  EXPECT_EQ(s.RangeHigh(), 100);
  EXPECT_EQ(s.Caption(), "");
  EXPECT_FALSE(static_cast<bool>(s.OnZoomPan));
  EXPECT_FALSE(static_cast<bool>(s.OnBeforeTickLabel));
}

// DecPlaces is clamped to -3..12 and margins at 0. MinTicks keeps 0, raises 1 and negative values
// to 2, and lowers values above 10 to 10.
TEST(ScaleSettings, IntegerSettingsAreClamped) {
  const struct {
    const char* name;
    std::function<void(TScale&, int)> set;
    std::function<int(const TScale&)> get;
    int input, stored;
  } cases[] = {
      {"DecPlaces", &TScale::SetDecPlaces, &TScale::DecPlaces, 20, 12},
      {"DecPlaces", &TScale::SetDecPlaces, &TScale::DecPlaces, -5, -3},
      {"DecPlaces", &TScale::SetDecPlaces, &TScale::DecPlaces, -1, -1},
      {"MinTicks", &TScale::SetMinTicks, &TScale::MinTicks, 1, 2},
      {"MinTicks", &TScale::SetMinTicks, &TScale::MinTicks, 11, 10},
      {"MinTicks", &TScale::SetMinTicks, &TScale::MinTicks, 0, 0},
      {"MinTicks", &TScale::SetMinTicks, &TScale::MinTicks, -4, 2},
      {"MarginTop", &TScale::SetMarginTop, &TScale::MarginTop, -3, 0},
      {"MarginBottom", &TScale::SetMarginBottom, &TScale::MarginBottom, -1, 0},
      {"MarginLeft", &TScale::SetMarginLeft, &TScale::MarginLeft, 7, 7},
      {"MarginRight", &TScale::SetMarginRight, &TScale::MarginRight, -100, 0},
  };
  for (const auto& c : cases) {
    TScale s;
    c.set(s, c.input);
    EXPECT_EQ(c.get(s), c.stored) << c.name << " " << c.input;
  }
}

// An end set equal to the other pushes that other end one unit away. The order of the ends is
// kept, so 1..0 becomes a reversed scale.
TEST(ScaleSettings, EqualRangeEndsPushTheOtherEndAway) {
  TScale s;
  s.SetRangeHigh(0);  // equals RangeLow: RangeLow becomes 1, the scale runs from 1 down to 0
  EXPECT_EQ(s.RangeLow(), 1);
  EXPECT_EQ(s.RangeHigh(), 0);
  s.SetRangeLow(0);
  EXPECT_EQ(s.RangeLow(), 0);
  EXPECT_EQ(s.RangeHigh(), 1);
  // SetRange with equal ends moves the high end: 5, 5 becomes 5..6.
  s.SetRange(5, 5);
  EXPECT_EQ(s.RangeLow(), 5);
  EXPECT_EQ(s.RangeHigh(), 6);
}

// At 1e300, adding 1 leaves the value unchanged in double precision, so the test only checks that
// the ends end up different and finite.
TEST(ScaleSettings, EndsTooLargeForAUnitStillEndUnequal) {
  TScale s;
  s.SetRange(1e300, 1e300);
  EXPECT_EQ(s.RangeLow(), 1e300);
  EXPECT_GT(s.RangeHigh(), 1e300);
  s.SetRange(std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
  EXPECT_TRUE(std::isfinite(s.RangeHigh()));
  EXPECT_NE(s.RangeHigh(), s.RangeLow());
}

// Every range setter refuses NaN and both infinities, leaving the default 0..100 untouched.
TEST(ScaleSettings, NonFiniteRangeEndsAreRefused) {
  const double bad[] = {NaN, Inf, -Inf};
  for (double v : bad) {
    TScale s;
    s.SetRangeLow(v);
    s.SetRangeHigh(v);
    s.SetRange(v, 3);
    s.SetRange(3, v);
    EXPECT_EQ(s.RangeLow(), 0) << v;
    EXPECT_EQ(s.RangeHigh(), 100) << v;
  }
}

// After BeginLoading and EndLoading the scale counts as loaded, and then a low end of 0 refuses
// logarithmic. Raising the end to 1 lets it through.
TEST(ScaleSettings, LogarithmicIsRefusedOnceLoadedForNonPositiveRanges) {
  TScale loaded;
  loaded.BeginLoading();
  loaded.SetRangeLow(0);
  loaded.EndLoading();
  loaded.SetLogarithmic(true);
  EXPECT_FALSE(loaded.Logarithmic());
  loaded.SetRangeLow(1);
  loaded.SetLogarithmic(true);
  EXPECT_TRUE(loaded.Logarithmic());

  // Without a load cycle the check is skipped, so the default range 0..100 still accepts
  // logarithmic.
  TScale byCode;  // never loaded: any value is accepted
  byCode.SetLogarithmic(true);
  EXPECT_TRUE(byCode.Logarithmic());
}

// A date and time label type set during loading makes logarithmic refused once loading is over,
// even though the range is positive.
TEST(ScaleSettings, LogarithmicIsRefusedOnceLoadedForCalendarLabels) {
  TScale s;
  s.BeginLoading();
  s.SetRangeLow(10);
  s.SetLabelType(TFigType::ftDateTime);
  s.EndLoading();
  s.SetLogarithmic(true);
  EXPECT_FALSE(s.Logarithmic());
}

TEST(ScaleSettings, LabelTypeSideEffects) {
  TScale s;
  s.SetRange(1, 1000);
  s.SetLogarithmic(true);
  s.SetLabelType(TFigType::ftDateTime);
  EXPECT_FALSE(s.Logarithmic());
  // Remapped: linear now, so the middle value lies in the middle.
  EXPECT_EQ(s.ValueToPixel(500.5), 200);
  s.SetLabelType(TFigType::ftTime);
  EXPECT_EQ(s.DecPlaces(), 4);
}

// The scale is opaque with a lowered frame by default, so pixel 0, 0 is frame ink drawn in the
// scheme's shadow colour.
TEST(ScaleSettings, ColorSchemeSetsTheFrameColours) {
  // The frame colours are visible only on the drawn frame: a lowered frame's outer top-left is shadow.
  TScale s;
  s.SetBounds(0, 0, 30, 20);
  s.SetColorScheme(TColorScheme::csSystem);
  TBitmap target(30, 20);
  s.SetDrawTarget(&target.Canvas(), 0, 0);
  s.DrawNow();
  EXPECT_EQ(target.PixelColor(0, 0), Resolved(clBtnShadow));
  s.SetColorScheme(TColorScheme::csBWG);
  s.DrawNow();
  EXPECT_EQ(target.PixelColor(0, 0), clGray);
}

// Every entry sets and reads a setting by its text, passing through the setter, so DecPlaces 20 is
// clamped to 12.
TEST(ScaleSettings, PublishedPropertiesByName) {
  TScale s;
  const auto table = s.PublishedProperties();
  auto set = [&](std::string_view name, std::string_view text) {
    const TPropertyInfo* p = FindProperty(table, name);
    ASSERT_NE(p, nullptr) << name;
    p->Set(s, text);
  };
  auto get = [&](std::string_view name) {
    const TPropertyInfo* p = FindProperty(table, name);
    return p == nullptr ? std::string("<missing>") : p->Get(s);
  };
  set("DecPlaces", "20");
  EXPECT_EQ(s.DecPlaces(), 12);
  set("ScaleType", "sctYR");
  EXPECT_EQ(s.ScaleType(), TScaleType::sctYR);
  set("ColorScale", "clRed");
  EXPECT_EQ(s.ColorScale(), clRed);
  set("RangeHigh", "2.5");
  EXPECT_EQ(get("RangeHigh"), "2.5");
  set("UserTickText", "a|b");
  EXPECT_EQ(get("UserTickText"), "a|b");
  set("NumTicks", "17");  // stored in forms, computed only
  EXPECT_EQ(s.NumTicks(), 0);
  EXPECT_THROW(set("NumTicks", "many"), EConvertError);
  EXPECT_THROW(set("LabelType", "ftNumbers"), EConvertError);
  EXPECT_EQ(get("CaptionAnchor"), "uaSclTopLft");
  // TScale's table carries no defaults at all, unlike the settings tables tested next door.
  for (const TPropertyInfo& p : table) EXPECT_FALSE(p.Default.has_value()) << p.Name;
}

// Dotted names reach the date label and the font inside the scale. Reading the bare DateFormat
// name raises, since only its fields have text.
TEST(ScaleSettings, DateFormatAndFontAreReachedByDottedNames) {
  TRecordingHost host;
  TScale s;
  s.AttachHost(&host);
  // Transparent scales invalidate instead of painting at once, which lets the host count the
  // repaints.
  s.SetTransparent(true);  // repaints become invalidations the host counts
  host.ClearRecords();
  WritePropertyText(s, "Font.Size", "12");  // a font tells no one itself: the scale repaints for it
  EXPECT_EQ(host.InvalidationCount(), 1);
  WritePropertyText(s, "DateFormat.DateSeparator", "-");
  WritePropertyText(s, "Font.Height", "-15");
  WritePropertyText(s, "Font.Style", "[fsBold]");
  EXPECT_EQ(s.DateFormat().DateSeparator(), '-');
  EXPECT_EQ(s.Font().Height(), -15);
  EXPECT_EQ(s.Font().Style(), fsBold);
  EXPECT_EQ(ReadPropertyText(s, "DateFormat.DateSeparator"), "-");
  EXPECT_THROW(ReadPropertyText(s, "DateFormat"), EConvertError);
}

// SetDateFormat copies the values only; edits to the scale's own label repaint the scale and never
// reach the label it was copied from.
TEST(ScaleSettings, DateFormatIsCopiedButKeepsNotifyingItsOwnScale) {
  TRecordingHost host;
  TScale s;
  s.AttachHost(&host);
  s.SetTransparent(true);  // repaints become invalidations the host counts
  TDTLabel other;
  int otherNotified = 0;
  other.SetOnChange([&](TObject*) { ++otherNotified; });
  other.SetDateSeparator('/');
  // Discards the notification from the setup change of the other label.
  otherNotified = 0;
  s.SetDateFormat(other);
  EXPECT_EQ(s.DateFormat().DateSeparator(), '/');
  host.ClearRecords();
  s.DateFormat().SetTimeFormat(TTimeFormat::tfAMPM);
  EXPECT_EQ(otherNotified, 0);
  EXPECT_EQ(host.InvalidationCount(), 1);
}

// --- mapping ---

struct MapCase {
  // One mapping case: a scale type, the range ends, the logarithmic flag, the value, and the
  // expected pixel.
  TScaleType type;
  double lo, hi;
  bool log;
  double value;
  int pixel;
};

TEST(ScaleMapping, ValueToPixelForEachOrientation) {
  // 400 x 400 with margins 20: the scale spans pixels 20..379 (span 359).
  const MapCase cases[] = {
      {TScaleType::sctXB, 0, 100, false, 0, 20},
      {TScaleType::sctXB, 0, 100, false, 100, 379},
      {TScaleType::sctXT, 0, 100, false, 25, 110},  // 109.75
      {TScaleType::sctXB, 100, 0, false, 100, 20},  // reversed: 100 at the left
      {TScaleType::sctXB, 0, 100, false, -100, -339},
      {TScaleType::sctYL, 0, 100, false, 100, 20},  // vertical: high end at the top
      {TScaleType::sctYR, 0, 100, false, 0, 379},
      {TScaleType::sctYL, 100, 0, false, 100, 379},
      {TScaleType::sctXB, 1, 1000, true, 10, 140},  // a third of 359 is 119.67
      {TScaleType::sctYL, 1, 1000, true, 100, 140},
      {TScaleType::sctXB, 1, 1000, true, 0, 0},     // no logarithm: the low side
      {TScaleType::sctXB, 1000, 1, true, -5, 400},  // ... which is the width when reversed
      {TScaleType::sctXB, 0, 1, false, 1e300, 2147483647},
      {TScaleType::sctXB, 0, 1, false, -1e300, -2147483647},
      {TScaleType::sctXB, 0, 1, false, NaN, 0},
  };
  for (const MapCase& c : cases) {
    TScale s;
    s.SetScaleType(c.type);
    s.SetRange(c.lo, c.hi);
    s.SetLogarithmic(c.log);
    EXPECT_EQ(s.ValueToPixel(c.value), c.pixel)
        << EnumToText(c.type) << " " << c.lo << ".." << c.hi << (c.log ? " log " : " ") << c.value;
  }
}

// RoundHalfEvenInRange sends exact halves to the even neighbour, both above and below zero, and
// keeps the int limits.
TEST(ScaleMapping, PixelsRoundHalfToEven) {
  const struct {
    long double value;
    int rounded;
  } cases[] = {{0.5L, 0},   {1.5L, 2},   {2.5L, 2},          {-0.5L, 0},         {-1.5L, -2},
               {-2.5L, -2}, {2.49L, 2},  {2.51L, 3},         {-2.51L, -3},       {7, 7},
               {-7.2L, -7}, {199.4999999999999999L, 199},     {2147483647.0L, 2147483647},
               {-2147483647.0L, -2147483647}};
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEvenInRange(c.value), c.rounded) << static_cast<double>(c.value);
    // Every value above that a double holds exactly rounds the same in double precision.
    if (static_cast<long double>(static_cast<double>(c.value)) == c.value) {
      EXPECT_EQ(RoundHalfEvenInRange(static_cast<double>(c.value)), c.rounded) << static_cast<double>(c.value);
    }
  }
}

// Logarithmic ticks take their pixels from a table of logarithms.  They must land exactly where
// ValueToPixel puts a data point of the same value, also where the pixel is within a hair of a
// rounding tie (a span of 401 pixels over four decades puts 100 at 200.5).
TEST(ScaleMapping, DecadePixelsLandWhereValueToPixelPutsTheValue) {
  // Each range runs in both orientations over spans from 2 to 1300 pixels.
  const struct {
    double lo, hi;
  } ranges[] = {{1, 10000},      {10000, 1}, {0.01, 1},        {1e-300, 1e300}, {1e-320, 1e-290},
                {1e-120, 1e-80}, {3, 7e5},   {1e300, 1.7e308}, {2.5e-5, 4e3},   {1e-3, 1e3}};
  int nearTies = 0;
  for (const auto& range : ranges)
    for (const bool horizontal : {true, false})
      for (int span = 2; span <= 1300; ++span) {
        TScaleExtent e;
        e.Horizontal = horizontal;
        // The control is span + 41 long with margins of 20, so its span is exactly `span`, as
        // width - 40 - 1.
        e.Width = horizontal ? span + 41 : 60;
        e.Height = horizontal ? 60 : span + 41;
        e.MarginLeft = e.MarginRight = e.MarginTop = e.MarginBottom = 20;
        e.RangeLow = range.lo;
        e.RangeHigh = range.hi;
        e.Logarithmic = true;
        // The table pixel for each decade tick must equal ValueToPixel for the same value, which a
        // tick placed next to a data point needs.
        const TScaleMap map = ComputeScaleMap(e, {});
        for (const TLogTick& tick : LogTicks(100, range.lo, range.hi)) {
          const double value = static_cast<double>(tick.Value);
          ASSERT_EQ(TDecadePixels(map)(tick.Mantissa, tick.Decade, value), map.ValueToPixel(value))
              << range.lo << ".." << range.hi << " over " << span << (horizontal ? " columns: " : " rows: ") << value;
          // Recomputes the exact pixel in long double and counts cases within 1e-9 of a .5 tie,
          // where two ways of rounding could part.
          const long double exact = map.PixPerUnit * std::log(static_cast<long double>(value)) + map.PixOrigin;
          if (std::fabs(std::fabs(exact - std::floor(exact)) - 0.5L) < 1e-9L) ++nearTies;
        }
      }
  // The table must reach the recomputed ties, or it proves nothing about them.
  EXPECT_GT(nearTies, 0);
}

// Random ranges, sizes and margins, including ranges too narrow for decade ticks to be used.
TEST(ScaleMapping, DecadePixelsMatchOverRandomRanges) {
  // A fixed seed makes every run check the same 20000 extents.
  std::mt19937 random(121226);
  // Exponents down to -330 reach subnormal values and ends that underflow to 0, as well as ranges
  // too narrow for decades.
  std::uniform_real_distribution<double> exponent(-330, 308);
  std::uniform_int_distribution<int> size(1, 100000);
  // Negative margins and margins larger than the size give zero or negative spans, which the table
  // must match as well.
  std::uniform_int_distribution<int> margin(-50, 500);
  for (int round = 0; round < 20000; ++round) {
    TScaleExtent e;
    // Orientation alternates per round, so both directions get half the rounds.
    e.Horizontal = round % 2 == 0;
    e.Width = size(random);
    e.Height = size(random);
    e.MarginLeft = margin(random);
    e.MarginRight = margin(random);
    e.MarginTop = margin(random);
    e.MarginBottom = margin(random);
    e.RangeLow = std::pow(10.0, exponent(random));
    e.RangeHigh = std::pow(10.0, exponent(random));
    e.Logarithmic = true;
    const TScaleMap map = ComputeScaleMap(e, {});
    for (const TLogTick& tick : LogTicks(100, e.RangeLow, e.RangeHigh)) {
      const double value = static_cast<double>(tick.Value);
      ASSERT_EQ(TDecadePixels(map)(tick.Mantissa, tick.Decade, value), map.ValueToPixel(value))
          << e.RangeLow << ".." << e.RangeHigh << " size " << e.Width << "x" << e.Height << ": " << value;
    }
  }
}

TEST(ScaleMapping, ExtremeMarginsGiveTheMiddleInsteadOfOverflowing) {
  TScaleExtent e;
  e.Width = 100;
  // The margins add up beyond int range, so the map ends up with no pixels per unit and sends
  // every value to the middle, 100 / 2 = 50.
  e.MarginLeft = std::numeric_limits<int>::max();
  e.MarginRight = std::numeric_limits<int>::max();
  const TScaleMap map = ComputeScaleMap(e, {});
  EXPECT_EQ(map.PixPerUnit, 0);
  EXPECT_EQ(map.ValueToPixel(123), 50);
}

TEST(ScaleMapping, TooSmallControlMapsEverythingToItsMiddle) {
  TScale s;
  // Span 0, so every value lands at 20 + 0.5, which rounds to the even 20.
  s.SetBounds(0, 0, 41, 400);  // 41 - 20 - 20 - 1 = 0
  EXPECT_EQ(s.ValueToPixel(0), 20);  // 20.5 rounds to even
  EXPECT_EQ(s.ValueToPixel(1e6), 20);
}

// After the low end is set to -5, ValueToPixel(10) still gives the pixel of the 1..100 logarithmic
// mapping.
TEST(ScaleMapping, LogarithmicScaleWithANonPositiveEndKeepsItsMapping) {
  TScale s;
  s.SetRange(1, 100);
  s.SetLogarithmic(true);
  const int before = s.ValueToPixel(10);
  s.SetRangeLow(-5);
  EXPECT_EQ(s.ValueToPixel(10), before);
}

// --- drawing ---

struct OrientationCase {
  TScaleType type;
  int width, height;
};
// Horizontal scales 200 long and vertical ones 200 high, so each spans 200 - 40 - 1 = 159 pixels.
const OrientationCase Orientations[] = {
    {TScaleType::sctXB, 200, 50},
    {TScaleType::sctXT, 200, 50},
    {TScaleType::sctYL, 60, 200},
    {TScaleType::sctYR, 60, 200},
};

struct PictureCase {
  const char* name;
  double lo, hi;
  bool log;
  std::vector<std::string> labels;   // in drawing order
  // Pixels of long ticks along x; vertical cases turn them into 199 - pixel.
  std::vector<int> horizontalPixels; // of the long ticks, in drawing order
};

// The expected picture of whole scales with margins 20 (a span of 200 - 40 - 1 = 159 pixels), built
// from the placement rules with the tick pixels written out.  Vertical scales put the high end at
// the top, so their pixel is 199 minus the horizontal one.
TEST_F(ScaleDrawing, WholeScalesInAllFourOrientations) {
  // Linear ticks fall every 159 / 5 = 31.8 pixels: 51.8, 83.6, 115.4 and 147.2 round to 52, 84,
  // 115 and 147. Logarithmic decades fall every 53 pixels, at 20, 73, 126 and 179.
  const PictureCase cases[] = {
      {"linear", 0, 100, false, {"0", "20", "40", "60", "80", "100"}, {20, 52, 84, 115, 147, 179}},
      {"reversed", 100, 0, false, {"100", "80", "60", "40", "20", "0"}, {20, 52, 84, 115, 147, 179}},
      {"logarithmic", 1, 1000, true, {"1", "10", "100", "1000"}, {20, 73, 126, 179}},
  };
  for (const PictureCase& k : cases) {
    for (const OrientationCase& o : Orientations) {
      SCOPED_TRACE(::testing::Message() << k.name << " " << EnumToText(o.type));
      Configure(o.type, o.width, o.height);
      // Long ticks only, so each reported value has a label and a pixel in the table.
      scale.SetShortTicks(false);
      scale.SetRange(k.lo, k.hi);
      scale.SetLogarithmic(k.log);
      std::vector<double> values;
      scale.OnScaleTickDrawn = [&](TObject*, TCanvas&, TScaleType, double v, int, int) { values.push_back(v); };
      Draw();
      ASSERT_EQ(values.size(), k.labels.size());
      ASSERT_EQ(scale.NumTicks(), static_cast<int>(k.labels.size()));
      for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_NEAR(values[i], std::stod(k.labels[i]), 1e-9);
        // TickValue counts from 1, so the i-th value reported is entry i + 1.
        EXPECT_NEAR(scale.TickValue(static_cast<int>(i) + 1), std::stod(k.labels[i]), 1e-9);
      }

      const bool horizontal = Horizontal(o.type);
      // Axis line position: for horizontal scales 21 rows above the bottom or 20 rows below the
      // top, and for vertical ones 20 columns from the left or 21 from the right.
      const int line = o.type == TScaleType::sctXB   ? o.height - 21
                       : o.type == TScaleType::sctXT ? 20
                       : o.type == TScaleType::sctYL ? 20
                                                     : o.width - 21;
      // Direction ticks run from the line; labels are placed past the tick ends in the same
      // direction.
      const int inward = o.type == TScaleType::sctXB || o.type == TScaleType::sctYR ? -1 : 1;
      TBitmap expected(o.width, o.height);
      Clear(expected);
      TCanvas& c = expected.Canvas();
      c.Font().Assign(scale.Font());
      c.Brush().Style = TBrushStyle::bsClear;
      c.Pen().Color = clBlack;
      // Height of "0" centres every vertical label on its tick, whatever its text.
      const int h0 = c.TextHeight("0");
      for (std::size_t i = 0; i < k.labels.size(); ++i) {
        const std::string& text = k.labels[i];
        const int w = c.TextWidth(text);
        const int p = horizontal ? k.horizontalPixels[i] : 199 - k.horizontalPixels[i];
        if (horizontal) {
          c.MoveTo(p, line);
          c.LineTo(p, line + 7 * inward);
          // A label that would come within 2 pixels of the right edge is moved to end there;
          // otherwise it is centred, but never starts left of x 2. For example, "0" at p = 20
          // starts at 20 - w / 2 unless w / 2 exceeds 18.
          const int left = p + w / 2 >= o.width - 2 ? o.width - 2 * (w / 2) - 2 : p - std::min(w / 2, p - 2);
          c.TextOut(left, o.type == TScaleType::sctXT ? line + 7 : line - 7 - c.TextHeight(text), text);
        } else {
          c.MoveTo(line, p);
          c.LineTo(line + 6 * inward, p);
          // Vertical labels begin 8 pixels past the line on the label side, or end 8 pixels before
          // it.
          c.TextOut(o.type == TScaleType::sctYL ? line + 8 : line - 8 - w, p - h0 / 2, text);
        }
      }
      // The base line goes in after the ticks, over their roots, from 20 to the far end minus 21.
      if (horizontal) {
        c.MoveTo(20, line);
        c.LineTo(o.width - 21, line);
      } else {
        c.MoveTo(line, 20);
        c.LineTo(line, o.height - 21);
      }
      EXPECT_EQ(FirstDifference(bitmap, expected), "");
    }
  }
}

// No labels and no base line, so the ink across the whole control at a tick's position is the tick
// alone.
TEST_F(ScaleDrawing, ShortTicksAreFourPixelsAndLongTicksSevenOrSix) {
  for (const OrientationCase& o : Orientations) {
    SCOPED_TRACE(EnumToText(o.type));
    Configure(o.type, o.width, o.height);
    scale.SetShowBaseLine(false);
    scale.SetLabelType(TFigType::ftNoFigs);
    Draw();
    const bool horizontal = Horizontal(o.type);
    // Ink along the tick at value 5 (short) and 20 (long), counted across the whole control.
    auto inkAt = [&](double v) {
      const int p = scale.ValueToPixel(v);
      return horizontal ? Count(bitmap, {p, 0, p + 1, o.height}, clBlack)
                        : Count(bitmap, {0, p, o.width, p + 1}, clBlack);
    };
    // Value 5 is a short tick and 20 a long one on the default 0..100 with MinTicks 3.
    EXPECT_EQ(inkAt(5), 4);
    EXPECT_EQ(inkAt(20), horizontal ? 7 : 6);
    // Horizontal scales record long positions among the short ones; vertical ones record them again.
    EXPECT_EQ(scale.NumTicks(), horizontal ? 21 : 27);
  }
}

TEST_F(ScaleDrawing, TheDrawTargetShiftMovesOnlyTheAxisLine) {
  Configure(TScaleType::sctXB, 200, 50);
  scale.SetLabelType(TFigType::ftNoFigs);
  scale.SetShortTicks(false);
  bitmap.SetSize(220, 90);
  // Shifts the drawing by 15 across and 30 down on a larger bitmap.
  scale.SetDrawTarget(&bitmap.Canvas(), 15, 30);
  Draw();
  // The axis line is at y = 30 + 50 - 20 - 1 = 59; the tick at value 0 stays at x = 20.
  EXPECT_EQ(bitmap.PixelColor(20, 59), clBlack);
  EXPECT_EQ(bitmap.PixelColor(20, 53), clBlack);
  // The long tick runs 7 rows, 59 up to 53, so row 52 stays white.
  EXPECT_EQ(bitmap.PixelColor(20, 52), clWhite);
  EXPECT_EQ(bitmap.PixelColor(35, 59), clBlack);  // base line
  EXPECT_EQ(Count(bitmap, {0, 0, 220, 52}, clBlack), 0);
}

TEST_F(ScaleDrawing, OpaqueScaleFillsItsBackgroundAndDrawsItsFrame) {
  Configure(TScaleType::sctXB, 60, 40);
  // Opaque, so the background colour and frame are painted instead of left to the bitmap.
  scale.SetTransparent(false);
  scale.SetColorBackGnd(clYellow);
  scale.SetFrameStyle(TFrameStyle::fsSimple);
  scale.SetLabelType(TFigType::ftNoFigs);
  scale.SetDrawTarget(&bitmap.Canvas(), 0, 0);
  Draw();
  EXPECT_EQ(bitmap.PixelColor(30, 5), clYellow);
  // fsSimple: a one-pixel outline in the dark colour around 0..width-1, 0..height-1.
  EXPECT_EQ(bitmap.PixelColor(0, 0), clBlack);
  EXPECT_EQ(bitmap.PixelColor(59, 39), clBlack);
  EXPECT_EQ(bitmap.PixelColor(1, 1), clYellow);
}

// Before-render always gets the target canvas. After-render gets the scale's own buffer while
// opaque and the target once transparent.
TEST_F(ScaleDrawing, RenderedEventsSeeTheTargetAndTheBuffer) {
  Configure(TScaleType::sctXB, 60, 40);
  scale.SetTransparent(false);
  std::vector<TCanvas*> before, after;
  scale.OnBeforeScaleRendered = [&](TObject* sender, TCanvas& c) {
    EXPECT_EQ(sender, &scale);
    before.push_back(&c);
  };
  scale.OnAfterScaleRendered = [&](TObject*, TCanvas& c) { after.push_back(&c); };
  Draw();
  ASSERT_EQ(before.size(), 1u);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(before[0], &bitmap.Canvas());
  EXPECT_NE(after[0], &bitmap.Canvas());  // opaque scales draw into their own buffer first
  scale.SetTransparent(true);
  Draw();
  EXPECT_EQ(after.back(), &bitmap.Canvas());
}

// Turning Visible off keeps even the ticks and base line off the canvas.
TEST_F(ScaleDrawing, InvisibleEmbeddedScaleDrawsNothing) {
  Configure(TScaleType::sctXB, 60, 40);
  scale.SetVisible(false);
  Draw();
  EXPECT_EQ(Count(bitmap, {0, 0, 60, 40}, clBlack), 0);
}

struct EventCase {
  TScaleType type;
  std::vector<std::string> events;
};

// Horizontal scales ask for a label before drawing its tick, while vertical ones draw the tick
// first; both give the tick's point on the axis line.
TEST_F(ScaleDrawing, EventOrderPerOrientation) {
  // Range 0..12 with MinTicks 2: long ticks 0, 5, 10; no short ticks.
  const std::vector<std::string> horizontal = {"label 0",  "tick 0",  "label 5", "tick 5",
                                               "label 10", "tick 10"};
  const std::vector<std::string> vertical = {"tick 0", "label 0", "tick 5", "label 5", "tick 10", "label 10"};
  const EventCase cases[] = {
      {TScaleType::sctXB, horizontal},
      {TScaleType::sctXT, horizontal},
      {TScaleType::sctYL, vertical},
      {TScaleType::sctYR, vertical},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(EnumToText(c.type));
    Configure(c.type, 200, 200);
    scale.SetRange(0, 12);
    scale.SetMinTicks(2);
    // No decimals, so the handler sees plain integers and its text check is exact.
    scale.SetDecPlaces(0);
    scale.SetShortTicks(false);
    std::vector<std::string> events;
    std::vector<TPoint> points;
    scale.OnScaleTickDrawn = [&](TObject* sender, TCanvas& canvas, TScaleType type, double v, int x, int y) {
      EXPECT_EQ(sender, &scale);
      EXPECT_EQ(&canvas, &bitmap.Canvas());
      EXPECT_EQ(type, c.type);
      events.push_back("tick " + std::to_string(static_cast<int>(v)));
      points.push_back({x, y});
    };
    scale.OnBeforeTickLabel = [&](TObject*, TScaleType, double v, std::string& text) {
      EXPECT_EQ(text, std::to_string(static_cast<int>(v)));
      events.push_back("label " + text);
    };
    Draw();
    EXPECT_EQ(events, c.events);
    // The tick's point on the axis line: value 5 lies at 20 + 159 * 5 / 12 = 86.25 along the scale.
    ASSERT_EQ(points.size(), 3u);
    // 86.25 rounds to 86 from the left; vertical scales measure the same 66.25, rounded to 66, up
    // from row 179, giving 113.
    const int along = Horizontal(c.type) ? 86 : 179 - 66;
    const TPoint expected = Horizontal(c.type) ? TPoint{along, c.type == TScaleType::sctXB ? 179 : 20}
                                               : TPoint{c.type == TScaleType::sctYL ? 20 : 179, along};
    EXPECT_EQ(points[1], expected);
  }
}

TEST_F(ScaleDrawing, LabelHandlerChangesTheText) {
  Configure(TScaleType::sctXB, 200, 50);
  scale.SetShortTicks(false);
  // Clearing the text in the handler suppresses the label entirely.
  scale.OnBeforeTickLabel = [](TObject*, TScaleType, double, std::string& text) { text.clear(); };
  Draw();
  // No label ink above the tick tips.
  EXPECT_EQ(Count(bitmap, {0, 0, 200, 50 - 21 - 7}, clBlack), 0);
}

// The list holds the ticks of the last drawing in drawing order, so a reversed range starts at
// 100. Indices outside 1..NumTicks read 0.
TEST_F(ScaleDrawing, TickListHoldsTheLastDrawing) {
  Configure(TScaleType::sctYL, 60, 200);
  scale.SetShortTicks(false);
  scale.SetRange(100, 0);
  Draw();
  ASSERT_EQ(scale.NumTicks(), 6);
  EXPECT_DOUBLE_EQ(scale.TickValue(1), 100);
  EXPECT_DOUBLE_EQ(scale.TickValue(6), 0);
  EXPECT_EQ(scale.TickValue(0), 0);
  EXPECT_EQ(scale.TickValue(7), 0);
}

TEST_F(ScaleDrawing, MoreThanTheTickListHoldsAreDrawnButNotRecorded) {
  Configure(TScaleType::sctXB, 400, 50);
  // MinTicks 0 on 0..400 puts a long tick on every unit, 401 in all.
  scale.SetMinTicks(0);
  scale.SetRange(0, 400);  // 401 long ticks
  scale.SetShortTicks(false);
  scale.SetLabelType(TFigType::ftNoFigs);
  int drawn = 0;
  scale.OnScaleTickDrawn = [&](TObject*, TCanvas&, TScaleType, double, int, int) { ++drawn; };
  Draw();
  EXPECT_EQ(drawn, 401);
  // TickValue(250) is 249 and TickValue(251) is 0, which puts the recorded limit at 250 ticks, the
  // first 250 drawn.
  EXPECT_EQ(scale.NumTicks(), TScale::MaxRecordedTicks);
  EXPECT_DOUBLE_EQ(scale.TickValue(250), 249);
  EXPECT_EQ(scale.TickValue(251), 0);
}

// Collects the label texts of one drawing in order, then removes the handler so later drawings do
// not write into the returned vector's former storage.
std::vector<std::string> Labels(TScale& scale, const std::function<void()>& draw) {
  std::vector<std::string> labels;
  scale.OnBeforeTickLabel = [&](TObject*, TScaleType, double, std::string& text) { labels.push_back(text); };
  draw();
  scale.OnBeforeTickLabel = nullptr;
  return labels;
}

struct LabelCase {
  const char* name;
  double lo, hi;
  bool log;
  int minTicks, decPlaces;
  std::vector<std::string> labels;
};

// Label texts for each range and format. Scientific labels come with a leading space. With no
// decimals, half steps get empty texts. DecPlaces -3 on decades gives their exponents. A
// logarithmic range within one decade gets evenly spaced labels.
TEST_F(ScaleDrawing, LabelTextsOfWholeScales) {
  const LabelCase cases[] = {
      {"defaults", 0, 100, false, 3, -2, {"0", "20", "40", "60", "80", "100"}},
      {"unit range", 0, 1, false, 3, -2, {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"}},
      {"reversed", 100, 0, false, 3, -2, {"100", "80", "60", "40", "20", "0"}},
      {"scientific", 0, 2000000, false, 3, -2, {"0.0", " 5.0E+05", " 1.0E+06", " 1.5E+06", " 2.0E+06"}},
      {"half steps without decimals", 0, 2.2, false, 4, 0, {"0", "", "1", "", "2"}},
      {"decades", 1, 1000, true, 3, -2, {"1", "10", "100", "1000"}},
      {"decades with 2 and 5", 1, 100, true, 5, -2, {"1", "2", "5", "10", "20", "50", "100"}},
      {"small decades", 0.01, 100, true, 3, -2, {"0.01", "0.1", "1", "10", "100"}},
      {"decade exponents", 0.01, 100, true, 3, -3, {"-2", "-1", "0", "1", "2"}},
      {"below a decade", 2, 9, true, 3, -2, {"2.0", "4.0", "6.0", "8.0"}},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(TScaleType::sctXB, 400, 50);
    scale.SetRange(c.lo, c.hi);
    scale.SetLogarithmic(c.log);
    scale.SetMinTicks(c.minTicks);
    scale.SetDecPlaces(c.decPlaces);
    EXPECT_EQ(Labels(scale, [&] { Draw(); }), c.labels);
  }
}

TEST_F(ScaleDrawing, UserTextsAndInscripts) {
  Configure(TScaleType::sctYL, 60, 200);
  scale.SetRange(0, 30);
  scale.SetLabelType(TFigType::ftUserText);
  // User texts are split at "|", and ticks past the last text repeat it.
  scale.SetUserTickText("a|b");
  EXPECT_EQ(Labels(scale, [&] { Draw(); }), (std::vector<std::string>{"a", "b", "b", "b"}));
  scale.SetLabelType(TFigType::ftNum);
  scale.SetDecPlaces(0);
  // "&" in the inscript is where the number goes; an inscript without it, such as "$", yields "$1"
  // and so on.
  scale.SetScaleInscript("& kg");
  EXPECT_EQ(Labels(scale, [&] { Draw(); }), (std::vector<std::string>{"0 kg", "10 kg", "20 kg", "30 kg"}));
  scale.SetRange(1, 1000);
  scale.SetLogarithmic(true);
  scale.SetScaleInscript("$");
  EXPECT_EQ(Labels(scale, [&] { Draw(); }), (std::vector<std::string>{"$1", "$10", "$100", "$1000"}));
}

// Logarithmic unlabelled positions, such as 3 on 1..100, differ by orientation. Horizontal scales
// report all 19 and, without short ticks, neither draw nor record the 12 unlabelled ones. Vertical
// scales skip them entirely. Drawn, they are 4 pixels long along x and 6 along y.
TEST_F(ScaleDrawing, LogarithmicUnlabelledTicksDifferBetweenOrientations) {
  const struct {
    TScaleType type;
    bool shortTicks;
    int events, recorded, lengthAt3;
  } cases[] = {
      // 1..100 with MinTicks 5: 19 positions, 7 of them labelled (1, 2, 5, 10, 20, 50, 100).
      {TScaleType::sctXB, true, 19, 19, 4},
      {TScaleType::sctXB, false, 19, 7, 0},  // reported, neither drawn nor recorded
      {TScaleType::sctYL, true, 19, 19, 6},
      {TScaleType::sctYL, false, 7, 7, 0},   // not visited at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << EnumToText(c.type) << (c.shortTicks ? " short" : " no short"));
    Configure(c.type, 200, 200);
    scale.SetRange(1, 100);
    scale.SetLogarithmic(true);
    scale.SetMinTicks(5);
    scale.SetShortTicks(c.shortTicks);
    scale.SetShowBaseLine(false);
    scale.SetLabelType(TFigType::ftNoFigs);
    int events = 0;
    scale.OnScaleTickDrawn = [&](TObject*, TCanvas&, TScaleType, double, int, int) { ++events; };
    Draw();
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(scale.NumTicks(), c.recorded);
    const int p = scale.ValueToPixel(3);
    const int ink = Horizontal(c.type) ? Count(bitmap, {p, 0, p + 1, 200}, clBlack)
                                       : Count(bitmap, {0, p, 200, p + 1}, clBlack);
    EXPECT_EQ(ink, c.lengthAt3);
  }
}

// The scale is not loaded, so logarithmic is accepted, and the range is set after it. Drawing then
// produces no ticks and no error, but the base line at row 29 still appears.
TEST_F(ScaleDrawing, LogarithmicScaleOverANonPositiveRangeDrawsNoTicks) {
  Configure(TScaleType::sctXB, 200, 50);
  scale.SetLogarithmic(true);  // a scale made by code accepts it
  scale.SetRange(-10, 100);
  int events = 0;
  scale.OnScaleTickDrawn = [&](TObject*, TCanvas&, TScaleType, double, int, int) { ++events; };
  EXPECT_NO_THROW(Draw());
  EXPECT_EQ(events, 0);
  EXPECT_EQ(scale.NumTicks(), 0);
  EXPECT_EQ(bitmap.PixelColor(100, 50 - 21), clBlack);  // the base line is still drawn
}

// With zero margins, ticks at x 0 and 99 would put labels outside the control. The first label
// starts at x 2, the last ends inside the right edge, and column 99 below the label top stays
// empty.
TEST_F(ScaleDrawing, HorizontalLabelsStayInsideTheControl) {
  Configure(TScaleType::sctXT, 100, 40);
  scale.SetMarginLeft(0);
  scale.SetMarginRight(0);
  scale.SetRange(0, 1000);
  scale.SetDecPlaces(1);
  scale.SetShortTicks(false);
  scale.SetShowBaseLine(false);
  Draw();
  // Labels "0.0" at x = 0 and "1000.0" at x = 99: pushed to 2 pixels from the left edge and inside
  // the right edge.
  TCanvas& c = bitmap.Canvas();
  const int wLast = c.TextWidth("1000.0");
  // Labels start 7 rows below the line at row 20.
  const int labelTop = 20 + 7;
  EXPECT_EQ(Count(bitmap, {0, labelTop, 2, 40}, clBlack), 0);
  EXPECT_GT(Count(bitmap, {2, labelTop, 2 + c.TextWidth("0.0"), 40}, clBlack), 0);
  EXPECT_GT(Count(bitmap, {100 - 2 * (wLast / 2) - 2, labelTop, 99, 40}, clBlack), 0);
  EXPECT_EQ(Count(bitmap, {99, labelTop, 100, 40}, clBlack), 0);
}

// MinTicks 0 on 0..1 leaves just the two end ticks, so the expected picture holds the ticks and
// the caption only.
TEST_F(ScaleDrawing, CentredCaptionOfAHorizontalScale) {
  Configure(TScaleType::sctXB, 200, 60);
  scale.SetLabelType(TFigType::ftNoFigs);
  scale.SetShowBaseLine(false);
  scale.SetRange(0, 1);
  scale.SetMinTicks(0);
  scale.SetShortTicks(false);
  scale.SetCaption("Mm");
  scale.SetCaptionAnchor(TScaleUnitAnchor::uaSclCenter);
  scale.SetCaptionPosX(3);
  scale.SetCaptionPosY(2);
  Draw();
  TBitmap expected(200, 60);
  Clear(expected);
  TCanvas& c = expected.Canvas();
  c.Font().Assign(scale.Font());
  c.Brush().Style = TBrushStyle::bsClear;
  c.MoveTo(20, 39);  // MinTicks 0 on 0..1: long ticks at 0 and 1
  c.LineTo(20, 32);
  c.MoveTo(179, 39);
  c.LineTo(179, 32);
  // x = 20 + (200 - 40) div 2 + 3, centred on it; top = line (39) + 2.
  c.TextOut(103 - c.TextWidth("Mm") / 2, 41, "Mm");
  EXPECT_EQ(FirstDifference(bitmap, expected), "");
}

// The anchors place the caption at the top, the middle (20 + 160 / 2 + 4 = 104) or the bottom (180
// + 4 = 184) of the scale. Right justification makes the text end at the anchor x.
TEST_F(ScaleDrawing, CaptionAnchorsOfAVerticalScale) {
  const struct {
    TScaleUnitAnchor anchor;
    TAlignment alignment;
    int x, y;  // the anchor point before alignment, with CaptionPos 4, 4
  } cases[] = {
      {TScaleUnitAnchor::uaSclTopLft, TAlignment::taLeftJustify, 24, 24},
      {TScaleUnitAnchor::uaSclCenter, TAlignment::taLeftJustify, 24, 104},
      {TScaleUnitAnchor::uaSclBotRgt, TAlignment::taRightJustify, 24, 184},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumToText(c.anchor));
    Configure(TScaleType::sctYL, 100, 200);
    scale.SetLabelType(TFigType::ftNoFigs);
    scale.SetShowBaseLine(false);
    scale.SetRange(0, 1);
    scale.SetMinTicks(0);
    scale.SetShortTicks(false);
    scale.SetCaption("W");
    scale.SetCaptionAnchor(c.anchor);
    scale.SetCaptionAlignment(c.alignment);
    Draw();
    TBitmap expected(100, 200);
    Clear(expected);
    TCanvas& e = expected.Canvas();
    e.Font().Assign(scale.Font());
    e.Brush().Style = TBrushStyle::bsClear;
    // Long ticks at both ends run 6 pixels right from the line in column 20.
    e.MoveTo(20, 179);
    e.LineTo(26, 179);
    e.MoveTo(20, 20);
    e.LineTo(26, 20);
    e.TextOut(c.alignment == TAlignment::taRightJustify ? c.x - e.TextWidth("W") : c.x, c.y, "W");
    EXPECT_EQ(FirstDifference(bitmap, expected), "");
  }
}

// The printer font height is the point size converted at 600 dots per inch, rounded to nearest:
// (6000 + 36) / 72 = 83, and negative as a character height.
TEST_F(ScaleDrawing, PrinterCanvasGetsTheFontAtThePrintersResolution) {
  Configure(TScaleType::sctYL, 60, 200);
  scale.Font().SetSize(10);
  TPrinter& printer = Printer();
  printer.SetPixelsPerInch(600);
  printer.Page().SetSize(60, 200);
  printer.Canvas().Font().Assign(scale.Font());
  scale.DrawVertScale(printer.Canvas(), 20);
  // The +36 is half of 72, so the integer division rounds to nearest.
  EXPECT_EQ(printer.Canvas().Font().Height(), -(10 * 600 + 36) / 72);
  EXPECT_EQ(printer.Canvas().Font().PixelsPerInch(), 600);
  // Tick lengths stay in device pixels.
  const int p = scale.ValueToPixel(20);
  // The tick at 20 still ends 6 pixels from the line, at column 25, so tick lengths are not scaled
  // to the printer.
  EXPECT_EQ(printer.Page().PixelColor(25, p), clBlack);
  EXPECT_EQ(printer.Page().PixelColor(26, p), clWhite);
}

// --- repainting and painting on the own surface ---

TEST(ScaleRepaint, OpaqueScalesPaintAtOnceAndTransparentOnesInvalidate) {
  // Opaque scales paint and present at once on every change; transparent ones only invalidate and
  // leave painting to the host.
  TRecordingHost host;
  TScale s;
  s.AttachHost(&host);
  // Initial paints are processed and cleared so only the caption changes are counted.
  host.ProcessPaints();
  host.ClearRecords();
  s.SetCaption("x");
  EXPECT_EQ(host.Presented().size(), 1u);  // painted and shown at once
  EXPECT_EQ(host.InvalidationCount(), 0);
  s.SetTransparent(true);
  host.ClearRecords();
  s.SetCaption("y");
  EXPECT_EQ(host.Presented().size(), 0u);
  EXPECT_EQ(host.InvalidationCount(), 1);
}

// A transparent scale that was panned must look exactly like one drawn fresh at the new range, so
// old ticks are erased rather than drawn over.
TEST(ScaleRepaint, TransparentStandAloneScaleLeavesNoOldTicksBehind) {
  TRecordingHost host;
  TScale panned;
  panned.SetBounds(0, 0, 200, 50);
  panned.SetTransparent(true);
  panned.AttachHost(&host);
  host.ProcessPaints();
  panned.SetRange(3, 103);
  host.ProcessPaints();
  TScale fresh;
  fresh.SetBounds(0, 0, 200, 50);
  fresh.SetTransparent(true);
  fresh.SetRange(3, 103);
  fresh.AttachHost(&host);
  host.ProcessPaints();
  const TBitmap* a = host.Screen(panned);
  const TBitmap* b = host.Screen(fresh);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(ScaleDrawing::FirstDifference(*a, *b), "");
  // The area outside the ink shows the button face colour through the transparent scale.
  EXPECT_EQ(a->PixelColor(5, 5), Resolved(clBtnFace));
}

// Painting waits for a host, is held during loading with one refresh at EndLoading, and is held
// while PaintSuppressed is on, with one repaint when it is turned off.
TEST(ScaleRepaint, NothingIsPaintedWhileSuppressedOrLoading) {
  TRecordingHost host;
  TScale s;  // never attached: painting stays suppressed
  int painted = 0;
  s.OnBeforeScaleRendered = [&](TObject*, TCanvas&) { ++painted; };
  s.SetCaption("a");
  EXPECT_EQ(painted, 0);
  s.AttachHost(&host);
  s.SetCaption("b");
  EXPECT_EQ(painted, 1);
  s.BeginLoading();
  s.SetCaption("c");
  EXPECT_EQ(painted, 1);
  s.EndLoading();  // Loaded refreshes
  EXPECT_EQ(painted, 2);
  s.SetPaintSuppressed(true);
  s.SetCaption("d");
  EXPECT_EQ(painted, 2);
  s.SetPaintSuppressed(false);  // repaints once when turned off
  EXPECT_EQ(painted, 3);
}

// An invisible scale that is not embedded paints only in design mode.
TEST(ScaleRepaint, InvisibleStandAloneScalePaintsOnlyWhileDesigned) {
  TRecordingHost host;
  TScale s;
  s.AttachHost(&host);
  int painted = 0;
  s.OnBeforeScaleRendered = [&](TObject*, TCanvas&) { ++painted; };
  s.SetVisible(false);
  s.SetCaption("a");
  EXPECT_EQ(painted, 0);
  s.SetDesigning(true);
  s.SetCaption("b");
  EXPECT_EQ(painted, 1);
}

// --- copying ---

TEST(ScaleAssign, CopiesSettingsButNotTheDrawTargetOrMouseAction) {
  // Assign copies range, type, caption, the embedded flag and the tick event. It leaves behind the
  // mouse action, OnZoomPan and the draw target.
  TScale source;
  TBitmap target(10, 10);
  source.SetRange(-5, 7);
  source.SetScaleType(TScaleType::sctYR);
  source.SetCaption("volts");
  source.SetMouseAction(TMouseActMode::maPan);
  source.SetDrawTarget(&target.Canvas(), 3, 4);
  source.SetEmbedded(true);
  int ticks = 0;
  source.OnScaleTickDrawn = [&](TObject*, TCanvas&, TScaleType, double, int, int) { ++ticks; };
  source.OnZoomPan = [](TObject*) {};

  TScale copy;
  copy.Assign(source);
  EXPECT_EQ(copy.RangeLow(), -5);
  EXPECT_EQ(copy.RangeHigh(), 7);
  EXPECT_EQ(copy.ScaleType(), TScaleType::sctYR);
  EXPECT_EQ(copy.Caption(), "volts");
  EXPECT_TRUE(copy.Embedded());
  EXPECT_EQ(copy.MouseAction(), TMouseActMode::maNone);
  EXPECT_FALSE(static_cast<bool>(copy.OnZoomPan));
  EXPECT_TRUE(static_cast<bool>(copy.OnScaleTickDrawn));
  EXPECT_EQ(copy.ValueToPixel(1), source.ValueToPixel(1));
  // Without its own target the copy draws on its own surface, never onto the source's canvas.
  copy.DrawNow();
  EXPECT_EQ(target.PixelColor(5, 5), clWhite);
}

// A date label is not a scale, so Assign raises EConvertError.
TEST(ScaleAssign, OtherClassesRaiseTheAssignmentError) {
  TScale s;
  TDTLabel label;
  EXPECT_THROW(s.Assign(label), EConvertError);
}

// --- mouse ---

class ScaleMouse : public ::testing::Test {
 protected:
  // Attaching a host is what lets the mouse messages act; every OnZoomPan must come from this
  // scale.
  ScaleMouse() {
    scale.AttachHost(&host);
    scale.OnZoomPan = [this](TObject* sender) {
      EXPECT_EQ(sender, &scale);
      ++zoomPans;
    };
  }
  // One left-button drag: a press, a move at the start, a move to the end and the release.
  void DragFromTo(int x0, int y0, int x1, int y1) {
    scale.WMMouseDown(TMouseButton::mbLeft, ssLeft, x0, y0);
    scale.WMMouseMove(ssLeft, x0, y0);
    scale.WMMouseMove(ssLeft, x1, y1);
    scale.WMMouseUp(TMouseButton::mbLeft, 0, x1, y1);
  }
  TRecordingHost host;
  TScale scale;
  int zoomPans = 0;
};

TEST_F(ScaleMouse, PanningMovesTheRangeWithThePointer) {
  scale.SetMouseAction(TMouseActMode::maPan);
  // On 400 pixels with margins of 20 the drag covers 36 of 360 pixels, a tenth, so the range
  // 0..100 shifts down by 10.
  DragFromTo(100, 200, 136, 200);  // 36 of 360 pixels
  EXPECT_DOUBLE_EQ(scale.RangeLow(), -10);
  EXPECT_DOUBLE_EQ(scale.RangeHigh(), 90);
  EXPECT_EQ(zoomPans, 1);
}

// Each move is measured from the drag start, not from the previous move. Moves of 18, 36 and 54
// pixels give lows of -5, -10 and -15. The move to 390 is beyond the working area, so it is
// skipped without ending the drag.
TEST_F(ScaleMouse, EveryMoveStartsFromTheDragStart) {
  scale.SetMouseAction(TMouseActMode::maPan);
  scale.WMMouseDown(TMouseButton::mbLeft, ssLeft, 100, 200);
  scale.WMMouseMove(ssLeft, 100, 200);
  scale.WMMouseMove(ssLeft, 118, 200);
  scale.WMMouseMove(ssLeft, 136, 200);
  scale.WMMouseMove(ssLeft, 390, 200);  // outside the working area: ignored, the drag goes on
  scale.WMMouseMove(ssLeft, 154, 200);
  scale.WMMouseUp(TMouseButton::mbLeft, 0, 154, 200);
  EXPECT_DOUBLE_EQ(scale.RangeLow(), -15);
  // Three changes, one each for 118, 136 and 154; the move at the start and the ignored one report
  // nothing.
  EXPECT_EQ(zoomPans, 3);
}

// Moves without the left button, a drag of zero length and moves after the release all leave the
// range alone.
TEST_F(ScaleMouse, MovesWithoutTheLeftButtonOrAfterReleaseChangeNothing) {
  scale.SetMouseAction(TMouseActMode::maPan);
  scale.WMMouseMove(0, 100, 200);
  scale.WMMouseMove(0, 150, 200);
  DragFromTo(100, 200, 100, 200);
  scale.WMMouseMove(ssRight, 300, 200);
  EXPECT_EQ(scale.RangeLow(), 0);
  EXPECT_EQ(scale.RangeHigh(), 100);
}

TEST_F(ScaleMouse, NoActionNoChange) {
  DragFromTo(100, 200, 136, 200);
  EXPECT_EQ(scale.RangeLow(), 0);
  EXPECT_EQ(zoomPans, 0);
}

TEST_F(ScaleMouse, VerticalZoomKeepsTheOppositeEnd) {
  scale.SetScaleType(TScaleType::sctYL);
  scale.SetMouseAction(TMouseActMode::maZoom);
  // Grabbed in the upper half at y = 110 and dragged down to y = 200: the low end stays.
  DragFromTo(50, 110, 50, 200);
  EXPECT_DOUBLE_EQ(scale.RangeLow(), 0);
  EXPECT_DOUBLE_EQ(scale.RangeHigh(), 100.0 * 270 / 180);
}

// A double click swaps pan and zoom but leaves no action alone, and OnDblClick fires every time.
TEST_F(ScaleMouse, DoubleClickSwitchesBetweenPanAndZoom) {
  int doubleClicks = 0;
  scale.OnDblClick = [&](TObject*) { ++doubleClicks; };
  scale.SetMouseAction(TMouseActMode::maPan);
  host.DoubleClick(scale, 100, 100);
  EXPECT_EQ(scale.MouseAction(), TMouseActMode::maZoom);
  host.DoubleClick(scale, 100, 100);
  EXPECT_EQ(scale.MouseAction(), TMouseActMode::maPan);
  scale.SetMouseAction(TMouseActMode::maNone);
  host.DoubleClick(scale, 100, 100);
  EXPECT_EQ(scale.MouseAction(), TMouseActMode::maNone);
  EXPECT_EQ(doubleClicks, 3);
}

// Input for ZoomPanRanges on a 400 x 400 control with margins of 20, so the working span is 360
// pixels from 20 to 380.
TZoomPanInput Drag(TMouseActMode action, TScaleType type, bool log, int x0, int y0, int x, int y, double lo,
                   double hi) {
  TZoomPanInput in;
  in.Action = action;
  in.ScaleType = type;
  in.StartX = x0;
  in.StartY = y0;
  in.X = x;
  in.Y = y;
  in.Width = 400;
  in.Height = 400;
  in.MarginLeft = in.MarginRight = in.MarginTop = in.MarginBottom = 20;
  in.StartLow = lo;
  in.StartHigh = hi;
  in.Range = {lo, hi, log};
  return in;
}

// Worked examples: dragging down on a vertical scale pans 0..100 up to 10..110. A 120-pixel log
// pan over three decades across 360 pixels moves one decade, turning 1..1000 into 0.1..100. Zoom
// keeps the end away from the grab point and scales by distances from it, 270 / 180. A zoom drag
// of 100 pixels shrinks both ends about the centre 50 by 0.75. Drags of zero length leave
// logarithmic ranges unchanged.
TEST(ZoomPanRanges, NewEndsForEachAction) {
  using enum TMouseActMode;
  using enum TScaleType;
  const struct {
    const char* name;
    TZoomPanInput in;
    double low, high;
  } cases[] = {
      {"pan right", Drag(maPan, sctXB, false, 100, 0, 136, 0, 0, 100), -10, 90},
      {"pan down", Drag(maPan, sctYL, false, 0, 100, 0, 136, 0, 100), 10, 110},
      {"log pan one decade", Drag(maPan, sctXT, true, 100, 0, 220, 0, 1, 1000), 0.1, 100},
      {"zoom left half", Drag(maZoom, sctXB, false, 110, 0, 200, 0, 0, 100), 100 - 100.0 * 270 / 180, 100},
      {"zoom right half", Drag(maZoom, sctXB, false, 290, 0, 200, 0, 0, 100), 0, 100.0 * 270 / 180},
      {"zoom lower half", Drag(maZoom, sctYR, false, 0, 290, 0, 200, 0, 100), 100 - 100.0 * 270 / 180, 100},
      {"log zoom right half", Drag(maZoom, sctXB, true, 290, 0, 290, 0, 1, 100), 1, 100},
      {"zoom drag in", Drag(maZoomDrag, sctXB, false, 100, 0, 200, 0, 0, 100), 50 - 50 * 0.75, 50 + 50 * 0.75},
      {"zoom drag up", Drag(maZoomDrag, sctYL, false, 0, 200, 0, 100, 0, 100), 50 - 50 * 0.75, 50 + 50 * 0.75},
      {"log zoom drag", Drag(maZoomDrag, sctXB, true, 0, 0, 0, 0, 1, 100), 1, 100},
  };
  for (const auto& c : cases) {
    const auto ends = ZoomPanRanges(c.in);
    ASSERT_TRUE(ends.has_value()) << c.name;
    // Tolerance relative to the expected end, but never tighter than 1e-9.
    EXPECT_NEAR(ends->Low, c.low, 1e-9 * std::max(1.0, std::fabs(c.low))) << c.name;
    EXPECT_NEAR(ends->High, c.high, 1e-9 * std::max(1.0, std::fabs(c.high))) << c.name;
  }
}

// No result for actions other than pan and the zooms, and none where the arithmetic has no answer.
TEST(ZoomPanRanges, NoResultForOtherActionsOrImpossibleArithmetic) {
  using enum TMouseActMode;
  using enum TScaleType;
  TZoomPanInput zeroSpan = Drag(maPan, sctXB, false, 100, 0, 136, 0, 0, 100);
  // Width 40 leaves no span between the margins of 20.
  zeroSpan.Width = 40;
  const TZoomPanInput cases[] = {
      Drag(maNone, sctXB, false, 100, 0, 136, 0, 0, 100),
      Drag(maRubberBand, sctXB, false, 100, 0, 136, 0, 0, 100),
      zeroSpan,
      Drag(maZoom, sctXB, false, 110, 0, 380, 0, 0, 100),  // pointer on the right margin edge
      Drag(maPan, sctXB, true, 100, 0, 136, 0, -1, 100),   // logarithm of a negative ratio
  };
  // The action name is printed so a failing case can be told apart.
  for (const TZoomPanInput& in : cases) EXPECT_FALSE(ZoomPanRanges(in).has_value()) << EnumToText(in.Action);
}

}  // namespace
}  // namespace zevo
