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

class ZEVO_EXPORT TCustomTextLabel : public TSettingsObject {
 public:
  TCustomTextLabel();
  // The owned font reports to this label, so a label is not copied: Assign copies its settings.
  TCustomTextLabel(const TCustomTextLabel&) = delete;
  TCustomTextLabel& operator=(const TCustomTextLabel&) = delete;
  std::string_view ClassName() const override { return "TCustomTextLabel"; }

  // Every accepted assignment stores and then notifies, also when the value does not change.
  double PosX() const { return FPosX; }
  void SetPosX(double value);
  double PosY() const { return FPosY; }
  void SetPosY(double value);
  // Values outside 1..16 are ignored: nothing is stored and nobody is notified.
  int Layer() const { return FLayer; }
  void SetLayer(int value);
  TTxtLblAttachMode AttachToData() const { return FAttachToData; }
  void SetAttachToData(TTxtLblAttachMode value);
  TColor ColorBkg() const { return FColorBkg; }
  void SetColorBkg(TColor value);
  TColor ColorBorder() const { return FColorBorder; }
  void SetColorBorder(TColor value);
  TColor ColorShadow() const { return FColorShadow; }
  void SetColorShadow(TColor value);
  int ShadowDx() const { return FShadowDx; }
  void SetShadowDx(int value);
  int ShadowDy() const { return FShadowDy; }
  void SetShadowDy(int value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TVerticalAlignment VerticalAlignment() const { return FVerticalAlignment; }
  void SetVerticalAlignment(TVerticalAlignment value);
  // The owned font, whose changes in place this label reports.
  TFont& Font() { return FFont; }
  const TFont& Font() const { return FFont; }
  // Copies the given font into the owned one and notifies once.
  void SetFont(const TFont& value);
  TTxtLblMode Mode() const { return FMode; }
  void SetMode(TTxtLblMode value);
  // A line feed starts a new line; every other character below 32 is stored as a space.
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);

  // Copies every field and the font of another label without checks or notification (the change
  // notification stays this label's own); any other class raises the framework's assignment error.
  void Assign(const TPersistent& source) override;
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

class ZEVO_EXPORT TTextLabel : public TCustomTextLabel {
 public:
  std::string_view ClassName() const override { return "TTextLabel"; }
  std::span<const TPropertyInfo> PublishedProperties() const override;
};

}  // namespace zevo
