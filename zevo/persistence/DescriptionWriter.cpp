/*
 * Renders a TDescriptionObject tree as text by recursion: WriteObject writes the header, each
 * property line, each child two spaces deeper, then "end". WriteValue writes one value after the "
 * =" already on the line: integers, floats and names as their text, sets spaced with ", ", strings
 * quoted by PropertyText. A string longer than StringPieceLength bytes is cut by Pieces into
 * several quoted pieces on lines of their own joined by " +".
 */
#include "zevo/persistence/DescriptionWriter.h"

#include "zevo/persistence/Published.h"
#include "zevo/persistence/Utf8.h"

namespace zevo {

namespace {

// Pieces of at most StringPieceLength bytes, cut between characters.
std::vector<std::string_view> Pieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  // Only a longer text is cut: one of exactly StringPieceLength bytes stays whole, and an empty
  // one gives one empty piece, still written as a quoted string.
  while (text.size() > StringPieceLength) {
    pieces.push_back(CutAtCharBoundary(text, StringPieceLength));
    // Advances by the piece actually cut, which can be shorter when the cut moves back to a
    // character boundary.
    text.remove_prefix(pieces.back().size());
  }
  pieces.push_back(text);
  return pieces;
}

void WriteValue(std::string& out, const TDescriptionValue& value, const std::string& indent) {
  switch (value.Kind) {
    case TValueKind::vkInteger:
    case TValueKind::vkFloat:
    case TValueKind::vkIdent:
      out += ' ';
      out += value.Text;
      return;
    case TValueKind::vkSet: {
      out += " [";
      for (std::size_t i = 0; i < value.Elements.size(); ++i) {
        if (i > 0) out += ", ";
        out += value.Elements[i];
      }
      out += ']';
      return;
    }
    case TValueKind::vkString:
      break;
  }
  const std::vector<std::string_view> pieces = Pieces(value.Text);
  if (pieces.size() == 1) {
    out += ' ';
    out += PropertyText(std::string(pieces.front()));
    return;
  }
  // A 150-byte ASCII text gives pieces of 64, 64 and 22 bytes, each on its own line two spaces
  // deeper than the property, all but the last ending in " +".
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    out += '\n';
    out += indent;
    out += "  ";
    out += PropertyText(std::string(pieces[i]));
    if (i + 1 < pieces.size()) out += " +";
  }
}

void WriteObject(std::string& out, const TDescriptionObject& object, const std::string& indent) {
  out += indent;
  out += "object ";
  // An empty name drops "Name: ", giving the "object TClass" form the reader also accepts.
  if (!object.Name().empty()) {
    out += object.Name();
    out += ": ";
  }
  out += object.ClassName();
  out += '\n';
  const std::string inner = indent + "  ";
  for (const TDescriptionProperty& property : object.Properties) {
    out += inner;
    out += property.Name;
    out += " =";
    WriteValue(out, property.Value, inner);
    out += '\n';
  }
  for (const TDescriptionObject& child : object.Children) WriteObject(out, child, inner);
  out += indent;
  out += "end\n";
}

}  // namespace

std::string FormatFormDescription(const TDescriptionObject& description) {
  std::string out;
  WriteObject(out, description, "");
  return out;
}

}  // namespace zevo
