// Feeds arbitrary text to the form description reader.  A text must be read or refused with
// EReadError; what it parses to must write as text that parses to the same; every object of it that
// describes a chart or a stand-alone scale is applied to a new one, where a refusal must leave the
// component as it was and an applied description must write, read and write again to the same bytes.
// Any other exception escapes and counts as a crash; a broken rule traps.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "zevo/interaction/Vexplot.h"
#include "zevo/persistence/DescriptionLoader.h"
#include "zevo/persistence/DescriptionParser.h"
#include "zevo/persistence/DescriptionWriter.h"
#include "zevo/persistence/FilerErrors.h"
#include "zevo/persistence/FormDescription.h"
#include "zevo/scales/Scale.h"

namespace {

std::unique_ptr<zevo::TComponent> NewComponentOf(std::string_view className) {
  if (zevo::SameName(className, "TVexplot")) return std::make_unique<zevo::TVexplot>();
  if (zevo::SameName(className, "TScale")) return std::make_unique<zevo::TScale>();
  return nullptr;
}

void ApplyToNewComponent(const zevo::TDescriptionObject& object) {
  const std::unique_ptr<zevo::TComponent> component = NewComponentOf(object.ClassName());
  if (!component) return;
  // A new component lists nothing: "object TVexplot" and "end".
  const std::string before = "object " + std::string(component->ClassName()) + "\nend\n";
  try {
    zevo::ApplyFormDescription(*component, object);
  } catch (const zevo::EReadError&) {
    if (zevo::WriteFormDescription(*component) != before) __builtin_trap();
    return;
  }
  const std::string written = zevo::WriteFormDescription(*component);
  const std::unique_ptr<zevo::TComponent> again = NewComponentOf(object.ClassName());
  zevo::ReadFormDescription(*again, written);  // what was written must be read without a fault
  if (zevo::WriteFormDescription(*again) != written) __builtin_trap();
}

void ApplyEveryObject(const zevo::TDescriptionObject& object) {
  ApplyToNewComponent(object);
  for (const zevo::TDescriptionObject& child : object.Children) ApplyEveryObject(child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  zevo::TDescriptionObject description;
  try {
    description = zevo::ParseFormDescription(text);
  } catch (const zevo::EReadError&) {
    return 0;
  }
  const std::string formatted = zevo::FormatFormDescription(description);
  if (zevo::FormatFormDescription(zevo::ParseFormDescription(formatted)) != formatted) __builtin_trap();
  ApplyEveryObject(description);
  return 0;
}
