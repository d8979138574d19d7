#pragma once
// The stand-in for the framework's push button with a glyph.  As on the platform, the glyph's
// bottom-left pixel names its transparent colour.
#include "zevo/QtExport.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/qt/Button.h"

namespace zevo {

// A push button that shows a small image, its glyph, beside the caption.
class ZEVO_QT_EXPORT TBitBtn : public TButton {
 public:
  // Puts the button on `owner`'s window, without a glyph.
  explicit TBitBtn(TForm& owner) : TButton(owner) {}
  std::string_view ClassName() const override { return "TBitBtn"; }

  // The image shown at its own size: a copy of the bitmap given, whose bottom-left pixel's colour is
  // transparent wherever it appears; an empty bitmap shows none.  Not stored in form descriptions.
  const TBitmap& Glyph() const { return FGlyph; }
  void SetGlyph(const TBitmap& glyph);

 private:
  TBitmap FGlyph;
};

}  // namespace zevo
