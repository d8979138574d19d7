/*
 * Resolves a TFont to a sized FreeType face through three caches: the last lookup, loaded faces
 * keyed by lowercased family name with bold and italic, and sized faces keyed by face and height.
 * A face is sought through fontconfig by the asked family, then by sans-serif, then loaded from a
 * fixed file path. The singleton owns the FreeType library and the fontconfig start-up, both
 * released in its destructor after the faces.
 */
#include "zevo/platform/GlyphCache.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

namespace zevo {

namespace {
// Used when fontconfig finds nothing at all.
constexpr const char* kKnownSansPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Enough sizes for every font a chart shows at once; beyond it the sized faces start afresh.
constexpr std::size_t kMaxSizedFaces = 256;

// Lowercases byte by byte through unsigned char, so "Arial" and "arial" share one face entry.
std::string Lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

struct TPatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using TPattern = std::unique_ptr<FcPattern, TPatternDeleter>;
}  // namespace

TGlyphCache& TGlyphCache::Instance() {
  static TGlyphCache cache;
  return cache;
}

TGlyphCache::TGlyphCache() {
  if (FT_Init_FreeType(&FLibrary) != 0) FLibrary = nullptr;
}

// Sized faces go before the faces they point into, and faces before the library they were made
// from.
TGlyphCache::~TGlyphCache() {
  FLast = nullptr;
  FSizes.clear();
  FFaces.clear();
  if (FLibrary) FT_Done_FreeType(FLibrary);
  if (FFontconfigStarted) FcFini();
}

TSizedFace& TGlyphCache::Face(const TFont& font) {
  // Only bold and italic change glyphs, so other styles share one cache entry.
  const TFontStyles glyphStyle = font.Style() & (fsBold | fsItalic);
  if (FLast && font.Height() == FLastHeight && glyphStyle == FLastStyle && font.Name() == FLastName) return *FLast;

  TFontFace* face = FindFace(Lowercase(font.Name()), glyphStyle & fsBold, glyphStyle & fsItalic);
  // At the limit the whole size map is dropped; FLast is set again below, so it never points into
  // a cleared entry.
  if (FSizes.size() >= kMaxSizedFaces) FSizes.clear();
  // Keyed by face pointer, so names that fall back to the same face share their sized faces.
  auto& sized = FSizes[{face, font.Height()}];
  if (!sized) sized = std::make_unique<TSizedFace>(face, font.Height());
  FLastName = font.Name();
  FLastStyle = glyphStyle;
  FLastHeight = font.Height();
  FLast = sized.get();
  return *sized;
}

TFontFace* TGlyphCache::FindFace(const std::string& name, bool bold, bool italic) {
  auto& entry = FFaces[{name, bold, italic}];
  // A null entry left by an earlier failure is loaded again on the next lookup.
  if (entry) return entry.get();
  entry = LoadMatch(name, bold, italic);
  if (!entry && name != "sans-serif") entry = LoadMatch("sans-serif", bold, italic);
  // No usable fontconfig: the face every installation of ours has, with imitated styles.
  if (!entry) entry = TFontFace::Load(FLibrary, kKnownSansPath, 0, bold, italic);
  return entry.get();
}

// Asks fontconfig for the closest installed face; its own substitutions end in the default sans-serif
// face.
std::unique_ptr<TFontFace> TGlyphCache::LoadMatch(const std::string& family, bool bold, bool italic) {
  // Without a FreeType library or a working fontconfig no match is tried; once FcInit succeeds,
  // the destructor calls FcFini.
  if (!FLibrary || !FcInit()) return nullptr;
  FFontconfigStarted = true;
  TPattern pattern(FcPatternCreate());
  if (!pattern) return nullptr;
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // Configuration and default substitution must fill the pattern before FcFontMatch can pick a
  // font.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  TPattern match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match) return nullptr;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return nullptr;
  int index = 0;
  // The face index stays 0 when the match carries none.
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  return TFontFace::Load(FLibrary, reinterpret_cast<const char*>(file), index, bold, italic);
}

}  // namespace zevo
