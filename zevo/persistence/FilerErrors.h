#pragma once
// Errors of reading and writing form descriptions.
#include <string>

#include "zevo/Export.h"
#include "zevo/persistence/Object.h"

namespace zevo {

// Where in a description's text something is: 1-based line and column (columns count characters).
struct ZEVO_EXPORT TTextPosition {
  int Line = 0;    // 1-based; 0 when no place is known
  int Column = 0;  // 1-based, in characters
  // Same line and column.
  friend bool operator==(const TTextPosition&, const TTextPosition&) = default;
};

// A description that cannot be read, or read into its components.  The components it was read into
// are as they were before.  what() reads "<source>: line L, column C: <message>", without the parts
// that are not known.
class ZEVO_EXPORT EReadError : public Exception {
 public:
  // The fault `message` at `at` (line 0: no place) in the text of `source` (empty: unknown).
  EReadError(TTextPosition at, const std::string& message, const std::string& source = "")
      : Exception(Describe(at, message, source)), FAt(at), FMessage(message), FSource(source) {}
  // Line 0 when the error concerns no particular place (a file that cannot be opened).
  TTextPosition Position() const { return FAt; }
  // The fault alone, without source and place.
  const std::string& Message() const { return FMessage; }
  // The file the text came from, if known.
  const std::string& Source() const { return FSource; }

 private:
  static std::string Describe(TTextPosition at, const std::string& message, const std::string& source) {
    std::string text = source.empty() ? "" : source + ": ";
    if (at.Line > 0) text += "line " + std::to_string(at.Line) + ", column " + std::to_string(at.Column) + ": ";
    return text + message;
  }

  TTextPosition FAt;
  std::string FMessage;
  std::string FSource;
};

// A description that cannot be written to its file.
class ZEVO_EXPORT EWriteError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace zevo
