#pragma once
// The process's list of cursors drawn by the program, by id and by name, as the window system keeps
// one cursor list for all windows.  Hosts turn the images into their own cursors when a control asks
// for one of these ids.
#include <map>
#include <string_view>

#include "zevo/Export.h"
#include "zevo/host/Control.h"
#include "zevo/host/CursorImage.h"

namespace zevo {

// Cursor images by id; the one list of the process is Cursors().
class ZEVO_EXPORT TCursorList {
 public:
  // Positive ids only (the stock cursors are negative and crDefault is 0); others are ignored.
  // Registering an id again replaces its image.
  void Register(TCursor id, TCursorImage image);
  // nullptr for an id nobody registered.
  const TCursorImage* Find(TCursor id) const;
  // The id registered under `name`, or crDefault.
  TCursor IdOf(std::string_view name) const;
  // Every registered cursor, by id in ascending order.
  const std::map<TCursor, TCursorImage>& Entries() const { return FImages; }

 private:
  std::map<TCursor, TCursorImage> FImages;
};

// The process's cursor list, empty until the program registers its cursors.
ZEVO_EXPORT TCursorList& Cursors();

}  // namespace zevo
