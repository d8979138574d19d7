/*
 * Applies a parsed form description to an existing component tree in two passes. TBinder walks the
 * description alongside the components, checks every name, class, value, reference and event, and
 * collects one TBoundComponent per described object. TryOnNewInstance then replays each
 * component's settings on a fresh instance, so a value that fails is reported at its place in the
 * text before any real component is touched. Only after that are all components put into their
 * loading state, values written, events bound and references resolved through fixups, with loading
 * ended nested components first.
 */
#include "zevo/platform/DescriptionLoader.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "zevo/platform/DescriptionValues.h"
#include "zevo/platform/ReferenceFixups.h"
#include "zevo/platform/StoredValues.h"

namespace zevo {

namespace {

// A value setting by its dotted name, already converted to property text, with the place it was
// written so that a failure when writing it points there.
struct TBoundValue {
  std::string Path;
  std::string Text;
  TTextPosition At;
};

// A component reference kept by name: the target's class is checked while binding, but the
// property is set only through TReferenceFixups once every value is written.
struct TBoundReference {
  TPersistent* Object;
  const TPropertyInfo* Info;
  std::string Name;
};

// An event setting whose handler was already found and checked against the property's type.
struct TBoundEvent {
  TPersistent* Object;
  const TPropertyInfo* Info;
  const TEventHandler* Handler;
};

// One component with what its object in the description sets.
struct TBoundComponent {
  TComponent* Component;
  const TDescriptionObject* Description;
  // ResetUnlisted puts the resets in front of the listed values, which is the order Apply writes
  // them in.
  std::vector<TBoundValue> Values;
  std::vector<TBoundReference> References;
  std::vector<TBoundEvent> Events;
  // A new instance of the component's class, if it makes one: the defaults, then the trial.
  std::unique_ptr<TComponent> Trial;
};

// Every fault in loading is raised as EReadError carrying a position in the description text.
[[noreturn]] void Fail(TTextPosition at, const std::string& message) { throw EReadError(at, message); }

// Wraps text in single quotes for messages; quotes inside the text are left as they are.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  quoted += text;
  quoted += '\'';
  return quoted;
}

// Fills FBound in depth-first pre-order, so an owner always comes before the components it owns;
// EndLoading relies on this when it walks the list backwards.
class TBinder {
 public:
  explicit TBinder(TComponent& root) : FRoot(root) {}

  // The root's class name is compared with SameName; FBound is moved out, so a binder serves one
  // Bind call.
  std::vector<TBoundComponent> Bind(const TDescriptionObject& description) {
    if (!SameName(description.ClassName, FRoot.ClassName()))
      Fail(description.At, "the description is of class " + Quoted(description.ClassName) + ", not of " +
                               Quoted(FRoot.ClassName()));
    BindObject(FRoot, description);
    return std::move(FBound);
  }

 private:
  void BindObject(TComponent& component, const TDescriptionObject& description) {
    // Reaching the same component twice, such as two nested objects with the same name, fails on
    // the second.
    if (std::any_of(FBound.begin(), FBound.end(), [&](const TBoundComponent& b) { return b.Component == &component; }))
      Fail(description.At, Quoted(description.Name) + " is described twice");
    // The trial instance is made here, before any settings are bound, so that it still holds its
    // class's defaults.
    FBound.push_back({&component, &description, {}, {}, {}, component.CreateDefaultInstance()});
    // Later pushes for nested objects can move the vector's storage, so the entry is reached by
    // index, not by reference.
    const std::size_t index = FBound.size() - 1;
    for (const TDescriptionProperty& property : description.Properties) BindProperty(index, property);
    // Resets are worked out once all of this object's properties are bound, so the listed ones are
    // known, and before its children are bound.
    ResetUnlisted(FBound[index]);
    for (const TDescriptionObject& child : description.Children) {
      // A nested object must name a component its parent owns; an empty name gets its own message.
      TComponent* owned = component.FindComponent(child.Name);
      if (owned == nullptr)
        Fail(child.At, child.Name.empty() ? "a nested object needs the name of the component it describes"
                                          : Quoted(component.Name()) + " owns no component named " + Quoted(child.Name));
      if (!SameName(child.ClassName, owned->ClassName()))
        Fail(child.At, Quoted(child.Name) + " is of class " + Quoted(owned->ClassName()) + ", not " +
                           Quoted(child.ClassName));
      BindObject(*owned, child);
    }
  }

  void BindProperty(std::size_t index, const TDescriptionProperty& property) {
    TComponent& component = *FBound[index].Component;
    const TPropertyPath path = FindPropertyPath(component, property.Name);
    if (path.Info == nullptr)
      Fail(property.At, Quoted(component.ClassName()) + " has no property " + Quoted(property.Name));
    const TPropertyInfo& info = *path.Info;
    std::string text;
    // Conversion and the property's optional Check both raise EConvertError, which is reported at
    // the value's position; other exceptions pass through unchanged.
    try {
      text = PropertyTextOf(info.Syntax, property.Value);
      if (info.Check != nullptr) info.Check(text);
    } catch (const EConvertError& e) {
      Fail(property.Value.At, "bad value for " + property.Name + ": " + e.what());
    }
    switch (info.Syntax) {
      case TValueSyntax::vsReference: {
        // The target is looked up in the whole tree under the root, not only among this
        // component's siblings.
        TComponent* target = FindComponentInTree(FRoot, text);
        if (target == nullptr) Fail(property.Value.At, "no component named " + Quoted(text) + " (" + property.Name + ")");
        if (!info.Accepts(*target))
          Fail(property.Value.At, Quoted(text) + " is of class " + Quoted(target->ClassName()) + "; " + property.Name +
                                      " refers to a " + std::string(info.TypeName));
        FBound[index].References.push_back({path.Object, &info, std::move(text)});
        return;
      }
      case TValueSyntax::vsEvent: {
        const TEventHandler* handler = FindEventHandler(component, text);
        if (handler == nullptr) Fail(property.Value.At, "no event handler named " + Quoted(text) + " is registered");
        if (!info.Fits(*handler))
          Fail(property.Value.At, "the handler " + Quoted(text) + " does not fit " + property.Name + " (" +
                                      std::string(info.TypeName) + ")");
        FBound[index].Events.push_back({path.Object, &info, handler});
        return;
      }
      default:
        // Plain values keep the dotted name itself, not the resolved path; Apply resolves it again
        // when writing.
        FBound[index].Values.push_back({property.Name, std::move(text), property.Value.At});
        return;
    }
  }

  // Values the description does not list go back to their defaults first, so that reading gives the
  // described component, not a mixture with what it was; a value without a known default stays.
  static void ResetUnlisted(TBoundComponent& bound) {
    TComponent& component = *bound.Component;
    std::vector<TPropertyPath> listed;
    // Listed settings are compared by resolved object and entry, not by their text, so two
    // spellings that reach the same property count as one.
    for (const TBoundValue& value : bound.Values) listed.push_back(FindPropertyPath(component, value.Path));
    const auto isListed = [&listed](const TPropertyPath& p) {
      return std::any_of(listed.begin(), listed.end(),
                         [&p](const TPropertyPath& l) { return l.Object == p.Object && l.Info == p.Info; });
    };
    TComponent* const reference = bound.Trial.get();
    std::vector<TBoundValue> resets;
    for (const TStoredValue& present : StoredValues(component, reference)) {
      const TValueSyntax syntax = present.Info->Syntax;
      // References and events are never reset to a default; only value properties are.
      if (syntax == TValueSyntax::vsReference || syntax == TValueSyntax::vsEvent) continue;
      if (isListed(FindPropertyPath(component, present.Path))) continue;
      // The trial's current text wins over the declared default; with no trial, a property without
      // a declared Default keeps its present value.
      if (reference != nullptr)
        resets.push_back({present.Path, ReadPropertyText(*reference, present.Path), bound.Description->At});
      else if (present.Info->Default)
        resets.push_back({present.Path, std::string(*present.Info->Default), bound.Description->At});
    }
    // Resets go in front so that a later listed value could never be overwritten by one.
    bound.Values.insert(bound.Values.begin(), std::make_move_iterator(resets.begin()), std::make_move_iterator(resets.end()));
  }

  TComponent& FRoot;
  std::vector<TBoundComponent> FBound;
};

// Applies the values to a new instance that first takes the component's present settings, as the
// real load will; whatever goes wrong there is reported where the description caused it.
void TryOnNewInstance(const TBoundComponent& bound) {
  TComponent* const trial = bound.Trial.get();
  // A class that makes no new instance skips the trial, and its faults show up only during the
  // real load.
  if (trial == nullptr) return;
  const std::string name =
      bound.Description->Name.empty() ? std::string(bound.Component->ClassName()) : bound.Description->Name;
  // The real component's present settings are copied onto the trial first, as the real load starts
  // from them; a failure there is blamed on the whole object.
  const std::vector<TStoredValue> present = StoredValues(*bound.Component, trial);
  trial->BeginLoading();
  try {
    for (const TStoredValue& value : present)
      if (value.Info->Syntax != TValueSyntax::vsReference && value.Info->Syntax != TValueSyntax::vsEvent)
        WritePropertyText(*trial, value.Path, value.Text);
  } catch (const std::exception& e) {
    Fail(bound.Description->At, "the present settings of " + Quoted(name) + " cannot be taken up again: " + e.what());
  }
  // Each described value is written separately so that its failure is reported at that value's own
  // position.
  for (const TBoundValue& value : bound.Values) {
    try {
      WritePropertyText(*trial, value.Path, value.Text);
    } catch (const std::exception& e) {
      Fail(value.At, "cannot set " + value.Path + ": " + e.what());
    }
  }
  try {
    // Ending the trial's loading runs its checks on the finished combination of settings, reported
    // against the object.
    trial->EndLoading();
  } catch (const std::exception& e) {
    Fail(bound.Description->At, Quoted(name) + " cannot be loaded with these settings: " + e.what());
  }
}

// Ends the loading state of every component, nested ones first; a fault in one Loaded does not keep
// the others loading, and the first is raised once all have ended.
void EndLoading(const std::vector<TBoundComponent>& components) {
  std::exception_ptr first;
  // Reverse pre-order ends owned components before their owners.
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    try {
      it->Component->EndLoading();
    } catch (...) {
      // Later faults are dropped; only the first is rethrown.
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

void Apply(TComponent& root, const TDescriptionObject& description, const std::vector<TBoundComponent>& components) {
  // An owned component's name is what its owner finds it by: only a component of its own is renamed.
  if (!description.Name.empty() && root.ComponentOwner() == nullptr) root.SetName(description.Name);
  TReferenceFixups fixups;
  for (const TBoundComponent& bound : components) {
    // Values are written in stored order: resets first, then the listed ones in description order.
    for (const TBoundValue& value : bound.Values) WritePropertyText(*bound.Component, value.Path, value.Text);
    for (const TBoundEvent& event : bound.Events) event.Info->Bind(*event.Object, *event.Handler);
    for (const TBoundReference& reference : bound.References) fixups.Add(*reference.Object, *reference.Info, reference.Name);
  }
  // References are resolved only after every component has its values and events, looking names up
  // in the tree under the root.
  fixups.Resolve([&root](std::string_view name) { return FindComponentInTree(root, name); });
}

}  // namespace

void ApplyFormDescription(TComponent& root, const TDescriptionObject& description) {
  // Binding and the trials throw before any real component changes, apart from what the trial
  // instances do.
  const std::vector<TBoundComponent> components = TBinder(root).Bind(description);
  // Each trial instance was still new while the bindings took the defaults from it.
  for (const TBoundComponent& bound : components) TryOnNewInstance(bound);

  // Every component enters loading before any value is written, so that no Loaded runs on a
  // half-set tree.
  for (const TBoundComponent& bound : components) bound.Component->BeginLoading();
  try {
    Apply(root, description, components);
  } catch (...) {
    // Loading is still ended on failure, so no component is left in its loading state; a fault
    // from ending it is swallowed so the Apply fault is the one rethrown.
    try {
      EndLoading(components);
    } catch (...) {  // the first fault is the one to report
    }
    throw;
  }
  EndLoading(components);
}

}  // namespace zevo
