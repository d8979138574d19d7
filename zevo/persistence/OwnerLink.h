#pragma once
// The link through which an object reports to whatever owns it: a chart, a scale, a settings object
// holding a font.  The link belongs to the object's place, not to its value: copying or assigning the
// object copies its settings and never this link.  So an owned object keeps reporting to its own
// owner whatever it was copied from, and a copy made from an owned object reports to no one until it
// is given a link of its own.  Owners install links that capture themselves; since a link never
// leaves the object it was installed on, it never outlives its owner.
#include <utility>

namespace zevo {

// Holds what an owner gives an object it owns (a handler, a pointer to itself).  As a member of the
// owned object it stays where it is when that object is copied or assigned.
template <class Handler>
class TOwnerLink {
 public:
  TOwnerLink() = default;
  // A copy starts unlinked; an assignment keeps the link the target has.
  TOwnerLink(const TOwnerLink&) noexcept {}
  // Keeps this link as it is: the target's place does not change.
  TOwnerLink& operator=(const TOwnerLink&) noexcept { return *this; }
  ~TOwnerLink() = default;

  // The handler installed, a default-constructed Handler until Set.
  const Handler& Get() const { return FHandler; }
  // Installs the owner's handler, replacing the one before.
  void Set(Handler handler) { FHandler = std::move(handler); }
  // Whether a handler is installed (the Handler converted to bool).
  explicit operator bool() const { return static_cast<bool>(FHandler); }

 private:
  Handler FHandler{};
};

}  // namespace zevo
