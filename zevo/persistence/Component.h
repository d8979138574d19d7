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

enum TComponentStateFlag : std::uint8_t { csLoading = 1, csDesigning = 2, csDestroying = 4 };
using TComponentState = std::uint8_t;

class ZEVO_EXPORT TComponent : public TPersistent {
 public:
  TComponent() = default;
  // Leaves its owner, and lets the components it still owns forget it.
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  std::string_view ClassName() const override { return "TComponent"; }

  const std::string& Name() const { return FName; }
  void SetName(std::string name) { FName = std::move(name); }
  TComponentState ComponentState() const { return FComponentState; }
  bool IsLoading() const { return (FComponentState & csLoading) != 0; }
  bool IsDesigning() const { return (FComponentState & csDesigning) != 0; }
  void SetDesigning(bool designing);
  // Loading a form description: properties are set between these two; EndLoading calls Loaded.
  void BeginLoading();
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
  void RemoveComponent(TComponent& component);
  std::span<TComponent* const> Components() const { return FComponents; }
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
