/*
 * Keeps program-drawn cursor images by positive id in one process-wide list, which Cursors()
 * returns as a function-local static.
 */
#include "zevo/host/CursorList.h"

#include <utility>

namespace zevo {

void TCursorList::Register(TCursor id, TCursorImage image) {
  if (id <= crDefault) return;
  FImages.insert_or_assign(id, std::move(image));
}

const TCursorImage* TCursorList::Find(TCursor id) const {
  const auto it = FImages.find(id);
  return it == FImages.end() ? nullptr : &it->second;
}

TCursor TCursorList::IdOf(std::string_view name) const {
  // A name shared by several ids yields the lowest of them, as the map is scanned in ascending id
  // order.
  for (const auto& [id, image] : FImages)
    if (image.Name == name) return id;
  return crDefault;
}

TCursorList& Cursors() {
  static TCursorList list;
  return list;
}

}  // namespace zevo
