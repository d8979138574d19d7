#pragma once
// The process-wide cache behind text rendering: faces found by name and style through fontconfig
// (anything not installed falls back to the default sans-serif face), and their sized forms.  A
// resource cache only; it holds no drawing state.
//
// Fontconfig is asked through a configuration of our own: the system's rules plus the substitutes
// the component ships (FontSubstitutes.h), so classic face names find faces of the same widths
// without any change to the system's or the user's configuration.
#include <fontconfig/fontconfig.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "zevo/graphics/Font.h"
#include "zevo/graphics/FontFace.h"
#include "zevo/graphics/SizedFace.h"

namespace zevo {

class TGlyphCache {
 public:
  static TGlyphCache& Instance();
  ~TGlyphCache();
  TGlyphCache(const TGlyphCache&) = delete;
  TGlyphCache& operator=(const TGlyphCache&) = delete;

  // The sized face for a font's name, bold and italic style and height.
  TSizedFace& Face(const TFont& font);
  // The family name of the installed face that draws a font; empty when no face could be loaded.
  std::string FamilyOf(const TFont& font);

 private:
  // A face in a font file.
  struct TFaceFile {
    std::string Path;
    int Index = 0;
  };

  struct TPatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
  };
  using TPattern = std::unique_ptr<FcPattern, TPatternDeleter>;
  struct TFontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
  };
  using TFontSet = std::unique_ptr<FcFontSet, TFontSetDeleter>;

  TGlyphCache();
  FcConfig* Config();
  TFontFace* FindFace(const std::string& name, bool bold, bool italic);
  TPattern StylePattern(const std::string& family, bool bold, bool italic);
  std::optional<TFaceFile> MatchFile(const std::string& family, bool bold, bool italic);
  static std::optional<TFaceFile> FileOf(FcPattern* font);
  TFontFace* FaceInFile(const TFaceFile& file, bool bold, bool italic);
  const TFontFace* FallbackFace(char32_t c, bool bold, bool italic);
  const FcFontSet* FallbackOrder(bool bold, bool italic);

  FT_Library FLibrary = nullptr;
  FcConfig* FConfig = nullptr;
  bool FConfigTried = false;
  // Faces by file and style; the maps below refer into it.
  std::map<std::tuple<std::string, int, bool, bool>, std::unique_ptr<TFontFace>> FFiles;
  std::map<std::tuple<std::string, bool, bool>, TFontFace*> FFaces;       // by lower-case name
  std::map<std::tuple<char32_t, bool, bool>, TFontFace*> FFallbacks;      // by missing character
  std::array<std::array<TFontSet, 2>, 2> FFallbackOrders;  // by bold, italic: faces to look in
  std::map<std::tuple<TFontFace*, int>, std::unique_ptr<TSizedFace>> FSizes;
  // The last lookup, so repeated text in one font skips the maps.
  std::string FLastName;
  TFontStyles FLastStyle = 0;
  int FLastHeight = 0;
  TSizedFace* FLast = nullptr;
};

}  // namespace zevo
