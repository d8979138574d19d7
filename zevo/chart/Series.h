#pragma once
// A data series: a line or a scatter of points in the world coordinates of one layer, kept apart from
// the display lists so that it can be replaced, grown at its end and cut at its start (a fixed window
// for live data) without touching any other item.  It is drawn through the item renderer as the items
// the classic appends would make: a move-to and line-tos for a line, marks for a scatter.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "zevo/Export.h"
#include "zevo/chart/ChartItem.h"
#include "zevo/chart/DataExtent.h"
#include "zevo/graphics/Canvas.h"
#include "zevo/persistence/Published.h"

namespace zevo {

class TItemRenderer;

// How a series is drawn.
enum class TSeriesKind : std::uint8_t {
  skLine,          // a line through the points in their order
  skScatter,       // a mark at each point
  skLineAndMarks,  // the line, then a mark at each point over it
};

// How the line of a series joins its points.  In steps the line runs horizontally and vertically:
// lsStepLeft holds each point's value until the next point's x (the value of the left point gives a
// step's height), lsStepRight takes the next point's value from the point's own x on (the right point
// gives it), lsStepCenter changes value halfway between the two.  lsStems draws a vertical line from
// the series' Baseline to each point instead, joining nothing.
enum class TLineShape : std::uint8_t {
  lsStraight,    // a straight line from point to point (the default)
  lsStepLeft,    // across at the left point's value, then up or down at the right point's x
  lsStepRight,   // up or down at the left point's x, then across at the right point's value
  lsStepCenter,  // across to halfway, up or down there, across to the right point
  lsStems,       // a vertical line from the baseline to each point
};

// What a series fills under its line: nothing, or the area between the line and its Baseline.
enum class TAreaFill : std::uint8_t {
  afNone,        // no area (the default)
  afToBaseline,  // the area between the line and the series' Baseline
};

// The look of a series and the layer it is drawn on.
struct TSeriesStyle {
  TSeriesKind Kind = TSeriesKind::skLine;  // line (the default), marks or both
  TColor Color = clBlack;                  // pen colour of the line and the marks
  // Gap colour of dashed lines, as the chart's FillColor is for line-to items.
  TColor FillColor = clSilver;
  TPenStyle PenStyle = TPenStyle::psSolid;  // pen style of the line and the marks' outlines
  int LineWidth = 1;  // clamped to 0..255 like the chart's LineWidth
  std::uint8_t Mark = 2;  // mark shape of scatters and of the marks on a line
  int Layer = 1;          // clamped to 1..16
  TLineShape Shape = TLineShape::lsStraight;  // how the line joins the points
  double Baseline = 0;  // where stems start and areas end, in world units of the layer's y axis
  // afToBaseline fills between the line, steps and all, and Baseline, before the line is drawn over
  // it; a point without a value ends one area and the next point starts another.  Scatters and stems,
  // which join no points, fill nothing.
  TAreaFill Fill = TAreaFill::afNone;
  TColor AreaColor = clSilver;  // colour of the area
  // How much the area covers what lies beneath it: 0 (not at all) to 255 (opaque).
  std::uint8_t AreaOpacity = 255;
  // Whether these settings fill an area that can show: a line that joins its points, a fill and an
  // opacity above 0.
  bool FillsArea() const {
    return Fill != TAreaFill::afNone && AreaOpacity > 0 && Kind != TSeriesKind::skScatter &&
           Shape != TLineShape::lsStems;
  }
  // Equal when every field is.
  friend bool operator==(const TSeriesStyle&, const TSeriesStyle&) = default;
};

// A vertex of a series' line in world coordinates of its layer.
struct ZEVO_EXPORT TSeriesVertex {
  double X = 0;  // world x
  double Y = 0;  // world y
  // Equal when both coordinates are.
  friend bool operator==(const TSeriesVertex&, const TSeriesVertex&) = default;
};

// The colours that series added without a style take in turn (TCustomVexplot::SeriesPalette):
// spNone gives every one the default style's black; spTab10 cycles through ten colours that stay
// apart from each other on white (the common "tab10" set: blue, orange, green, red, purple, brown,
// pink, grey, olive, cyan).
enum class TSeriesPalette : std::uint8_t {
  spNone,   // black, the default style's colour, for every series
  spTab10,  // the ten "tab10" colours in turn
};
// Names of TSeriesPalette in form descriptions.
template <>
struct TEnumInfo<TSeriesPalette> {
  static constexpr std::string_view TypeName = "TSeriesPalette";  // the type as descriptions name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 2> Names = {"spNone", "spTab10"};
};
// Colour `index` of a palette, counted from 0 and starting over after its last colour (a negative
// index counts as 0).
ZEVO_EXPORT TColor SeriesPaletteColor(TSeriesPalette palette, int index);

// The points and style of one data series.  A chart's series are changed through the handles
// TCustomVexplot::AddSeries gives; a series of its own is a value to fill and read.
class ZEVO_EXPORT TSeries {
 public:
  TSeries() = default;
  // An empty series with `style`, clamped as SetStyle clamps it.
  explicit TSeries(const TSeriesStyle& style) { SetStyle(style); }

  // Points given as x and y of equal length; different lengths raise EZevoVexplotError and change nothing.
  void SetData(std::span<const double> x, std::span<const double> y);
  // Points at x0, x0 + dx, x0 + 2 dx, ...; later y-only appends continue the sequence.
  void SetData(std::span<const double> y, double x0, double dx);
  // Appends points given as x and y of equal length (different lengths raise EZevoVexplotError and
  // change nothing); later y-only appends continue at the last x + dx.
  void Append(std::span<const double> x, std::span<const double> y);
  // Appends one point, as the span form does.
  void Append(double x, double y);
  // y values at the next x of the sequence: after the last point given with its x, at that x + dx.
  void Append(std::span<const double> y);
  // Removes every point, keeping style, name, window and dx; y-only appends then start at x 0.
  void Clear();

  // Keep at most this many points (the oldest are dropped); 0 keeps all.  Negative values count as 0.
  std::size_t Window() const { return FWindow; }
  void SetWindow(std::ptrdiff_t window);

  // Number of points held.
  std::size_t Count() const { return FX.size() - FStart; }
  // The x values of the points held, oldest first; valid until the next change of the points.
  std::span<const double> X() const { return std::span<const double>(FX).subspan(FStart); }
  // The y values, in the order of X.
  std::span<const double> Y() const { return std::span<const double>(FY).subspan(FStart); }

  // The look and layer (default: a solid black line of width 1 on layer 1, mark shape 2).
  const TSeriesStyle& Style() const { return FStyle; }
  // Out-of-range widths and layers are clamped; an unknown shape draws straight, a baseline that is
  // not finite is 0.
  void SetStyle(const TSeriesStyle& style);
  // Shown in legends that list the chart's series; a series without a name is not listed.
  const std::string& Name() const { return FName; }
  void SetName(std::string name) { FName = std::move(name); }
  // A hidden series is not drawn, not fitted by RescaleAxes and not hit by NearestPoint; legends still
  // list it.  Shown at first.
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);

  // Extent of the points whose x and y are finite and, on logarithmic axes, positive; the extent of a
  // stem line and of a line filled to its baseline holds the baseline too.
  TDataExtent Extent(bool xLogarithmic, bool yLogarithmic) const;

  // Draws the series: a point with a value that is not finite breaks the line (the next point starts
  // a new one) and is not marked.  `index` is handed to the renderer as the items' list index.
  // With `keepX`, a solid line whose x never decreases draws only the points from the last one
  // before keepX to the first one after it, and leaves the pen where the whole line would: the same
  // pixels when keepX holds every x that can reach the output (the caller widens it by the pen).
  void Render(TCanvas& canvas, TItemRenderer& renderer, int index, const TLongTextArray& texts,
              const TValueSpan* keepX = nullptr) const;
  // True while every x is finite and none is below the one before: what lets Render skip points.
  bool XAscending() const { return FXAscending; }
  // The vertices of the line, its steps included, through the points with a value, leaving out those
  // without: the edge a band between two series runs along.
  std::vector<TSeriesVertex> Outline() const;
  // The item a point is drawn as (kind ikMoveTo, ikLineTo or ikMark), with this series' attributes.
  TvxChartItem ItemTemplate(TvxItemKind kind) const;
  // Raised by every change of the points or the style to a value no series of the process had before,
  // so that what was computed from a series (the chart's hit index) can tell it is out of date.
  std::uint64_t Generation() const { return FGeneration; }

 private:
  void KeepWindow();
  void NoteAscending(std::span<const double> x);
  void RenderLine(TCanvas& canvas, TItemRenderer& renderer, int index, const TLongTextArray& texts, std::size_t first,
                  std::size_t last) const;
  // Calls vertex(x, y, starts) for the vertices of the line through the points first..last-1 (steps
  // and all, not stems): `starts` is true where a run begins after a point without a value.
  template <class Visit>
  void WalkLine(std::size_t first, std::size_t last, Visit&& vertex) const;
  // Fills the area of the line through the points first..last-1 (Render's cut, or all of them).
  void RenderArea(TCanvas& canvas, TItemRenderer& renderer, std::size_t first, std::size_t last) const;
  void AppendSequence(std::span<const double> y);
  void Changed();

  std::vector<double> FX;
  std::vector<double> FY;
  // Points before FStart have been dropped by the window; they are erased in bulk once they make up
  // half of the storage, which keeps dropping the oldest point amortised constant time.
  std::size_t FStart = 0;
  std::size_t FWindow = 0;
  // The x of the next y-only point: FNextBase + FNextCount x FDx.
  double FNextBase = 0;
  double FDx = 1;
  std::size_t FNextCount = 0;
  bool FXAscending = true;
  TSeriesStyle FStyle;
  std::string FName;
  bool FVisible = true;
  std::uint64_t FGeneration = 0;
};

}  // namespace zevo
