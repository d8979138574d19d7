#pragma once
// The enumerations shared across the component.  Their member names are written into form
// descriptions exactly as they stand here, so the order and spelling of members never change.
#include <array>
#include <cstdint>
#include <string_view>

#include "zevo/persistence/Published.h"

namespace zevo {

enum class TBkgFill : std::uint8_t { bfSimple, bfStretch, bfTile };
template <>
struct TEnumInfo<TBkgFill> {
  static constexpr std::string_view TypeName = "TBkgFill";
  static constexpr std::array<std::string_view, 3> Names = {"bfSimple", "bfStretch", "bfTile"};
};

enum class TColorScheme : std::uint8_t { csBWG, csSystem };
template <>
struct TEnumInfo<TColorScheme> {
  static constexpr std::string_view TypeName = "TColorScheme";
  static constexpr std::array<std::string_view, 2> Names = {"csBWG", "csSystem"};
};

enum class TFigType : std::uint8_t { ftNoFigs, ftNum, ftTime, ftDateTime, ftUserText };
template <>
struct TEnumInfo<TFigType> {
  static constexpr std::string_view TypeName = "TFigType";
  static constexpr std::array<std::string_view, 5> Names = {"ftNoFigs", "ftNum", "ftTime", "ftDateTime",
                                                            "ftUserText"};
};

enum class TScaleType : std::uint8_t { sctXB, sctXT, sctYL, sctYR };
template <>
struct TEnumInfo<TScaleType> {
  static constexpr std::string_view TypeName = "TScaleType";
  static constexpr std::array<std::string_view, 4> Names = {"sctXB", "sctXT", "sctYL", "sctYR"};
};

enum class TVerticalAlignment : std::uint8_t { vaTop, vaCenter, vaBottom };
template <>
struct TEnumInfo<TVerticalAlignment> {
  static constexpr std::string_view TypeName = "TVerticalAlignment";
  static constexpr std::array<std::string_view, 3> Names = {"vaTop", "vaCenter", "vaBottom"};
};

enum class TYearLength : std::uint8_t { ylNone, ylYY, ylYYYY };
template <>
struct TEnumInfo<TYearLength> {
  static constexpr std::string_view TypeName = "TYearLength";
  static constexpr std::array<std::string_view, 3> Names = {"ylNone", "ylYY", "ylYYYY"};
};

enum class TDateOrder : std::uint8_t { doMMDDYY, doDDMMYY, doYYMMDD };
template <>
struct TEnumInfo<TDateOrder> {
  static constexpr std::string_view TypeName = "TDateOrder";
  static constexpr std::array<std::string_view, 3> Names = {"doMMDDYY", "doDDMMYY", "doYYMMDD"};
};

enum class TDateForTime : std::uint8_t { dtNone, dtOnePerChart, dtOnePerDay, dtAllTicks };
template <>
struct TEnumInfo<TDateForTime> {
  static constexpr std::string_view TypeName = "TDateForTime";
  static constexpr std::array<std::string_view, 4> Names = {"dtNone", "dtOnePerChart", "dtOnePerDay",
                                                            "dtAllTicks"};
};

enum class TShadowStyle : std::uint8_t { ssFlying, ssBox };
template <>
struct TEnumInfo<TShadowStyle> {
  static constexpr std::string_view TypeName = "TShadowStyle";
  static constexpr std::array<std::string_view, 2> Names = {"ssFlying", "ssBox"};
};

enum class TFrameStyle : std::uint8_t { fsNone, fsSimple, fsLowered, fsRaised, fsEmbossed, fsEngraved };
template <>
struct TEnumInfo<TFrameStyle> {
  static constexpr std::string_view TypeName = "TFrameStyle";
  static constexpr std::array<std::string_view, 6> Names = {"fsNone",   "fsSimple",   "fsLowered",
                                                            "fsRaised", "fsEmbossed", "fsEngraved"};
};

enum class TTimeFormat : std::uint8_t { tfHHMMSS, tfHHhMM, tfAMPM };
template <>
struct TEnumInfo<TTimeFormat> {
  static constexpr std::string_view TypeName = "TTimeFormat";
  static constexpr std::array<std::string_view, 3> Names = {"tfHHMMSS", "tfHHhMM", "tfAMPM"};
};

enum class TCrossHMode : std::uint8_t { chOff, chHoriz, chVert, chBoth, chCrossBox, chBox };
template <>
struct TEnumInfo<TCrossHMode> {
  static constexpr std::string_view TypeName = "TCrossHMode";
  static constexpr std::array<std::string_view, 6> Names = {"chOff",  "chHoriz",    "chVert",
                                                            "chBoth", "chCrossBox", "chBox"};
};

enum class TTxtLblAttachMode : std::uint8_t { tlamNone, tlamXOnly, tlamYOnly, tlamBoth };
template <>
struct TEnumInfo<TTxtLblAttachMode> {
  static constexpr std::string_view TypeName = "TTxtLblAttachMode";
  static constexpr std::array<std::string_view, 4> Names = {"tlamNone", "tlamXOnly", "tlamYOnly", "tlamBoth"};
};

enum class TTxtLblMode : std::uint8_t { tlOff, tlsimple, tlBox, tlUnderline, tlShadow };
template <>
struct TEnumInfo<TTxtLblMode> {
  static constexpr std::string_view TypeName = "TTxtLblMode";
  static constexpr std::array<std::string_view, 5> Names = {"tlOff", "tlsimple", "tlBox", "tlUnderline",
                                                            "tlShadow"};
};

enum class TMouseActMode : std::uint8_t {
  maNone,
  maPan,
  maPanHoriz,
  maPanVert,
  maPanGrid,
  maRubberBand,
  maZoom,
  maZoomWind,
  maZoomWindPos,
  maZoomDrag,
  maDragCrossH,
  maDragLabel,
  maRotate,
  maRotAndZoom,
  maRotXOnly,
  maRotZOnly,
  maSelectRect,
  maDrawMTrace,
  maZoomPanColors
};
template <>
struct TEnumInfo<TMouseActMode> {
  static constexpr std::string_view TypeName = "TMouseActMode";
  static constexpr std::array<std::string_view, 19> Names = {
      "maNone",       "maPan",        "maPanHoriz",   "maPanVert",      "maPanGrid",
      "maRubberBand", "maZoom",       "maZoomWind",   "maZoomWindPos",  "maZoomDrag",
      "maDragCrossH", "maDragLabel",  "maRotate",     "maRotAndZoom",   "maRotXOnly",
      "maRotZOnly",   "maSelectRect", "maDrawMTrace", "maZoomPanColors"};
};

enum class TScaleUnitAnchor : std::uint8_t { uaSclTopLft, uaSclCenter, uaSclBotRgt };
template <>
struct TEnumInfo<TScaleUnitAnchor> {
  static constexpr std::string_view TypeName = "TScaleUnitAnchor";
  static constexpr std::array<std::string_view, 3> Names = {"uaSclTopLft", "uaSclCenter", "uaSclBotRgt"};
};

enum class TCaptionAnchorHoriz : std::uint8_t {
  cahControlLeft,
  cahChartLeft,
  cahChartCenter,
  cahChartRight,
  cahControlRight
};
template <>
struct TEnumInfo<TCaptionAnchorHoriz> {
  static constexpr std::string_view TypeName = "TCaptionAnchorHoriz";
  static constexpr std::array<std::string_view, 5> Names = {
      "cahControlLeft", "cahChartLeft", "cahChartCenter", "cahChartRight", "cahControlRight"};
};

enum class TCaptionAnchorVert : std::uint8_t {
  cavControlTop,
  cavChartTop,
  cavChartCenter,
  cavChartBottom,
  cavControlBottom
};
template <>
struct TEnumInfo<TCaptionAnchorVert> {
  static constexpr std::string_view TypeName = "TCaptionAnchorVert";
  static constexpr std::array<std::string_view, 5> Names = {"cavControlTop", "cavChartTop", "cavChartCenter",
                                                            "cavChartBottom", "cavControlBottom"};
};

enum class TBGAreaMode : std::uint8_t {
  bamNone,
  bamLeft,
  bamRight,
  bamTop,
  bamBottom,
  bamVStripe,
  bamHStripe,
  bamRect,
  bamRectInv,
  bamVStripeInv,
  bamHStripeInv
};
template <>
struct TEnumInfo<TBGAreaMode> {
  static constexpr std::string_view TypeName = "TBGAreaMode";
  static constexpr std::array<std::string_view, 11> Names = {
      "bamNone",    "bamLeft", "bamRight",   "bamTop",        "bamBottom",    "bamVStripe",
      "bamHStripe", "bamRect", "bamRectInv", "bamVStripeInv", "bamHStripeInv"};
};

enum class TScaleLocationHoriz : std::uint8_t { slTop, slBottom };
template <>
struct TEnumInfo<TScaleLocationHoriz> {
  static constexpr std::string_view TypeName = "TScaleLocationHoriz";
  static constexpr std::array<std::string_view, 2> Names = {"slTop", "slBottom"};
};

enum class TScaleLocationVert : std::uint8_t { slLeft, slRight };
template <>
struct TEnumInfo<TScaleLocationVert> {
  static constexpr std::string_view TypeName = "TScaleLocationVert";
  static constexpr std::array<std::string_view, 2> Names = {"slLeft", "slRight"};
};

enum class GridStyleType : std::uint8_t {
  gsNone,
  gsPoints,
  gsVertLines,
  gsHorizLines,
  gsLines,
  gsHorizDotLines,
  gsVertDotLines,
  gsDotLines
};
template <>
struct TEnumInfo<GridStyleType> {
  static constexpr std::string_view TypeName = "GridStyleType";
  static constexpr std::array<std::string_view, 8> Names = {"gsNone",         "gsPoints",  "gsVertLines",
                                                            "gsHorizLines",   "gsLines",   "gsHorizDotLines",
                                                            "gsVertDotLines", "gsDotLines"};
};

enum class TvxLayout : std::uint8_t {
  vxl_X1Bottom_Y1Left,
  vxl_X1Bottom_Y2Left,
  vxl_X1Bottom_Y3Left,
  vxl_X1Bottom_Y4Left,
  vxl_X1Bottom_Y2Both,
  vxl_X2Bottom_Y2Left,
  vxl_X2Both_Y2Both
};
template <>
struct TEnumInfo<TvxLayout> {
  static constexpr std::string_view TypeName = "TvxLayout";
  static constexpr std::array<std::string_view, 7> Names = {
      "vxl_X1Bottom_Y1Left", "vxl_X1Bottom_Y2Left", "vxl_X1Bottom_Y3Left", "vxl_X1Bottom_Y4Left",
      "vxl_X1Bottom_Y2Both", "vxl_X2Bottom_Y2Left", "vxl_X2Both_Y2Both"};
};

enum class TTextBkg : std::uint8_t { tbClear, tbSolid };
template <>
struct TEnumInfo<TTextBkg> {
  static constexpr std::string_view TypeName = "TTextBkg";
  static constexpr std::array<std::string_view, 2> Names = {"tbClear", "tbSolid"};
};

}  // namespace zevo
