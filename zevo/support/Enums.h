#pragma once
// The enumerations shared across the component.  Their member names are written into form
// descriptions exactly as they stand here, so the order and spelling of members never change.
#include <array>
#include <cstdint>
#include <string_view>

#include "zevo/persistence/Published.h"

namespace zevo {

// How the chart's background image fills the data area.
enum class TBkgFill : std::uint8_t {
  bfSimple,   // once at its own size from the top left corner, the rest in the chart colour
  bfStretch,  // stretched over the whole area
  bfTile,     // repeated from the top left corner (the chart colour for an image without pixels)
};
// Names of TBkgFill in form descriptions.
template <>
struct TEnumInfo<TBkgFill> {
  static constexpr std::string_view TypeName = "TBkgFill";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 3> Names = {"bfSimple", "bfStretch", "bfTile"};
};

// Colours of the scale control's three-dimensional frame.
enum class TColorScheme : std::uint8_t {
  csBWG,     // white, grey and black
  csSystem,  // the system's button highlight and shadow colours, with black
};
// Names of TColorScheme in form descriptions.
template <>
struct TEnumInfo<TColorScheme> {
  static constexpr std::string_view TypeName = "TColorScheme";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 2> Names = {"csBWG", "csSystem"};
};

// What the tick labels of an axis show.
enum class TFigType : std::uint8_t {
  ftNoFigs,    // no labels, ticks only
  ftNum,       // numbers, with DecPlaces and ScaleInscript
  ftTime,      // elapsed time of values in seconds (hh:mm:ss), numbers where no time step fits the range
  ftDateTime,  // dates and times of day of day numbers (see DateTimeText.h), formatted by DateFormat
  ftUserText,  // the items of UserTickText, one per labelled tick (the last again beyond the end)
};
// Names of TFigType in form descriptions.
template <>
struct TEnumInfo<TFigType> {
  static constexpr std::string_view TypeName = "TFigType";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 5> Names = {"ftNoFigs", "ftNum", "ftTime", "ftDateTime",
                                                            "ftUserText"};
};

// Where a scale's axis line lies in its control; the ticks and labels lie on the side towards the
// middle.  A chart's x axis above the data area is sctXB, below it sctXT; a y axis left of it is sctYR,
// right of it sctYL.
enum class TScaleType : std::uint8_t {
  sctXB,  // horizontal, line along the bottom margin, ticks and labels above it
  sctXT,  // horizontal, line along the top margin, ticks and labels below it
  sctYL,  // vertical, line along the left margin, ticks and labels right of it
  sctYR,  // vertical, line along the right margin, ticks and labels left of it
};
// Names of TScaleType in form descriptions.
template <>
struct TEnumInfo<TScaleType> {
  static constexpr std::string_view TypeName = "TScaleType";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 4> Names = {"sctXB", "sctXT", "sctYL", "sctYR"};
};

// Which part of a text label's block of lines lies at its anchor point.
enum class TVerticalAlignment : std::uint8_t {
  vaTop,     // the top: the text hangs below the point
  vaCenter,  // the middle
  vaBottom,  // the bottom: the text stands on the point
};
// Names of TVerticalAlignment in form descriptions.
template <>
struct TEnumInfo<TVerticalAlignment> {
  static constexpr std::string_view TypeName = "TVerticalAlignment";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 3> Names = {"vaTop", "vaCenter", "vaBottom"};
};

// How date labels write the year.
enum class TYearLength : std::uint8_t {
  ylNone,  // not at all (its separator goes too)
  ylYY,    // two digits
  ylYYYY,  // in full
};
// Names of TYearLength in form descriptions.
template <>
struct TEnumInfo<TYearLength> {
  static constexpr std::string_view TypeName = "TYearLength";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 3> Names = {"ylNone", "ylYY", "ylYYYY"};
};

// The order of month, day and year in date labels.
enum class TDateOrder : std::uint8_t {
  doMMDDYY,  // month, day, year
  doDDMMYY,  // day, month, year
  doYYMMDD,  // year, month, day
};
// Names of TDateOrder in form descriptions.
template <>
struct TEnumInfo<TDateOrder> {
  static constexpr std::string_view TypeName = "TDateOrder";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 3> Names = {"doMMDDYY", "doDDMMYY", "doYYMMDD"};
};

// Which time-of-day labels also get the date, one text line further from the axis.
enum class TDateForTime : std::uint8_t {
  dtNone,         // none
  dtOnePerChart,  // the first labelled tick only
  dtOnePerDay,    // the first labelled tick of each day
  dtAllTicks,     // every labelled tick
};
// Names of TDateForTime in form descriptions.
template <>
struct TEnumInfo<TDateForTime> {
  static constexpr std::string_view TypeName = "TDateForTime";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 4> Names = {"dtNone", "dtOnePerChart", "dtOnePerDay",
                                                            "dtAllTicks"};
};

// The shape of the shadow along the data area's right and bottom edges.
enum class TShadowStyle : std::uint8_t {
  ssFlying,  // a drop shadow set off by its width from the area's corners, without outline
  ssBox,     // the sides of a box, reaching the area's corners at a slant, outlined in black
};
// Names of TShadowStyle in form descriptions.
template <>
struct TEnumInfo<TShadowStyle> {
  static constexpr std::string_view TypeName = "TShadowStyle";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 2> Names = {"ssFlying", "ssBox"};
};

// Borders drawn by DrawStyledFrame; the three-dimensional ones are two pixels wide.
enum class TFrameStyle : std::uint8_t {
  fsNone,      // no border
  fsSimple,    // a one-pixel line
  fsLowered,   // sunk into the surface
  fsRaised,    // standing out of the surface
  fsEmbossed,  // a raised ridge
  fsEngraved,  // a cut groove
};
// Names of TFrameStyle in form descriptions.
template <>
struct TEnumInfo<TFrameStyle> {
  static constexpr std::string_view TypeName = "TFrameStyle";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 6> Names = {"fsNone",   "fsSimple",   "fsLowered",
                                                            "fsRaised", "fsEmbossed", "fsEngraved"};
};

// How time-of-day labels write the time (shown with the separator ':').
enum class TTimeFormat : std::uint8_t {
  tfHHMMSS,  // 24 hours: 14:30, 14:30:15
  tfHHhMM,   // 24 hours with an h: 14h, 14h30, 14h30:15
  tfAMPM,    // 12 hours: 2pm, 2:30pm, 2:30.15pm
};
// Names of TTimeFormat in form descriptions.
template <>
struct TEnumInfo<TTimeFormat> {
  static constexpr std::string_view TypeName = "TTimeFormat";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 3> Names = {"tfHHMMSS", "tfHHhMM", "tfAMPM"};
};

// What a crosshair draws at its position.
enum class TCrossHMode : std::uint8_t {
  chOff,       // nothing
  chHoriz,     // a horizontal line across the data area
  chVert,      // a vertical line across the data area
  chBoth,      // both lines
  chCrossBox,  // a small cross 27 pixels wide with a box at its centre
  chBox,       // a square box 9 pixels wide
};
// Names of TCrossHMode in form descriptions.
template <>
struct TEnumInfo<TCrossHMode> {
  static constexpr std::string_view TypeName = "TCrossHMode";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 6> Names = {"chOff",  "chHoriz",    "chVert",
                                                            "chBoth", "chCrossBox", "chBox"};
};

// Which coordinates of a text label's position are world units of its layer (moving with the
// data); the others are pixels of the control.
enum class TTxtLblAttachMode : std::uint8_t {
  tlamNone,   // both in pixels
  tlamXOnly,  // x in world units, y in pixels
  tlamYOnly,  // y in world units, x in pixels
  tlamBoth,   // both in world units
};
// Names of TTxtLblAttachMode in form descriptions.
template <>
struct TEnumInfo<TTxtLblAttachMode> {
  static constexpr std::string_view TypeName = "TTxtLblAttachMode";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 4> Names = {"tlamNone", "tlamXOnly", "tlamYOnly", "tlamBoth"};
};

// How a text label is drawn.
enum class TTxtLblMode : std::uint8_t {
  tlOff,        // not at all
  tlsimple,     // the text alone, on its background colour unless transparent
  tlBox,        // the text in a box outlined in the border colour
  tlUnderline,  // the text underlined in the border colour
  tlShadow,     // the boxed text with a shadow set off by ShadowDx, ShadowDy
};
// Names of TTxtLblMode in form descriptions.
template <>
struct TEnumInfo<TTxtLblMode> {
  static constexpr std::string_view TypeName = "TTxtLblMode";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 5> Names = {"tlOff", "tlsimple", "tlBox", "tlUnderline",
                                                            "tlShadow"};
};

// What a drag with the left mouse button does, in the chart's data area or on an axis (axes and
// the scale control take maPan, maZoom and maZoomDrag).
enum class TMouseActMode : std::uint8_t {
  maNone,           // nothing
  maPan,            // moves the ranges with the pointer
  maPanHoriz,       // moves the x ranges only
  maPanVert,        // moves the y ranges only
  maPanGrid,        // moves the ranges in steps of the pan grid (linear axes only)
  maRubberBand,     // draws a line and reports its ends through OnRubberBand
  maZoom,           // axes only: stretches the range, keeping the end opposite the grabbed half
  maZoomWind,       // zooms to the dragged rectangle, its corners taken as they were dragged
  maZoomWindPos,    // zooms to the dragged rectangle, each axis keeping its direction
  maZoomDrag,       // shrinks or grows the ranges about their middle as the pointer moves
  maDragCrossH,     // drags the nearest crosshair
  maDragLabel,      // drags a text label
  maRotate,         // nothing in this chart (kept for form descriptions)
  maRotAndZoom,     // nothing in this chart (kept for form descriptions)
  maRotXOnly,       // nothing in this chart (kept for form descriptions)
  maRotZOnly,       // nothing in this chart (kept for form descriptions)
  maSelectRect,     // reports the dragged rectangle through OnSelectRect, ordered like the axes
  maDrawMTrace,     // draws a freehand mouse trace
  maZoomPanColors,  // nothing in this chart (kept for form descriptions)
};
// Names of TMouseActMode in form descriptions.
template <>
struct TEnumInfo<TMouseActMode> {
  static constexpr std::string_view TypeName = "TMouseActMode";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 19> Names = {
      "maNone",       "maPan",        "maPanHoriz",   "maPanVert",      "maPanGrid",
      "maRubberBand", "maZoom",       "maZoomWind",   "maZoomWindPos",  "maZoomDrag",
      "maDragCrossH", "maDragLabel",  "maRotate",     "maRotAndZoom",   "maRotXOnly",
      "maRotZOnly",   "maSelectRect", "maDrawMTrace", "maZoomPanColors"};
};

// The point of an axis its caption is placed from (CaptionPosX and CaptionPosY are added to it).
enum class TScaleUnitAnchor : std::uint8_t {
  uaSclTopLft,  // the left end of a horizontal axis, the top end of a vertical one
  uaSclCenter,  // the middle of the axis
  uaSclBotRgt,  // the right end of a horizontal axis, the bottom end of a vertical one
};
// Names of TScaleUnitAnchor in form descriptions.
template <>
struct TEnumInfo<TScaleUnitAnchor> {
  static constexpr std::string_view TypeName = "TScaleUnitAnchor";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 3> Names = {"uaSclTopLft", "uaSclCenter", "uaSclBotRgt"};
};

// The x of the point the chart caption is placed from (CaptionPosX is added to it).
enum class TCaptionAnchorHoriz : std::uint8_t {
  cahControlLeft,   // the control's left edge
  cahChartLeft,     // the data area's left edge
  cahChartCenter,   // the middle of the data area
  cahChartRight,    // the data area's right edge
  cahControlRight,  // the control's right edge
};
// Names of TCaptionAnchorHoriz in form descriptions.
template <>
struct TEnumInfo<TCaptionAnchorHoriz> {
  static constexpr std::string_view TypeName = "TCaptionAnchorHoriz";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 5> Names = {
      "cahControlLeft", "cahChartLeft", "cahChartCenter", "cahChartRight", "cahControlRight"};
};

// The y of the point the chart caption is placed from (CaptionPosY is added to it).
enum class TCaptionAnchorVert : std::uint8_t {
  cavControlTop,     // the control's top edge
  cavChartTop,       // the data area's top edge
  cavChartCenter,    // the middle of the data area
  cavChartBottom,    // the top of the bottom margin
  cavControlBottom,  // the control's bottom edge
};
// Names of TCaptionAnchorVert in form descriptions.
template <>
struct TEnumInfo<TCaptionAnchorVert> {
  static constexpr std::string_view TypeName = "TCaptionAnchorVert";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 5> Names = {"cavControlTop", "cavChartTop", "cavChartCenter",
                                                            "cavChartBottom", "cavControlBottom"};
};

// Which part of the data area the background fills in the area colour, bounded by AreaLeft,
// AreaRight, AreaTop and AreaBottom in world units of the chosen layer.
enum class TBGAreaMode : std::uint8_t {
  bamNone,        // none
  bamLeft,        // left of AreaLeft
  bamRight,       // right of AreaRight
  bamTop,         // above AreaTop
  bamBottom,      // below AreaBottom
  bamVStripe,     // between AreaLeft and AreaRight
  bamHStripe,     // between AreaTop and AreaBottom
  bamRect,        // the rectangle within the four bounds
  bamRectInv,     // everything outside that rectangle
  bamVStripeInv,  // left of AreaLeft and right of AreaRight
  bamHStripeInv,  // above AreaTop and below AreaBottom
};
// Names of TBGAreaMode in form descriptions.
template <>
struct TEnumInfo<TBGAreaMode> {
  static constexpr std::string_view TypeName = "TBGAreaMode";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 11> Names = {
      "bamNone",    "bamLeft", "bamRight",   "bamTop",        "bamBottom",    "bamVStripe",
      "bamHStripe", "bamRect", "bamRectInv", "bamVStripeInv", "bamHStripeInv"};
};

// The side of the data area an x axis lies on.
enum class TScaleLocationHoriz : std::uint8_t {
  slTop,     // above it
  slBottom,  // below it
};
// Names of TScaleLocationHoriz in form descriptions.
template <>
struct TEnumInfo<TScaleLocationHoriz> {
  static constexpr std::string_view TypeName = "TScaleLocationHoriz";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 2> Names = {"slTop", "slBottom"};
};

// The side of the data area a y axis lies on.
enum class TScaleLocationVert : std::uint8_t {
  slLeft,   // left of it
  slRight,  // right of it
};
// Names of TScaleLocationVert in form descriptions.
template <>
struct TEnumInfo<TScaleLocationVert> {
  static constexpr std::string_view TypeName = "TScaleLocationVert";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 2> Names = {"slLeft", "slRight"};
};

// How the grid of the data area is drawn, at the grid positions of the current layer's axes.
enum class GridStyleType : std::uint8_t {
  gsNone,           // no grid
  gsPoints,         // a point at every crossing
  gsVertLines,      // vertical lines at the x positions
  gsHorizLines,     // horizontal lines at the y positions
  gsLines,          // both
  gsHorizDotLines,  // dotted horizontal lines
  gsVertDotLines,   // dotted vertical lines
  gsDotLines,       // dotted lines both ways
};
// Names of GridStyleType in form descriptions.
template <>
struct TEnumInfo<GridStyleType> {
  static constexpr std::string_view TypeName = "GridStyleType";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 8> Names = {"gsNone",         "gsPoints",  "gsVertLines",
                                                            "gsHorizLines",   "gsLines",   "gsHorizDotLines",
                                                            "gsVertDotLines", "gsDotLines"};
};

// The standard layouts of the chart (StandardLayoutOf): which axes of layers 1..4 show where,
// with margins to fit them.
enum class TvxLayout : std::uint8_t {
  vxl_X1Bottom_Y1Left,  // layer 1's x axis below and y axis left of the data area
  vxl_X1Bottom_Y2Left,  // layer 1's x axis below, the y axes of layers 1 and 2 left, 50 pixels apart
  vxl_X1Bottom_Y3Left,  // the same with the y axes of layers 1..3
  vxl_X1Bottom_Y4Left,  // the same with the y axes of layers 1..4
  vxl_X1Bottom_Y2Both,  // layer 1's x axis below, its y axis left and layer 2's y axis right
  vxl_X2Bottom_Y2Left,  // the x axes of layers 1 and 2 below (30 pixels apart), their y axes left (50 apart)
  vxl_X2Both_Y2Both,    // layer 1's axes below and left, layer 2's above and right
};
// Names of TvxLayout in form descriptions.
template <>
struct TEnumInfo<TvxLayout> {
  static constexpr std::string_view TypeName = "TvxLayout";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 7> Names = {
      "vxl_X1Bottom_Y1Left", "vxl_X1Bottom_Y2Left", "vxl_X1Bottom_Y3Left", "vxl_X1Bottom_Y4Left",
      "vxl_X1Bottom_Y2Both", "vxl_X2Bottom_Y2Left", "vxl_X2Both_Y2Both"};
};

// The background of text items, fixed for each item when it is appended.
enum class TTextBkg : std::uint8_t {
  tbClear,  // none: the text alone
  tbSolid,  // a solid background behind the text
};
// Names of TTextBkg in form descriptions.
template <>
struct TEnumInfo<TTextBkg> {
  static constexpr std::string_view TypeName = "TTextBkg";  // as property tables and errors name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 2> Names = {"tbClear", "tbSolid"};
};

}  // namespace zevo
