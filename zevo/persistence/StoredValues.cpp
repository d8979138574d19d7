/*
 * Walks an object's published properties and lists the ones a form description has to store. Each
 * value is compared with the same property of a reference instance or with the declared default.
 * Nested settings objects are walked into, and their properties are named under a dotted prefix.
 */
#include "zevo/persistence/StoredValues.h"

namespace zevo {

namespace {

void Collect(TPersistent& object, TPersistent* reference, const std::string& prefix, std::vector<TStoredValue>& out) {
  for (const TPropertyInfo& info : object.PublishedProperties()) {
    if (info.Stored != nullptr && !info.Stored(object)) continue;
    const std::string path = prefix + std::string(info.Name);
    if (info.Object != nullptr) {
      // The reference's matching sub-object goes down with the walk, so nested values are compared
      // against it too.
      Collect(*info.Object(object), reference != nullptr ? info.Object(*reference) : nullptr, path + ".", out);
      continue;
    }
    std::string text = info.Get(object);
    // References and events skip the comparison. Only an empty text is left out.
    if (info.Syntax == TValueSyntax::vsReference || info.Syntax == TValueSyntax::vsEvent) {
      if (text.empty()) continue;
    } else if (reference != nullptr) {
      if (text == info.Get(*reference)) continue;
    } else if (info.Default && text == *info.Default) {
      continue;
    }
    out.push_back({path, &info, std::move(text)});
  }
}

}  // namespace

std::vector<TStoredValue> StoredValues(TPersistent& object, TPersistent* reference) {
  std::vector<TStoredValue> values;
  Collect(object, reference, "", values);
  return values;
}

}  // namespace zevo
