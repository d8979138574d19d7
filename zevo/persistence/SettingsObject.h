#pragma once
// A persistent settings object that reports every change to its owner through OnChange: the axis
// settings, date formats, crosshairs, text labels, background and joint-layer settings, fonts.  The
// handler is an owner link (OwnerLink.h): Assign and copies take the settings, never the handler.
#include <utility>

#include "zevo/Export.h"
#include "zevo/persistence/Object.h"
#include "zevo/persistence/OwnerLink.h"

namespace zevo {

class ZEVO_EXPORT TSettingsObject : public TPersistent {
 public:
  std::string_view ClassName() const override { return "TSettingsObject"; }

  // Called with this object as sender after a change; installed by the owner.
  const TNotifyEvent& OnChange() const { return FOnChange.Get(); }
  void SetOnChange(TNotifyEvent handler) { FOnChange.Set(std::move(handler)); }

 protected:
  // Reports a change to the owner, if one listens.
  void Changed() {
    if (FOnChange) FOnChange.Get()(this);
  }

 private:
  TOwnerLink<TNotifyEvent> FOnChange;
};

}  // namespace zevo
