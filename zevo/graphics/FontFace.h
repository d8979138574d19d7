#pragma once
// A face loaded from a font file, with the styles it must imitate because the file lacks them.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>
#include <utility>

namespace zevo {

class TFontFace {
 public:
  // The face for text asked for in bold and/or italic; nullptr when the file cannot be loaded or has
  // no scalable outlines.
  static std::unique_ptr<TFontFace> Load(FT_Library library, const std::string& path, int index, bool bold,
                                         bool italic);

  // Takes ownership of `face`, loaded from face `index` of the file at `path`.
  TFontFace(FT_Face face, std::string path, int index, bool emboldenGlyphs, bool shearGlyphs)
      : FFace(face), FPath(std::move(path)), FIndex(index), FEmbolden(emboldenGlyphs), FShear(shearGlyphs) {}

  FT_Face Face() const { return FFace.get(); }
  // Where the face comes from, for other renderers of the same design.
  const std::string& Path() const { return FPath; }
  int Index() const { return FIndex; }
  bool EmboldenGlyphs() const { return FEmbolden; }
  bool ShearGlyphs() const { return FShear; }

 private:
  struct TFaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
  };

  std::unique_ptr<FT_FaceRec_, TFaceCloser> FFace;
  std::string FPath;
  int FIndex;
  bool FEmbolden;
  bool FShear;
};

}  // namespace zevo
