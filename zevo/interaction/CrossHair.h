#pragma once
// A crosshair: one point of a layer marked by a horizontal line, a vertical line, both, a small cross
// in a box or a small box, drawn over everything else in the data area.
#include <span>
#include <string_view>

#include "zevo/Export.h"
#include "zevo/chart/LayerMapping.h"
#include "zevo/graphics/Canvas.h"
#include "zevo/persistence/Object.h"
#include "zevo/persistence/Published.h"
#include "zevo/persistence/SettingsObject.h"
#include "zevo/support/Enums.h"

namespace zevo {

// Where the data area lies in the control, and which control pixel the target's pixel (0, 0) is.
struct ZEVO_EXPORT TCrossHairFrame {
  int MarginLeft = 0;           // the data area's left edge, control pixels
  int MarginTop = 0;            // the data area's top edge, control pixels
  int Right = 0;                // Width - MarginRight - ShadowWidth
  int Bottom = 0;               // Height - MarginBottom - ShadowWidth
  int OriginX = 0;              // the control x of the target's pixel column 0
  int OriginY = 0;              // the control y of the target's pixel row 0
  TColor ChartColor = clWhite;  // the data area's colour, which fills the gaps of styled lines
};

// The settings of one of the chart's four crosshairs (TVexplot::CrossHair1 to CrossHair4).  A change
// repaints the chart when it repaints automatically; the user moves them with maDragCrossH.
class ZEVO_EXPORT TCrossHair : public TSettingsObject {
 public:
  std::string_view ClassName() const override { return "TCrossHair"; }

  // Every setter stores and then notifies, also when the value does not change.
  // PosX: the world x of the marked point in the crosshair's layer; NaN and infinities raise
  // EConvertError.  The chart's crosshairs start at (0, 0).
  double PosX() const { return FPosX; }
  void SetPosX(double value);
  // The world y of the marked point in the crosshair's layer; NaN and infinities raise EConvertError.
  double PosY() const { return FPosY; }
  void SetPosY(double value);
  // The colour of the lines (the small boxes of chCrossBox are white and black); the chart's
  // crosshairs start red.
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  // The layer whose axes place the point.  Clamped to 1..16; the chart's crosshair N starts on layer N.
  int Layer() const { return FLayer; }
  void SetLayer(int value);
  // What marks the point; chOff (the start) draws nothing.
  TCrossHMode Mode() const { return FMode; }
  void SetMode(TCrossHMode value);
  // The pen style of the lines, patterned at width 1 only; the chart's crosshairs start
  // psDashDotDot.
  TPenStyle LineType() const { return FLineType; }
  void SetLineType(TPenStyle value);
  // The pen width of the lines in pixels; a line nearer than half a width to the data area's edge is
  // left out.  The chart's crosshairs start at 1.
  int LineWid() const { return FLineWid; }
  void SetLineWid(int value);

  // Copies every field of another crosshair without clamping or notifying (the change notification
  // stays this crosshair's own); any other class raises the framework's assignment error.
  void Assign(const TPersistent& source) override;
  // Copies this crosshair into `dest` as dest.Assign does; a `dest` of another class raises the
  // framework's assignment error.
  void AssignTo(TPersistent& dest) const;

  std::span<const TPropertyInfo> PublishedProperties() const override;

  // The control pixel of the crosshair's point through its layer.
  TPoint Pixel(const TLayerMapping& mapping) const { return mapping.WorldToPixel(FLayer, FPosX, FPosY); }
  // Draws the crosshair (unless off) with its own pen; the caller saves and restores the canvas.
  // Parts whose pixel lies too near an edge of the data area for the pen width are left out.
  void Draw(TCanvas& canvas, const TLayerMapping& mapping, const TCrossHairFrame& frame) const;

 private:
  double FPosX = 0;
  double FPosY = 0;
  TColor FColor = clBlack;
  TCrossHMode FMode = TCrossHMode::chOff;
  TPenStyle FLineType = TPenStyle::psSolid;
  int FLineWid = 0;
  int FLayer = 0;
};

}  // namespace zevo
