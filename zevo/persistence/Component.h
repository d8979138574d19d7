#pragma once
// Components: named persistent objects with the loading state in which form descriptions are
// applied, and the components they own (a form's controls), found by name.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zevo/Export.h"
#include "zevo/persistence/Object.h"

namespace zevo {

class TEventHandlers;

// The bits of a component's state (TComponentState).
enum TComponentStateFlag : std::uint8_t {
  csLoading = 1,     // between BeginLoading and EndLoading: a description is being applied
  csDesigning = 2,   // edited in a form designer (SetDesigning)
  csDestroying = 4,  // reserved: nothing sets it
};
// A component's state: TComponentStateFlag bits or-ed together, 0 when none is set.
using TComponentState = std::uint8_t;

// A named persistent object that form descriptions load and that may own other components.  Derive the
// chart's and a form's classes from it.
class ZEVO_EXPORT TComponent : public TPersistent {
 public:
  TComponent() = default;
  // Leaves its owner, and lets the components it still owns forget it.
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  std::string_view ClassName() const override { return "TComponent"; }

  // The name under which form descriptions and FindComponent know it; empty by default; any text is taken.
  const std::string& Name() const { return FName; }
  void SetName(std::string name) { FName = std::move(name); }
  // The TComponentStateFlag bits now set.
  TComponentState ComponentState() const { return FComponentState; }
  // Whether a form description is being applied (between BeginLoading and EndLoading): setters then
  // leave checks against other properties to Loaded.
  bool IsLoading() const { return (FComponentState & csLoading) != 0; }
  // Whether a form designer edits the component: charts and scales then paint even while hidden, and
  // charts repaint on changes as if AutoRedraw were on.  False by default.
  bool IsDesigning() const { return (FComponentState & csDesigning) != 0; }
  // Enters (true) or leaves design mode; see IsDesigning.
  void SetDesigning(bool designing);
  // Loading a form description: properties are set between these two; EndLoading calls Loaded.
  void BeginLoading();
  // Ends the loading state and calls Loaded.
  void EndLoading();

  // Owned components, in the order they were inserted (a form inserts its declared components in
  // declaration order, under their names).  The owner does not manage their lifetime: each leaves its
  // owner when it is destroyed.  Inserting a component that has another owner moves it.
  void InsertComponent(TComponent& component);
  // The same for a declared component (a form's field), named as descriptions name it.
  void InsertComponent(TComponent& component, std::string name) {
    component.SetName(std::move(name));
    InsertComponent(component);
  }
  // Forgets an owned component; does nothing when this component does not own it.
  void RemoveComponent(TComponent& component);
  // The owned components, in insertion order.
  std::span<TComponent* const> Components() const { return FComponents; }
  // The component that owns this one, or null.
  TComponent* ComponentOwner() const { return FOwner; }
  // The owned component of that name (compared ignoring case, as names in descriptions are); null
  // when there is none or the name is empty.
  TComponent* FindComponent(std::string_view name) const;

  // The handlers that event properties of this component and of the components it owns bind to by
  // name; null when it offers none (then its owner's are used).
  virtual const TEventHandlers* EventHandlers() const { return nullptr; }
  // A new instance as construction leaves it, or null.  Form descriptions store only the values
  // that differ from it (or, without one, from the declared defaults), and try a description on it
  // before applying it.
  virtual std::unique_ptr<TComponent> CreateDefaultInstance() const { return nullptr; }

 protected:
  // Runs when loading begins, before any property is set.
  virtual void LoadingStarted() {}
  // Runs when loading ends (EndLoading), after every property is set: puts right combinations that
  // no setter could have left.
  virtual void Loaded() {}

 private:
  std::string FName;
  TComponentState FComponentState = 0;
  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FComponents;
};

// Names as form descriptions compare them: ASCII letters ignoring case.
ZEVO_EXPORT bool SameName(std::string_view a, std::string_view b);

}  // namespace zevo
