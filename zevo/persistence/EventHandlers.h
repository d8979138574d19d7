#pragma once
// Event handlers by name.  A program registers its handlers (a form its methods) under names; form
// descriptions bind events to them by name; an event bound so keeps the name, so that it is written
// back.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zevo/Export.h"

namespace zevo {

// What an event holds when it was bound by name: the handler and its name.
template <class Signature>
struct TNamedHandler;
// The named handler of an event of type std::function<R(A...)>.
template <class R, class... A>
struct TNamedHandler<R(A...)> {
  std::string Name;             // the name it was registered under, written back into descriptions
  std::function<R(A...)> Call;  // the handler itself
  // Calls the handler with the event's arguments.
  R operator()(A... args) const { return Call(std::forward<A>(args)...); }
};

// The name of the handler an event was bound to by name; empty when it holds none or one assigned
// in code.
template <class R, class... A>
std::string HandlerName(const std::function<R(A...)>& event) {
  const auto* named = event.template target<TNamedHandler<R(A...)>>();
  return named != nullptr ? named->Name : std::string();
}

// One registered handler, ready to be copied into events of its type.
class ZEVO_EXPORT TEventHandler {
 public:
  // `handler` under `name`; events it is copied into report that name (HandlerName).
  template <class R, class... A>
  TEventHandler(std::string name, std::function<R(A...)> handler)
      : FName(std::move(name)), FEvent(std::function<R(A...)>(TNamedHandler<R(A...)>{FName, std::move(handler)})) {}

  // The name it was registered under, as given.
  const std::string& Name() const { return FName; }
  // The event value to assign, when the handler is of that event type; null otherwise.
  template <class Event>
  const Event* As() const {
    return std::any_cast<Event>(&FEvent);
  }

 private:
  std::string FName;
  std::any FEvent;
};

// The handlers a component offers to form descriptions (TComponent::EventHandlers), by name: a form
// registers its methods here.
class ZEVO_EXPORT TEventHandlers {
 public:
  // Registers `handler` for events of type `Event` (TNotifyEvent, TMouseMoveEvent, ...) under `name`,
  // replacing one registered under that name before.
  template <class Event, class F>
  void Add(std::string name, F&& handler) {
    Remove(name);
    FHandlers.emplace_back(std::move(name), Event(std::forward<F>(handler)));
  }
  // Names are compared ignoring case, as in form descriptions; null when none is registered.
  const TEventHandler* Find(std::string_view name) const;

 private:
  void Remove(std::string_view name);

  std::vector<TEventHandler> FHandlers;
};

}  // namespace zevo
