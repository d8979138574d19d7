/*
 * Keeps the timer's settings and, after every change, starts or stops a QTimer made on first need,
 * whose timeouts call Deliver through GuardedCall.
 */
#include "zevo/qt/Timer.h"

#include <QTimer>
#include <algorithm>
#include <array>

#include "zevo/qt/GuardedCall.h"

namespace zevo {

TTimer::TTimer() = default;

TTimer::~TTimer() = default;

void TTimer::SetInterval(int milliseconds) {
  FInterval = std::max(0, milliseconds);
  Restart();
}

void TTimer::SetEnabled(bool enabled) {
  FEnabled = enabled;
  Restart();
}

void TTimer::SetClockDriven(bool clockDriven) {
  FClockDriven = clockDriven;
  Restart();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
  FOnTimer = std::move(handler);
  Restart();
}

std::span<const TPropertyInfo> TTimer::PublishedProperties() const {
  static const auto table = std::to_array<TPropertyInfo>({
      Property<&TTimer::Enabled, &TTimer::SetEnabled>("Enabled", "True"),
      Property<&TTimer::Interval, &TTimer::SetInterval>("Interval", "1000"),
      EventProperty<&TTimer::OnTimer, &TTimer::SetOnTimer>("OnTimer", "TNotifyEvent"),
  });
  return table;
}

void TTimer::Deliver() {
  if (FEnabled && FOnTimer) FOnTimer(this);
}

void TTimer::Restart() {
  // The clock stops if any of the four fails, e.g. an Interval of 0 or no handler.
  const bool running = FEnabled && FClockDriven && FInterval > 0 && FOnTimer;
  if (!running) {
    if (FClock) FClock->stop();
    return;
  }
  if (!FClock) {
    FClock = std::make_unique<QTimer>();
    // Using FClock as context ties the connection, and any queued failure report, to the QTimer's
    // lifetime.
    QObject::connect(FClock.get(), &QTimer::timeout, FClock.get(), [this] { GuardedCall(FClock.get(), [this] { Deliver(); }); });
  }
  // QTimer::start on a running timer restarts it, so each change begins a full interval.
  FClock->start(FInterval);
}

}  // namespace zevo
