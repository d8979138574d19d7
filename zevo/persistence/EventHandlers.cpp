/*
 * Looks up and removes registered handlers by name, comparing names with SameName.
 */
#include "zevo/persistence/EventHandlers.h"

#include <algorithm>

#include "zevo/persistence/Component.h"

namespace zevo {

const TEventHandler* TEventHandlers::Find(std::string_view name) const {
  const auto found = std::find_if(FHandlers.begin(), FHandlers.end(),
                                  [name](const TEventHandler& h) { return SameName(h.Name(), name); });
  return found == FHandlers.end() ? nullptr : &*found;
}

void TEventHandlers::Remove(std::string_view name) {
  // Removes every match, so after Add at most one handler is left under a name as SameName
  // compares it.
  std::erase_if(FHandlers, [name](const TEventHandler& h) { return SameName(h.Name(), name); });
}

}  // namespace zevo
