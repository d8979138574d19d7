#pragma once
// Form descriptions: a component's settings and those of the components it owns, as text.
//
//   object Form1: TForm1
//     Left = 351
//     Caption = 'Moving Objects'
//     object Vexplot1: TVexplot
//       Scale1X.RangeHigh = 250.000000000000000000
//       OnMouseMoveInChart = Vexplot1MouseMoveInChart
//     end
//   end
//
// Writing lists, in table order, the properties whose values differ from their defaults (those of a
// new instance where the class can make one, else the declared defaults), settings objects by
// dotted names, then the owned components in their order; writing what was read gives the same
// text.  Reading is all or nothing (see DescriptionLoader.h): a fault raises EReadError with its line
// and column and leaves every component as it was.  Reading makes the described components as
// described: a value the text does not list goes back to its default.  Event names bind to the
// handlers registered with the component or its owners.  While a description is read, each setter
// stores its own value only; rules that tie it to another property (a size against the margins, a
// range against its minimum) wait for Loaded, so the values may come in any order and whatever is
// written reads back as it was.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "zevo/Export.h"
#include "zevo/persistence/Component.h"
#include "zevo/persistence/DescriptionTree.h"
#include "zevo/persistence/FilerErrors.h"

namespace zevo {

// Larger texts are refused unread.
inline constexpr std::size_t MaxDescriptionSize = 16 * 1024 * 1024;

// The tree that writing `component` produces.
ZEVO_EXPORT TDescriptionObject DescribeComponent(TComponent& component);

// The form description of `component` and the components it owns, as text.
ZEVO_EXPORT std::string WriteFormDescription(TComponent& component);
// Reads `text` into `component` and the components it owns, all or nothing; raises EReadError for a
// fault (a text of more than MaxDescriptionSize bytes among them) and then changes nothing.
ZEVO_EXPORT void ReadFormDescription(TComponent& component, std::string_view text);

// Streams and files; a file is written whole or not at all (EWriteError), and one that cannot be
// read raises EReadError naming it.
ZEVO_EXPORT void SaveFormDescription(TComponent& component, std::ostream& out);
// Writes the file through a temporary beside it (`path` with ".new" appended) that replaces it, so a
// failed write leaves the old file whole.
ZEVO_EXPORT void SaveFormDescription(TComponent& component, const std::filesystem::path& path);
// Reads the stream to its end, as ReadFormDescription reads a text; a stream longer than
// MaxDescriptionSize bytes, or one that fails, raises EReadError.
ZEVO_EXPORT void LoadFormDescription(TComponent& component, std::istream& in);
// Reads a file as the stream overload does; errors name the file as their source.
ZEVO_EXPORT void LoadFormDescription(TComponent& component, const std::filesystem::path& path);

}  // namespace zevo
