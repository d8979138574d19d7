#pragma once
// References to components read before the components they name are known: collected while a form
// description is applied, written when loading completes and every component exists.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "zevo/persistence/Published.h"

namespace zevo {

using TComponentFinder = std::function<TComponent*(std::string_view name)>;

class TReferenceFixups {
 public:
  // `property` is a reference property of `object`; `name` the component it is to refer to (empty
  // for none).
  void Add(TPersistent& object, const TPropertyInfo& property, std::string name);
  // Finds every name with `find` first: a name it does not know, or a component the property does
  // not take, raises EConvertError and writes nothing.  Then writes the references in the order they
  // were added and forgets them.
  void Resolve(const TComponentFinder& find);

 private:
  struct TFixup {
    TPersistent* Object;
    const TPropertyInfo* Property;
    std::string Name;
  };
  std::vector<TFixup> FFixups;
};

}  // namespace zevo
