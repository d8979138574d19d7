#pragma once
// Our handlers run inside Qt's event delivery, which must not be unwound by an exception.  A failure
// is shown in an information box once the current event is done, as the framework reports an
// exception that escapes a message handler; the program goes on.
#include <functional>

#include <QObject>

namespace zevo {

// Runs `action`; a std::exception from it is reported (later, through the event loop, with `context`
// as the owner of that report: if the context goes first, the report is dropped).
void GuardedCall(QObject* context, const std::function<void()>& action);

}  // namespace zevo
