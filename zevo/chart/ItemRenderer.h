#pragma once
// Draws display-list items onto the canvas of the data-area renderer.  One renderer keeps the state
// that lives through one run over the lists: the cache of canvas attributes, the buffer that joins
// consecutive line-to items into one polyline, the stored pen position and the grid that finds
// duplicate marks.  It never sees the chart: everything it needs comes in TItemRenderSettings.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zevo/Export.h"
#include "zevo/chart/ChartItem.h"
#include "zevo/chart/ItemStore.h"
#include "zevo/chart/LayerMapping.h"
#include "zevo/graphics/Canvas.h"
#include "zevo/graphics/Font.h"
#include "zevo/support/Events.h"

namespace zevo {

class TCanvasMapper;

// What the chart hands the renderer for one run over its lists.
struct ZEVO_EXPORT TItemRenderSettings {
  // Control size and margins: the pixel-mode visibility test of marks, the extent of vertical and
  // horizontal lines, the size of the duplicate-mark grid and the shift from control to output pixels.
  TChartGeometry Geometry;
  // RangeLow and RangeHigh of every layer's axes (index 0 is layer 1): marks and error bars outside
  // them are skipped.
  std::array<TAxisRange, LayerCount> XRanges{};
  std::array<TAxisRange, LayerCount> YRanges{};
  // Where the data area's top-left pixel lies on the target canvas.
  int X0 = 0;
  int Y0 = 0;
  // Black pens, white text backgrounds and silver fills instead of the items' colours.
  bool Mono = false;
  bool AvoidDuplicateMarks = false;
  int MinDupMarkDist = 1;  // 1..3
  // Name and style of text items; the size comes from each item.
  TFont TextFont;
  // Fired before each text item is drawn; may change the text that is drawn.
  TObject* Sender = nullptr;
  TBeforeRenderTextEvent OnBeforeRenderText;
};

// The attributes last sent to the canvas, so that unchanged ones are not sent again.  Every change the
// renderer makes (also the font colour a character mark leaves and the pen of frames and text boxes)
// is recorded, so an item never inherits a colour it did not ask for.
struct ZEVO_EXPORT TPenCache {
  TColor PenColor = clBlack;
  TPenStyle PenStyle = TPenStyle::psSolid;
  TColor BrushColor = clWhite;
  TColor FontColor = clBlack;
  int PenWidth = 1;
};

struct ZEVO_EXPORT TTextMeasure {
  int LineCount = 1;
  int LineHeight = 0;   // height of the text plus one pixel
  int TotalHeight = 0;  // LineCount x LineHeight
  int MaxWidth = 0;     // width of the widest line
};

class ZEVO_EXPORT TItemRenderer {
 public:
  static constexpr int PolylineCapacity = 200;

  // Starts a run: pen width := penWidth; pen, brush and font colour := chartColor with a solid pen, all
  // recorded in the cache; the stored and the canvas pen position := the origin (X0, Y0); the
  // duplicate-mark grid is cleared when the settings ask for the test.  `mapping` must outlive the run.
  void Begin(TCanvas& canvas, const TLayerMapping& mapping, const TItemRenderSettings& settings, TColor chartColor,
             int penWidth);

  // Draws one item (a copy the caller may have changed) of a list.  `texts` is that list's long-text table.
  void RenderItem(TCanvas& canvas, const TvxChartItem& item, int index, bool isAnnotation,
                  const TLongTextArray& texts);
  // Draws the items at the start of `entries` (items of `list` from `firstIndex` on) that share the
  // first one's attribute set, with the pixels RenderItem gives each of them in turn; returns how many
  // it drew.  Not for text items, whose drawing calls a handler that may change the list.
  std::size_t RenderRun(TCanvas& canvas, const TVxItemContainer& list,
                        std::span<const TVxItemContainer::TEntry> entries, int firstIndex, bool isAnnotation,
                        const TLongTextArray& texts);

  // Shortcuts (on by default) draw the same pixels with less work: runs of items with the quick mapping
  // (RenderRun) and long polylines joined across buffers (EndPolyline).  Off, every item and every
  // buffer is drawn the plain way: the reference the shortcuts are tested against.
  bool Shortcuts() const { return FShortcuts; }
  void SetShortcuts(bool on) { FShortcuts = on; }

  // What a run carries from one item to the next once the polyline is flushed: a later run that
  // calls Begin, puts the canvas back as it was and resumes here draws the following items as this
  // one would have.
  struct TResumePoint {
    TPenCache PenCache;
    TPoint PenPos;
  };
  TResumePoint ResumePoint() const { return {FPenCache, FPenPos}; }
  void Resume(const TResumePoint& point) {
    FPenCache = point.PenCache;
    FPenPos = point.PenPos;
  }

  // Draws the buffered points as one polyline; the last of them becomes the stored and the canvas pen
  // position.  Call after each list.
  void FlushPolyline(TCanvas& canvas) { EndPolyline(canvas, true); }
  // Appends a point in output pixels; an empty buffer starts at the stored pen position.
  void AddPolylinePoint(int x, int y, TCanvas& canvas);

  // Where a line-to item at world (x, y) of `layer` puts its point on the canvas.
  TPoint WorldToOutput(int layer, double x, double y) const { return MappedOut(layer, x, y); }
  // Fills the polygon through the points (WorldToOutput's) by the alternate rule in `color` (silver
  // when the settings ask for mono) laid over what is drawn at `opacity` of 255.  The open polyline is
  // drawn first; pen, brush and pen position stay as they were.
  void FillArea(TCanvas& canvas, std::span<const TPoint> outline, TColor color, std::uint8_t opacity);

  // Lines between line feeds, their height and the widest one, in the canvas's current font.
  static TTextMeasure MeasureText(std::string_view text, TCanvas& canvas);

 private:
  // What a kind's drawing works with besides the canvas and the item.
  struct TItemScope {
    TCanvas& Canvas;
    const TvxChartItem& Item;
    int Index;
    bool IsAnnotation;
    const TLongTextArray& Texts;
    TColor PenColor;    // PC: black when Mono
    TColor LightFill;   // LF: white when Mono
    TColor Fill;        // FC: silver when Mono
  };
  // Each kind's entry in the kind table (chart/ItemKindTraits.h) names its drawer.
  using TKindDrawer = void (TItemRenderer::*)(const TItemScope&);
  friend struct TItemKindTraits;

  // Flushes the polyline buffer.  A buffer that only filled up (`drawNow` false) continues in the next
  // one; with a pen whose pixels do not depend on where a path is cut, its points join a pending path
  // instead of being drawn, and the pending path is drawn before anything else is: the same pixels,
  // with long runs along one column or row written once.
  void EndPolyline(TCanvas& canvas, bool drawNow);
  void DrawPendingPath(TCanvas& canvas);

  // The rest of a run after its first item, which set pen, brush and width (RenderRun).
  // The line-to items at the start of `entries` with attribute set `set`; returns how many.
  std::size_t LineToRun(TCanvas& canvas, const TCanvasMapper& mapper, std::uint32_t set,
                        std::span<const TVxItemContainer::TEntry> entries);
  // The same drawn as it goes with a pen whose polylines may be cut anywhere: runs along one column
  // are written once, and their inner points are not even mapped.  The buffer keeps its count and its
  // last point, as if the points had been added one by one, with everything before it drawn.
  std::size_t StreamLineToRun(TCanvas& canvas, const TCanvasMapper& mapper, std::uint32_t set,
                              std::span<const TVxItemContainer::TEntry> entries);
  void MarkRun(TCanvas& canvas, const TCanvasMapper& map, const TItemAttributes& a,
               std::span<const TVxItemContainer::TEntry> rest);

  // Positions.  A coordinate is either a control pixel from the mapping or a data-area pixel from the
  // item; it is clamped to the canvas limit in its own frame and then shifted to output pixels.
  TPoint MapToControl(int layer, double x, double y) const;
  int ControlToOutX(int px) const;
  int ControlToOutY(int py) const;
  int PixelToOutX(double v) const;
  int PixelToOutY(double v) const;
  TPoint MappedOut(int layer, double x, double y) const;
  TPoint PixelOut(double x, double y) const;
  TPoint MappedShiftedOut(int layer, double x, double y, double dx, double dy) const;
  bool TwoPointPositions(const TvxChartItem& item, bool allowAxisModes, TPoint& p1, TPoint& p2) const;
  bool OnePointPosition(const TvxChartItem& item, TPoint& p) const;
  bool MarkVisible(const TvxChartItem& item) const;
  bool WorldMarkVisible(int layer, double x, double y) const;
  bool ErrorBarVisible(const TvxChartItem& item) const;
  bool IsDuplicateMark(TPoint p, int shape);

  // Canvas attributes through the cache.
  void SetPenColor(TCanvas& canvas, TColor color);
  void SetPenStyle(TCanvas& canvas, TPenStyle style);
  void SetBrushColor(TCanvas& canvas, TColor color);
  void SetFontColor(TCanvas& canvas, TColor color);
  void ForcePenColor(TCanvas& canvas, TColor color);
  void ForcePenStyle(TCanvas& canvas, TPenStyle style);
  void ForceBrushColor(TCanvas& canvas, TColor color);
  void SetPen(const TItemScope& s);
  // Ends the open polyline, then sets pen colour and style and the brush to the item's fill colour
  // whatever the cache says: lines and their styled gaps.
  void StartItemStroke(const TItemScope& s);
  // Ends the open polyline, then pen colour and style and the brush in the scope's fill colour: the
  // outlined and filled kinds, which set their brush style themselves.
  void StartShape(const TItemScope& s);
  void SetScaledFontSize(TCanvas& canvas, int points) const;
  // Sets the single pixel drawn for a figure whose two points coincide.
  static void DegeneratePixel(TCanvas& canvas, TPoint p, TColor color);

  // Shared figures.
  void DrawClosedShape(const TItemScope& s, TPoint c1, TPoint c2, bool ellipse);
  void DrawArrowHead(TCanvas& canvas, TPoint tip, TPoint barb1, TPoint barb2, bool open);
  void DrawText(const TItemScope& s, TPoint anchor);
  void PrepareText(const TItemScope& s);
  void DrawLineToPoint(const TItemScope& s, TPoint p);

  // One function per kind.
  void DrawNothing(const TItemScope&) {}
  void DrawMark(const TItemScope& s);
  void DrawLine(const TItemScope& s);
  void DrawLineTo(const TItemScope& s);
  void DrawRect(const TItemScope& s);
  void DrawFramedRect(const TItemScope& s);
  void DrawBar3D(const TItemScope& s);
  void DrawTextItem(const TItemScope& s);
  void DrawMoveTo(const TItemScope& s);
  void DrawEllipse(const TItemScope& s);
  void DrawMoveRel(const TItemScope& s);
  void DrawLineRel(const TItemScope& s);
  void DrawArrow(const TItemScope& s);
  void DrawTextOffset(const TItemScope& s);
  void DrawCenteredRect(const TItemScope& s);
  void DrawErrorBar(const TItemScope& s);
  void DrawShiftedLine(const TItemScope& s);
  void DrawArc(const TItemScope& s);
  void DrawLineOffset(const TItemScope& s);
  void DrawVertLine(const TItemScope& s);
  void DrawHorizLine(const TItemScope& s);
  void DrawCross(const TItemScope& s);

  const TLayerMapping* FMapping = nullptr;
  TItemRenderSettings FSettings;
  TPenCache FPenCache;
  std::array<TPoint, PolylineCapacity> FPolyPoints{};
  int FPolyCount = 0;
  // Points before this one were drawn already (StreamLineToRun): the buffer draws from here on.
  int FPolyDrawn = 0;
  // Polylines of one pen that followed each other, drawn as one (see EndPolyline); kept between runs.
  std::vector<TPoint> FPendingPath;
  bool FShortcuts = true;
  TPoint FPenPos;
  // The canvas pen position read by ikLineRel before anything else of the item is done.
  TPoint FLineRelTarget;
  // Cells hold a mark shape number or -1; rows of FDupGridWidth cells.
  std::vector<std::int16_t> FDupGrid;
  int FDupGridWidth = 0;
  int FDupGridHeight = 0;
};

}  // namespace zevo
