#pragma once
// The fontconfig rules that give classic face names faces of the same widths.  They are kept in
// zevo/graphics/fontconfig/zevo-substitutes.conf (installed beside the component for other programs);
// the build copies the file's text into the library, so the text engine needs no path at run time.

namespace zevo {

// The whole configuration file, NUL-terminated.
const char* FontSubstituteRules();

}  // namespace zevo
