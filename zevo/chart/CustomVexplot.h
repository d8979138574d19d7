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

inline constexpr int ClassCount = 256;

struct THitIndex;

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
  void MoveTo(double x, double y, std::uint8_t coordMode = 0);
  void LineTo(double x, double y, std::uint8_t coordMode = 0);
  // Relative moves and lines: pixel offsets from the canvas pen position at render time.
  void MoveRel(int dx, int dy);
  void LineRel(int dx, int dy);
  void Line(double x1, double y1, double x2, double y2, std::uint8_t coordMode = 0);
  void Rectangle(double x1, double y1, double x2, double y2, bool transparent = false, std::uint8_t coordMode = 0);
  void FramedRect(double x1, double y1, double x2, double y2, TColor frameColor1, TColor frameColor2,
                  TFrameStyle frameStyle, std::uint8_t coordMode = 0);
  // A rectangle of 2 x halfWidth by 2 x halfHeight pixels about a world point.
  void CenteredRect(double x, double y, int halfWidth, int halfHeight, bool transparent = false);
  void Bar3D(double x1, double y1, double x2, double y2, int angleDegrees, int depthPixels);
  // Text items (UTF-8).  Text and TextOffset keep a text of up to 17 bytes inline.  A longer one is
  // never cut: it goes to the long-text table of the list (AnnotationMode), and the item refers to it:
  //   - to the entry that an earlier Text or TextOffset of the same text filled, if there is one;
  //   - else to the lowest entry that no item of the list refers to and that is empty or was filled
  //     by such an append (never to one written by SetLongText);
  //   - else EZevoVexplotError is raised and nothing is appended.
  // The item's inline text then holds the text's first 17 bytes, cut between characters.
  // TextLong and TextOffsetLong refer to long text 1..50 explicitly.
  void Text(double x, double y, std::string_view text, int fontSize, std::uint8_t coordMode = 0);
  void TextLong(double x, double y, int longTextIndex, int fontSize, std::uint8_t coordMode = 0);
  // Text placed (dx, dy) pixels away from a world point.
  void TextOffset(double x, double y, double dx, double dy, std::string_view text, int fontSize);
  void TextOffsetLong(double x, double y, double dx, double dy, int longTextIndex, int fontSize);
  // Ellipse about a world centre with world radii.
  void Ellipse(double x, double y, double radiusX, double radiusY, bool transparent = false);
  // Arc of that ellipse, counter-clockwise from `startAngle` to `endAngle` (radians).
  void Arc(double x, double y, double radiusX, double radiusY, double startAngle, double endAngle);
  void Arrow(double x1, double y1, double x2, double y2, int headLength, bool openHead = false,
             std::uint8_t coordMode = 0);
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
  void HorizLine(double y, std::uint8_t coordMode = 0);
  // A cross about (x, y) with half sizes (hx, hy): 0 all world, 1 all pixels, 2 world centre with pixel sizes.
  void Cross(double x, double y, double hx, double hy, std::uint8_t coordMode = 0);

  // Long texts 1..50 of the list AnnotationMode selects; other numbers are ignored (false).  An entry
  // set here is the caller's: Text and TextOffset never reuse it.
  bool SetLongText(int index, std::string text);
  void ClearLongTexts();
  const TLongTextArray& DataTexts() const { return FDataTexts; }
  const TLongTextArray& AnnotTexts() const { return FAnnotTexts; }

  // Read access to the lists (items 0..count-1).
  const TVxItemContainer& DataItems() const { return *FData; }
  const TVxItemContainer& AnnotItems() const { return FAnnot; }
  int DataCount() const { return FData->Count(); }
  int DataCapacity() const { return FData->Capacity(); }
  int AnnotCount() const { return FAnnot.Count(); }
  int AnnotCapacity() const { return FAnnot.Capacity(); }
  // Items of each kind in the data list; kinds outside 0..24 give 0.
  int KindCount(int kind) const;
  int ShownPosition() const { return FData->ShownPosition(); }

  // ---- Series (VexplotSeries.cpp) -----------------------------------------------------------------
  // A line or scatter kept beside the display lists and drawn right after the data list, in the order
  // added, when its layer is visible.  The handle replaces, extends, windows and removes it; nothing is
  // drawn until ShowItems or a repaint.  Series belong to this chart alone (not shared, not assigned);
  // ClearItems leaves them, RemoveAllSeries removes them.
  // x and y of different lengths raise EZevoVexplotError and add nothing.
  TSeriesHandle AddSeries(std::span<const double> x, std::span<const double> y, const TSeriesStyle& style = {});
  // Points at x0, x0 + dx, ...
  TSeriesHandle AddSeries(std::span<const double> y, double x0, double dx, const TSeriesStyle& style = {});
  const TSeriesList& Series() const { return FSeries; }
  // Removes the bands too.
  void RemoveAllSeries() { FSeries.Clear(); }
  // Fills the area between the lines of two series of this chart (a confidence band) in `color` at
  // `opacity` (0..255, 255 opaque): the upper line forward and the lower one backward, see TBand.
  // Bands are drawn after the data list and under every series, in the order added, while the layers
  // of both series are visible; removing either series ends what the band draws.  A handle that is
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

  // ---- Current drawing attributes ------------------------------------------------------------------
  bool AnnotationMode() const { return FAnnotationMode; }
  void SetAnnotationMode(bool value) { FAnnotationMode = value; }
  int CurrentLayer() const { return FCurrentLayer; }
  // Clamped to 1..16.
  void SetCurrentLayer(int layer);
  // Growth step of both lists, 1..1000000; other values are ignored.
  int AllocSize() const { return FAllocSize; }
  void SetAllocSize(int value);
  TColor DataColor() const { return FDataColor; }
  void SetDataColor(TColor value) {
    FDataColor = value;
    ++FStampVersion;
  }
  TColor FillColor() const { return FFillColor; }
  void SetFillColor(TColor value) {
    FFillColor = value;
    ++FStampVersion;
  }
  TPenStyle PenStyle() const { return FPenStyle; }
  void SetPenStyle(TPenStyle value) {
    FPenStyle = value;
    ++FStampVersion;
  }
  // 0..255; values outside are clamped.
  int LineWidth() const { return FLineWidth; }
  void SetLineWidth(int value);
  // 0..254; 255 and values outside 0..255 are ignored.
  int ClassDefault() const { return FClassDefault; }
  void SetClassDefault(int value);
  TTextBkg TextBkStyle() const { return FTextBkStyle; }
  void SetTextBkStyle(TTextBkg value) { FTextBkStyle = value; }
  TAlignment TextAlignment() const { return FTextAlignment; }
  void SetTextAlignment(TAlignment value);
  // The name and style of every text item; a change made in place repaints if automatic.
  TFont& TextFont() { return FTextFont; }
  int TextFontStyle() const { return FTextFont.Style(); }
  // A drawing attribute: stored without a repaint.
  void SetTextFontStyle(int style);
  bool AvoidDuplicateMarks() const { return FAvoidDuplicateMarks; }
  void SetAvoidDuplicateMarks(bool value);
  // 1..3; values outside are clamped.
  int MinDupMarkDist() const { return FMinDupMarkDist; }
  void SetMinDupMarkDist(int value);

  // ---- What the data area shows and in which order -------------------------------------------------
  bool ShowAnnotations() const { return FShowAnnotations; }
  void SetShowAnnotations(bool value);
  bool AnnotationTextLast() const { return FAnnotationTextLast; }
  void SetAnnotationTextLast(bool value);
  bool DataAboveAnnotations() const { return FDataAboveAnnotations; }
  void SetDataAboveAnnotations(bool value);
  // Class 0..255 and layer 1..16 tables; other numbers read false and are not stored.
  bool DataClassVisible(int itemClass) const;
  void SetDataClassVisible(int itemClass, bool visible);
  bool AnnotClassVisible(int itemClass) const;
  void SetAnnotClassVisible(int itemClass, bool visible);
  bool LayerVisible(int layer) const;
  void SetLayerVisible(int layer, bool visible);

  // ---- Appearance ----------------------------------------------------------------------------------
  bool AutoRedraw() const { return FAutoRedraw; }
  void SetAutoRedraw(bool value) {
    FAutoRedraw = value;
    PictureChanged();
  }
  TColor ChartColor() const { return FChartColor; }
  void SetChartColor(TColor value);
  TColor WindColor() const { return FWindColor; }
  void SetWindColor(TColor value);
  TColor ChartFrameColor() const { return FChartFrameColor; }
  void SetChartFrameColor(TColor value);
  TColor GridColor() const { return FGridColor; }
  void SetGridColor(TColor value);
  GridStyleType GridStyle() const { return FGridStyle; }
  void SetGridStyle(GridStyleType value);
  // Values below -3 are ignored.
  double GridDx() const { return FGridDx; }
  void SetGridDx(double value);
  double GridDy() const { return FGridDy; }
  void SetGridDy(double value);
  TShadowStyle ShadowStyle() const { return FShadowStyle; }
  void SetShadowStyle(TShadowStyle value);
  TColor ShadowColor() const { return FShadowColor; }
  void SetShadowColor(TColor value);
  TColor ShadowBakColor() const { return FShadowBakColor; }
  void SetShadowBakColor(TColor value);
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string value);
  // 0 (no trimming) or 5..100 percent of the room between the margins.
  int CaptionTrim() const { return FCaptionTrim; }
  void SetCaptionTrim(int value);
  int CaptionPosX() const { return FCaptionPosX; }
  void SetCaptionPosX(int value);
  int CaptionPosY() const { return FCaptionPosY; }
  void SetCaptionPosY(int value);
  TAlignment CaptionAlignment() const { return FCaptionAlignment; }
  void SetCaptionAlignment(TAlignment value);
  TCaptionAnchorHoriz CaptionAnchorHoriz() const { return FCaptionAnchorHoriz; }
  void SetCaptionAnchorHoriz(TCaptionAnchorHoriz value);
  TCaptionAnchorVert CaptionAnchorVert() const { return FCaptionAnchorVert; }
  void SetCaptionAnchorVert(TCaptionAnchorVert value);
  TBakGndImg& BackGroundImg() { return *FBackGroundImg; }
  // Copies the given settings into the chart's own object, then repaints if automatic.
  void SetBackGroundImg(const TBakGndImg& value);

  // ---- Layout (VexplotLayout.cpp) ------------------------------------------------------------------
  // Margins are held within 0..MaxControlSide: a negative margin would make the data area, and the
  // bitmap it is drawn into, larger than the control.  Margins that leave no room give an empty data
  // area.  Each moves the internal scales with the data area, maps the layers anew and repaints if
  // automatic.
  int MarginLeft() const { return FMarginLeft; }
  void SetMarginLeft(int value);
  int MarginRight() const { return FMarginRight; }
  void SetMarginRight(int value);
  int MarginTop() const { return FMarginTop; }
  void SetMarginTop(int value);
  int MarginBottom() const { return FMarginBottom; }
  void SetMarginBottom(int value);
  // 0..32, clamped.
  int ShadowWidth() const { return FShadowWidth; }
  void SetShadowWidth(int value);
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
  TScalePropsVert& LayerYSettings(int layer) override { return FAxes.Y(layer); }
  const TScalePropsHoriz& LayerXSettings(int layer) const { return FAxes.X(layer); }
  const TScalePropsVert& LayerYSettings(int layer) const { return FAxes.Y(layer); }
  // The published axes of layers 1..4.  Setting copies the given settings into the chart's own object
  // (which keeps notifying this chart) and re-applies the axes.
  TScalePropsHoriz& Scale1X() { return FAxes.X(1); }
  TScalePropsHoriz& Scale2X() { return FAxes.X(2); }
  TScalePropsHoriz& Scale3X() { return FAxes.X(3); }
  TScalePropsHoriz& Scale4X() { return FAxes.X(4); }
  TScalePropsVert& Scale1Y() { return FAxes.Y(1); }
  TScalePropsVert& Scale2Y() { return FAxes.Y(2); }
  TScalePropsVert& Scale3Y() { return FAxes.Y(3); }
  TScalePropsVert& Scale4Y() { return FAxes.Y(4); }
  void SetScale1X(const TScalePropsHoriz& value) { SetLayerXSettings(1, value); }
  void SetScale2X(const TScalePropsHoriz& value) { SetLayerXSettings(2, value); }
  void SetScale3X(const TScalePropsHoriz& value) { SetLayerXSettings(3, value); }
  void SetScale4X(const TScalePropsHoriz& value) { SetLayerXSettings(4, value); }
  void SetScale1Y(const TScalePropsVert& value) { SetLayerYSettings(1, value); }
  void SetScale2Y(const TScalePropsVert& value) { SetLayerYSettings(2, value); }
  void SetScale3Y(const TScalePropsVert& value) { SetLayerYSettings(3, value); }
  void SetScale4Y(const TScalePropsVert& value) { SetLayerYSettings(4, value); }
  void SetLayerXSettings(int layer, const TScaleProps& value);
  void SetLayerYSettings(int layer, const TScaleProps& value);
  // The internal scales that draw the axes of a layer (named "VX_FScale_X_<layer>", "VX_FScale_Y_<layer>").
  const TScale& XScale(int layer) const { return FAxes.XScale(layer); }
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
  TJointLayers& JointLayers() { return FJointLayers; }
  // Copies the joins (not the other chart's reference or notification), then repaints if automatic.
  void SetJointLayers(const TJointLayers& value);

  // ---- Layers and mapping --------------------------------------------------------------------------
  // Recomputes every layer's mapping from the axis settings (not while loading).  A logarithmic axis
  // over a non-positive range raises EZevoVexplotError "layer 3 y axis: Logarithmic axis must not be
  // negative.", naming the first such axis.
  virtual void UpdateLayerMapping();
  const TLayerMapping& Mapping() const { return FMapping; }
  TPoint WorldToPixel(int layer, double x, double y) const { return FMapping.WorldToPixel(layer, x, y); }
  void PixelToWorld(int layer, int px, int py, double& x, double& y) const {
    FMapping.PixelToWorld(layer, px, py, x, y);
  }

  // ---- Painting ------------------------------------------------------------------------------------
  // The full repaint: nothing while hidden (unless designing), loading or suppressed.
  void Paint() override;
  bool PaintSuppressed() const { return FPaintSuppressed; }
  // Turning suppression off repaints; setting the current value does nothing.
  virtual void SetPaintSuppressed(bool value);
  // Fills the data area, given as a rectangle of the canvas.
  virtual void DrawDataBackground(TCanvas& canvas, int left, int top, int width, int height);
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
  const TBitmap& ChartBitmap() const;
  // The data area as the last drawing of it left it: a repaint leaves it without the overlays over the
  // chart (the crosshairs), ShowItems with them, as it copied them to the screen.
  const TBitmap& DataBitmap() const;

  // ---- Overlays --------------------------------------------------------------------------------------
  // Adds `overlay` to every picture of the chart at `place`, over those added there before; it is drawn
  // from the next picture on.  The chart does not own it: remove it before destroying it.
  void AddOverlay(TOverlayPlace place, TChartOverlay& overlay) { FOverlays.Add(place, overlay); }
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
  TImageResult SavePdfFile(const std::string& fileName);
  // Prints through the printer's canvas (marks and fonts in their printer forms, fonts at their size on
  // paper) onto an A4 page of a PDF file: the chart at its size on the screen and in the screen's
  // layout, one inch from the top-left corner of the paper; a chart larger than the space within the
  // one-inch margins is reduced to fit it whole, keeping its aspect ratio.
  TImageResult PrintPdfFile(const std::string& fileName);

  // ---- Data sharing --------------------------------------------------------------------------------
  TCustomVexplot* UseDataOf() const;
  // Joins, leaves or changes groups; refusals are shown in a message box and change nothing.
  void SetUseDataOf(TCustomVexplot* chart);
  int SharerCount() const { return static_cast<int>(FSharing.Users().size()); }
  TCustomVexplot* Sharer(int index) const;

  // ---- Events --------------------------------------------------------------------------------------
  TRenderEvent OnScalesRendered;
  TRenderEvent OnBeforeRenderData;
  TRenderEvent OnDataRendered;
  TBeforeRenderCItemEvent OnBeforeRenderChartItem;
  TBeforeRenderTextEvent OnBeforeRenderText;
  // Passed on from the internal scales, with the chart as sender.
  TScaleTickDrawnEvent OnScaleTickDrawn;
  TBeforeTickLabelEvent OnBeforeTickLabel;

  // The control's bounds, the chart's settings (UseDataOf among them), hint and visibility, and the
  // drawing events.
  std::span<const TPropertyInfo> PublishedProperties() const override;
  std::unique_ptr<TComponent> CreateDefaultInstance() const override;

 protected:
  void LoadingStarted() override;
  void Loaded() override;
  // The repaint rule of the settings: paint now when AutoRedraw is set or the chart is being designed.
  void RepaintIfAutomatic();
  template <class T>
  void StoreAndRepaint(T& field, T value) {
    field = std::move(value);
    RepaintIfAutomatic();
  }

  // Steps of the pipeline: the core chart draws the axes (through the internal scales, from the axis
  // settings) and the grid; what is drawn over the items comes from the overlays.
  virtual void DrawAxes(TCanvas& canvas);
  virtual void DrawGrid(TCanvas& canvas, int x0, int y0, bool mono);
  // The chart's bitmaps follow the quality and the screen's pixel ratio.
  void RenderingChanged() override;

  bool FPaintSuppressed = true;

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
