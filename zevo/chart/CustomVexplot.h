#pragma once
// The chart control.  Drawing calls append items to a display list; nothing is drawn until the list is
// shown or the control repaints, which renders the whole control off-screen and copies it at once.
//
// Sections of the implementation:
//   CustomVexplot.cpp construction, reset, settings and their repaint rule, data sharing, properties
//   VexplotItems.cpp  the display-list operations and the appends of every item kind
//   VexplotPaint.cpp  the paint pipeline: frame, caption, data area, events, copy to the screen
//   VexplotGrid.cpp   the grid under the data items
//   VexplotAxes.cpp   the 32 axes: settings copied into the internal scales, layer ranges, drawing
//   VexplotLayout.cpp margins, shadow width, bounds, isometric scaling, standard layouts, Assign
//   VexplotExport.cpp render quality, the picture on any canvas: PNG, SVG and PDF files, printing
//   VexplotSeries.cpp data series and fitting the axes to the data
//   VexplotStyle.cpp  the looks ApplyStyle sets
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "zevo/Export.h"
#include "zevo/chart/BakGndImg.h"
#include "zevo/chart/ChartItem.h"
#include "zevo/chart/ChartOverlay.h"
#include "zevo/chart/DataSharing.h"
#include "zevo/chart/HitResult.h"
#include "zevo/chart/ItemAttributes.h"
#include "zevo/chart/ItemStore.h"
#include "zevo/chart/LayerMapping.h"
#include "zevo/chart/SeriesList.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/ImageFile.h"
#include "zevo/host/Control.h"
#include "zevo/scales/ChartAxes.h"
#include "zevo/scales/JointLayers.h"
#include "zevo/scales/LayerRangeHost.h"
#include "zevo/scales/ScaleProps.h"
#include "zevo/support/Enums.h"
#include "zevo/support/Events.h"

namespace zevo {

struct TPaintState;

// Number of item classes: classes 0..255 (TvxChartItem::ItemClass), shown or hidden per list.
inline constexpr int ClassCount = 256;

// The looks TCustomVexplot::ApplyStyle gives a chart: csClassic is the look of a new chart; csModern
// a white one with a light grid, a centred title, plain labels, smooth lines and coloured series.
enum class TChartStyle : std::uint8_t { csClassic, csModern };

struct THitIndex;

// The chart control without mouse actions: display lists of drawn items, data series, the axes of 16
// layers, a background, overlays, and export to files and the printer.  TVexplot, the interactive
// chart, builds on it.
class ZEVO_EXPORT TCustomVexplot : public TCustomControl, public TLayerRangeHost {
 public:
  TCustomVexplot();
  ~TCustomVexplot() override;
  TCustomVexplot(const TCustomVexplot&) = delete;
  TCustomVexplot& operator=(const TCustomVexplot&) = delete;
  std::string_view ClassName() const override { return "TCustomVexplot"; }

  // ---- Display lists -------------------------------------------------------------------------------
  // Appends a mark at (x, y) with shape `mark`: world values on the data list; the integer form on the
  // annotation list takes data-area pixels.
  void PlaceMark(double x, double y, std::uint8_t mark);
  // The integer form: data-area pixels while AnnotationMode is set, world values on the data list.
  void PlaceMark(int x, int y, std::uint8_t mark);
  // Empties the data list and blanks the data-area bitmap (nothing reaches the screen).
  virtual void ClearItems();
  // Redraws the data area with the current lists and puts it on the screen; repaints the group.
  void ShowItems();
  // Drops the last item of the data list.
  void RemoveLastToken();
  // Empties the annotation list and frees its storage.
  void ClearAnnotations();

  // Appends of the other kinds.  Each stamps the current colour, pen, layer and class as PlaceMark
  // does and goes to the list AnnotationMode selects.  `coordMode` says which values are data-area
  // pixels (0: all world); a mode the kind does not know raises EZevoVexplotError and appends nothing.
  // MoveTo moves the pen to (x, y) without drawing; coordMode 0..5 (1 and 3: a pixel, 4: pixel x,
  // 5: pixel y).
  void MoveTo(double x, double y, std::uint8_t coordMode = 0);
  // A line from the pen position to (x, y); consecutive ones are drawn as one polyline.  coordMode as
  // for MoveTo.
  void LineTo(double x, double y, std::uint8_t coordMode = 0);
  // Relative moves and lines: pixel offsets from the canvas pen position at render time.
  void MoveRel(int dx, int dy);
  // A line from the pen position to the pixel (dx, dy) away from it.
  void LineRel(int dx, int dy);
  // A line from (x1, y1) to (x2, y2); coordMode 0..3 (1: both points pixels, 2: the second, 3: the
  // first).
  void Line(double x1, double y1, double x2, double y2, std::uint8_t coordMode = 0);
  // A rectangle between the corners (x1, y1) and (x2, y2), outlined with the pen and filled with
  // FillColor unless `transparent`; coordMode as for Line.
  void Rectangle(double x1, double y1, double x2, double y2, bool transparent = false, std::uint8_t coordMode = 0);
  // A rectangle filled with FillColor and framed in `frameStyle` with frameColor1 and frameColor2
  // (see TvxChartItem::FrameColor1); coordMode as for Line.
  void FramedRect(double x1, double y1, double x2, double y2, TColor frameColor1, TColor frameColor2,
                  TFrameStyle frameStyle, std::uint8_t coordMode = 0);
  // A rectangle of 2 x halfWidth by 2 x halfHeight pixels about a world point.
  void CenteredRect(double x, double y, int halfWidth, int halfHeight, bool transparent = false);
  // A bar between the world corners (x1, y1) and (x2, y2), filled with FillColor, with a top and a side
  // face `depthPixels` deep going off at `angleDegrees` (counter-clockwise from the x axis; above 90
  // the side face is on the left).
  void Bar3D(double x1, double y1, double x2, double y2, int angleDegrees, int depthPixels);
  // Text items (UTF-8).  Text and TextOffset keep a text of up to 17 bytes inline.  A longer one is
  // never cut: it goes to the long-text table of the list (AnnotationMode), and the item refers to it:
  //   - to the entry that an earlier Text or TextOffset of the same text filled, if there is one;
  //   - else to the lowest entry that no item of the list refers to and that is empty or was filled
  //     by such an append (never to one written by SetLongText);
  //   - else EZevoVexplotError is raised and nothing is appended.
  // The item's inline text then holds the text's first 17 bytes, cut between characters.
  // TextLong and TextOffsetLong refer to long text 1..50 explicitly.
  // `fontSize` is in points; alignment and background are TextAlignment and TextBkStyle at the append,
  // the font's name and style those of TextFont when the item is drawn.  coordMode as for MoveTo.
  void Text(double x, double y, std::string_view text, int fontSize, std::uint8_t coordMode = 0);
  // A text item showing long text `longTextIndex` (1..50, else EZevoVexplotError) of the list
  // AnnotationMode selects.
  void TextLong(double x, double y, int longTextIndex, int fontSize, std::uint8_t coordMode = 0);
  // Text placed (dx, dy) pixels away from a world point.
  void TextOffset(double x, double y, double dx, double dy, std::string_view text, int fontSize);
  // The same showing long text `longTextIndex` (1..50, else EZevoVexplotError).
  void TextOffsetLong(double x, double y, double dx, double dy, int longTextIndex, int fontSize);
  // Ellipse about a world centre with world radii.
  void Ellipse(double x, double y, double radiusX, double radiusY, bool transparent = false);
  // Arc of that ellipse, counter-clockwise from `startAngle` to `endAngle` (radians).
  void Arc(double x, double y, double radiusX, double radiusY, double startAngle, double endAngle);
  // An arrow from (x1, y1) to (x2, y2) with a head `headLength` pixels long at the second point (none
  // for 0 or less), filled with FillColor unless `openHead`; coordMode 0..5 as for Line, 4 and 5
  // taking the x or the y values as pixels.
  void Arrow(double x1, double y1, double x2, double y2, int headLength, bool openHead = false,
             std::uint8_t coordMode = 0);
  // The same with a head at each end.
  void DoubleArrow(double x1, double y1, double x2, double y2, int headLength, bool openHeads = false,
                   std::uint8_t coordMode = 0);
  // Error bars from y - lower to y + upper (or x - lower to x + upper when horizontal), with a mark.
  void ErrorBar(double x, double y, double lower, double upper, bool horizontal, std::uint8_t mark);
  // A world line moved by (dx, dy) pixels.
  void ShiftedLine(double x1, double y1, double x2, double y2, int dx, int dy);
  // A line from a world point to a pixel offset from it; following line-to items continue from its end.
  void LineOffset(double x, double y, double dx, double dy);
  // Lines across the whole data area (coordMode 0..3: 1 and 3 take a pixel).
  void VertLine(double x, std::uint8_t coordMode = 0);
  // The horizontal one, at `y`.
  void HorizLine(double y, std::uint8_t coordMode = 0);
  // A cross about (x, y) with half sizes (hx, hy): 0 all world, 1 all pixels, 2 world centre with pixel sizes.
  void Cross(double x, double y, double hx, double hy, std::uint8_t coordMode = 0);

  // Long texts 1..50 of the list AnnotationMode selects; other numbers are ignored (false).  An entry
  // set here is the caller's: Text and TextOffset never reuse it.
  bool SetLongText(int index, std::string text);
  // Empties every long text of the list AnnotationMode selects; items that refer to one show it empty.
  void ClearLongTexts();
  // The long texts of the data list.
  const TLongTextArray& DataTexts() const { return FDataTexts; }
  // The long texts of the annotation list.
  const TLongTextArray& AnnotTexts() const { return FAnnotTexts; }

  // Read access to the lists (items 0..count-1).
  const TVxItemContainer& DataItems() const { return *FData; }
  // The annotation list.
  const TVxItemContainer& AnnotItems() const { return FAnnot; }
  // Items in the data list.
  int DataCount() const { return FData->Count(); }
  // Slots allocated for the data list, in whole AllocSize steps.
  int DataCapacity() const { return FData->Capacity(); }
  // Items in the annotation list.
  int AnnotCount() const { return FAnnot.Count(); }
  // Slots allocated for the annotation list, in whole AllocSize steps.
  int AnnotCapacity() const { return FAnnot.Capacity(); }
  // Items of each kind in the data list; kinds outside 0..24 give 0.
  int KindCount(int kind) const;
  // Index of the data list's last item at the last ShowItems (-1 for an empty list; 0 after ClearItems).
  int ShownPosition() const { return FData->ShownPosition(); }

  // ---- Series (VexplotSeries.cpp) -----------------------------------------------------------------
  // A line or scatter kept beside the display lists and drawn right after the data list, in the order
  // added, when its layer is visible.  The handle replaces, extends, windows and removes it; nothing is
  // drawn until ShowItems or a repaint.  Series belong to this chart alone (not shared, not assigned);
  // ClearItems leaves them, RemoveAllSeries removes them.
  // x and y of different lengths raise EZevoVexplotError and add nothing.  A series added without a
  // style takes the default style in NextSeriesColor().
  TSeriesHandle AddSeries(std::span<const double> x, std::span<const double> y, const TSeriesStyle& style);
  // Points given as x and y, in the default style in NextSeriesColor().
  TSeriesHandle AddSeries(std::span<const double> x, std::span<const double> y);
  // Points at x0, x0 + dx, ...
  TSeriesHandle AddSeries(std::span<const double> y, double x0, double dx, const TSeriesStyle& style);
  // Points at x0, x0 + dx, ..., in the default style in NextSeriesColor().
  TSeriesHandle AddSeries(std::span<const double> y, double x0, double dx);
  // The series, in the order they are drawn.
  const TSeriesList& Series() const { return FSeries; }
  // The palette series added without a style take their colours from (spNone at first: black, as the
  // default style).  A plain setting: nothing repaints, the series already added keep their colours.
  TSeriesPalette SeriesPalette() const { return FSeriesPalette; }
  void SetSeriesPalette(TSeriesPalette value) { FSeriesPalette = value; }
  // The colour the next series added without a style takes: the palette's colour numbered by the
  // series the chart has (the first series the first colour).  For a style of one's own in the cycle:
  // AddSeries(x, y, {.Kind = TSeriesKind::skScatter, .Color = chart.NextSeriesColor()}).
  TColor NextSeriesColor() const { return SeriesPaletteColor(FSeriesPalette, FSeries.Count()); }
  // Removes every series and every band; their handles turn invalid.  Nothing is drawn until ShowItems or a repaint.
  void RemoveAllSeries() { FSeries.Clear(); }
  // Fills the area between the lines of two series of this chart (a confidence band) in `color` at
  // `opacity` (0..255, 255 opaque): the upper line forward and the lower one backward, see TBand.
  // Bands are drawn after the data list and under every series, in the order added, while both series
  // are shown (visible, on visible layers); removing either series ends what the band draws.  A handle that is
  // not of a series of this chart raises EZevoVexplotError and adds nothing.
  TBandHandle AddBand(const TSeriesHandle& upper, const TSeriesHandle& lower, TColor color,
                      std::uint8_t opacity = 255) {
    return FSeries.AddBand(upper, lower, color, opacity);
  }

  // Fits both axes of `layer` to the world values of its data-list items and series (on a logarithmic
  // axis to the values above 0 only), widened on each side by `margin` times the span (in decades on a
  // logarithmic axis); an axis keeps its direction.  An axis without data keeps its range; a single
  // value gets a range around it.  Goes through SetLayerRange (joins, one repaint).  Returns whether an
  // axis was fitted; layers outside 1..16 fit nothing.
  bool RescaleAxes(int layer, double margin = 0);

  // ---- What is under the mouse (VexplotHits.cpp) ----------------------------------------------------
  // The series point or data-list item drawn nearest to the control pixel (x, y), at most `radius`
  // pixels away (distance between pixel centres; a negative radius finds nothing).  Named like
  // WorldToPixel: a question about the picture, which changes nothing that can be seen.
  // Candidates are what the data area shows of the data list and the series: points of series whose
  // layer is visible, and items of a visible layer and class that are drawn at or about their first
  // point (marks, move-to and line-to vertices, texts, centred rectangles, error bars, ellipses, arcs,
  // crosses, line offsets) with that point in world values.  A point counts at the pixel it is drawn
  // at, when that pixel lies in the data area, and only when its values have a place on the axes
  // (finite; above 0 on a logarithmic axis).  Annotations are not candidates.
  // Ties go to what is drawn on top: series over the data list, a later series over an earlier one, a
  // later point or item over an earlier one.
  // A series whose x never decreases is searched by x: only the points that can lie within the radius
  // are checked.  Where those are many (a dense series far zoomed out) and for everything else, the
  // answer comes from a raster of the data area holding the point drawn last at each pixel, made on
  // the first call that needs it and made again after the data, the mapping or the visibility changed;
  // a data area of more than 2^22 pixels gets no raster, and its candidates are checked one by one.
  THitResult NearestPoint(int x, int y, int radius) const;
  // The same answer found by checking every candidate: the plain way, which tests hold NearestPoint to.
  THitResult NearestPointByScan(int x, int y, int radius) const;

  // ---- Looks (VexplotStyle.cpp) ----------------------------------------------------------------------
  // Sets the published settings that make up a look, with one repaint; a preset, not a mode: every
  // setting stays free to change afterwards, and descriptions store the settings, not the look.
  // csModern: white surround (WindColor, ChartColor) without a shadow (ShadowWidth 0); a light grey
  // line around the data area (ChartFrameColor); the caption centred above the data area
  // (CaptionAlignment, CaptionAnchorHoriz and CaptionAnchorVert; its offsets stay) in a bold font two
  // points larger than a new chart's; grid lines in light grey at the long ticks (GridStyle
  // gsLines, GridColor, GridDx and GridDy 0); on the axes of all 16 layers no short ticks and labels
  // without trailing zeros (TrimZeros); smooth drawing
  // (RenderQuality rqSmooth); series added without a style in the colours of spTab10 (SeriesPalette).
  // csClassic puts the values of a new chart back into exactly those settings (the caption's
  // alignment that of the recorded StandardLayout).  The published chart adds its legend (TVexplot).
  void ApplyStyle(TChartStyle style);

  // ---- Current drawing attributes ------------------------------------------------------------------
  // Whether appends, long texts and PlaceMark's integer form go to the annotation list instead of the
  // data list (default false).  Not kept in form descriptions.
  bool AnnotationMode() const { return FAnnotationMode; }
  void SetAnnotationMode(bool value) { FAnnotationMode = value; }
  // The layer new items are appended on (default 1); also the layer whose axes the grid follows and
  // whose world values place the background's area.  Not kept in form descriptions.
  int CurrentLayer() const { return FCurrentLayer; }
  // Clamped to 1..16.
  void SetCurrentLayer(int layer);
  // Growth step of both lists, 1..1000000; other values are ignored.
  int AllocSize() const { return FAllocSize; }
  void SetAllocSize(int value);
  // The pen and text colour of new items (default black).  Like the other attributes an append
  // stamps on its item, a change leaves the items appended before as they are.
  TColor DataColor() const { return FDataColor; }
  // Takes effect from the next append; draws nothing.
  void SetDataColor(TColor value) {
    FDataColor = value;
    ++FStampVersion;
  }
  // The fill of new shapes and arrow heads, the gaps of their styled lines and the background of their
  // texts with a solid one (default silver); marks keep their own.  Also published as TextBkColor.
  TColor FillColor() const { return FFillColor; }
  // Takes effect from the next append; draws nothing.
  void SetFillColor(TColor value) {
    FFillColor = value;
    ++FStampVersion;
  }
  // The pen style of new items (default solid).
  TPenStyle PenStyle() const { return FPenStyle; }
  // Takes effect from the next append; draws nothing.
  void SetPenStyle(TPenStyle value) {
    FPenStyle = value;
    ++FStampVersion;
  }
  // The pen width of new items in pixels (default 1).
  // 0..255; values outside are clamped.
  int LineWidth() const { return FLineWidth; }
  void SetLineWidth(int value);
  // The class of new items (default 0), which DataClassVisible and AnnotClassVisible show or hide.
  // 0..254; 255 and values outside 0..255 are ignored.
  int ClassDefault() const { return FClassDefault; }
  void SetClassDefault(int value);
  // The background of new text items: none (tbClear, the default) or filled with FillColor (tbSolid).
  TTextBkg TextBkStyle() const { return FTextBkStyle; }
  void SetTextBkStyle(TTextBkg value) { FTextBkStyle = value; }
  // How new text items lie about their point: left-justified, right-justified or centred (the default);
  // a change repaints if automatic.
  TAlignment TextAlignment() const { return FTextAlignment; }
  void SetTextAlignment(TAlignment value);
  // The name and style of every text item; a change made in place repaints if automatic.
  TFont& TextFont() { return FTextFont; }
  // TextFont's style as a bit set of TFontStyle (bold 1, italic 2, underline 4, strike-out 8).
  int TextFontStyle() const { return FTextFont.Style(); }
  // A drawing attribute: stored without a repaint.
  void SetTextFontStyle(int style);
  // Whether a mark is left out where one of the same shape was drawn already, within MinDupMarkDist
  // pixels (default false).  A change repaints at once.
  bool AvoidDuplicateMarks() const { return FAvoidDuplicateMarks; }
  void SetAvoidDuplicateMarks(bool value);
  // The distance in pixels within which AvoidDuplicateMarks leaves a mark out (default 1); a change
  // repaints at once.
  // 1..3; values outside are clamped.
  int MinDupMarkDist() const { return FMinDupMarkDist; }
  void SetMinDupMarkDist(int value);

  // ---- What the data area shows and in which order -------------------------------------------------
  // Whether the annotation list is drawn (default true).  Like the rest of this section, a change
  // repaints if automatic and is not kept in form descriptions.
  bool ShowAnnotations() const { return FShowAnnotations; }
  void SetShowAnnotations(bool value);
  // Whether the annotation list's texts are drawn after its other items, on top of them (default true).
  bool AnnotationTextLast() const { return FAnnotationTextLast; }
  void SetAnnotationTextLast(bool value);
  // Whether the data list and the series are drawn after the annotation list, over it (default false).
  bool DataAboveAnnotations() const { return FDataAboveAnnotations; }
  void SetDataAboveAnnotations(bool value);
  // Whether the data list's items of a class are drawn (default true).
  // Class 0..255 and layer 1..16 tables; other numbers read false and are not stored.
  bool DataClassVisible(int itemClass) const;
  // Shows or hides the data list's items of a class.
  void SetDataClassVisible(int itemClass, bool visible);
  // Whether the annotation list's items of a class are drawn (default true).
  bool AnnotClassVisible(int itemClass) const;
  // Shows or hides the annotation list's items of a class.
  void SetAnnotClassVisible(int itemClass, bool visible);
  // Whether the items of both lists and the series on a layer are drawn (default true); the layer's
  // axes have their own Visible.
  bool LayerVisible(int layer) const;
  // Shows or hides the items and series of a layer.
  void SetLayerVisible(int layer, bool visible);

  // ---- Appearance ----------------------------------------------------------------------------------
  // Whether a change of a setting repaints the control at once (default true).  Off, the chart paints
  // when Paint is called or the host asks, and ShowItems repaints the whole control.
  bool AutoRedraw() const { return FAutoRedraw; }
  // Draws nothing by itself.
  void SetAutoRedraw(bool value) {
    FAutoRedraw = value;
    PictureChanged();
  }
  // The plain colour of the data area under the grid and the items (default white).  This and the
  // settings that follow in this section repaint if automatic.
  TColor ChartColor() const { return FChartColor; }
  void SetChartColor(TColor value);
  // The colour of the control around the data area (default clBtnFace).
  TColor WindColor() const { return FWindColor; }
  void SetWindColor(TColor value);
  // The colour of the line around the data area (default black).
  TColor ChartFrameColor() const { return FChartFrameColor; }
  void SetChartFrameColor(TColor value);
  // The colour of the grid (default black).
  TColor GridColor() const { return FGridColor; }
  void SetGridColor(TColor value);
  // The grid drawn under the items at the current layer's steps (GridDx, GridDy): none (the default),
  // points, or vertical, horizontal or both lines, solid or dotted.
  GridStyleType GridStyle() const { return FGridStyle; }
  void SetGridStyle(GridStyleType value);
  // The grid's step along x on the current layer: 0 the axis' ticks (the default); above 0 multiples
  // of that world value; -1, -2, -3 on a logarithmic axis decades, 1-2-5 steps and integer mantissas,
  // on a linear one multiples of 1, 2, 3; other values from -3 to 0 multiples of their size on a
  // linear axis.  NaN and infinities raise EConvertError.
  // Values below -3 are ignored.
  double GridDx() const { return FGridDx; }
  void SetGridDx(double value);
  // The grid's step along y, as GridDx.
  double GridDy() const { return FGridDy; }
  void SetGridDy(double value);
  // The shadow along the right and bottom edges of the control while ShadowWidth is above 0: flying
  // (starting one shadow width from the corners, not outlined; the default) or box (starting at the
  // corners, outlined in black).
  TShadowStyle ShadowStyle() const { return FShadowStyle; }
  void SetShadowStyle(TShadowStyle value);
  // The colour of the shadow (default clGrayText).
  TColor ShadowColor() const { return FShadowColor; }
  void SetShadowColor(TColor value);
  // The colour of the two corners the shadow leaves free (default clBtnFace).
  TColor ShadowBakColor() const { return FShadowBakColor; }
  void SetShadowBakColor(TColor value);
  // The chart's title (default empty), drawn in the control's Font at CaptionPosX and CaptionPosY
  // from its anchors.  A text longer than MaxTextLength bytes raises EConvertError.
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string value);
  // 0 (no trimming) or 5..100 percent of the room between the margins.
  // A caption wider than that is cut and ends in "...".  Other values are clamped into 5..100.
  int CaptionTrim() const { return FCaptionTrim; }
  void SetCaptionTrim(int value);
  // The caption's offset in pixels from CaptionAnchorHoriz (default 0).
  int CaptionPosX() const { return FCaptionPosX; }
  void SetCaptionPosX(int value);
  // The offset in pixels of the caption's top from CaptionAnchorVert, downwards (default -15: above
  // the data area).
  int CaptionPosY() const { return FCaptionPosY; }
  void SetCaptionPosY(int value);
  // Which end of the caption lies at its position: its left end, its right end (the default) or its
  // middle.
  TAlignment CaptionAlignment() const { return FCaptionAlignment; }
  void SetCaptionAlignment(TAlignment value);
  // Where CaptionPosX counts from: the left or right edge of the control or of the data area, or the
  // data area's middle (default the data area's right edge).
  TCaptionAnchorHoriz CaptionAnchorHoriz() const { return FCaptionAnchorHoriz; }
  void SetCaptionAnchorHoriz(TCaptionAnchorHoriz value);
  // Where CaptionPosY counts from: the top or bottom edge of the control or of the data area, or the
  // data area's middle (default the data area's top).
  TCaptionAnchorVert CaptionAnchorVert() const { return FCaptionAnchorVert; }
  void SetCaptionAnchorVert(TCaptionAnchorVert value);
  // The background of the data area; a change made through it repaints if automatic.
  TBakGndImg& BackGroundImg() { return *FBackGroundImg; }
  // Copies the given settings into the chart's own object, then repaints if automatic.
  void SetBackGroundImg(const TBakGndImg& value);

  // ---- Layout (VexplotLayout.cpp) ------------------------------------------------------------------
  // Margins are held within 0..MaxControlSide: a negative margin would make the data area, and the
  // bitmap it is drawn into, larger than the control.  Margins that leave no room give an empty data
  // area.  Each moves the internal scales with the data area, maps the layers anew and repaints if
  // automatic.
  // MarginLeft: the pixels left of the data area (default 50; also published as LRim).
  int MarginLeft() const { return FMarginLeft; }
  void SetMarginLeft(int value);
  // The pixels right of the data area, besides ShadowWidth (default 10; also published as RRim).
  int MarginRight() const { return FMarginRight; }
  void SetMarginRight(int value);
  // The pixels above the data area (default 16; also published as TRim).
  int MarginTop() const { return FMarginTop; }
  void SetMarginTop(int value);
  // The pixels below the data area, besides ShadowWidth (default 32; also published as BRim).
  int MarginBottom() const { return FMarginBottom; }
  void SetMarginBottom(int value);
  // The width in pixels of the shadow along the control's right and bottom edges (default 0: none).
  // 0..32, clamped.
  int ShadowWidth() const { return FShadowWidth; }
  void SetShadowWidth(int value);
  // Off by default.  On, every drawing of the chart first sets each margin to the room that the
  // visible axes' ticks, labels (at their angle) and captions and the chart's caption need beyond the
  // data area, plus AutoMarginGap pixels, as their texts measure (nothing is drawn for it, but
  // OnBeforeTickLabel is asked for the texts).  A second measurement checks the new margins, and
  // whatever it gives stays: the margins never chase their own effect.  The chart's caption counts
  // when anchored to the control's top or bottom (the data area keeps below or above it), or to the
  // data area's top or bottom where it lies outside the data area; its width is not fitted.
  // Switching it off keeps the margins it last set.
  bool AutoMargins() const { return FAutoMargins; }
  void SetAutoMargins(bool value);
  static constexpr int AutoMarginGap = 4;  // pixels AutoMargins adds beyond what is drawn
  // Keeps equal world units per pixel on x and y by fitting each layer's y range about its centre to
  // its x range.  Switching it off changes no range.  Reading a description restores the ranges it
  // stored and fits nothing; the next change of the data area fits them.
  bool Isometric() const { return FIsometric; }
  void SetIsometric(bool value);
  // The layout recorded at reset or copied by Assign; setting applies a layout (margins, chart caption
  // and the axes of layers 1..4; layers 5..16 hidden) with one repaint, without recording it.
  TvxLayout StandardLayout() const { return FStandardLayout; }
  void SetStandardLayout(TvxLayout layout);
  // Keeps room for the margins plus a minimal data area, moves the axes and maps the layers anew.
  void SetBounds(int left, int top, int width, int height) override;
  // The data area in control pixels.
  TRect DataArea() const;
  // Makes this chart a copy of another chart: settings, both lists, axes, joins, background and the
  // chart's events; the axes and joins keep acting on this chart.  Classes that add settings (the
  // published chart's crosshairs and labels) extend it.  Any other class raises the assignment error.
  void Assign(const TPersistent& source) override;

  // ---- Axes (VexplotAxes.cpp) ----------------------------------------------------------------------
  // Axis settings of a layer; numbers outside 1..16 give layer 1's.
  TScalePropsHoriz& LayerXSettings(int layer) override { return FAxes.X(layer); }
  // The y axis settings of a layer, the same way.
  TScalePropsVert& LayerYSettings(int layer) override { return FAxes.Y(layer); }
  // LayerXSettings, to read.
  const TScalePropsHoriz& LayerXSettings(int layer) const { return FAxes.X(layer); }
  // LayerYSettings, to read.
  const TScalePropsVert& LayerYSettings(int layer) const { return FAxes.Y(layer); }
  // The published axes of layers 1..4.  Setting copies the given settings into the chart's own object
  // (which keeps notifying this chart) and re-applies the axes.
  // Scale1X is layer 1's x axis.
  TScalePropsHoriz& Scale1X() { return FAxes.X(1); }
  // Layer 2's x axis.
  TScalePropsHoriz& Scale2X() { return FAxes.X(2); }
  // Layer 3's x axis.
  TScalePropsHoriz& Scale3X() { return FAxes.X(3); }
  // Layer 4's x axis.
  TScalePropsHoriz& Scale4X() { return FAxes.X(4); }
  // Layer 1's y axis.
  TScalePropsVert& Scale1Y() { return FAxes.Y(1); }
  // Layer 2's y axis.
  TScalePropsVert& Scale2Y() { return FAxes.Y(2); }
  // Layer 3's y axis.
  TScalePropsVert& Scale3Y() { return FAxes.Y(3); }
  // Layer 4's y axis.
  TScalePropsVert& Scale4Y() { return FAxes.Y(4); }
  // Copies `value` into layer 1's x axis (SetLayerXSettings).
  void SetScale1X(const TScalePropsHoriz& value) { SetLayerXSettings(1, value); }
  // Copies `value` into layer 2's x axis.
  void SetScale2X(const TScalePropsHoriz& value) { SetLayerXSettings(2, value); }
  // Copies `value` into layer 3's x axis.
  void SetScale3X(const TScalePropsHoriz& value) { SetLayerXSettings(3, value); }
  // Copies `value` into layer 4's x axis.
  void SetScale4X(const TScalePropsHoriz& value) { SetLayerXSettings(4, value); }
  // Copies `value` into layer 1's y axis (SetLayerYSettings).
  void SetScale1Y(const TScalePropsVert& value) { SetLayerYSettings(1, value); }
  // Copies `value` into layer 2's y axis.
  void SetScale2Y(const TScalePropsVert& value) { SetLayerYSettings(2, value); }
  // Copies `value` into layer 3's y axis.
  void SetScale3Y(const TScalePropsVert& value) { SetLayerYSettings(3, value); }
  // Copies `value` into layer 4's y axis.
  void SetScale4Y(const TScalePropsVert& value) { SetLayerYSettings(4, value); }
  // Copies `value` into the x axis of `layer` (numbers outside 1..16: layer 1's, as LayerXSettings),
  // re-applies every axis and maps the layers anew; repaints only while the chart is being designed.
  void SetLayerXSettings(int layer, const TScaleProps& value);
  // The same for the y axis of `layer`.
  void SetLayerYSettings(int layer, const TScaleProps& value);
  // The internal scales that draw the axes of a layer (named "VX_FScale_X_<layer>", "VX_FScale_Y_<layer>").
  const TScale& XScale(int layer) const { return FAxes.XScale(layer); }
  // The internal scale that draws the y axis of a layer.
  const TScale& YScale(int layer) const { return FAxes.YScale(layer); }
  // Copies one axis' settings into an internal scale, placed around the data area.
  void ApplyAxisSettings(TScale& scale, const TScaleProps& settings) const;
  // Every axis setting into the scales, every layer's range through the joins, one paint.
  void AxisSettingsChanged();
  // New ranges for a layer and for the layers that follow it (JointLayers); a joined axis of the
  // layer keeps its range.  Repaints once at the end when painting is not suppressed.
  void SetLayerRange(int layer, double xLow, double xHigh, double yLow, double yHigh);
  // New ranges for one layer only: an axis narrower than 0.99 x MinRange is left alone, a logarithmic
  // axis takes only ends above 1e-100, non-finite ranges are ignored.  No notification.
  void ApplyLayerRange(int layer, double xLow, double xHigh, double yLow, double yHigh) override;
  // Which layers' axes follow the ranges of another layer's; a change made through it repaints if
  // automatic.
  TJointLayers& JointLayers() { return FJointLayers; }
  // Copies the joins (not the other chart's reference or notification), then repaints if automatic.
  void SetJointLayers(const TJointLayers& value);

  // ---- Layers and mapping --------------------------------------------------------------------------
  // Recomputes every layer's mapping from the axis settings (not while loading).  A logarithmic axis
  // over a non-positive range raises EZevoVexplotError "layer 3 y axis: Logarithmic axis must not be
  // negative.", naming the first such axis.
  virtual void UpdateLayerMapping();
  // Every layer's mapping as last computed.
  const TLayerMapping& Mapping() const { return FMapping; }
  // The control pixel of the world point (x, y) of `layer` (numbers outside 1..16 are clamped).
  TPoint WorldToPixel(int layer, double x, double y) const { return FMapping.WorldToPixel(layer, x, y); }
  // The world point of the control pixel (px, py) on `layer` (numbers outside 1..16 are clamped); an
  // axis whose data area has no room gives its low range end.
  void PixelToWorld(int layer, int px, int py, double& x, double& y) const {
    FMapping.PixelToWorld(layer, px, py, x, y);
  }

  // ---- Painting ------------------------------------------------------------------------------------
  // The full repaint: nothing while hidden (unless designing), loading or suppressed.
  void Paint() override;
  // Whether Paint draws nothing: set for a new TCustomVexplot, cleared for a new TVexplot.  Assign
  // leaves it as it is.
  bool PaintSuppressed() const { return FPaintSuppressed; }
  // Turning suppression off repaints; setting the current value does nothing.
  virtual void SetPaintSuppressed(bool value);
  // Fills the data area, given as a rectangle of the canvas.
  virtual void DrawDataBackground(TCanvas& canvas, int left, int top, int width, int height);
  // RenderData onto `bitmap`'s canvas.  `mono` draws black pens, white text backgrounds and silver
  // fills instead of the items' colours; a `skipGrid` other than 0 leaves the grid out.
  virtual void RenderToBitmap(TBitmap& bitmap, int x0, int y0, bool mono, int skipGrid);
  // Draws both lists, the grid and the labels with the data area's top-left pixel at (x0, y0).
  virtual void RenderData(TCanvas& canvas, int x0, int y0, bool mono, int skipGrid);
  // Draws the crosshairs onto `bitmap` (its pixel (0, 0) is the control pixel (x, y)), copies it onto
  // `canvas` at (x, y) and presents that rectangle.
  void CopyToScreen(int x, int y, TCanvas& canvas, TBitmap& bitmap);
  // Shortcuts of the renderer (on by default) give the same pixels with less work; off, the data area
  // is drawn the plain way, item by item: the reference the shortcuts are checked against.  With them,
  // an exact repaint that no handler watches draws straight onto the surface; the chart and data
  // bitmaps take their pictures from there only when read or before anything changes one of the three
  // (SurfacePicture.h).  With them,
  // ShowItems after an animation step (marks removed from the end of the data list and appended)
  // redraws and presents only the boxes of the marks that went and came, when nothing else of the
  // picture can have changed; a ShowItems that changes nothing then redraws nothing.
  bool RenderShortcuts() const;
  void SetRenderShortcuts(bool on);
  // That partial redraw alone (on by default; off, every ShowItems draws the whole data area with the
  // renderer's shortcuts): for measuring a full draw, or a caller that draws over the data area itself.
  bool PartialRedraw() const { return FPartialRedraw; }
  void SetPartialRedraw(bool on) { FPartialRedraw = on; }
  // The control's picture as the last repaint left it: frame, axes and data area with the overlays
  // over the chart, without those drawn on the screen only.
  const TBitmap& ChartBitmap() const;
  // The data area as the last drawing of it left it: a repaint leaves it without the overlays over the
  // chart (the crosshairs), ShowItems with them, as it copied them to the screen.
  const TBitmap& DataBitmap() const;

  // ---- Overlays --------------------------------------------------------------------------------------
  // Adds `overlay` to every picture of the chart at `place`, over those added there before; it is drawn
  // from the next picture on.  The chart does not own it: remove it before destroying it.
  void AddOverlay(TOverlayPlace place, TChartOverlay& overlay) { FOverlays.Add(place, overlay); }
  // Takes `overlay` out of every place it was added to; the next picture leaves it out.
  void RemoveOverlay(const TChartOverlay& overlay) { FOverlays.Remove(overlay); }

  // ---- Quality, files and printing (VexplotExport.cpp) ---------------------------------------------
  // RenderQuality (published, from the control): in rqSmooth the chart's bitmaps are drawn by the Cairo
  // device at the screen's pixel ratio; a change repaints if automatic.
  //
  // Draws the whole control as a paint does (frame, axes, data area, mouse trace, crosshairs) onto any
  // canvas, the control's pixel (0, 0) at the canvas's (0, 0); the chart's own bitmaps stay as they are.
  // Mapping errors (a logarithmic axis over a non-positive range) raise EZevoVexplotError.
  void PaintTo(TCanvas& canvas);
  // Every export writes a temporary file beside `fileName` and moves it into place when complete.  A
  // failure (axes that cannot be mapped, a file that cannot be made, memory refused) never raises: it
  // gives "Cannot write '<fileName>': <reason>" and leaves what was at `fileName` as it was.  The size
  // ceiling: a PNG holds at most TBitmap::MaxPixels (8192 x 8192) pixels, so a 2200 x 2200 chart
  // goes up to scale 3.72; SVG and PDF have none beyond the control's.  An exception from an event
  // handler passes on, leaving no file either.
  //
  // Renders the whole control (also while painting is suppressed) and writes it as a PNG file: the exact
  // picture as it is, a smooth one at one pixel per control pixel.
  TImageResult SavePngFile(const std::string& fileName);
  // The same `scale` times larger (0.125..16): drawn smoothly at that scale in rqSmooth; in rqExact the
  // exact picture with its pixels enlarged.
  TImageResult SavePngFile(const std::string& fileName, double scale);
  // Vector files of the picture in the smooth device's forms: one SVG user unit or 0.75 PDF points per
  // control pixel; PDF text stays text.
  TImageResult SaveSvgFile(const std::string& fileName);
  // The PDF form (see SaveSvgFile).
  TImageResult SavePdfFile(const std::string& fileName);
  // Prints through the printer's canvas (marks and fonts in their printer forms, fonts at their size on
  // paper) onto an A4 page of a PDF file: the chart at its size on the screen and in the screen's
  // layout, one inch from the top-left corner of the paper; a chart larger than the space within the
  // one-inch margins is reduced to fit it whole, keeping its aspect ratio.
  TImageResult PrintPdfFile(const std::string& fileName);

  // ---- Data sharing --------------------------------------------------------------------------------
  // The chart whose data list this chart shows and appends to; nullptr (the default) for its own.
  // Kept in form descriptions as a reference to that chart.
  TCustomVexplot* UseDataOf() const;
  // Joins, leaves or changes groups; refusals are shown in a message box and change nothing.
  void SetUseDataOf(TCustomVexplot* chart);
  // The number of charts that use this chart's data list (0..4).
  int SharerCount() const { return static_cast<int>(FSharing.Users().size()); }
  // The chart `index` (0..SharerCount-1, in the order they joined) of those; nullptr for other indexes.
  TCustomVexplot* Sharer(int index) const;

  // ---- Events --------------------------------------------------------------------------------------
  // Fires in every picture after the frame, the caption and the axes are drawn and before the data
  // area, with the canvas they went on; Top and Left are 0.
  TRenderEvent OnScalesRendered;
  // Fires before the grid and the items are drawn, with the canvas of the data area: a control pixel
  // (x, y) lies at (x - Left, y - Top) on it.  Pen and brush colours the handler changes are put back.
  TRenderEvent OnBeforeRenderData;
  // Fires after the items, the series and the overlays over them, before the line around the data
  // area, with the canvas and offsets of OnBeforeRenderData.
  TRenderEvent OnDataRendered;
  // Fires before each item of either list whose class and layer are shown, with a copy the handler may
  // change (drawn as changed; the list keeps the item), its index and whether it is an annotation.
  TBeforeRenderCItemEvent OnBeforeRenderChartItem;
  // Fires before each text item is drawn, with the text it shows (the handler may change it), its
  // index and whether it is an annotation.
  TBeforeRenderTextEvent OnBeforeRenderText;
  // Passed on from the internal scales, with the chart as sender.
  TScaleTickDrawnEvent OnScaleTickDrawn;
  // Fires before an axis' tick label is drawn, with the label, which the handler may change; passed
  // on from the internal scales with the chart as sender.
  TBeforeTickLabelEvent OnBeforeTickLabel;

  // The control's bounds, the chart's settings (UseDataOf among them), hint and visibility, and the
  // drawing events.
  std::span<const TPropertyInfo> PublishedProperties() const override;
  std::unique_ptr<TComponent> CreateDefaultInstance() const override;

 protected:
  // The settings of a look (ApplyStyle), set inside its batch; classes with settings of their own
  // extend it.
  virtual void StyleSettings(TChartStyle style);
  void LoadingStarted() override;
  // After a description is read: ends the background's and the axes' reading, maps the layers and
  // paints.
  void Loaded() override;
  // The repaint rule of the settings: paint now when AutoRedraw is set or the chart is being designed.
  void RepaintIfAutomatic();
  // Stores `value` in `field` and repaints if automatic: the plain setters of the settings.
  template <class T>
  void StoreAndRepaint(T& field, T value) {
    field = std::move(value);
    RepaintIfAutomatic();
  }

  // Steps of the pipeline: the core chart draws the axes (through the internal scales, from the axis
  // settings) and the grid; what is drawn over the items comes from the overlays.
  virtual void DrawAxes(TCanvas& canvas);
  // Draws the grid of the current layer with the data area's top-left pixel at (x0, y0); the core
  // chart leaves `mono` aside.
  virtual void DrawGrid(TCanvas& canvas, int x0, int y0, bool mono);
  // The chart's bitmaps follow the quality and the screen's pixel ratio.
  void RenderingChanged() override;

  bool FPaintSuppressed = true;  // PaintSuppressed's value, set directly where no repaint should follow

 private:
  void ResetDefaults();
  // The list appends go to (AnnotationMode).
  TVxItemContainer& TargetList();
  // The current drawing attributes as a new item of `kind` takes them.
  TItemAttributes Stamped(TvxItemKind kind) const;
  TvxChartItem NewItem(TvxItemKind kind, double x1, double y1, double x2, double y2) const;
  // Appends to the target list and hands the data list on to the group.
  void AppendItem(const TvxChartItem& item);
  void AppendMark(double x, double y, std::uint8_t mark, std::uint8_t coordMode);
  // Point items appended one after another with unchanged attributes take the attribute set the first
  // of them found: no set is made and compared for each.  Valid for one list while its epoch lasts
  // and the stamping attributes (FStampVersion) are unchanged.
  struct TAppendCache {
    const TVxItemContainer* List = nullptr;
    std::uint32_t Epoch = 0;
    std::uint32_t StampVersion = 0;
    std::uint64_t Key = 0;  // kind, coordinate mode and shape
    std::uint32_t Attributes = 0;
  };
  void AppendPointItem(double x, double y, TvxItemKind kind, std::int32_t param3, std::uint8_t coordMode);
  // Arrows with one or two heads; an invalid coordinate mode raises and appends nothing.
  void AppendArrow(TvxItemKind kind, double x1, double y1, double x2, double y2, int headLength, bool openHeads,
                   std::uint8_t coordMode);
  void AppendText(TvxItemKind kind, double x, double y, double dx, double dy, std::string_view text,
                  int longTextIndex, int fontSize, std::uint8_t coordMode);
  // The long text a Text or TextOffset refers to: 0 for a text that fits inline, else the entry
  // chosen by the rule at Text (and filled); raises when none is left.
  int LongTextFor(std::string_view text);
  void AfterAppend() {
    if (!FAnnotationMode && !FSharing.Alone()) PropagateData();
  }
  void PropagateData();
  void RepaintGroup();
  // Takes another chart's shared data (used by propagation and joining).
  void TakeData(const TCustomVexplot& from) {
    if (FData != from.FData) {
      FAppendCache = {};
      PictureChanged();
    }
    FData = from.FData;
  }
  // Gives the chart a private copy of the items it shows (leaving a group).
  void KeepOwnCopyOfData();
  void LeaveGroupOnDestruction();

  // Batches of changes (a reset, a standard layout, the re-application of every axis) put off what
  // every single step would otherwise redo: sizing the data-area bitmap, placing the scales along the
  // data area, re-applying all axes and computing the layer mapping.  Each is done once when the outermost batch ends, in that
  // order, so errors (a logarithmic axis over a non-positive range) still come from the call that
  // made the batch.  A batch that is left by an exception forgets what it put off.
  class TUpdateScope {
   public:
    explicit TUpdateScope(TCustomVexplot& chart) : FChart(chart) { ++FChart.FDeferDepth; }
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;
    ~TUpdateScope() {
      if (!FEnded && --FChart.FDeferDepth == 0)
        FChart.FBitmapPending = FChart.FGeometryPending = FChart.FAxesPending = FChart.FMappingPending = false;
    }
    // Ends the batch; the outermost one does what was put off.
    void End() {
      FEnded = true;
      if (--FChart.FDeferDepth == 0) FChart.DoPutOff();
    }

   private:
    TCustomVexplot& FChart;
    bool FEnded = false;
  };
  void DoPutOff();
  // After a change of size, margins or shadow: the scales follow the data area, the layers are mapped
  // anew (put off inside a batch).
  void GeometryChanged();
  // The data-area bitmap to the size of the data area (put off inside a batch).
  void DataAreaResized();
  void ApplyAxisSettingsNow();

  // Layout and axes helpers (VexplotLayout.cpp, VexplotAxes.cpp).
  void SetMargin(int& margin, int value);
  static TAxisRange RangeOf(const TScaleProps& axis) { return axis.Range(); }
  void ResetAxes();
  void AdjustIsometric(int layer);
  void AdjustIsometricAll();
  TChartGeometry Geometry() const;
  // Where the data bitmap lies on the chart bitmap: DataArea one pixel wider and higher, never of
  // negative size.
  TRect DataBitmapRect() const;
  void SizeDataBitmap();
  void RenderChart();
  // Whether a repaint may draw straight onto the surface (PaintOnSurface) and leave the bitmaps their
  // pictures there: exact bitmaps and surface, no handler (it could see the canvas or the bitmaps while
  // drawing), no relative moves or lines (clamped in the coordinates of the canvas they are drawn on),
  // the data bitmap inside the control, no clipping and one resolution on all three canvases.
  bool PaintsOnSurface();
  void PaintOnSurface();
  // Whether a handler is set that sees the drawing as it happens (a canvas, an item, a text, a tick):
  // the drawing's shortcuts then keep to the plain way.
  bool WatchedWhileDrawing() const;
  void DrawChartFrame(TCanvas& canvas);
  // The wind colour under everything of the chart bitmap but the data area (under all of it while a
  // handler could look).
  void FillChartBackground(TCanvas& canvas);
  void DrawShadow(TCanvas& canvas);
  void DrawCaption(TCanvas& canvas);
  // The chart caption's text (trimmed) and the top-left corner of its cell.
  struct TCaptionPlace {
    std::string Text;
    long long X = 0;
    long long Y = 0;
  };
  TCaptionPlace PlaceCaption(TCanvas& canvas);
  // With AutoMargins on: the margins the labels and captions need (see AutoMargins), set without a
  // repaint of their own.
  void FitMarginsToLabels();
  // Which kinds of a list one pass draws: everything, everything but texts, or texts only.
  enum class TListPass { lpAll, lpNoTexts, lpTextsOnly };
  // Draws a list with the visibility tables and the item event.  The list is looked up again after
  // every call into handlers, which may change it (or, for the data list, switch to another group's).
  void DrawList(TCanvas& canvas, bool isAnnotation, TListPass pass, int first = 0);
  const TVxItemContainer& ListToDraw(bool isAnnotation) const { return isAnnotation ? FAnnot : *FData; }
  void PrepareRenderSettings(int x0, int y0, bool mono);
  // The series whose layers are visible, after the data list.
  void DrawSeries(TCanvas& canvas);
  // The data list followed by the series.
  void DrawData(TCanvas& canvas);
  // The line around the data area, drawn over everything else in it.
  void DrawDataFrame(TCanvas& canvas, int x0, int y0);

  // The animation step (VexplotStep.cpp).  ShowItems draws the whole data area (RedrawDataArea) and
  // keeps, when the chart allows it, what a later step needs (TStepCache) to redraw only the boxes of the
  // marks that changed (RedrawChangedItems), with the picture's generation at that moment.  Anything
  // else that may change the picture raises the generation, and the step is not taken.
  void PictureChanged() { ++FPictureChanges; }
  // The chart's own changes and those of the settings objects the data area is drawn from (axes,
  // text font, background), each counted where it is made: no list of what the picture depends on.
  std::uint64_t PictureGeneration() const;
  // Nothing of the chart's settings rules a step out (handlers, shared data, annotations, series,
  // labels, the grid, duplicate marks, smooth drawing).
  bool StepAllowed() const;
  // Where the next full redraw keeps the data area: after the items that have not changed since the
  // last show when only marks a step can redraw follow them (not too many), else after all of them.
  int StepSplitPoint() const;
  // Data-area pixels a mark of the data list may cover.
  TRect StepBox(int index) const;
  void RedrawDataArea();
  bool RedrawChangedItems();
  // Called by DrawList when the data list's walk reaches the step's split.
  void KeepStepPrefix(TCanvas& canvas);
  // Records what the cache depends on after a redraw of the data area that put it on the screen.
  void RecordStep();

  // NearestPoint's work (VexplotHits.cpp).  Candidates are ranked in drawing order: items by their
  // index, then the points of each series after all earlier series' points.
  THitIndex& CurrentHitIndex() const;
  THitResult HitOf(std::uint64_t rank, TPoint pixel, std::int64_t distance2) const;
  mutable std::unique_ptr<THitIndex> FHits;

  // Display lists.  The data list may be shared with other charts (FSharing); the annotation list never.
  std::shared_ptr<TVxItemContainer> FData;
  TVxItemContainer FAnnot;
  TLongTextArray FDataTexts;
  TLongTextArray FAnnotTexts;
  // Entries that Text and TextOffset filled, which they may reuse.
  std::bitset<LongTextCount + 1> FDataTextsAppended;
  std::bitset<LongTextCount + 1> FAnnotTextsAppended;
  TDataSharing FSharing{*this};
  TSeriesList FSeries;
  TSeriesPalette FSeriesPalette = TSeriesPalette::spNone;

  // Attributes of new items; FStampVersion counts their changes.
  std::uint32_t FStampVersion = 0;
  TAppendCache FAppendCache;
  bool FAnnotationMode = false;
  int FCurrentLayer = 1;
  int FAllocSize = 1000;
  TColor FDataColor = clBlack;
  TColor FFillColor = clSilver;
  TPenStyle FPenStyle = TPenStyle::psSolid;
  std::uint8_t FLineWidth = 1;
  std::uint8_t FClassDefault = 0;
  TTextBkg FTextBkStyle = TTextBkg::tbClear;
  TAlignment FTextAlignment = TAlignment::taCenter;
  TFont FTextFont;
  bool FAvoidDuplicateMarks = false;
  int FMinDupMarkDist = 1;

  // Drawing order and visibility.
  bool FShowAnnotations = true;
  bool FAnnotationTextLast = true;
  bool FDataAboveAnnotations = false;
  std::array<bool, ClassCount> FDataClassVisible{};
  std::array<bool, ClassCount> FAnnotClassVisible{};
  std::array<bool, LayerCount> FLayerVisible{};

  // Appearance.
  bool FAutoRedraw = true;
  TColor FChartColor = clWhite;
  TColor FWindColor = clBtnFace;
  TColor FChartFrameColor = clBlack;
  TColor FGridColor = clBlack;
  GridStyleType FGridStyle = GridStyleType::gsNone;
  double FGridDx = 0;
  double FGridDy = 0;
  int FShadowWidth = 0;
  TShadowStyle FShadowStyle = TShadowStyle::ssFlying;
  TColor FShadowColor = clGrayText;
  TColor FShadowBakColor = clBtnFace;
  std::string FCaption;
  int FCaptionTrim = 100;
  int FCaptionPosX = 0;
  int FCaptionPosY = -15;
  TAlignment FCaptionAlignment = TAlignment::taRightJustify;
  TCaptionAnchorHoriz FCaptionAnchorHoriz = TCaptionAnchorHoriz::cahChartRight;
  TCaptionAnchorVert FCaptionAnchorVert = TCaptionAnchorVert::cavChartTop;
  std::unique_ptr<TBakGndImg> FBackGroundImg;

  // Layout.
  int FMarginLeft = 50;
  int FMarginRight = 10;
  int FMarginTop = 16;
  int FMarginBottom = 32;
  TvxLayout FStandardLayout = TvxLayout::vxl_X1Bottom_Y1Left;
  bool FIsometric = false;
  bool FAutoMargins = false;
  bool FFittingMargins = false;
  // The screen's pixel ratio, read at reset.
  int FPixelRatioX = 1;
  int FPixelRatioY = 1;

  // Layers: the 32 axes, their joins and the mapping computed from them.
  TChartAxes FAxes;
  TJointLayers FJointLayers{this};
  TLayerMapping FMapping;

  // Work put off by batches (TUpdateScope).
  int FDeferDepth = 0;
  bool FBitmapPending = false;
  bool FGeometryPending = false;
  bool FAxesPending = false;
  bool FMappingPending = false;

  // Rendering.
  TBitmap FDataBitmap;
  TBitmap FChartBitmap;
  // After the bitmaps, which its picture owed by the surface refers to.  Reading a bitmap may first
  // take that picture, which const readers may do.
  std::unique_ptr<TPaintState> FPaint;
  TOverlayList FOverlays;
  std::uint64_t FPictureChanges = 0;
  bool FPartialRedraw = true;
};

}  // namespace zevo
