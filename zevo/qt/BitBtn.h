#pragma once
// The stand-in for the framework's push button with a glyph.  As on the platform, the glyph's
// bottom-left pixel names its transparent colour.
#include "zevo/QtExport.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/qt/Button.h"

namespace zevo {

class ZEVO_QT_EXPORT TBitBtn : public TButton {
 public:
  explicit TBitBtn(TForm& owner) : TButton(owner) {}
  std::string_view ClassName() const override { return "TBitBtn"; }

  const TBitmap& Glyph() const { return FGlyph; }
  void SetGlyph(const TBitmap& glyph);

 private:
  TBitmap FGlyph;
};

}  // namespace zevo
