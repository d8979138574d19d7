/*
 * Keeps each component's owner link and its owner's list of raw pointers in step. InsertComponent
 * and RemoveComponent update both sides together. The destructor breaks both directions, so
 * neither side keeps a pointer to a destroyed component. Lookup by name ignores ASCII case.
 */
#include "zevo/persistence/Component.h"

#include <algorithm>

namespace zevo {

bool SameName(std::string_view a, std::string_view b) {
  // Only ASCII A–Z are folded; every other byte, including UTF-8 bytes, must match exactly.
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

TComponent::~TComponent() {
  // Removes this component from its owner's list, so the owner never reaches a destroyed
  // component.
  if (FOwner != nullptr) FOwner->RemoveComponent(*this);
  // Nulls each owned component's link, so their later destruction does not touch this one.
  for (TComponent* component : FComponents) component->FOwner = nullptr;
}

void TComponent::SetDesigning(bool designing) {
  if (designing)
    FComponentState |= csDesigning;
  else
    FComponentState &= static_cast<TComponentState>(~csDesigning);
}

void TComponent::BeginLoading() {
  FComponentState |= csLoading;
  LoadingStarted();
}

void TComponent::EndLoading() {
  FComponentState &= static_cast<TComponentState>(~csLoading);
  Loaded();
}

void TComponent::InsertComponent(TComponent& component) {
  if (component.FOwner == this) return;
  // A component with another owner is removed from that owner first, so it sits in one list only.
  if (component.FOwner != nullptr) component.FOwner->RemoveComponent(component);
  FComponents.push_back(&component);
  component.FOwner = this;
}

void TComponent::RemoveComponent(TComponent& component) {
  if (component.FOwner != this) return;
  // Removes every occurrence of the pointer from the list.
  std::erase(FComponents, &component);
  component.FOwner = nullptr;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  // An empty name finds nothing, even when an owned component has an empty name.
  if (name.empty()) return nullptr;
  const auto found = std::find_if(FComponents.begin(), FComponents.end(),
                                  [name](const TComponent* c) { return SameName(c->Name(), name); });
  return found == FComponents.end() ? nullptr : *found;
}

}  // namespace zevo
