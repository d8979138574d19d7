#pragma once
// Writes a form description's tree as text, indented two spaces per level, lines ending in LF.
// Strings longer than StringPieceLength bytes are split into pieces joined by + on lines of their
// own, never inside a UTF-8 character; reading the text back gives the same tree.
#include <cstddef>
#include <string>

#include "zevo/persistence/DescriptionTree.h"

namespace zevo {

inline constexpr std::size_t StringPieceLength = 64;

std::string FormatFormDescription(const TDescriptionObject& description);

}  // namespace zevo
