// Time and calendar ticks as the scale control draws them: pixels on small bitmaps, the tick list,
// the events, date lines and the messages for ranges that cannot be shown.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "zevo/graphics/Bitmap.h"
#include "zevo/scales/DTLabel.h"
#include "zevo/scales/DateTimeText.h"
#include "zevo/scales/Scale.h"

namespace zevo {
namespace {

// Dereferences the result of EncodeDate; callers pass only real calendar dates.
double Day(int year, int month, int day) { return *EncodeDate(year, month, day); }

// The value and the text as OnBeforeTickLabel received them, before any blanking.
struct TLabelEvent {
  double Value;
  std::string Text;
};

// A scale drawn straight onto a white bitmap of its own size, recording its events.
class ScaleDateTime : public ::testing::Test {
 protected:
  // Switches LC_TIME to "C" so that month abbreviations match the expected labels, after saving
  // the current setting for TearDown; a null query result is saved as "C".
  void SetUp() override {
    const char* current = std::setlocale(LC_TIME, nullptr);
    FSavedLocale = current != nullptr ? current : "C";
    std::setlocale(LC_TIME, "C");
    // Records each label first, then blanks it when blankLabels is set, so that pixel tests see
    // only the tick lines.
    scale.OnBeforeTickLabel = [this](TObject* sender, TScaleType, double value, std::string& text) {
      EXPECT_EQ(sender, &scale);
      labels.push_back({value, text});
      if (blankLabels) text.clear();
    };
    // Records every reported tick so it can be compared with the scale's recorded tick list.
    scale.OnScaleTickDrawn = [this](TObject*, TCanvas&, TScaleType, double value, int, int) {
      drawnTicks.push_back(value);
    };
  }
  void TearDown() override { std::setlocale(LC_TIME, FSavedLocale.c_str()); }

  // Uses the same margin on all four sides and a bitmap of exactly the scale's size, so pixels
  // compare one to one.
  void Configure(TScaleType type, int width, int height, int margin) {
    scale.SetScaleType(type);
    scale.SetBounds(0, 0, width, height);
    scale.SetMarginLeft(margin);
    scale.SetMarginRight(margin);
    scale.SetMarginTop(margin);
    scale.SetMarginBottom(margin);
    bitmap.SetSize(width, height);
  }
  // Returns the axis line's row or column: the last row inside the bottom margin, the top margin
  // row, the left margin column, or the last column inside the right margin. For example, a bottom
  // scale 30 high with margin 10 gives 30-10-1 = 19.
  int Line() const {
    switch (scale.ScaleType()) {
      case TScaleType::sctXB:
        return scale.Height() - scale.MarginBottom() - 1;
      case TScaleType::sctXT:
        return scale.MarginTop();
      case TScaleType::sctYL:
        return scale.MarginLeft();
      case TScaleType::sctYR:
        break;
    }
    return scale.Width() - scale.MarginRight() - 1;
  }
  // Clears the picture and both event lists first, so that several draws in one test do not add
  // up.
  void Draw() {
    Clear(bitmap);
    labels.clear();
    drawnTicks.clear();
    if (scale.IsHorizontal())
      scale.DrawHorizScale(bitmap.Canvas(), Line());
    else
      scale.DrawVertScale(bitmap.Canvas(), Line());
  }
  // Draws onto a white `expected` the message in place of the ticks around the pixel p: one line
  // across a horizontal scale, the lines stacked beside a vertical one.
  void DrawExpectedMessage(TBitmap& expected, int p, const std::string& oneLine,
                           const std::vector<std::string>& lines) const {
    // A horizontal message is centred on p with its top 7 pixels past the line. Vertical lines
    // start one text height above p, one per text height, 2 pixels to the right of a left axis or
    // right-aligned 2 pixels left of a right axis.
    Clear(expected);
    TCanvas& canvas = expected.Canvas();
    const int line = Line();
    if (scale.IsHorizontal()) {
      canvas.TextOut(p - canvas.TextWidth(oneLine) / 2, line + 7, oneLine);
    } else {
      const int h = canvas.TextHeight("T");
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const int left = scale.ScaleType() == TScaleType::sctYL ? line + 2 : line - canvas.TextWidth(lines[i]) - 2;
        canvas.TextOut(left, p - h + static_cast<int>(i) * h, lines[i]);
      }
    }
  }
  // Fills the whole bitmap with solid white.
  static void Clear(TBitmap& b) {
    b.Canvas().Brush().Color = clWhite;
    b.Canvas().Brush().Style = TBrushStyle::bsSolid;
    b.Canvas().FillRect({0, 0, b.Width(), b.Height()});
  }
  // An expected picture, drawn by hand with the canvas primitives.
  static void ExpectSamePixels(const TBitmap& actual, const TBitmap& expected) {
    // Stops at the first differing pixel so that one failure gives a single message.
    ASSERT_EQ(actual.Width(), expected.Width());
    ASSERT_EQ(actual.Height(), expected.Height());
    for (int y = 0; y < actual.Height(); ++y)
      for (int x = 0; x < actual.Width(); ++x)
        if (actual.PixelColor(x, y) != expected.PixelColor(x, y)) {
          ADD_FAILURE() << "pixels differ first at (" << x << ", " << y << ")";
          return;
        }
  }
  // TickValue indices run from 1 to NumTicks.
  std::vector<double> Recorded() const {
    std::vector<double> values;
    for (int i = 1; i <= scale.NumTicks(); ++i) values.push_back(scale.TickValue(i));
    return values;
  }
  std::vector<std::string> LabelTexts() const {
    std::vector<std::string> texts;
    for (const TLabelEvent& e : labels) texts.push_back(e.Text);
    return texts;
  }

  TScale scale;
  TBitmap bitmap;
  std::vector<TLabelEvent> labels;
  std::vector<double> drawnTicks;
  bool blankLabels = false;

 private:
  std::string FSavedLocale;
};

TEST_F(ScaleDateTime, DayTicksPixelByPixel) {
  // 40 pixels for 10 days: a tick every 4 pixels, long every third day.
  Configure(TScaleType::sctXB, 61, 30, 10);
  scale.SetLabelType(TFigType::ftDateTime);
  const double jan1 = Day(2024, 1, 1);
  scale.SetRange(jan1, jan1 + 10);
  blankLabels = true;
  Draw();

  TBitmap expected(61, 30);
  Clear(expected);
  const int line = Line();
  // Long ticks fall on days whose number has the same remainder mod 3 as the start, so the first
  // day is long, then days 3, 6 and 9 after it, and only those carry labels.
  const int phase = static_cast<int>(std::fmod(jan1, 3));
  for (int day = 0; day <= 10; ++day) {
    const bool isLong = (static_cast<int>(jan1) + day) % 3 == phase;
    // Bottom scale: ticks rise from the line, 7 pixels when long and 4 when short.
    expected.Canvas().MoveTo(10 + 4 * day, line);
    expected.Canvas().LineTo(10 + 4 * day, line - (isLong ? 7 : 4));
  }
  ExpectSamePixels(bitmap, expected);
  EXPECT_EQ(scale.NumTicks(), 11);
  EXPECT_EQ(LabelTexts(), (std::vector<std::string>{"01-Jan-2024", "04-Jan-2024", "07-Jan-2024", "10-Jan-2024"}));
  EXPECT_EQ(drawnTicks, Recorded());
}

TEST_F(ScaleDateTime, ElapsedTimeTicksPixelByPixelOnAVerticalScale) {
  // 36 pixels for an hour: a short tick every 200 s is 2 pixels.
  Configure(TScaleType::sctYL, 30, 57, 10);
  scale.SetLabelType(TFigType::ftTime);
  scale.SetRange(0, 3600);
  blankLabels = true;
  Draw();

  TBitmap expected(30, 57);
  Clear(expected);
  const int line = Line();
  for (int i = 0; i <= 18; ++i) {
    const int y = 10 + 36 - 2 * i;  // RangeHigh at the top margin
    expected.Canvas().MoveTo(line, y);
    // Every sixth tick (1200 s) is long at 6 pixels, reaching right from a left axis; the others
    // are 4.
    expected.Canvas().LineTo(line + (i % 6 == 0 ? 6 : 4), y);
  }
  ExpectSamePixels(bitmap, expected);
  EXPECT_EQ(LabelTexts(), (std::vector<std::string>{" 00:00:00", " 00:20:00", " 00:40:00", " 01:00:00"}));
}

// Which ticks are recorded and reported: horizontal scales with short ticks record the long positions
// only once (among the short ones), vertical scales record them again.
TEST_F(ScaleDateTime, ElapsedTimeRecordingByOrientation) {
  struct TCase {
    TScaleType Type;
    bool ShortTicks;
    int Recorded;
    std::size_t Reported;
  };
  // 19 is 0..3600 in 18 steps. 23 is those 19 plus the 4 long positions once more. Without short
  // ticks, only the 4 long positions exist.
  const std::vector<TCase> cases = {{TScaleType::sctXB, true, 19, 23},
                                    {TScaleType::sctXT, true, 19, 23},
                                    {TScaleType::sctYL, true, 23, 23},
                                    {TScaleType::sctYR, true, 23, 23},
                                    {TScaleType::sctXB, false, 4, 4},
                                    {TScaleType::sctYL, false, 4, 4}};
  for (const TCase& c : cases) {
    // Trace key: the scale type times 10, plus 1 when short ticks are on.
    SCOPED_TRACE(static_cast<int>(c.Type) * 10 + c.ShortTicks);
    Configure(c.Type, 200, 200, 20);
    scale.SetLabelType(TFigType::ftTime);
    scale.SetShortTicks(c.ShortTicks);
    scale.SetRange(0, 3600);
    Draw();
    EXPECT_EQ(scale.NumTicks(), c.Recorded);
    EXPECT_EQ(drawnTicks.size(), c.Reported);
    ASSERT_EQ(labels.size(), 4u);
    // The last label sits at the range end.
    EXPECT_EQ(labels[3].Value, 3600);
  }
}

TEST_F(ScaleDateTime, ElapsedTimeFallsBackToNumbers) {
  Configure(TScaleType::sctXB, 300, 60, 20);
  scale.SetLabelType(TFigType::ftTime);
  scale.SetRange(0, 864000);  // ten days: no time step fits
  Draw();
  ASSERT_FALSE(labels.empty());
  for (const TLabelEvent& label : labels) EXPECT_EQ(label.Text.find(':'), std::string::npos) << label.Text;
  // MinTicks 0 on elapsed time also gives numbers, even over one hour.
  scale.SetRange(0, 3600);
  scale.SetMinTicks(0);
  Draw();
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.front().Text.find(':'), std::string::npos);
}

TEST_F(ScaleDateTime, DateLinesAcrossMidnight) {
  const double may17 = Day(2024, 5, 17);
  struct TCase {
    TDateForTime Mode;
    std::vector<std::string> Labels;
  };
  // A six-hour range across midnight. dtOnePerChart adds the date after the first time label,
  // dtOnePerDay after the first label of each day, and dtAllTicks after every label.
  const std::vector<TCase> cases = {
      {TDateForTime::dtNone, {"20:00", "22:00", "00:00", "02:00"}},
      {TDateForTime::dtOnePerChart, {"20:00", "17-May-2024", "22:00", "00:00", "02:00"}},
      {TDateForTime::dtOnePerDay, {"20:00", "17-May-2024", "22:00", "00:00", "18-May-2024", "02:00"}},
      {TDateForTime::dtAllTicks,
       {"20:00", "17-May-2024", "22:00", "17-May-2024", "00:00", "18-May-2024", "02:00", "18-May-2024"}},
  };
  for (const TScaleType type : {TScaleType::sctXB, TScaleType::sctYR}) {
    for (const TCase& c : cases) {
      // Trace key: the scale type times 10, plus the mode.
      SCOPED_TRACE(static_cast<int>(type) * 10 + static_cast<int>(c.Mode));
      Configure(type, 300, 300, 30);
      scale.SetLabelType(TFigType::ftDateTime);
      scale.DateFormat().SetDateForTime(c.Mode);
      scale.SetRange(may17 + 20.0 / 24, may17 + 26.0 / 24);
      Draw();
      EXPECT_EQ(LabelTexts(), c.Labels);
      // Date lines are labels, not ticks: seven hourly ticks are recorded and reported once each.
      EXPECT_EQ(scale.NumTicks(), 7);
      EXPECT_EQ(drawnTicks, Recorded());
    }
  }
}

// The positions of time labels and date lines, against a picture drawn by hand from the placement
// rules: vertical labels centred on their own height and 8 pixels from the line, the date one line
// above; horizontal labels centred under the tick, the date one line further from the axis.
TEST_F(ScaleDateTime, DateLinePlacement) {
  const double may17 = Day(2024, 5, 17);
  for (const TScaleType type : {TScaleType::sctXB, TScaleType::sctXT, TScaleType::sctYL, TScaleType::sctYR}) {
    SCOPED_TRACE(static_cast<int>(type));
    Configure(type, 160, 160, 40);
    scale.SetLabelType(TFigType::ftDateTime);
    scale.SetShortTicks(false);
    scale.DateFormat().SetDateForTime(TDateForTime::dtOnePerChart);
    // A quarter day with short ticks off gives long ticks at hours 0, 2, 4 and 6, and
    // dtOnePerChart puts the date under the first one only.
    scale.SetRange(may17, may17 + 0.25);
    Draw();

    TBitmap expected(160, 160);
    Clear(expected);
    TCanvas& c = expected.Canvas();
    const int line = Line();
    const bool horizontal = scale.IsHorizontal();
    bool first = true;
    for (int hour = 0; hour <= 6; hour += 2) {
      const double value = may17 + hour / 24.0;
      // Takes the pixel from the scale itself, so only the placement relative to the tick is
      // tested.
      const int p = scale.ValueToPixel(value);
      std::string time = hour < 10 ? "0" : "";
      time += std::to_string(hour) + ":00";
      std::vector<std::pair<std::string, int>> texts = {{time, 0}};
      if (first) texts.push_back({"17-May-2024", 1});
      first = false;
      if (horizontal) {
        c.MoveTo(p, line);
        c.LineTo(p, type == TScaleType::sctXB ? line - 7 : line + 7);
      } else {
        c.MoveTo(line, p);
        c.LineTo(type == TScaleType::sctYL ? line + 6 : line - 6, p);
      }
      for (const auto& [text, row] : texts) {
        const int w = c.TextWidth(text);
        const int h = c.TextHeight(text);
        int left = 0;
        int top = 0;
        if (horizontal) {
          const int shifted = type == TScaleType::sctXB ? line - row * h : line + row * h;
          // A label that would come within 2 pixels of the right edge ends 2 pixels before it. Any
          // other label is centred on p but starts no closer than 2 pixels to the left edge; for
          // example, p=40 and w=30 give left 25.
          left = p + w / 2 >= 160 - 2 ? 160 - 2 * (w / 2) - 2 : p - std::min(w / 2, p - 2);
          // Bottom labels sit above the line with the date row one text height higher; top labels
          // sit below the line with the date row one height lower.
          top = type == TScaleType::sctXT ? shifted + 7 : shifted - 7 - h;
        } else {
          left = type == TScaleType::sctYL ? line + 8 : line - 8 - w;
          // p - 3*(h/2) is the time label's top, p - h/2, moved up one more text height.
          top = row == 0 ? p - h / 2 : p - 3 * (h / 2);
        }
        c.TextOut(left, top, text);
      }
    }
    ExpectSamePixels(bitmap, expected);
  }
}

TEST_F(ScaleDateTime, MessagesInsteadOfTicks) {
  const double may17 = Day(2024, 5, 17);
  struct TCase {
    const char* Name;
    double Low, High;
    std::string OneLine;
    std::vector<std::string> Words;
  };
  // 2e-8 days is far below one second (1/86400 of a day). On vertical scales the message wraps
  // into the short pieces listed.
  const std::vector<TCase> cases = {
      {"reversed", may17 + 10, may17, "invalid DateTime scale", {"invalid", "DateTime", "scale"}},
      {"before year 1", -693594, may17, "invalid DateTime scale", {"invalid", "DateTime", "scale"}},
      {"beyond the limit", may17, 3000001, "invalid DateTime scale", {"invalid", "DateTime", "scale"}},
      {"below a hundredth", may17, may17 + 2e-8, "DateTime range is below 1 second",
       {"DateTime", "range is", "below 1", "second"}},
  };
  for (const TScaleType type : {TScaleType::sctXB, TScaleType::sctXT, TScaleType::sctYL, TScaleType::sctYR}) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(static_cast<int>(type)));
      Configure(type, 240, 240, 60);
      scale.SetLabelType(TFigType::ftDateTime);
      scale.SetRange(c.Low, c.High);
      Draw();
      EXPECT_EQ(scale.NumTicks(), 0);
      EXPECT_TRUE(labels.empty());
      EXPECT_TRUE(drawnTicks.empty());

      TBitmap expected(240, 240);
      // The message is centred on the pixel of the range's midpoint, even when the range is
      // reversed.
      DrawExpectedMessage(expected, scale.ValueToPixel((c.Low + c.High) / 2), c.OneLine, c.Words);
      ExpectSamePixels(bitmap, expected);
      // The message is really there.
      int ink = 0;
      // Guards against the actual and the expected picture both being blank.
      for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x) ink += bitmap.PixelColor(x, y) != clWhite;
      EXPECT_GT(ink, 0);
    }
  }
}

TEST_F(ScaleDateTime, AChartAxisPutsItsNameBeforeItsMessage) {
  const double may17 = Day(2024, 5, 17);
  // The owner name goes in front of the message with ": ", and on vertical scales it wraps into
  // two pieces of its own.
  scale.SetOwnerAxisName("layer 3 y axis");
  for (const TScaleType type : {TScaleType::sctXB, TScaleType::sctXT, TScaleType::sctYL, TScaleType::sctYR}) {
    SCOPED_TRACE(static_cast<int>(type));
    Configure(type, 240, 240, 60);
    scale.SetLabelType(TFigType::ftDateTime);
    scale.SetRange(may17, may17 + 2e-8);
    Draw();
    TBitmap expected(240, 240);
    DrawExpectedMessage(expected, scale.ValueToPixel(may17 + 1e-8), "layer 3 y axis: DateTime range is below 1 second",
                        {"layer 3", "y axis:", "DateTime", "range is", "below 1", "second"});
    ExpectSamePixels(bitmap, expected);
  }
  // A copy of the scale is no chart's axis.
  TScale copy;
  // Assign does not carry the owner axis name over, and the source keeps its own.
  copy.Assign(scale);
  EXPECT_EQ(copy.OwnerAxisName(), "");
  EXPECT_EQ(scale.OwnerAxisName(), "layer 3 y axis");
}

TEST_F(ScaleDateTime, MinTicksZeroDrawsYears) {
  Configure(TScaleType::sctXB, 300, 60, 20);
  scale.SetLabelType(TFigType::ftDateTime);
  // With MinTicks 0, a ten-year range with short ticks off labels only its first and last years.
  scale.SetMinTicks(0);
  scale.SetShortTicks(false);
  scale.SetRange(Day(2000, 1, 1), Day(2010, 1, 1));
  Draw();
  EXPECT_EQ(LabelTexts(), (std::vector<std::string>{"2000", "2010"}));
}

TEST_F(ScaleDateTime, LabelHandlerMayChangeTheText) {
  Configure(TScaleType::sctXB, 200, 60, 20);
  scale.SetLabelType(TFigType::ftDateTime);
  scale.SetRange(Day(2020, 1, 1), Day(2030, 1, 1));
  // Replaces every label with "#".
  scale.OnBeforeTickLabel = [](TObject*, TScaleType, double, std::string& text) { text = "#"; };
  Draw();
  TBitmap unchanged(200, 60);
  Clear(unchanged);
  // Drawn with '#' labels, the picture differs from one with the year labels.
  TScale plain;
  plain.SetBounds(0, 0, 200, 60);
  plain.SetLabelType(TFigType::ftDateTime);
  plain.SetRange(Day(2020, 1, 1), Day(2030, 1, 1));
  // Line() gives the fixture scale's row. The check needs only one pixel to differ from the
  // year-labelled picture.
  plain.DrawHorizScale(unchanged.Canvas(), Line());
  bool differs = false;
  for (int y = 0; y < 60 && !differs; ++y)
    for (int x = 0; x < 200 && !differs; ++x) differs = bitmap.PixelColor(x, y) != unchanged.PixelColor(x, y);
  EXPECT_TRUE(differs);
}

// Random ranges, sizes and settings: every drawing ends, records at most the list's capacity and
// records only positions inside the range.
TEST_F(ScaleDateTime, RandomRangesSizesAndSettings) {
  // A fixed seed makes every failing iteration reproducible.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int i = 0; i < 1500; ++i) {
    const auto type = static_cast<TScaleType>(i % 4);
    const int width = 1 + static_cast<int>(unit(random) * 300);
    const int height = 1 + static_cast<int>(unit(random) * 300);
    Configure(type, width, height, static_cast<int>(unit(random) * 30));
    const bool calendar = i % 2 == 0;
    scale.SetLabelType(calendar ? TFigType::ftDateTime : TFigType::ftTime);
    // MinTicks 0 on an elapsed-time scale means numbers with a step of 1, which are not this test's
    // subject and can be millions of ticks.
    scale.SetMinTicks(calendar && i % 7 == 0 ? 0 : 2 + static_cast<int>(unit(random) * 9));
    scale.SetShortTicks(unit(random) < 0.5);
    scale.DateFormat().SetTimeFormat(static_cast<TTimeFormat>(i % 3));
    scale.DateFormat().SetDateForTime(static_cast<TDateForTime>(i % 4));
    scale.DateFormat().SetYearLength(static_cast<TYearLength>((i / 4) % 3));
    double low = 0;
    double high = 0;
    if (calendar) {
      // Calendar starts lie between -700000 and 3010000. Spans run from 1e-9 to 1e7 days and are
      // reversed one time in ten, which reaches the invalid and too-narrow cases.
      low = -700000 + 3710000 * unit(random);
      high = low + std::pow(10.0, -9 + 16 * unit(random)) * (unit(random) < 0.1 ? -1 : 1);
    } else {
      // Elapsed-time starts are spread on both sides of zero; spans run from 1e-4 to 1e6 and are
      // reversed three times in ten.
      low = (unit(random) - 0.5) * std::pow(10.0, -3 + 15 * unit(random));
      high = low + std::pow(10.0, -4 + 10 * unit(random)) * (unit(random) < 0.3 ? -1 : 1);
    }
    // Equal ends are skipped.
    if (low == high) continue;
    scale.SetRange(low, high);
    SCOPED_TRACE(std::to_string(low) + " .. " + std::to_string(high));
    Draw();
    ASSERT_LE(scale.NumTicks(), TScale::MaxRecordedTicks);
    // An elapsed-time drawing counts as time ticks only when its first label contains a colon.
    const bool timeTicksDrawn = !calendar && labels.size() > 0 && labels.front().Text.find(':') != std::string::npos;
    if (!calendar && !timeTicksDrawn) continue;  // numeric fallback, checked elsewhere
    const double lo = std::min(low, high);
    const double hi = std::max(low, high);
    // Calendar bounds use an absolute slack; elapsed-time bounds use a slack relative to the
    // larger end.
    const double slack = calendar ? 1e-8 : 1e-9 * std::max(std::fabs(lo), std::fabs(hi));
    // A calendar tick may lie before the start by the representation error of its unit.
    const int level = ClockLevelOf(ChooseDateTimeUnit(lo, hi, scale.MinTicks()));
    // Level 0 uses a unit of 1.0; any higher level uses UnitsPerDay from the ClockLevels entry
    // just below it.
    const double startSlack =
        calendar ? TickSlack(lo, level == 0 ? 1.0 : ClockLevels[static_cast<std::size_t>(level - 1)].UnitsPerDay) : slack;
    for (const double v : Recorded()) {
      ASSERT_GE(v, lo - startSlack);
      ASSERT_LE(v, hi + slack);
    }
  }
}

}  // namespace
}  // namespace zevo
