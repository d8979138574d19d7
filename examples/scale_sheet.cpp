// scale_sheet [FILE.png]: a sheet of scale controls, one per feature, drawn the way the chart draws
// its axes (onto another canvas, shifted).  Each entry is a title, an orientation and a few settings;
// add a row by adding an entry.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/ImageFile.h"
#include "scales/Scale.h"

using namespace zevo;

namespace {

constexpr int SheetWidth = 1040, SheetHeight = 660;
constexpr int HorizWidth = 460, HorizHeight = 60, RowPitch = 90;
constexpr int VertWidth = 120, VertHeight = 330, ColumnPitch = 130;
constexpr int TitleGap = 16;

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

void DrawEntry(TCanvas& sheet, const TSheetEntry& entry, int left, int top, int width, int height) {
  sheet.Brush().Style = TBrushStyle::bsClear;
  sheet.TextOut(left, top, entry.Title);
  TScale scale;
  scale.SetBounds(0, 0, width, height);
  scale.SetScaleType(entry.Type);
  const bool horizontal = entry.Type == TScaleType::sctXB || entry.Type == TScaleType::sctXT;
  scale.SetMarginTop(horizontal ? 10 : 20);
  scale.SetMarginBottom(horizontal ? 10 : 20);
  scale.SetMarginLeft(horizontal ? 24 : 10);
  scale.SetMarginRight(horizontal ? 24 : 10);
  scale.SetFrameStyle(TFrameStyle::fsLowered);
  entry.Configure(scale);
  scale.SetDrawTarget(&sheet, left, top + TitleGap);
  scale.DrawNow();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string file = argc > 1 ? argv[1] : "scale_sheet.png";
  TBitmap sheet(SheetWidth, SheetHeight);
  TCanvas& c = sheet.Canvas();
  c.Brush().Color = clWhite;
  c.FillRect({0, 0, SheetWidth, SheetHeight});
  c.Font().SetColor(clBlack);
  for (std::size_t i = 0; i < HorizontalEntries.size(); ++i)
    DrawEntry(c, HorizontalEntries[i], 16, 16 + static_cast<int>(i) * RowPitch, HorizWidth, HorizHeight);
  for (std::size_t i = 0; i < VerticalEntries.size(); ++i)
    DrawEntry(c, VerticalEntries[i], 500 + static_cast<int>(i) * ColumnPitch, 16, VertWidth, VertHeight);
  const TImageResult result = SavePngFile(sheet, file);
  if (!result.Ok) {
    std::fprintf(stderr, "scale_sheet: %s\n", result.Error.c_str());
    return 1;
  }
  std::printf("wrote %s\n", file.c_str());
  return 0;
}
