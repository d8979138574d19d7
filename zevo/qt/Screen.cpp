/*
 * Tracks the application-wide cursor through Qt's override-cursor stack and maps cursor ids to Qt
 * cursors, preferring registered ones over QtCursorOf.
 */
#include "zevo/qt/Screen.h"

#include <QGuiApplication>

#include "zevo/qt/detail/GuiConversions.h"

namespace zevo {

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == FCursor) return;
  // At most one override is pushed at a time: a change replaces it and crDefault pops it, so the
  // stack stays balanced.
  const bool wasOverriding = FCursor != crDefault;
  FCursor = cursor;
  if (QGuiApplication::instance() == nullptr) return;
  if (cursor == crDefault) {
    QGuiApplication::restoreOverrideCursor();
  } else if (wasOverriding) {
    QGuiApplication::changeOverrideCursor(QtCursor(cursor));
  } else {
    QGuiApplication::setOverrideCursor(QtCursor(cursor));
  }
}

void TScreen::RegisterCursor(TCursor id, const QCursor& cursor) {
  // Qt's cursors may not outlive the application object: the list empties when it goes.
  if (FRegistered.empty() && QCoreApplication::instance() != nullptr)
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [this] { FRegistered.clear(); });
  // Connecting only when the list is empty avoids a new connection for every registration.
  FRegistered.insert_or_assign(id, cursor);
}

bool TScreen::HasCursor(TCursor id) const { return FRegistered.contains(id); }

QCursor TScreen::QtCursor(TCursor id) const {
  if (const auto it = FRegistered.find(id); it != FRegistered.end()) return it->second;
  return QtCursorOf(id);
}

TScreen& Screen() {
  // A function-local static, made on the first call.
  static TScreen screen;
  return screen;
}

}  // namespace zevo
