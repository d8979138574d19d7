#pragma once
// Which properties a form description stores for an object: those whose text differs from the
// default, the same property of `reference` (the object in a new instance) or, without one, the
// declared default; a property that declares none is always stored.  Settings objects are walked
// into, in table order, their properties named by dotted paths.  References and events are stored
// when they hold something that has a name (a handler assigned in code has none).
#include <string>
#include <vector>

#include "zevo/persistence/Published.h"

namespace zevo {

struct TStoredValue {
  std::string Path;  // "Scale1X.Font.Height"
  const TPropertyInfo* Info = nullptr;
  std::string Text;  // as the property's Get gives it
};

std::vector<TStoredValue> StoredValues(TPersistent& object, TPersistent* reference);

}  // namespace zevo
