#pragma once
// A face loaded from a font file, with the styles it must imitate because the file lacks them.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>

namespace zevo {

class TFontFace {
 public:
  // The face for text asked for in bold and/or italic; nullptr when the file cannot be loaded or has
  // no scalable outlines.
  static std::unique_ptr<TFontFace> Load(FT_Library library, const std::string& path, int index, bool bold,
                                         bool italic);

  // Takes ownership of `face`.
  TFontFace(FT_Face face, bool emboldenGlyphs, bool shearGlyphs)
      : FFace(face), FEmbolden(emboldenGlyphs), FShear(shearGlyphs) {}

  FT_Face Face() const { return FFace.get(); }
  bool EmboldenGlyphs() const { return FEmbolden; }
  bool ShearGlyphs() const { return FShear; }

 private:
  struct TFaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
  };

  std::unique_ptr<FT_FaceRec_, TFaceCloser> FFace;
  bool FEmbolden;
  bool FShear;
};

}  // namespace zevo
