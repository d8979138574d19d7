/*
 * Holds a text label's settings and draws it. Each setter stores its value and calls Changed, and
 * a change to the font calls Changed through the font's callback. AnchorPixel maps each axis
 * through the layer only when AttachToData attaches it; otherwise PosX and PosY are used as
 * pixels. Draw measures the caption's lines and places the block around the anchor by the
 * alignments. It then paints the mode's box and writes the lines. PublishedProperties lists the
 * properties with their getters and setters.
 */
#include "zevo/interaction/TextLabel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace zevo {

namespace {

// Rounds to the nearest integer, halves to the even neighbour; far-off values are held inside the
// integer range first, as the mapping holds its results.
int RoundPixel(double v) {
  // NaN gives 0, and the clamp keeps the int conversion in range.
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(v, -2.0e9, 2.0e9)));
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // "a\nb\n" gives "a", "b" and a final empty line; an empty text gives one empty line, and every
  // line counts toward the block height.
  for (std::size_t pos = text.find('\n'); pos != std::string_view::npos; pos = text.find('\n', start)) {
    lines.push_back(text.substr(start, pos - start));
    start = pos + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

TCustomTextLabel::TCustomTextLabel() {
  FFont.SetOnChange([this](TObject*) { Changed(); });
}

void TCustomTextLabel::SetPosX(double value) {
  FPosX = FiniteValue(value, "PosX");
  Changed();
}

void TCustomTextLabel::SetPosY(double value) {
  FPosY = FiniteValue(value, "PosY");
  Changed();
}

void TCustomTextLabel::SetLayer(int value) {
  // A layer outside 1..LayerCount is ignored, and Changed is not called.
  if (value < 1 || value > LayerCount) return;
  FLayer = value;
  Changed();
}

void TCustomTextLabel::SetAttachToData(TTxtLblAttachMode value) {
  FAttachToData = value;
  Changed();
}

void TCustomTextLabel::SetColorBkg(TColor value) {
  FColorBkg = value;
  Changed();
}

void TCustomTextLabel::SetColorBorder(TColor value) {
  FColorBorder = value;
  Changed();
}

void TCustomTextLabel::SetColorShadow(TColor value) {
  FColorShadow = value;
  Changed();
}

void TCustomTextLabel::SetShadowDx(int value) {
  FShadowDx = value;
  Changed();
}

void TCustomTextLabel::SetShadowDy(int value) {
  FShadowDy = value;
  Changed();
}

void TCustomTextLabel::SetTransparent(bool value) {
  FTransparent = value;
  Changed();
}

void TCustomTextLabel::SetAlignment(TAlignment value) {
  FAlignment = value;
  Changed();
}

void TCustomTextLabel::SetVerticalAlignment(TVerticalAlignment value) {
  FVerticalAlignment = value;
  Changed();
}

void TCustomTextLabel::SetFont(const TFont& value) {
  FFont.Assign(value);
  Changed();
}

void TCustomTextLabel::SetMode(TTxtLblMode value) {
  FMode = value;
  Changed();
}

void TCustomTextLabel::SetCaption(std::string value) {
  CheckTextLength(value, "Caption");
  // Control characters other than newline become spaces, so only '\n' splits lines in Draw; the
  // length check runs before this, and the replacement keeps the length.
  for (char& c : value)
    if (static_cast<unsigned char>(c) < 32 && c != '\n') c = ' ';
  FCaption = std::move(value);
  Changed();
}

void TCustomTextLabel::SetVisible(bool value) {
  FVisible = value;
  Changed();
}

void TCustomTextLabel::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TCustomTextLabel*>(&source);
  // A source that is not a label goes to the base class.
  if (other == nullptr) return TPersistent::Assign(source);
  if (other == this) return;
  // The fields are copied directly, so the setters' checks and Changed do not run here.
  FPosX = other->FPosX;
  FPosY = other->FPosY;
  FLayer = other->FLayer;
  FShadowDx = other->FShadowDx;
  FShadowDy = other->FShadowDy;
  FColorShadow = other->FColorShadow;
  FAlignment = other->FAlignment;
  FVerticalAlignment = other->FVerticalAlignment;
  FAttachToData = other->FAttachToData;
  FColorBkg = other->FColorBkg;
  FColorBorder = other->FColorBorder;
  FTransparent = other->FTransparent;
  FFont.Assign(other->FFont);
  FCaption = other->FCaption;
  FMode = other->FMode;
  FVisible = other->FVisible;
}

void TCustomTextLabel::AssignTo(TPersistent& dest) const {
  // The label must be an instance of the destination's class: a published label may fill a plain one,
  // not the other way round.
  const bool destIsLabel = dynamic_cast<const TCustomTextLabel*>(&dest) != nullptr;
  const bool destNeedsPublished = dynamic_cast<const TTextLabel*>(&dest) != nullptr;
  const bool selfIsPublished = dynamic_cast<const TTextLabel*>(this) != nullptr;
  // Filling a published label from a plain one takes the AssignError path, and so does any
  // destination that is not a label.
  if (!destIsLabel || (destNeedsPublished && !selfIsPublished)) AssignError(this, dest);
  dest.Assign(*this);
}

TPoint TCustomTextLabel::AnchorPixel(const TLayerMapping& mapping) const {
  const TPoint mapped = mapping.WorldToPixel(FLayer, FPosX, FPosY);
  const bool x = FAttachToData == TTxtLblAttachMode::tlamXOnly || FAttachToData == TTxtLblAttachMode::tlamBoth;
  const bool y = FAttachToData == TTxtLblAttachMode::tlamYOnly || FAttachToData == TTxtLblAttachMode::tlamBoth;
  // Unattached axes round the position as a pixel: with tlamYOnly and PosX 10.5, x is 10 (the half
  // goes to the even neighbour), while y comes from the mapping.
  return {x ? mapped.X : RoundPixel(FPosX), y ? mapped.Y : RoundPixel(FPosY)};
}

void TCustomTextLabel::Draw(TCanvas& canvas, const TLayerMapping& mapping, TPoint origin) const {
  const TPoint anchor = AnchorPixel(mapping);
  int ax = anchor.X - origin.X;
  int ay = anchor.Y - origin.Y;

  canvas.Font() = FFont;
  TPen& pen = canvas.Pen();
  TBrush& brush = canvas.Brush();
  pen.Width = 1;
  pen.Color = FColorBorder;
  pen.Style = TPenStyle::psSolid;
  brush.Color = FColorBkg;
  brush.Style = FTransparent ? TBrushStyle::bsClear : TBrushStyle::bsSolid;

  const std::vector<std::string_view> lines = SplitLines(FCaption);
  const int n = static_cast<int>(lines.size());
  int w = 0;
  for (std::string_view line : lines) w = std::max(w, canvas.TextWidth(line));
  // When every line measures zero, for example with an empty caption, the width is measured on the
  // whole caption.
  if (w == 0) w = canvas.TextWidth(FCaption);
  // One line's height is measured on the whole caption, and the block is that height times the
  // line count: 3 lines with h 12 give 36.
  const int h = canvas.TextHeight(FCaption);
  const int blockHeight = h * n;

  // From here (ax, ay) is the bottom-left corner of the text block.
  switch (FVerticalAlignment) {
    // vaTop puts the anchor on the block's top, so the bottom lies blockHeight below it; vaCenter
    // puts it half the block above the bottom.
    case TVerticalAlignment::vaTop: ay += blockHeight; break;
    case TVerticalAlignment::vaCenter: ay += blockHeight / 2; break;
    case TVerticalAlignment::vaBottom: break;
  }
  switch (FAlignment) {
    case TAlignment::taRightJustify: ax -= w; break;
    case TAlignment::taCenter: ax -= w / 2; break;
    case TAlignment::taLeftJustify: break;
  }
  // The box pads the block by 4 pixels left and right and by 2 pixels top and bottom.
  const TRect box{ax - 4, ay - blockHeight - 2, ax + w + 4, ay + 2};

  switch (FMode) {
    // tlOff leaves the canvas' font, pen and brush changed but draws nothing.
    case TTxtLblMode::tlOff: return;
    case TTxtLblMode::tlsimple:
    case TTxtLblMode::tlUnderline:
      if (!FTransparent) {
        // The pen takes the background colour, so the filled box shows no border.
        pen.Color = FColorBkg;
        canvas.Rectangle(box);
      }
      if (FMode == TTxtLblMode::tlUnderline) {
        pen.Color = FColorBorder;
        // The underline runs along the block's bottom edge, across the widest line's width.
        canvas.MoveTo(ax, ay);
        canvas.LineTo(ax + w, ay);
      }
      break;
    case TTxtLblMode::tlBox: canvas.Rectangle(box); break;
    case TTxtLblMode::tlShadow:
      pen.Color = FColorShadow;
      brush.Color = FColorShadow;
      // The shadow, offset by ShadowDx and ShadowDy, is painted first so that the box covers all
      // of it but the offset.
      canvas.Rectangle(box.Left + FShadowDx, box.Top + FShadowDy, box.Right + FShadowDx, box.Bottom + FShadowDy);
      pen.Color = FColorBorder;
      brush.Color = FColorBkg;
      canvas.Rectangle(box);
      break;
  }

  if (n == 1) {
    // A single line is written at the block's top, which is h above the bottom.
    canvas.TextOut(ax, ay - h, FCaption);
    return;
  }
  for (int k = 0; k < n; ++k) {
    const std::string_view line = lines[static_cast<std::size_t>(k)];
    int dx = 0;
    if (FAlignment == TAlignment::taRightJustify) dx = w - canvas.TextWidth(line);
    if (FAlignment == TAlignment::taCenter) dx = (w - canvas.TextWidth(line)) / 2;
    canvas.TextOut(ax + dx, ay - blockHeight + k * h, line);
  }
}

std::span<const TPropertyInfo> TTextLabel::PublishedProperties() const {
  using C = TCustomTextLabel;
  // The table is built once and shared by every label; Font is listed with no setter and is edited
  // in place.
  static const auto table = std::to_array<TPropertyInfo>({
      Property<&C::PosX, &C::SetPosX>("PosX"),
      Property<&C::PosY, &C::SetPosY>("PosY"),
      Property<&C::Layer, &C::SetLayer>("Layer"),
      Property<&C::AttachToData, &C::SetAttachToData>("AttachToData"),
      ColorProperty<&C::ColorBkg, &C::SetColorBkg>("ColorBkg"),
      ColorProperty<&C::ColorBorder, &C::SetColorBorder>("ColorBorder"),
      ColorProperty<&C::ColorShadow, &C::SetColorShadow>("ColorShadow"),
      Property<&C::ShadowDx, &C::SetShadowDx>("ShadowDx"),
      Property<&C::ShadowDy, &C::SetShadowDy>("ShadowDy"),
      Property<&C::Transparent, &C::SetTransparent>("Transparent"),
      Property<&C::Alignment, &C::SetAlignment>("Alignment"),
      Property<&C::VerticalAlignment, &C::SetVerticalAlignment>("VerticalAlignment"),
      ObjectProperty<C, TFont, &C::Font>("Font", "TFont"),
      Property<&C::Mode, &C::SetMode>("Mode"),
      Property<&C::Caption, &C::SetCaption>("Caption"),
      Property<&C::Visible, &C::SetVisible>("Visible"),
  });
  return table;
}

}  // namespace zevo
