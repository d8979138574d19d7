/*
 * Stores a crosshair's published settings, each setter notifying through Changed, and draws the
 * crosshair on a canvas. Draw maps the world point to a control pixel through the layer mapping,
 * shifts it by the frame's origin into target pixels, and draws lines or boxes only where the
 * point lies far enough inside the data area for the pen width. Assign copies fields directly,
 * without the setters' clamping and notifications.
 */
#include "zevo/interaction/CrossHair.h"

#include <algorithm>
#include <array>

#include "zevo/chart/LayerMapping.h"

namespace zevo {

void TCrossHair::SetPosX(double value) {
  // A non-finite value raises in FiniteValue, so the old position stays and Changed is not called.
  FPosX = FiniteValue(value, "PosX");
  Changed();
}

void TCrossHair::SetPosY(double value) {
  FPosY = FiniteValue(value, "PosY");
  Changed();
}

void TCrossHair::SetColor(TColor value) {
  FColor = value;
  Changed();
}

void TCrossHair::SetLayer(int value) {
  // Values outside 1..LayerCount go to the nearer end: 0 becomes 1, 20 becomes 16.
  FLayer = std::clamp(value, 1, LayerCount);
  Changed();
}

void TCrossHair::SetMode(TCrossHMode value) {
  FMode = value;
  Changed();
}

void TCrossHair::SetLineType(TPenStyle value) {
  FLineType = value;
  Changed();
}

void TCrossHair::SetLineWid(int value) {
  FLineWid = value;
  Changed();
}

void TCrossHair::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TCrossHair*>(&source);
  // Any other class goes to the base class's Assign.
  if (other == nullptr) return TPersistent::Assign(source);
  if (other == this) return;
  FPosX = other->FPosX;
  FPosY = other->FPosY;
  FColor = other->FColor;
  FMode = other->FMode;
  FLineType = other->FLineType;
  FLineWid = other->FLineWid;
  FLayer = other->FLayer;
}

void TCrossHair::AssignTo(TPersistent& dest) const {
  if (dynamic_cast<const TCrossHair*>(&dest) == nullptr) AssignError(this, dest);
  dest.Assign(*this);
}

std::span<const TPropertyInfo> TCrossHair::PublishedProperties() const {
  using C = TCrossHair;
  // The table is built on the first call and shared by every crosshair.
  static const auto table = std::to_array<TPropertyInfo>({
      Property<&C::PosX, &C::SetPosX>("PosX"),
      Property<&C::PosY, &C::SetPosY>("PosY"),
      ColorProperty<&C::Color, &C::SetColor>("Color"),
      Property<&C::Layer, &C::SetLayer>("Layer"),
      Property<&C::Mode, &C::SetMode>("Mode"),
      Property<&C::LineType, &C::SetLineType>("LineType"),
      Property<&C::LineWid, &C::SetLineWid>("LineWid"),
  });
  return table;
}

void TCrossHair::Draw(TCanvas& canvas, const TLayerMapping& mapping, const TCrossHairFrame& frame) const {
  if (FMode == TCrossHMode::chOff) return;
  const TPoint p = Pixel(mapping);
  TPen& pen = canvas.Pen();
  pen.Color = FColor;
  pen.Width = FLineWid;
  pen.Style = FLineType;
  canvas.Brush().Color = frame.ChartColor;

  // A wide pen must not paint over the outline of the data area, so the tests keep half a pen width
  // away from it.
  const int h = FLineWid / 2;
  // The tests are strict: with MarginTop 20, Bottom 200 and width 3 (h = 1), rows 22 to 198 pass.
  const bool horizOk = frame.MarginTop + h < p.Y && p.Y < frame.Bottom - h;
  const bool vertOk = frame.MarginLeft + h < p.X && p.X < frame.Right - h;
  // A point far outside maps to the ends of the int range: its offsets are only taken where it lies inside.
  const int px = vertOk ? p.X - frame.OriginX : 0;
  const int py = horizOk ? p.Y - frame.OriginY : 0;
  const auto line = [&canvas](int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };

  const bool horiz = FMode == TCrossHMode::chHoriz || FMode == TCrossHMode::chBoth;
  const bool vert = FMode == TCrossHMode::chVert || FMode == TCrossHMode::chBoth;
  // The horizontal line starts one pixel past the half-width gap at the left edge and ends half a
  // width before Right, both shifted into target coordinates.
  if (horiz && horizOk) line(frame.MarginLeft + h + 1 - frame.OriginX, py, frame.Right - h - frame.OriginX, py);
  if (vert && vertOk) line(px, frame.MarginTop + h + 1 - frame.OriginY, px, frame.Bottom - h - frame.OriginY);
  // The box marks need the point inside in both directions; a point outside in either one draws at
  // most a line.
  if (!horizOk || !vertOk) return;

  if (FMode == TCrossHMode::chCrossBox) {
    // The cross arms reach 13 pixels up and left of the point and 14 right and down, drawn with
    // the crosshair's own pen.
    line(px - 13, py, px + 14, py);
    line(px, py - 13, px, py + 14);
    canvas.Brush().Style = TBrushStyle::bsClear;
    // The boxes are solid whatever the line type and, with a clear brush, unfilled; a white square
    // 3 pixels around the point and a black one 2 pixels around it keep the mark visible on light
    // and dark charts.
    pen.Style = TPenStyle::psSolid;
    pen.Color = clWhite;
    canvas.Rectangle(px - 3, py - 3, px + 4, py + 4);
    pen.Color = clBlack;
    canvas.Rectangle(px - 2, py - 2, px + 3, py + 3);
  } else if (FMode == TCrossHMode::chBox) {
    canvas.Brush().Style = TBrushStyle::bsClear;
    canvas.Rectangle(px - 4, py - 4, px + 5, py + 5);
  }
}

}  // namespace zevo
