/*
 * Runs an action and, on a std::exception, queues an information box with its message instead of
 * letting the exception propagate to the caller.
 */
#include "zevo/qt/GuardedCall.h"

#include <QWidget>
#include <exception>
#include <string>

#include "zevo/qt/MessageBox.h"

namespace zevo {

void GuardedCall(QObject* context, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& failure) {
    // Copied here because the exception object is gone once the queued report runs.
    const std::string text = failure.what();
    QMetaObject::invokeMethod(
        context,
        [context, text] {
          auto* widget = qobject_cast<QWidget*>(context);
          ShowInformationBox(text, widget != nullptr ? widget->window() : nullptr);
        },
        Qt::QueuedConnection);
  }
}

}  // namespace zevo
