/*
 * Keeps the legend's settings, lays out and paints its box, and keeps the hidden series' names in
 * step with the linked series list. Each setter stores its value and calls Changed, and a change
 * of the owned font does the same through its change callback. HiddenSeries and SetHiddenSeries
 * turn the series' Visible flags into newline-separated names and back; Assign copies through
 * those names because a copy has no series of its own. Draw resets and then refills FLastBox and
 * FLastRows on each call, so LastBox and RowAt answer for the last paint only.
 */
#include "zevo/interaction/Legend.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "zevo/chart/SeriesList.h"
#include "zevo/persistence/PropertyValues.h"
#include "zevo/support/MarkShape.h"

namespace zevo {

namespace {

constexpr int Padding = 4;       // inside the frame, around the rows
constexpr int SampleWidth = 24;  // length of a line sample
constexpr int SampleGap = 6;     // between sample and text
constexpr int ColumnGap = 12;    // between a column's widest text and the next column's samples

// Halfway between a colour and the background: how a hidden series' row is drawn.
TColor Faded(TColor color, TColor background) {
  const std::uint32_t a = ColorToRGB(color);
  const std::uint32_t b = ColorToRGB(background);
  TColor mixed = 0;
  // Averages the two colours channel by channel over the low three bytes; the top byte of the
  // result stays 0. For example, a channel of 0xFF over a background channel of 0x00 gives (255 +
  // 0) / 2 = 127.
  for (int shift = 0; shift < 24; shift += 8) mixed |= ((((a >> shift) & 0xFF) + ((b >> shift) & 0xFF)) / 2) << shift;
  return mixed;
}

// The lines of a text that are not empty, each once, in their order.
std::vector<std::string> NamesOf(std::string_view text) {
  std::vector<std::string> names;
  while (!text.empty()) {
    // find gives npos when no newline is left, and the min turns that into the rest of the text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // Skips the line and its newline; the min keeps a last line without a newline from running
    // past the end.
    text.remove_prefix(std::min(end + 1, text.size()));
    // Drops a trailing carriage return, so text with CRLF line ends gives the same names as text
    // with LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && std::find(names.begin(), names.end(), line) == names.end()) names.emplace_back(line);
  }
  return names;
}

}  // namespace

// A change of the font, also by dotted name ("Legend.Font.Size"), is a change of the legend.
TLegend::TLegend() {
  // The callback captures this, so it must not outlive the legend that owns the font.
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
// 0 is kept as its own case: Draw reads it as one column per row.
void TLegend::SetColumns(int value) { StoreAndNotify(FColumns, std::clamp(value, 0, MaxColumns)); }
void TLegend::SetClickToggles(bool value) { StoreAndNotify(FClickToggles, value); }

std::string TLegend::HiddenSeries() const {
  // Without a linked list, count is 0: every stored name then counts as naming no series and is
  // read back unchanged.
  const TSeriesList* list = FSeries ? FSeries.Get() : nullptr;
  const int count = list != nullptr ? list->Count() : 0;
  std::vector<std::string_view> names;
  const auto add = [&names](std::string_view name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  for (const std::string& name : FHiddenNames) {
    bool named = false, hidden = false;
    for (int i = 0; i < count; ++i)
      if ((*list)[i].Name() == name) {
        named = true;
        hidden = hidden || !(*list)[i].Visible();
      }
    // A name is kept when no series carries it, or when at least one series of that name is
    // hidden; a name whose series are all visible is dropped.
    if (!named || hidden) add(name);
  }
  // Then the hidden named series that the stored names do not already cover, in list order.
  for (int i = 0; i < count; ++i)
    if (!(*list)[i].Name().empty() && !(*list)[i].Visible()) add((*list)[i].Name());
  std::string text;
  // Joined with single newlines and no trailing one, which NamesOf reads back as the same list.
  for (const std::string_view name : names) {
    if (!text.empty()) text += '\n';
    text += name;
  }
  return text;
}

void TLegend::SetHiddenSeries(std::string value) {
  CheckTextLength(value, "HiddenSeries");
  // The names are stored before they are applied, so they survive while no series list is linked.
  FHiddenNames = NamesOf(value);
  ApplyHiddenNames();
  Changed();
}

void TLegend::ApplyHiddenNames() {
  if (!FSeries) return;
  TSeriesList& list = *FSeries.Get();
  for (int i = 0; i < list.Count(); ++i) {
    const std::string& name = list[i].Name();
    // Series without a name are never touched; each named series is shown unless its name is
    // stored.
    if (!name.empty())
      list.Handle(i).SetVisible(std::find(FHiddenNames.begin(), FHiddenNames.end(), name) == FHiddenNames.end());
  }
}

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
  // The fields are written directly so that the move causes one notification instead of three.
  FPlace = TLegendPlace::lpFree;
  FPosX = x;
  FPosY = y;
  Changed();
}

void TLegend::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TLegend*>(&source);
  // A source of another class goes to the base class.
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
  FColumns = other->FColumns;
  FClickToggles = other->FClickToggles;
  FEntries = other->FEntries;
  // What the other legend's chart hides, hidden here too by name.
  FHiddenNames = NamesOf(other->HiddenSeries());
  // Applies the copied names to this legend's own series, when it has a list linked; FSeries
  // itself is not copied.
  ApplyHiddenNames();
}

int TLegend::RowAt(int x, int y) const {
  // The row rectangles do not overlap, so the first match is the only one.
  for (std::size_t i = 0; i < FLastRows.size(); ++i)
    if (FLastRows[i].Contains({x, y})) return static_cast<int>(i);
  return -1;
}

void TLegend::Draw(TCanvas& canvas, std::span<const TLegendEntry> rows, const TRect& dataArea, TPoint origin) const {
  // Cleared first, so that a hidden legend or an empty row list leaves LastBox empty and RowAt at
  // -1.
  FLastBox = {};
  FLastRows.clear();
  if (!FVisible || rows.empty()) return;
  canvas.Font() = FFont;
  const int rowHeight = canvas.TextHeight("Ag") + 2;
  const int count = static_cast<int>(rows.size());
  // rows is not empty here and FColumns is at least 0, so columns is at least 1 and the division
  // below is safe. For example, 5 rows in 2 columns give 3 lines; with FColumns 0 they give 5
  // columns on 1 line.
  const int columns = FColumns == 0 ? count : std::min(FColumns, count);
  const int lines = (count + columns - 1) / columns;
  // Row i sits in column i % columns, line i / columns; each column as wide as its widest text.
  std::vector<int> textWidths(static_cast<std::size_t>(columns), 0);
  for (int i = 0; i < count; ++i) {
    int& widest = textWidths[static_cast<std::size_t>(i % columns)];
    widest = std::max(widest, canvas.TextWidth(rows[static_cast<std::size_t>(i)].Caption));
  }
  std::vector<int> columnLefts;  // from the box's left edge
  // Two columns with widest texts of 40 and 30 put the columns at 4 and 86, since 4 + 24 + 6 + 40
  // + 12 = 86, and make the box 86 + 24 + 6 + 30 + 4 = 150 wide.
  int width = Padding;
  for (const int textWidth : textWidths) {
    if (!columnLefts.empty()) width += ColumnGap;
    columnLefts.push_back(width);
    width += SampleWidth + SampleGap + textWidth;
  }
  width += Padding;
  const int height = 2 * Padding + lines * rowHeight;

  const int centredX = dataArea.Left + (dataArea.Width() - width) / 2;
  const int centredY = dataArea.Top + (dataArea.Height() - height) / 2;
  // Corner positions: Inset in from the data area's edges, so right and bottom already leave room
  // for the box.
  const int left = dataArea.Left + FInset, right = dataArea.Right - FInset - width;
  const int top = dataArea.Top + FInset, bottom = dataArea.Bottom - FInset - height;
  // lpFree keeps this stored position; each other place replaces it below.
  TPoint topLeft{FPosX, FPosY};
  switch (FPlace) {
    case TLegendPlace::lpTopLeft: topLeft = {left, top}; break;
    case TLegendPlace::lpTopRight: topLeft = {right, top}; break;
    case TLegendPlace::lpBottomLeft: topLeft = {left, bottom}; break;
    case TLegendPlace::lpBottomRight: topLeft = {right, bottom}; break;
    case TLegendPlace::lpFree: break;
    case TLegendPlace::lpOutsideRight: topLeft = {dataArea.Right + FInset, centredY}; break;
    case TLegendPlace::lpOutsideTop: topLeft = {centredX, dataArea.Top - FInset - height}; break;
    case TLegendPlace::lpOutsideBottom: topLeft = {centredX, dataArea.Bottom + FInset}; break;
    case TLegendPlace::lpOutsideLeft: topLeft = {dataArea.Left - FInset - width, centredY}; break;
  }
  // Kept in control pixels, which is what a drag and RowAt compare against.
  FLastBox = {topLeft.X, topLeft.Y, topLeft.X + width, topLeft.Y + height};
  for (int i = 0; i < count; ++i) {
    const int column = i % columns;
    const int cellLeft = topLeft.X + columnLefts[static_cast<std::size_t>(column)];
    const int cellTop = topLeft.Y + Padding + (i / columns) * rowHeight;
    // A cell spans its sample and its column's widest text, so RowAt also matches the blank part
    // after a shorter caption.
    FLastRows.push_back({cellLeft, cellTop,
                         cellLeft + SampleWidth + SampleGap + textWidths[static_cast<std::size_t>(column)],
                         cellTop + rowHeight});
  }
  // The canvas pixel (0, 0) is the control pixel origin, so painting subtracts origin from the
  // stored control coordinates.
  const int x0 = topLeft.X - origin.X;
  const int y0 = topLeft.Y - origin.Y;

  TPen& pen = canvas.Pen();
  TBrush& brush = canvas.Brush();
  pen.Width = 1;
  pen.Style = TPenStyle::psSolid;
  pen.Mode = TPenMode::pmCopy;
  // Without a frame the outline takes the background colour, so an opaque box shows no visible
  // border.
  pen.Color = FFramed ? FColorBorder : FColorBkg;
  brush.Color = FColorBkg;
  brush.Style = FTransparent ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
  // A transparent box without a frame paints no rectangle at all.
  if (FFramed || !FTransparent) canvas.Rectangle(x0, y0, x0 + width, y0 + height);

  const TColor textColor = FFont.Color();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TSeriesStyle& style = rows[i].Style;
    const bool dimmed = rows[i].Dimmed;
    // FLastRows was filled in the same order as rows, so index i names the same row in both.
    const int rowTop = FLastRows[i].Top - origin.Y;
    const int middle = rowTop + rowHeight / 2;
    const int sampleLeft = FLastRows[i].Left - origin.X;
    pen.Color = dimmed ? Faded(style.Color, FColorBkg) : style.Color;
    pen.Style = style.PenStyle;
    // A line width below 1 is still drawn one pixel wide.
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
      // Marks are drawn with a solid pen even when the series' line is dashed.
      pen.Style = TPenStyle::psSolid;
      DrawMarkShape(canvas, style.Mark, sampleLeft + SampleWidth / 2, middle);
    }
    pen.Width = 1;
    pen.Style = TPenStyle::psSolid;
    // The pen and brush are reset before each caption, so the next row's sample starts from a
    // known state.
    brush.Style = TBrushStyle::bsClear;
    canvas.Font().SetColor(dimmed ? Faded(textColor, FColorBkg) : textColor);
    canvas.TextOut(sampleLeft + SampleWidth + SampleGap, rowTop + 1, rows[i].Caption);
  }
  // The canvas font was taken from FFont at the start and recoloured for each row; this puts its
  // colour back.
  canvas.Font().SetColor(textColor);
}

std::span<const TPropertyInfo> TLegend::PublishedProperties() const {
  using C = TLegend;
  // Built once on first call and shared by every legend; the second argument is the default a
  // description may omit.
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
      Property<&C::Columns, &C::SetColumns>("Columns", "1"),
      Property<&C::ClickToggles, &C::SetClickToggles>("ClickToggles", "False"),
      Property<&C::HiddenSeries, &C::SetHiddenSeries>("HiddenSeries", ""),
  });
  return table;
}

}  // namespace zevo
