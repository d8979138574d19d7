#include "zevo/interaction/Legend.h"

#include <algorithm>
#include <array>

#include "zevo/support/MarkShape.h"

namespace zevo {

namespace {

constexpr int Padding = 4;       // inside the frame, around the rows
constexpr int SampleWidth = 24;  // length of a line sample
constexpr int SampleGap = 6;     // between sample and text

}  // namespace

// A change of the font, also by dotted name ("Legend.Font.Size"), is a change of the legend.
TLegend::TLegend() {
  FFont.SetOnChange([this](TObject*) { Changed(); });
}

void TLegend::SetVisible(bool value) { StoreAndNotify(FVisible, value); }
void TLegend::SetPlace(TLegendPlace value) { StoreAndNotify(FPlace, value); }
void TLegend::SetPosX(int value) { StoreAndNotify(FPosX, value); }
void TLegend::SetPosY(int value) { StoreAndNotify(FPosY, value); }
void TLegend::SetInset(int value) { StoreAndNotify(FInset, std::clamp(value, 0, 1000)); }
void TLegend::SetFramed(bool value) { StoreAndNotify(FFramed, value); }
void TLegend::SetColorBorder(TColor value) { StoreAndNotify(FColorBorder, value); }
void TLegend::SetColorBkg(TColor value) { StoreAndNotify(FColorBkg, value); }
void TLegend::SetTransparent(bool value) { StoreAndNotify(FTransparent, value); }
void TLegend::SetListSeries(bool value) { StoreAndNotify(FListSeries, value); }

void TLegend::SetFont(const TFont& value) {
  FFont.Assign(value);
  Changed();
}

void TLegend::AddEntry(std::string caption, const TSeriesStyle& style) {
  TSeries clamped(style);  // the same clamping as a series' style
  FEntries.push_back({std::move(caption), clamped.Style()});
  Changed();
}

void TLegend::ClearEntries() {
  FEntries.clear();
  Changed();
}

void TLegend::MoveTo(int x, int y) {
  FPlace = TLegendPlace::lpFree;
  FPosX = x;
  FPosY = y;
  Changed();
}

void TLegend::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TLegend*>(&source);
  if (other == nullptr) return TPersistent::Assign(source);
  if (other == this) return;
  FVisible = other->FVisible;
  FPlace = other->FPlace;
  FPosX = other->FPosX;
  FPosY = other->FPosY;
  FInset = other->FInset;
  FFramed = other->FFramed;
  FColorBorder = other->FColorBorder;
  FColorBkg = other->FColorBkg;
  FTransparent = other->FTransparent;
  FListSeries = other->FListSeries;
  FFont.Assign(other->FFont);
  FEntries = other->FEntries;
}

void TLegend::Draw(TCanvas& canvas, std::span<const TLegendEntry> rows, const TRect& dataArea, TPoint origin) const {
  FLastBox = {};
  if (!FVisible || rows.empty()) return;
  canvas.Font() = FFont;
  const int rowHeight = canvas.TextHeight("Ag") + 2;
  int textWidth = 0;
  for (const TLegendEntry& row : rows) textWidth = std::max(textWidth, canvas.TextWidth(row.Caption));
  const int width = 2 * Padding + SampleWidth + SampleGap + textWidth;
  const int height = 2 * Padding + static_cast<int>(rows.size()) * rowHeight;

  TPoint topLeft{FPosX, FPosY};
  const bool left = FPlace == TLegendPlace::lpTopLeft || FPlace == TLegendPlace::lpBottomLeft;
  const bool top = FPlace == TLegendPlace::lpTopLeft || FPlace == TLegendPlace::lpTopRight;
  if (FPlace != TLegendPlace::lpFree) {
    topLeft.X = left ? dataArea.Left + FInset : dataArea.Right - FInset - width;
    topLeft.Y = top ? dataArea.Top + FInset : dataArea.Bottom - FInset - height;
  }
  FLastBox = {topLeft.X, topLeft.Y, topLeft.X + width, topLeft.Y + height};
  const int x0 = topLeft.X - origin.X;
  const int y0 = topLeft.Y - origin.Y;

  TPen& pen = canvas.Pen();
  TBrush& brush = canvas.Brush();
  pen.Width = 1;
  pen.Style = TPenStyle::psSolid;
  pen.Mode = TPenMode::pmCopy;
  pen.Color = FFramed ? FColorBorder : FColorBkg;
  brush.Color = FColorBkg;
  brush.Style = FTransparent ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
  if (FFramed || !FTransparent) canvas.Rectangle(x0, y0, x0 + width, y0 + height);

  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TSeriesStyle& style = rows[i].Style;
    const int rowTop = y0 + Padding + static_cast<int>(i) * rowHeight;
    const int middle = rowTop + rowHeight / 2;
    const int sampleLeft = x0 + Padding;
    pen.Color = style.Color;
    pen.Style = style.PenStyle;
    pen.Width = std::max(style.LineWidth, 1);
    // Gaps of dashed samples take the legend's background.
    brush.Color = FColorBkg;
    brush.Style = TBrushStyle::bsSolid;
    if (style.FillsArea()) {
      // The area under the sample line, as the series fills it.
      const TPoint box[] = {{sampleLeft, middle},
                            {sampleLeft + SampleWidth, middle},
                            {sampleLeft + SampleWidth, rowTop + rowHeight - 1},
                            {sampleLeft, rowTop + rowHeight - 1}};
      brush.Color = style.AreaColor;
      canvas.FillPolygon(box, style.AreaOpacity);
      brush.Color = FColorBkg;
    }
    if (style.Kind != TSeriesKind::skScatter) {
      canvas.MoveTo(sampleLeft, middle);
      canvas.LineTo(sampleLeft + SampleWidth, middle);
    }
    if (style.Kind != TSeriesKind::skLine) {
      pen.Style = TPenStyle::psSolid;
      DrawMarkShape(canvas, style.Mark, sampleLeft + SampleWidth / 2, middle);
    }
    pen.Width = 1;
    pen.Style = TPenStyle::psSolid;
    brush.Style = TBrushStyle::bsClear;
    canvas.TextOut(sampleLeft + SampleWidth + SampleGap, rowTop + 1, rows[i].Caption);
  }
}

std::span<const TPropertyInfo> TLegend::PublishedProperties() const {
  using C = TLegend;
  static const auto table = std::to_array<TPropertyInfo>({
      Property<&C::Visible, &C::SetVisible>("Visible", "False"),
      Property<&C::Place, &C::SetPlace>("Place"),
      Property<&C::PosX, &C::SetPosX>("PosX"),
      Property<&C::PosY, &C::SetPosY>("PosY"),
      Property<&C::Inset, &C::SetInset>("Inset", "8"),
      Property<&C::Framed, &C::SetFramed>("Framed", "True"),
      ColorProperty<&C::ColorBorder, &C::SetColorBorder>("ColorBorder"),
      ColorProperty<&C::ColorBkg, &C::SetColorBkg>("ColorBkg"),
      Property<&C::Transparent, &C::SetTransparent>("Transparent", "False"),
      Property<&C::ListSeries, &C::SetListSeries>("ListSeries", "True"),
      ObjectProperty<C, TFont, &C::Font>("Font", "TFont"),
  });
  return table;
}

}  // namespace zevo
