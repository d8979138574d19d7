#pragma once
// A persistent settings object that reports every change to its owner through OnChange: the axis
// settings, date formats, crosshairs, text labels, background and joint-layer settings, fonts.  The
// handler is an owner link (OwnerLink.h): Assign and copies take the settings, never the handler.
#include <cstdint>
#include <utility>

#include "zevo/Export.h"
#include "zevo/persistence/Object.h"
#include "zevo/persistence/OwnerLink.h"

namespace zevo {

// How often an object changed: each reported change and each copy of other values into it.  A copy of
// the object counts its own changes from 0.
class TChangeCount {
 public:
  TChangeCount() = default;
  // A copy starts at 0.
  TChangeCount(const TChangeCount&) noexcept {}
  // Assigning counts as one change of the target; the source's count is not taken.
  TChangeCount& operator=(const TChangeCount&) noexcept {
    ++FCount;
    return *this;
  }
  // Counts one change.
  void Bump() { ++FCount; }
  // The changes counted so far.
  std::uint64_t Count() const { return FCount; }

 private:
  std::uint64_t FCount = 0;
};

// The base of settings objects that an owner (a chart, a scale) holds and repaints for: derive from it
// and call Changed from every setter that changes a value.
class ZEVO_EXPORT TSettingsObject : public TPersistent {
 public:
  std::string_view ClassName() const override { return "TSettingsObject"; }

  // Called with this object as sender after a change; installed by the owner.
  const TNotifyEvent& OnChange() const { return FOnChange.Get(); }
  void SetOnChange(TNotifyEvent handler) { FOnChange.Set(std::move(handler)); }
  // Grows with every change, reported or copied in silently: an owner that keeps something drawn
  // from these settings compares it to know whether that is still what they give.
  std::uint64_t Generation() const { return FGeneration.Count(); }

 protected:
  // Reports a change to the owner, if one listens.
  void Changed() {
    FGeneration.Bump();
    if (FOnChange) FOnChange.Get()(this);
  }
  // Counts a change that the owner made itself and is not told of.
  void ChangedSilently() { FGeneration.Bump(); }

 private:
  TOwnerLink<TNotifyEvent> FOnChange;
  TChangeCount FGeneration;
};

}  // namespace zevo
