#include "zevo/persistence/DescriptionLoader.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>

#include "zevo/persistence/DescriptionValues.h"
#include "zevo/persistence/ReferenceFixups.h"
#include "zevo/persistence/StoredValues.h"

namespace zevo {

namespace {

struct TBoundValue {
  std::string Path;
  std::string Text;
  TTextPosition At;
};

struct TBoundReference {
  TPersistent* Object;
  const TPropertyInfo* Info;
  std::string Name;
  TComponent* Target;
  TTextPosition At;
  // For a reference that may not loop: the components of its chain, its holder included.  Shorter
  // chains are resolved first, so that the component referred to already refers where it will.
  std::size_t ChainLength = 0;
};

struct TBoundEvent {
  TPersistent* Object;
  const TPropertyInfo* Info;
  const TEventHandler* Handler;
};

// One component with what its object in the description sets.
struct TBoundComponent {
  TComponent* Component;
  const TDescriptionObject* Description;
  std::vector<TBoundValue> Values;
  std::vector<TBoundReference> References;
  std::vector<TBoundEvent> Events;
  // A new instance of the component's class, if it makes one: the defaults, then the trial.
  std::unique_ptr<TComponent> Trial;
};

[[noreturn]] void Fail(TTextPosition at, const std::string& message) { throw EReadError(at, message); }

std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  quoted += text;
  quoted += '\'';
  return quoted;
}

class TBinder {
 public:
  explicit TBinder(TComponent& root) : FRoot(root) {}

  std::vector<TBoundComponent> Bind(const TDescriptionObject& description) {
    if (!SameName(description.ClassName(), FRoot.ClassName()))
      Fail(description.At, "the description is of class " + Quoted(description.ClassName()) + ", not of " +
                               Quoted(FRoot.ClassName()));
    BindObject(FRoot, description);
    RefuseLoopingChains();
    return std::move(FBound);
  }

 private:
  void BindObject(TComponent& component, const TDescriptionObject& description) {
    if (std::any_of(FBound.begin(), FBound.end(), [&](const TBoundComponent& b) { return b.Component == &component; }))
      Fail(description.At, Quoted(description.Name()) + " is described twice");
    FBound.push_back({&component, &description, {}, {}, {}, component.CreateDefaultInstance()});
    const std::size_t index = FBound.size() - 1;
    for (const TDescriptionProperty& property : description.Properties) BindProperty(index, property);
    ResetUnlisted(FBound[index]);
    for (const TDescriptionObject& child : description.Children) {
      TComponent* owned = component.FindComponent(child.Name());
      if (owned == nullptr)
        Fail(child.At, child.Name().empty() ? "a nested object needs the name of the component it describes"
                                          : Quoted(component.Name()) + " owns no component named " + Quoted(child.Name()));
      if (!SameName(child.ClassName(), owned->ClassName()))
        Fail(child.At, Quoted(child.Name()) + " is of class " + Quoted(owned->ClassName()) + ", not " +
                           Quoted(child.ClassName()));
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
    try {
      text = PropertyTextOf(info.Syntax, property.Value);
      if (info.Check != nullptr) info.Check(text);
    } catch (const EConvertError& e) {
      Fail(property.Value.At, "bad value for " + property.Name + ": " + e.what());
    }
    switch (info.Syntax) {
      case TValueSyntax::vsReference: {
        TComponent* target = FindComponentInTree(FRoot, text);
        if (target == nullptr) Fail(property.Value.At, "no component named " + Quoted(text) + " (" + property.Name + ")");
        if (!info.Accepts(*target))
          Fail(property.Value.At, Quoted(text) + " is of class " + Quoted(target->ClassName()) + "; " + property.Name +
                                      " refers to a " + std::string(info.TypeName));
        FBound[index].References.push_back({path.Object, &info, std::move(text), target, property.Value.At});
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
        FBound[index].Values.push_back({property.Name, std::move(text), property.Value.At});
        return;
    }
  }

  // Values the description does not list go back to their defaults first, so that reading gives the
  // described component, not a mixture with what it was; a value without a known default stays.
  static void ResetUnlisted(TBoundComponent& bound) {
    TComponent& component = *bound.Component;
    std::vector<TPropertyPath> listed;
    for (const TBoundValue& value : bound.Values) listed.push_back(FindPropertyPath(component, value.Path));
    const auto isListed = [&listed](const TPropertyPath& p) {
      return std::any_of(listed.begin(), listed.end(),
                         [&p](const TPropertyPath& l) { return l.Object == p.Object && l.Info == p.Info; });
    };
    TComponent* const reference = bound.Trial.get();
    std::vector<TBoundValue> resets;
    for (const TStoredValue& present : StoredValues(component, reference)) {
      const TValueSyntax syntax = present.Info->Syntax;
      if (syntax == TValueSyntax::vsReference || syntax == TValueSyntax::vsEvent) continue;
      if (isListed(FindPropertyPath(component, present.Path))) continue;
      if (reference != nullptr)
        resets.push_back({present.Path, ReadPropertyText(*reference, present.Path), bound.Description->At});
      else if (present.Info->Default)
        resets.push_back({present.Path, std::string(*present.Info->Default), bound.Description->At});
    }
    bound.Values.insert(bound.Values.begin(), std::make_move_iterator(resets.begin()), std::make_move_iterator(resets.end()));
  }

  // A chain of references that may not loop is followed from every listed link; one that comes back
  // to its start would leave the load half done when its setters refuse it.  The present links
  // cannot loop, so every loop has a listed link, and the first in the text is reported.
  void RefuseLoopingChains() {
    TListedTargets listed;
    for (const TBoundComponent& bound : FBound)
      for (const TBoundReference& reference : bound.References)
        if (reference.Info->RefusesCycles) listed[{reference.Object, reference.Info}] = reference.Target;
    for (TBoundComponent& bound : FBound)
      for (TBoundReference& reference : bound.References)
        if (reference.Info->RefusesCycles) reference.ChainLength = FollowChain(reference, listed);
  }

  // Where each holder's reference will point once applied: the last value the description lists.
  using TListedTargets = std::map<std::pair<const TPersistent*, const TPropertyInfo*>, const TComponent*>;

  static std::size_t FollowChain(const TBoundReference& reference, const TListedTargets& listed) {
    const TPropertyInfo& info = *reference.Info;
    std::vector<const TPersistent*> chain{reference.Object};
    for (const TComponent* next = reference.Target; next != nullptr;) {
      if (next == reference.Object) Fail(reference.At, LoopText(info, chain));
      // A loop that does not pass through this link is reported from a link of its own.
      if (std::find(chain.begin(), chain.end(), next) != chain.end()) break;
      // The chain goes on only through the same property of the component referred to.
      if (FindProperty(next->PublishedProperties(), info.Name) != &info) break;
      chain.push_back(next);
      const auto found = listed.find({next, &info});
      next = found != listed.end() ? found->second : info.Reference(*next);
    }
    return chain.size();
  }

  static std::string LoopText(const TPropertyInfo& info, const std::vector<const TPersistent*>& chain) {
    std::string text;
    for (const TPersistent* link : chain) text += NameOf(*link) + " -> ";
    return std::string(info.Name) + " makes a loop: " + text + NameOf(*chain.front());
  }

  static std::string NameOf(const TPersistent& object) {
    const auto* component = dynamic_cast<const TComponent*>(&object);
    return component != nullptr ? Quoted(component->Name()) : Quoted("");
  }

  TComponent& FRoot;
  std::vector<TBoundComponent> FBound;
};

// Applies the values to a new instance that first takes the component's present settings, as the
// real load will; whatever goes wrong there is reported where the description caused it.
void TryOnNewInstance(const TBoundComponent& bound) {
  TComponent* const trial = bound.Trial.get();
  if (trial == nullptr) return;
  const std::string name =
      std::string(bound.Description->Name().empty() ? bound.Component->ClassName() : bound.Description->Name());
  const std::vector<TStoredValue> present = StoredValues(*bound.Component, trial);
  trial->BeginLoading();
  try {
    for (const TStoredValue& value : present)
      if (value.Info->Syntax != TValueSyntax::vsReference && value.Info->Syntax != TValueSyntax::vsEvent)
        WritePropertyText(*trial, value.Path, value.Text);
  } catch (const std::exception& e) {
    Fail(bound.Description->At, "the present settings of " + Quoted(name) + " cannot be taken up again: " + e.what());
  }
  for (const TBoundValue& value : bound.Values) {
    try {
      WritePropertyText(*trial, value.Path, value.Text);
    } catch (const std::exception& e) {
      Fail(value.At, "cannot set " + value.Path + ": " + e.what());
    }
  }
  try {
    trial->EndLoading();
  } catch (const std::exception& e) {
    Fail(bound.Description->At, Quoted(name) + " cannot be loaded with these settings: " + e.what());
  }
}

// Ends the loading state of every component, nested ones first; a fault in one Loaded does not keep
// the others loading, and the first is raised once all have ended.
void EndLoading(const std::vector<TBoundComponent>& components) {
  std::exception_ptr first;
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    try {
      it->Component->EndLoading();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

void Apply(TComponent& root, const TDescriptionObject& description, const std::vector<TBoundComponent>& components) {
  // An owned component's name is what its owner finds it by: only a component of its own is renamed.
  if (!description.Name().empty() && root.ComponentOwner() == nullptr) root.SetName(std::string(description.Name()));
  std::vector<const TBoundReference*> references;
  for (const TBoundComponent& bound : components) {
    for (const TBoundValue& value : bound.Values) WritePropertyText(*bound.Component, value.Path, value.Text);
    for (const TBoundEvent& event : bound.Events) event.Info->Bind(*event.Object, *event.Handler);
    for (const TBoundReference& reference : bound.References) references.push_back(&reference);
  }
  std::stable_sort(references.begin(), references.end(),
                   [](const TBoundReference* a, const TBoundReference* b) { return a->ChainLength < b->ChainLength; });
  TReferenceFixups fixups;
  for (const TBoundReference* reference : references) fixups.Add(*reference->Object, *reference->Info, reference->Name);
  fixups.Resolve([&root](std::string_view name) { return FindComponentInTree(root, name); });
}

}  // namespace

void ApplyFormDescription(TComponent& root, const TDescriptionObject& description) {
  const std::vector<TBoundComponent> components = TBinder(root).Bind(description);
  // Each trial instance was still new while the bindings took the defaults from it.
  for (const TBoundComponent& bound : components) TryOnNewInstance(bound);

  for (const TBoundComponent& bound : components) bound.Component->BeginLoading();
  try {
    Apply(root, description, components);
  } catch (...) {
    try {
      EndLoading(components);
    } catch (...) {  // the first fault is the one to report
    }
    throw;
  }
  EndLoading(components);
}

}  // namespace zevo
