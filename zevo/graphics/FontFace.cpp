#include "zevo/graphics/FontFace.h"

#include FT_TRUETYPE_TABLES_H

namespace zevo {

std::unique_ptr<TFontFace> TFontFace::Load(FT_Library library, const std::string& path, int index, bool bold,
                                           bool italic) {
  FT_Face face = nullptr;
  if (!library || FT_New_Face(library, path.c_str(), index, &face) != 0) return nullptr;
  // Metrics come from the outline units, so bitmap-only faces are refused.
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0 || face->ascender - face->descender <= 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  // The file's own style decides what must be imitated (a matcher may report the asked style instead).
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const bool boldFile = (face->style_flags & FT_STYLE_FLAG_BOLD) || (os2 && os2->usWeightClass >= 600);
  const bool italicFile = face->style_flags & FT_STYLE_FLAG_ITALIC;
  return std::make_unique<TFontFace>(face, path, index, bold && !boldFile, italic && !italicFile);
}

}  // namespace zevo
