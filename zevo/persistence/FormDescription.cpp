/*
 * Joins tree, writer, parser, value conversion and loader into whole-form operations. Writing runs
 * DescribeComponent (component to tree, against a fresh instance's values), FormatFormDescription
 * (tree to text), then a stream or a file. Reading runs a stream or file into text,
 * ParseFormDescription, then ApplyFormDescription. The stream and file overloads add the size
 * limit, the temporary file and the file name in errors.
 */
#include "zevo/persistence/FormDescription.h"

#include <fstream>
#include <istream>
#include <ostream>
#include <system_error>

#include "zevo/persistence/DescriptionLoader.h"
#include "zevo/persistence/DescriptionParser.h"
#include "zevo/persistence/DescriptionValues.h"
#include "zevo/persistence/DescriptionWriter.h"
#include "zevo/persistence/StoredValues.h"

namespace zevo {

TDescriptionObject DescribeComponent(TComponent& component) {
  TDescriptionObject description(component.Name(), component.ClassName());
  // A fresh instance of the same class supplies the values StoredValues compares against; it lives
  // only while they are gathered.
  const std::unique_ptr<TComponent> reference = component.CreateDefaultInstance();
  for (TStoredValue& value : StoredValues(component, reference.get()))
    description.Properties.push_back({std::move(value.Path), DescriptionValue(value.Info->Syntax, value.Text), {}});
  // Owned components are described recursively, in the order Components() gives.
  for (TComponent* owned : component.Components()) description.Children.push_back(DescribeComponent(*owned));
  return description;
}

std::string WriteFormDescription(TComponent& component) { return FormatFormDescription(DescribeComponent(component)); }

void ReadFormDescription(TComponent& component, std::string_view text) {
  ApplyFormDescription(component, ParseFormDescription(text));
}

void SaveFormDescription(TComponent& component, std::ostream& out) {
  out << WriteFormDescription(component);
  if (!out) throw EWriteError("cannot write the form description");
}

// Written beside the file and moved over it, so that a failed write leaves the old file whole.
void SaveFormDescription(TComponent& component, const std::filesystem::path& path) {
  const std::string text = WriteFormDescription(component);
  std::filesystem::path temporary = path;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // close() flushes the buffered bytes before the state is checked, so a failure while flushing
    // is caught too.
    out.close();
    if (!out) {
      std::error_code ignored;
      // Removal errors are ignored so that the EWriteError below is what the caller sees.
      std::filesystem::remove(temporary, ignored);
      throw EWriteError("cannot write " + path.string());
    }
  }
  std::error_code error;
  // rename replaces the file at path in one step; until it succeeds the old file is untouched.
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    throw EWriteError("cannot write " + path.string());
  }
}

void LoadFormDescription(TComponent& component, std::istream& in) {
  std::string text;
  char buffer[65536];
  // A last partial block makes read() fail yet leaves its bytes counted in gcount, hence the
  // second test.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    // Checked after each block, so at most one 64 KiB block beyond MaxDescriptionSize is held
    // before the text is refused.
    if (text.size() > MaxDescriptionSize)
      throw EReadError({}, "description larger than " + std::to_string(MaxDescriptionSize) + " bytes");
  }
  // Reaching the end sets eofbit and failbit, which is expected here; only badbit means reading
  // failed.
  if (in.bad()) throw EReadError({}, "cannot read the form description");
  ReadFormDescription(component, text);
}

void LoadFormDescription(TComponent& component, const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EReadError({}, "cannot open the file", path.string());
  try {
    LoadFormDescription(component, in);
  } catch (const EReadError& e) {
    // Rethrown with the same place and message, now naming the file; parse and apply errors raised
    // as EReadError get the name too.
    throw EReadError(e.Position(), e.Message(), path.string());
  }
}

}  // namespace zevo
