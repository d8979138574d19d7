#pragma once
// The chart's legend: a box in a corner of the data area, beside it in the margin or at a free position,
// that lists the named series of the chart and any entries given to it, each with a sample of its line
// or mark, in one or more columns.  A settings object like the text labels: every change notifies the
// owner; it is drawn over the data and the labels (over the margin when outside), and dragged with the
// labels (maDragLabel), which frees it from its place.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zevo/Export.h"
#include "zevo/chart/Series.h"
#include "zevo/graphics/Canvas.h"
#include "zevo/graphics/Font.h"
#include "zevo/graphics/Geometry.h"
#include "zevo/persistence/OwnerLink.h"
#include "zevo/persistence/Published.h"
#include "zevo/persistence/SettingsObject.h"
#include "zevo/support/Enums.h"

namespace zevo {

// Where the legend's box goes: a corner of the data area, Inset pixels in from both its edges, a
// position of its own, or outside the data area: centred along one of its sides, in the margin (which
// the legend does not widen).  Stored by name: new places are appended.
enum class TLegendPlace : std::uint8_t {
  lpTopLeft,        // the data area's top-left corner
  lpTopRight,       // the data area's top-right corner (the default)
  lpBottomLeft,     // the data area's bottom-left corner
  lpBottomRight,    // the data area's bottom-right corner
  lpFree,           // top-left corner at PosX, PosY; where a drag leaves the legend
  lpOutsideRight,   // right of the data area, centred on its height
  lpOutsideTop,     // above the data area, centred on its width
  lpOutsideBottom,  // below the data area, centred on its width
  lpOutsideLeft,    // left of the data area, centred on its height
};
// Names of TLegendPlace in form descriptions.
template <>
struct TEnumInfo<TLegendPlace> {
  static constexpr std::string_view TypeName = "TLegendPlace";  // the type as descriptions name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 9> Names = {
      "lpTopLeft",      "lpTopRight",   "lpBottomLeft",    "lpBottomRight", "lpFree",
      "lpOutsideRight", "lpOutsideTop", "lpOutsideBottom", "lpOutsideLeft"};
};

// One line of a legend: its text and the style its sample is drawn with; a dimmed row (a hidden
// series) is drawn in faded colours.
struct TLegendEntry {
  std::string Caption;  // the text, drawn right of the sample
  TSeriesStyle Style;   // the sample: a line (skLine), a mark (skScatter) or both (skLineAndMarks)
  bool Dimmed = false;  // a hidden series' row: sample and text drawn halfway to the background
};

class TSeriesList;
class TSeriesHandle;

// A click on row `Row` of the legend (0 is the first); `Series` is the handle of the row's series, or
// nullptr for one of the legend's own entries.
using TLegendClickEvent = std::function<void(TObject* Sender, int Row, TSeriesHandle* Series)>;

// The settings and entries of the chart's legend (TVexplot::Legend), which the chart draws with its
// named series (see above).  Hidden at first; a change repaints the chart when automatic.
class ZEVO_EXPORT TLegend : public TSettingsObject {
 public:
  // A hidden legend in the top-right corner without entries.
  TLegend();
  std::string_view ClassName() const override { return "TLegend"; }
  std::span<const TPropertyInfo> PublishedProperties() const override;

  // Every setter stores and notifies.
  // Visible: the legend is drawn (when it has rows); off at first.
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  // The corner the box sits in, or lpFree; lpTopRight at first.  Dragging the box sets lpFree.
  TLegendPlace Place() const { return FPlace; }
  void SetPlace(TLegendPlace value);
  // Control pixel of the box's top-left corner while Place is lpFree.
  int PosX() const { return FPosX; }
  void SetPosX(int value);
  // Control pixel row of the box's top edge while Place is lpFree.
  int PosY() const { return FPosY; }
  void SetPosY(int value);
  // Whether Place puts the box beside the data area, in the margin.
  bool Outside() const { return FPlace >= TLegendPlace::lpOutsideRight; }
  // Distance of the box from the data area's edges in a corner, or from the side it sits beside when
  // outside; clamped to 0..1000.  Default 8 pixels.
  int Inset() const { return FInset; }
  void SetInset(int value);
  // A one-pixel frame in ColorBorder around the box; on at first.
  bool Framed() const { return FFramed; }
  void SetFramed(bool value);
  // The frame's colour; black at first.
  TColor ColorBorder() const { return FColorBorder; }
  void SetColorBorder(TColor value);
  // The box's fill, also in the gaps of dashed samples; white at first.
  TColor ColorBkg() const { return FColorBkg; }
  void SetColorBkg(TColor value);
  // No background fill; off at first.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  // List the chart's series that have a name, before the explicit entries; on at first.
  bool ListSeries() const { return FListSeries; }
  void SetListSeries(bool value);
  // The font of the captions, owned: a change made in place is a change of the legend.  The box's
  // rows are the font's cell height plus 2 pixels.
  TFont& Font() { return FFont; }
  // The font, read-only.
  const TFont& Font() const { return FFont; }
  // Copies the given font into the owned one and notifies once.
  void SetFont(const TFont& value);
  static constexpr int MaxColumns = 64;  // the most columns a legend takes
  // 1: one column (at first); n: n columns filled row by row; 0: every row side by side.  Clamped to
  // 0..MaxColumns.  Each column is as wide as its widest entry.
  int Columns() const { return FColumns; }
  void SetColumns(int value);
  // A click on a series' row shows or hides that series (see TVexplot::OnLegendClick).  Off at first.
  bool ClickToggles() const { return FClickToggles; }
  void SetClickToggles(bool value);
  // The names of the hidden named series, one per line: what a form description keeps of the series'
  // Visible flags, since the series themselves are the program's.  Reading gives, in order, the names
  // last set that name a hidden series or none of the chart's series, then the other hidden named
  // series.  Setting hides the chart's named series listed and shows its other named series (series
  // without a name keep their flag); empty lines and repeats are dropped.  Without a chart, the names
  // are only kept.
  std::string HiddenSeries() const;
  void SetHiddenSeries(std::string value);

  // Entries listed after the named series (not published: they belong to the program).
  const std::vector<TLegendEntry>& Entries() const { return FEntries; }
  // Appends an entry; the style is clamped as a series' style is.  Notifies.
  void AddEntry(std::string caption, const TSeriesStyle& style);
  // Removes every entry (the named series stay listed).  Notifies.
  void ClearEntries();

  // The series whose names HiddenSeries reads and sets: installed by the owning chart; a copy of the
  // legend has none.
  void LinkSeries(TSeriesList* series) { FSeries.Set(series); }

  // Puts the box's top-left corner at a control pixel and frees it from its corner (one notification).
  void MoveTo(int x, int y);

  // Copies the settings and entries of another legend, not its change notification and without
  // notifying; any other class raises the assignment error.
  void Assign(const TPersistent& source) override;

  // Draws the box for `rows` onto a canvas whose pixel (0, 0) is the control pixel `origin`; nothing
  // when hidden or without rows.  `dataArea` is in control pixels.  Remembers where it drew.
  void Draw(TCanvas& canvas, std::span<const TLegendEntry> rows, const TRect& dataArea, TPoint origin) const;
  // The box last drawn, in control pixels (empty when nothing was drawn): what a drag picks up.
  const TRect& LastBox() const { return FLastBox; }
  // The row of the last drawn box whose sample and text cover the control pixel (x, y), or -1 (outside
  // the box, on its padding, between columns, or in a column's empty last row).
  int RowAt(int x, int y) const;

 private:
  void ApplyHiddenNames();
  template <class T>
  void StoreAndNotify(T& field, T value) {
    field = std::move(value);
    Changed();
  }

  bool FVisible = false;
  TLegendPlace FPlace = TLegendPlace::lpTopRight;
  int FPosX = 0;
  int FPosY = 0;
  int FInset = 8;
  bool FFramed = true;
  TColor FColorBorder = clBlack;
  TColor FColorBkg = clWhite;
  bool FTransparent = false;
  bool FListSeries = true;
  TFont FFont;
  int FColumns = 1;
  bool FClickToggles = false;
  std::vector<std::string> FHiddenNames;
  std::vector<TLegendEntry> FEntries;
  TOwnerLink<TSeriesList*> FSeries;
  mutable TRect FLastBox;
  // Each row's rectangle in control pixels, as last drawn.
  mutable std::vector<TRect> FLastRows;
};

}  // namespace zevo
