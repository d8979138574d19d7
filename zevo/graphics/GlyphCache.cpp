#include "zevo/graphics/GlyphCache.h"

#include <algorithm>
#include <cctype>

#include "zevo/graphics/FontSubstitutes.h"

namespace zevo {

namespace {
// Used when fontconfig finds nothing at all.
constexpr const char* kKnownSansPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Enough sizes for every font a chart shows at once; beyond it the sized faces start afresh.
constexpr std::size_t kMaxSizedFaces = 256;
// Characters whose fallback face is remembered; beyond it the list starts afresh.
constexpr std::size_t kMaxFallbacks = 4096;

std::string Lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

TGlyphCache& TGlyphCache::Instance() {
  static TGlyphCache cache;
  return cache;
}

TGlyphCache::TGlyphCache() {
  if (FT_Init_FreeType(&FLibrary) != 0) FLibrary = nullptr;
}

TGlyphCache::~TGlyphCache() {
  FLast = nullptr;
  FSizes.clear();
  FFallbacks.clear();
  for (auto& styles : FFallbackOrders)
    for (TFontSet& order : styles) order.reset();
  FFaces.clear();
  FFiles.clear();
  if (FLibrary) FT_Done_FreeType(FLibrary);
  if (FConfig) FcConfigDestroy(FConfig);
}

TSizedFace& TGlyphCache::Face(const TFont& font) {
  const TFontStyles glyphStyle = font.Style() & (fsBold | fsItalic);
  if (FLast && font.Height() == FLastHeight && glyphStyle == FLastStyle && font.Name() == FLastName) return *FLast;

  const bool bold = glyphStyle & fsBold, italic = glyphStyle & fsItalic;
  TFontFace* face = FindFace(Lowercase(font.Name()), bold, italic);
  if (FSizes.size() >= kMaxSizedFaces) FSizes.clear();
  auto& sized = FSizes[{face, font.Height()}];
  if (!sized) {
    sized = std::make_unique<TSizedFace>(
        face, font.Height(), [this, bold, italic](char32_t c) { return FallbackFace(c, bold, italic); });
  }
  FLastName = font.Name();
  FLastStyle = glyphStyle;
  FLastHeight = font.Height();
  FLast = sized.get();
  return *sized;
}

std::string TGlyphCache::FamilyOf(const TFont& font) {
  const TFontFace* face = FindFace(Lowercase(font.Name()), font.Style() & fsBold, font.Style() & fsItalic);
  return face && face->Face()->family_name ? face->Face()->family_name : "";
}

// The system's configuration with our substitutes added; nullptr when fontconfig cannot start, and
// the system's rules alone when ours do not load.
FcConfig* TGlyphCache::Config() {
  if (FConfigTried) return FConfig;
  FConfigTried = true;
  FConfig = FcInitLoadConfigAndFonts();
  if (FConfig) {
    const auto* rules = reinterpret_cast<const FcChar8*>(FontSubstituteRules());
    FcConfigParseAndLoadFromMemory(FConfig, rules, FcFalse);
  }
  return FConfig;
}

TFontFace* TGlyphCache::FindFace(const std::string& name, bool bold, bool italic) {
  TFontFace*& entry = FFaces[{name, bold, italic}];
  if (entry) return entry;
  if (const auto file = MatchFile(name, bold, italic)) entry = FaceInFile(*file, bold, italic);
  if (!entry && name != "sans-serif") {
    if (const auto file = MatchFile("sans-serif", bold, italic)) entry = FaceInFile(*file, bold, italic);
  }
  // No usable fontconfig: the face every installation of ours has, with imitated styles.
  if (!entry) entry = FaceInFile({kKnownSansPath, 0}, bold, italic);
  return entry;
}

// The pattern of a family in a style, with fontconfig's substitutions applied.
TGlyphCache::TPattern TGlyphCache::StylePattern(const std::string& family, bool bold, bool italic) {
  FcConfig* config = Config();
  if (!FLibrary || !config) return nullptr;
  TPattern pattern(FcPatternCreate());
  if (!pattern) return nullptr;
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

// Asks fontconfig for the closest installed face; its own substitutions end in the default sans-serif
// face.
std::optional<TGlyphCache::TFaceFile> TGlyphCache::MatchFile(const std::string& family, bool bold, bool italic) {
  const TPattern pattern = StylePattern(family, bold, italic);
  if (!pattern) return std::nullopt;
  FcResult result = FcResultNoMatch;
  const TPattern match(FcFontMatch(FConfig, pattern.get(), &result));
  return match ? FileOf(match.get()) : std::nullopt;
}

std::optional<TGlyphCache::TFaceFile> TGlyphCache::FileOf(FcPattern* font) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
  int index = 0;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  return TFaceFile{reinterpret_cast<const char*>(file), index};
}

TFontFace* TGlyphCache::FaceInFile(const TFaceFile& file, bool bold, bool italic) {
  auto& face = FFiles[{file.Path, file.Index, bold, italic}];
  if (!face) face = TFontFace::Load(FLibrary, file.Path, file.Index, bold, italic);
  return face.get();
}

// A face that has a character the asked face lacks (U+FFFD of malformed text, symbols, other
// scripts): the first face in fontconfig's order of sans-serif faces of the style that has it.
const TFontFace* TGlyphCache::FallbackFace(char32_t c, bool bold, bool italic) {
  const std::tuple key{c, bold, italic};
  if (const auto known = FFallbacks.find(key); known != FFallbacks.end()) return known->second;
  if (FFallbacks.size() >= kMaxFallbacks) FFallbacks.clear();
  TFontFace*& face = FFallbacks[key];
  const FcFontSet* order = FallbackOrder(bold, italic);
  for (int i = 0; order && i < order->nfont && !face; ++i) {
    FcCharSet* has = nullptr;
    if (FcPatternGetCharSet(order->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, c))
      continue;
    if (const auto file = FileOf(order->fonts[i])) face = FaceInFile(*file, bold, italic);
    if (face && FT_Get_Char_Index(face->Face(), c) == 0) face = nullptr;
  }
  return face;
}

const FcFontSet* TGlyphCache::FallbackOrder(bool bold, bool italic) {
  TFontSet& order = FFallbackOrders[bold][italic];
  if (!order) {
    const TPattern pattern = StylePattern("sans-serif", bold, italic);
    FcResult result = FcResultNoMatch;
    // Trimmed: faces that add no character to those before them are left out.
    if (pattern) order.reset(FcFontSort(FConfig, pattern.get(), FcTrue, nullptr, &result));
  }
  return order.get();
}

}  // namespace zevo
