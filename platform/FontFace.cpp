#include "platform/FontFace.h"

namespace zevo {

std::unique_ptr<TFontFace> TFontFace::Load(FT_Library library, const std::string& path, int index,
                                           bool emboldenGlyphs, bool shearGlyphs) {
  FT_Face face = nullptr;
  if (!library || FT_New_Face(library, path.c_str(), index, &face) != 0) return nullptr;
  // Metrics come from the outline units, so bitmap-only faces are refused.
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0 || face->ascender - face->descender <= 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  return std::make_unique<TFontFace>(face, emboldenGlyphs, shearGlyphs);
}

}  // namespace zevo
