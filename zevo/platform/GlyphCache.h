#pragma once
// The process-wide cache behind text rendering: faces found by name and style through fontconfig
// (anything not installed falls back to the default sans-serif face), and their sized forms.  A
// resource cache only; it holds no drawing state.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "zevo/platform/Font.h"
#include "zevo/platform/FontFace.h"
#include "zevo/platform/SizedFace.h"

namespace zevo {

class TGlyphCache {
 public:
  static TGlyphCache& Instance();
  ~TGlyphCache();
  TGlyphCache(const TGlyphCache&) = delete;
  TGlyphCache& operator=(const TGlyphCache&) = delete;

  // The sized face for a font's name, bold and italic style and height.
  TSizedFace& Face(const TFont& font);

 private:
  TGlyphCache();
  TFontFace* FindFace(const std::string& name, bool bold, bool italic);
  std::unique_ptr<TFontFace> LoadMatch(const std::string& family, bool bold, bool italic);

  FT_Library FLibrary = nullptr;
  bool FFontconfigStarted = false;  // its configuration is released with the cache
  std::map<std::tuple<std::string, bool, bool>, std::unique_ptr<TFontFace>> FFaces;
  std::map<std::tuple<TFontFace*, int>, std::unique_ptr<TSizedFace>> FSizes;
  // The last lookup, so repeated text in one font skips the maps.
  std::string FLastName;
  TFontStyles FLastStyle = 0;
  int FLastHeight = 0;
  TSizedFace* FLast = nullptr;
};

}  // namespace zevo
