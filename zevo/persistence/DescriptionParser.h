#pragma once
// Reads the text of a form description into its tree:
//   object Form1: TForm1          (the name may be left out: object TForm1)
//     Left = 192                  integers, also $hexadecimal; floats in any usual form
//     Caption = 'It''s' + #13     strings: quoted pieces and #codes, joined by + across lines
//     Font.Style = [fsBold]       sets of names; names (True, clRed, handlers, components)
//     object Vexplot1: TVexplot   nested objects
//     end
//   end
// Nothing else may follow the outermost end.  Objects nest at most MaxObjectDepth deep and a value
// joins strings up to TDescriptionLexer::MaxStringLength bytes; any fault raises EReadError with
// its line and column.  A text of more than MaxDescriptionSize bytes is refused unread.  The tree
// takes at most a few times the text's size, however the text is laid out.
#include <string_view>

#include "zevo/persistence/DescriptionTree.h"

namespace zevo {

inline constexpr int MaxObjectDepth = 32;

TDescriptionObject ParseFormDescription(std::string_view text);

}  // namespace zevo
