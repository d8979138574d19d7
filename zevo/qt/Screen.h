#pragma once
// The screen object: the application-wide cursor and the list of cursors by id.  Stock cursors
// (negative ids) map onto Qt's shapes; positive ids come from Qt cursors registered here or else from
// the images in the process's cursor list (host/CursorList.h), e.g. the chart's hand and zooms.
#include <map>

#include <QCursor>

#include "zevo/QtExport.h"
#include "zevo/host/Control.h"

namespace zevo {

// The application-wide cursor and the Qt cursors behind cursor ids; its one instance is Screen().
class ZEVO_QT_EXPORT TScreen {
 public:
  // The application-wide cursor; crDefault lets every widget show its own again.
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor cursor);

  // Makes `cursor` available under `id` (the framework's Cursors[id] := ...).
  void RegisterCursor(TCursor id, const QCursor& cursor);
  // Whether a Qt cursor was registered under `id` (the cursor list's images do not count).  Registered
  // cursors are forgotten when the Qt application object goes.
  bool HasCursor(TCursor id) const;
  // The Qt cursor for an id: registered here, else drawn from the cursor list; unknown ids give the
  // arrow.
  QCursor QtCursor(TCursor id) const;

 private:
  TCursor FCursor = crDefault;
  std::map<TCursor, QCursor> FRegistered;
};

// The one screen of the process, as the window system has one.
ZEVO_QT_EXPORT TScreen& Screen();

}  // namespace zevo
