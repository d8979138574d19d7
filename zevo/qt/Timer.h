#pragma once
// The stand-in for the framework's timer: OnTimer runs through the message loop every Interval
// milliseconds while Enabled.  Scripted runs take the timer off the clock and deliver its events
// themselves, through the same notification.
#include <memory>

#include "zevo/QtExport.h"
#include "zevo/persistence/Component.h"
#include "zevo/persistence/Published.h"

class QTimer;

namespace zevo {

// A component that runs OnTimer at a fixed interval while enabled.  Changing Interval, Enabled,
// ClockDriven or OnTimer starts the interval anew.
class ZEVO_QT_EXPORT TTimer : public TComponent {
 public:
  TTimer();
  ~TTimer() override;
  std::string_view ClassName() const override { return "TTimer"; }

  // Milliseconds between events, 1000 by default; a negative value counts as 0.  An interval of 0 stops
  // the timer, as on the platform.
  int Interval() const { return FInterval; }
  void SetInterval(int milliseconds);
  // Whether the timer runs, true by default; while false, Deliver does nothing either.
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);

  // false: the clock never fires this timer; only Deliver does.
  bool ClockDriven() const { return FClockDriven; }
  void SetClockDriven(bool clockDriven);

  // Delivers one timer event now, as the message loop does: OnTimer runs if the timer is enabled.
  void Deliver();

  // As on the platform, a timer without a handler does not run.
  const TNotifyEvent& OnTimer() const { return FOnTimer; }
  void SetOnTimer(TNotifyEvent handler);

  // Enabled, Interval and OnTimer.
  std::span<const TPropertyInfo> PublishedProperties() const override;

 private:
  void Restart();

  int FInterval = 1000;
  bool FEnabled = true;
  bool FClockDriven = true;
  TNotifyEvent FOnTimer;
  std::unique_ptr<QTimer> FClock;  // made on first start
};

}  // namespace zevo
