#pragma once
// The chart's legend: a box in a corner of the data area (or at a free position) that lists the named
// series of the chart and any entries given to it, each with a sample of its line or mark.  A settings
// object like the text labels: every change notifies the owner; it is drawn over the data and the
// labels, and dragged with the labels (maDragLabel), which frees it from its corner.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zevo/Export.h"
#include "zevo/chart/Series.h"
#include "zevo/graphics/Canvas.h"
#include "zevo/graphics/Font.h"
#include "zevo/graphics/Geometry.h"
#include "zevo/persistence/Published.h"
#include "zevo/persistence/SettingsObject.h"
#include "zevo/support/Enums.h"

namespace zevo {

// Where the legend's box goes: a corner of the data area, Inset pixels in from both its edges, or a
// position of its own.
enum class TLegendPlace : std::uint8_t {
  lpTopLeft,      // the data area's top-left corner
  lpTopRight,     // the data area's top-right corner (the default)
  lpBottomLeft,   // the data area's bottom-left corner
  lpBottomRight,  // the data area's bottom-right corner
  lpFree,         // top-left corner at PosX, PosY; where a drag leaves the legend
};
// Names of TLegendPlace in form descriptions.
template <>
struct TEnumInfo<TLegendPlace> {
  static constexpr std::string_view TypeName = "TLegendPlace";  // the type as descriptions name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 5> Names = {"lpTopLeft", "lpTopRight", "lpBottomLeft",
                                                            "lpBottomRight", "lpFree"};
};

// One line of a legend: its text and the style its sample is drawn with.
struct TLegendEntry {
  std::string Caption;  // the text, drawn right of the sample
  TSeriesStyle Style;   // the sample: a line (skLine), a mark (skScatter) or both (skLineAndMarks)
};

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
  // Distance of the box from the data area's edges in a corner; clamped to 0..1000.
  // Default 8 pixels.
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

  // Entries listed after the named series (not published: they belong to the program).
  const std::vector<TLegendEntry>& Entries() const { return FEntries; }
  // Appends an entry; the style is clamped as a series' style is.  Notifies.
  void AddEntry(std::string caption, const TSeriesStyle& style);
  // Removes every entry (the named series stay listed).  Notifies.
  void ClearEntries();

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

 private:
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
  std::vector<TLegendEntry> FEntries;
  mutable TRect FLastBox;
};

}  // namespace zevo
