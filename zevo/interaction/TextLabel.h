#pragma once
// Text labels: captions of one or more lines placed at a point given in pixels or in the world
// coordinates of a layer, with no frame, a background, a bordered box, an underline or a drop shadow.
// TCustomTextLabel holds the fields and the behaviour; TTextLabel publishes the properties.
#include <span>
#include <string>
#include <string_view>

#include "zevo/Export.h"
#include "zevo/chart/LayerMapping.h"
#include "zevo/graphics/Canvas.h"
#include "zevo/graphics/Font.h"
#include "zevo/persistence/Object.h"
#include "zevo/persistence/Published.h"
#include "zevo/persistence/SettingsObject.h"
#include "zevo/support/Enums.h"

namespace zevo {

// A text label's settings and drawing, without published properties; the chart's labels are
// TTextLabel.  A change repaints the chart that owns the label when it repaints automatically.
class ZEVO_EXPORT TCustomTextLabel : public TSettingsObject {
 public:
  // A visible tlsimple label with no caption at control pixel (100, 10) on a silver (0xC0C0C0)
  // background; the chart sets its own labels up differently (TVexplot::TextLabel).
  TCustomTextLabel();
  // The owned font reports to this label, so a label is not copied: Assign copies its settings.
  TCustomTextLabel(const TCustomTextLabel&) = delete;
  TCustomTextLabel& operator=(const TCustomTextLabel&) = delete;
  std::string_view ClassName() const override { return "TCustomTextLabel"; }

  // Every accepted assignment stores and then notifies, also when the value does not change.
  // PosX: the anchor's x, a world x in the label's layer when AttachToData attaches x, otherwise a
  // control pixel (rounded); NaN and infinities raise EConvertError.  The chart's labels start at 0.
  double PosX() const { return FPosX; }
  void SetPosX(double value);
  // The anchor's y, as PosX: world y when AttachToData attaches y, otherwise a control pixel.
  double PosY() const { return FPosY; }
  void SetPosY(double value);
  // Values outside 1..16 are ignored: nothing is stored and nobody is notified.
  int Layer() const { return FLayer; }
  void SetLayer(int value);
  // Which of PosX and PosY are world coordinates that follow the data (the others are pixels and stay
  // put when the ranges change).  The chart's labels start with both attached.
  TTxtLblAttachMode AttachToData() const { return FAttachToData; }
  void SetAttachToData(TTxtLblAttachMode value);
  // The fill of the box and of the text cells unless Transparent; the chart's labels start white.
  TColor ColorBkg() const { return FColorBkg; }
  void SetColorBkg(TColor value);
  // The frame of tlBox and tlShadow and the line of tlUnderline; black at first.
  TColor ColorBorder() const { return FColorBorder; }
  void SetColorBorder(TColor value);
  // The shadow of tlShadow; grey (0x808080) at first.
  TColor ColorShadow() const { return FColorShadow; }
  void SetColorShadow(TColor value);
  // How far the shadow of tlShadow lies to the right of the box, in pixels (negative: to the left).
  // The chart's labels start at 3.
  int ShadowDx() const { return FShadowDx; }
  void SetShadowDx(int value);
  // How far the shadow lies below the box, in pixels (negative: above); the chart's labels start at 3.
  int ShadowDy() const { return FShadowDy; }
  void SetShadowDy(int value);
  // True: nothing is filled, the data shows through behind the text; off at first.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  // Where the text lies against the anchor: starting at it, ending at it or centred on it (the
  // default); the lines of a caption are aligned the same way among themselves.
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  // Which edge of the text block the anchor is on: vaTop hangs the text below it, vaBottom (the
  // default) stands it above it, vaCenter centres it.
  TVerticalAlignment VerticalAlignment() const { return FVerticalAlignment; }
  void SetVerticalAlignment(TVerticalAlignment value);
  // The owned font, whose changes in place this label reports.
  TFont& Font() { return FFont; }
  // The owned font, read-only.
  const TFont& Font() const { return FFont; }
  // Copies the given font into the owned one and notifies once.
  void SetFont(const TFont& value);
  // How the label is drawn: tlOff nothing, tlsimple the text on its background, tlBox in a framed box,
  // tlUnderline underlined, tlShadow in a framed box with a shadow.  The box reaches 4 pixels beyond the
  // text on either side and 2 above and below.  The chart's labels start off.
  TTxtLblMode Mode() const { return FMode; }
  void SetMode(TTxtLblMode value);
  // A line feed starts a new line; every other character below 32 is stored as a space.
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string value);
  // False hides the label whatever its Mode; the chart's labels start hidden.
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);

  // Copies every field and the font of another label without checks or notification (the change
  // notification stays this label's own); any other class raises the framework's assignment error.
  void Assign(const TPersistent& source) override;
  // Copies this label into `dest` as dest.Assign does.  `dest` must be a label of this label's class or
  // of a base of it (a plain label cannot fill a TTextLabel); otherwise the framework's assignment
  // error is raised.
  void AssignTo(TPersistent& dest) const;

  // Shown and draggable: visible and not off (the layer's visibility is the chart's to check).
  bool Shown() const { return FVisible && FMode != TTxtLblMode::tlOff; }
  // The control pixel of the anchor: attached coordinates mapped through the layer, the others
  // rounded as pixels.
  TPoint AnchorPixel(const TLayerMapping& mapping) const;
  // Draws the label (whatever its Mode and visibility: the caller decides) onto a canvas whose pixel
  // (0, 0) is the control pixel `origin`.  Pen width 1; the canvas font becomes the label's.
  void Draw(TCanvas& canvas, const TLayerMapping& mapping, TPoint origin) const;

 private:
  double FPosX = 100;
  double FPosY = 10;
  int FLayer = 1;
  int FShadowDx = 0;
  int FShadowDy = 0;
  TColor FColorShadow = 0x808080;
  TAlignment FAlignment = TAlignment::taCenter;
  TVerticalAlignment FVerticalAlignment = TVerticalAlignment::vaBottom;
  TTxtLblAttachMode FAttachToData = TTxtLblAttachMode::tlamNone;
  TColor FColorBkg = 0xC0C0C0;
  TColor FColorBorder = clBlack;
  bool FTransparent = false;
  TFont FFont;
  std::string FCaption;
  TTxtLblMode FMode = TTxtLblMode::tlsimple;
  bool FVisible = true;
};

// A text label with its published properties, as the chart's 50 labels (TVexplot::TextLabel) are
// stored in form descriptions.
class ZEVO_EXPORT TTextLabel : public TCustomTextLabel {
 public:
  std::string_view ClassName() const override { return "TTextLabel"; }
  std::span<const TPropertyInfo> PublishedProperties() const override;
};

}  // namespace zevo
