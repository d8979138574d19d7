#pragma once
// Every published value of a component and of the components it owns, one "path=text" line each:
// what a refused form description must leave as it was, and what a description read back must give.
#include <string>

#include "zevo/persistence/Component.h"
#include "zevo/persistence/Published.h"

namespace zevo::testing {

inline void DumpProperties(TPersistent& object, const std::string& prefix, std::string& out) {
  for (const TPropertyInfo& p : object.PublishedProperties()) {
    if (p.Object != nullptr)
      DumpProperties(*p.Object(object), prefix + std::string(p.Name) + ".", out);
    else
      out += prefix + std::string(p.Name) + "=" + p.Get(object) + "\n";
  }
}

inline std::string AllPropertyTexts(TComponent& root) {
  std::string out = "[" + root.Name() + ": " + std::string(root.ClassName()) + "]\n";
  DumpProperties(root, "", out);
  for (TComponent* owned : root.Components()) out += AllPropertyTexts(*owned);
  return out;
}

}  // namespace zevo::testing
