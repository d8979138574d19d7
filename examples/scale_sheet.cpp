// scale_sheet [FILE.png]: a sheet of scale controls, one per feature, drawn the way the chart draws
// its axes (onto another canvas, shifted).  Each entry is a title, an orientation and a few settings;
// add a row by adding an entry.
#include <cstdio>
#include <string>
#include <vector>

#include <zevo/Zevo.h>

using namespace zevo;

namespace {

// Calendar rows start below the numeric part at 660 and add 6 rows of 90 pixels, 1200 in all;
// DateTimeRows must stay at half the number of DateTimeEntries.
constexpr int SheetWidth = 1040, NumericSheetHeight = 660, DateTimeRows = 6;
constexpr int SheetHeight = NumericSheetHeight + DateTimeRows * 90;
// Seven horizontal entries 90 pixels apart end at 16 + 6 * 90 + 16 + 60 = 632, just above the
// calendar rows at 660.
constexpr int HorizWidth = 460, HorizHeight = 60, RowPitch = 90;
// Four vertical columns start at x = 500, 630, 760 and 890, so the last one ends at 1010, inside
// the 1040-pixel sheet.
constexpr int VertWidth = 120, VertHeight = 330, ColumnPitch = 130;
// The scale starts this far below the top of its title.
constexpr int TitleGap = 16;

// Configure is a plain function pointer, which is why every entry's lambda captures nothing.
struct TSheetEntry {
  const char* Title;
  TScaleType Type;
  void (*Configure)(TScale&);
};

const std::vector<TSheetEntry> HorizontalEntries = {
    {"linear 0..100, automatic decimals", TScaleType::sctXB, [](TScale& s) { s.SetRange(0, 100); }},
    {"reversed 1..0, axis at the top", TScaleType::sctXT, [](TScale& s) { s.SetRange(1, 0); }},
    {"logarithmic 0.01..1000, mantissas 2 and 5", TScaleType::sctXB,
     [](TScale& s) {
       s.SetRange(0.01, 1000);
       s.SetLogarithmic(true);
       s.SetMinTicks(8);
     }},
    {"scientific: 0..2000000", TScaleType::sctXB, [](TScale& s) { s.SetRange(0, 2e6); }},
    {"user texts Jan|Feb|Mar|Apr, fixed step of 1", TScaleType::sctXT,
     [](TScale& s) {
       s.SetRange(1, 4);
       s.SetMinTicks(0);
       s.SetLabelType(TFigType::ftUserText);
       s.SetUserTickText("Jan|Feb|Mar|Apr");
     }},
    {"inscript '& kg', caption anchored at the centre", TScaleType::sctXB,
     [](TScale& s) {
       s.SetRange(-50, 50);
       s.SetDecPlaces(0);
       s.SetScaleInscript("& kg");
       s.SetCaption("mass");
       s.SetCaptionAnchor(TScaleUnitAnchor::uaSclCenter);
       s.SetCaptionPosY(-36);
     }},
    {"raised frame, coloured, no short ticks", TScaleType::sctXB,
     [](TScale& s) {
       s.SetRange(0, 7);
       s.SetFrameStyle(TFrameStyle::fsRaised);
       s.SetColorBackGnd(clCream);
       s.SetColorScale(clNavy);
       s.SetShortTicks(false);
     }},
};

const std::vector<TSheetEntry> VerticalEntries = {
    {"left, linear", TScaleType::sctYL, [](TScale& s) { s.SetRange(-1, 1); }},
    {"right, reversed", TScaleType::sctYR, [](TScale& s) { s.SetRange(100, 0); }},
    {"left, log", TScaleType::sctYL,
     [](TScale& s) {
       s.SetRange(1, 100000);
       s.SetLogarithmic(true);
     }},
    {"right, exponents", TScaleType::sctYR,
     [](TScale& s) {
       s.SetRange(0.001, 1000);
       s.SetLogarithmic(true);
       s.SetDecPlaces(-3);
     }},
};

// A fresh scale is made for each entry, so no setting leaks into the next one.
void DrawEntry(TCanvas& sheet, const TSheetEntry& entry, int left, int top, int width, int height) {
  sheet.Brush().Style = TBrushStyle::bsClear;
  sheet.TextOut(left, top, entry.Title);
  TScale scale;
  scale.SetBounds(0, 0, width, height);
  scale.SetScaleType(entry.Type);
  const bool horizontal = entry.Type == TScaleType::sctXB || entry.Type == TScaleType::sctXT;
  // Vertical scales get more room above and below, horizontal ones more at the sides.
  scale.SetMarginTop(horizontal ? 10 : 20);
  scale.SetMarginBottom(horizontal ? 10 : 20);
  scale.SetMarginLeft(horizontal ? 24 : 10);
  scale.SetMarginRight(horizontal ? 24 : 10);
  // The lowered frame is set before Configure, so an entry such as the raised-frame one can
  // override it.
  scale.SetFrameStyle(TFrameStyle::fsLowered);
  entry.Configure(scale);
  // The scale keeps bounds at (0, 0) and is drawn shifted onto the sheet, below its title.
  scale.SetDrawTarget(&sheet, left, top + TitleGap);
  scale.DrawNow();
}

// --- elapsed time and calendar rows, from a tenth of a second to ten thousand years ---

// 17 May 2024, midnight: where most calendar rows start.
double May17() { return *EncodeDate(2024, 5, 17); }

// Calendar values count in days: May17() + 0.6 is 14:24, and 0.1 / 86400 of a day is a tenth of a
// second.
void CalendarRange(TScale& s, double low, double high) {
  s.SetLabelType(TFigType::ftDateTime);
  s.SetRange(low, high);
}

// Twelve entries, drawn two per row, make the six rows that DateTimeRows reserves.
const std::vector<TSheetEntry> DateTimeEntries = {
    {"elapsed time 0..1 s, milliseconds, two intervals at least", TScaleType::sctXB,
     [](TScale& s) {
       s.SetLabelType(TFigType::ftTime);
       s.SetRange(0, 1);
       s.SetMinTicks(2);
     }},
    {"elapsed time -100 s..1 h, axis at the top", TScaleType::sctXT,
     [](TScale& s) {
       s.SetLabelType(TFigType::ftTime);
       s.SetRange(-100, 3600);
     }},
    {"a tenth of a second: hundredths", TScaleType::sctXB,
     [](TScale& s) { CalendarRange(s, May17() + 0.6, May17() + 0.6 + 0.1 / 86400); }},
    {"one minute: seconds, date at every long tick", TScaleType::sctXB,
     [](TScale& s) {
       CalendarRange(s, May17() + 0.6, May17() + 0.6 + 1.0 / 1440);
       s.DateFormat().SetDateForTime(TDateForTime::dtAllTicks);
     }},
    {"six hours from midnight: date once per day", TScaleType::sctXB,
     [](TScale& s) { CalendarRange(s, May17(), May17() + 0.25); }},
    {"a day and a half, 12-hour clock, axis at the top", TScaleType::sctXT,
     [](TScale& s) {
       CalendarRange(s, May17() + 0.5, May17() + 2);
       s.DateFormat().SetTimeFormat(TTimeFormat::tfAMPM);
     }},
    {"ten days, month numbers, year first", TScaleType::sctXB,
     [](TScale& s) {
       CalendarRange(s, May17(), May17() + 10);
       s.DateFormat().SetMonthName(false);
       s.DateFormat().SetDateOrder(TDateOrder::doYYMMDD);
       s.DateFormat().SetDateSeparator('/');
     }},
    {"one year: months", TScaleType::sctXB, [](TScale& s) { CalendarRange(s, May17(), May17() + 366); }},
    {"ten years, two-digit years", TScaleType::sctXB,
     [](TScale& s) {
       CalendarRange(s, *EncodeDate(2020, 1, 1), *EncodeDate(2030, 1, 1));
       s.DateFormat().SetYearLength(TYearLength::ylYY);
     }},
    {"1900..2000", TScaleType::sctXB,
     [](TScale& s) { CalendarRange(s, *EncodeDate(1900, 1, 1), *EncodeDate(2000, 1, 1)); }},
    {"ten thousand years, up to the calendar's end", TScaleType::sctXB,
     [](TScale& s) { CalendarRange(s, FirstCalendarDay, MaxDateTimeRangeHigh); }},
    {"reversed calendar range: a message", TScaleType::sctXT,
     [](TScale& s) { CalendarRange(s, May17() + 10, May17()); }},
};

// Even entries go in the column at x = 16 and odd ones at x = 516; entry 5, for example, is drawn
// at x = 516, two rows (180 pixels) below top.
void DrawDateTimeRows(TCanvas& sheet, int top) {
  for (std::size_t i = 0; i < DateTimeEntries.size(); ++i)
    DrawEntry(sheet, DateTimeEntries[i], 16 + static_cast<int>(i % 2) * 500, top + static_cast<int>(i / 2) * RowPitch,
              HorizWidth, HorizHeight);
}

}  // namespace

int main(int argc, char** argv) {
  // Without an argument the sheet is written to scale_sheet.png in the working folder.
  const std::string file = argc > 1 ? argv[1] : "scale_sheet.png";
  TBitmap sheet(SheetWidth, SheetHeight);
  TCanvas& c = sheet.Canvas();
  // The whole sheet is painted white first, so the entries' clear-brush titles sit on white.
  c.Brush().Color = clWhite;
  c.FillRect({0, 0, SheetWidth, SheetHeight});
  c.Font().SetColor(clBlack);
  for (std::size_t i = 0; i < HorizontalEntries.size(); ++i)
    DrawEntry(c, HorizontalEntries[i], 16, 16 + static_cast<int>(i) * RowPitch, HorizWidth, HorizHeight);
  for (std::size_t i = 0; i < VerticalEntries.size(); ++i)
    DrawEntry(c, VerticalEntries[i], 500 + static_cast<int>(i) * ColumnPitch, 16, VertWidth, VertHeight);
  // The calendar rows begin at NumericSheetHeight, below the horizontal and vertical entries.
  DrawDateTimeRows(c, NumericSheetHeight);
  const TImageResult result = SavePngFile(sheet, file);
  // A failed write is reported with its error and ends the program with status 1.
  if (!result.Ok) {
    std::fprintf(stderr, "scale_sheet: %s\n", result.Error.c_str());
    return 1;
  }
  std::printf("wrote %s\n", file.c_str());
  return 0;
}
