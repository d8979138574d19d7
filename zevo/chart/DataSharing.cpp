/*
 * Carries out the sharing links' rules: Decide only reads state and picks an action, Join and
 * Leave change the owner's user list, and ShareRefusalText gives each refusal's message.
 */
#include "zevo/chart/DataSharing.h"

namespace zevo {

TDataSharing::TShareDecision TDataSharing::Decide(TDataSharing* target) const {
  if (target == this) return {TShareAction::saRefuseSelf, nullptr};
  if (FUserCount > 0) return {TShareAction::saRefuseHasUsers, nullptr};
  // When both are nullptr this chart already uses its own data, so saLeave is only ever returned
  // while an owner exists.
  if (target == FOwner) return {TShareAction::saNothing, nullptr};
  if (target == nullptr) return {TShareAction::saLeave, nullptr};
  // A user's data is its owner's: joining a user joins that user's owner, so groups stay stars.
  TDataSharing* owner = target->FOwner != nullptr ? target->FOwner : target;
  if (owner->FUserCount >= MaxUsers) return {TShareAction::saRefuseFull, nullptr};
  return {TShareAction::saJoin, owner};
}

void TDataSharing::Join(TDataSharing& owner) {
  // Leaving first keeps a node listed under at most one owner.
  Leave();
  FOwner = &owner;
  // Join does not check the count; Decide's saRefuseFull check keeps it below MaxUsers.
  owner.FUsers[static_cast<std::size_t>(owner.FUserCount++)] = this;
}

void TDataSharing::Leave() {
  if (FOwner == nullptr) return;
  auto& users = FOwner->FUsers;
  int& count = FOwner->FUserCount;
  for (int i = 0; i < count; ++i) {
    if (users[static_cast<std::size_t>(i)] != this) continue;
    // Shifts later users down to keep join order: removing B from A, B, C leaves A, C with count
    // 2.
    for (int j = i; j + 1 < count; ++j) users[static_cast<std::size_t>(j)] = users[static_cast<std::size_t>(j + 1)];
    users[static_cast<std::size_t>(--count)] = nullptr;
    break;
  }
  FOwner = nullptr;
}

std::string_view ShareRefusalText(TDataSharing::TShareAction action) {
  switch (action) {
    case TDataSharing::TShareAction::saRefuseSelf:
      return "Vexplot: Cannot share data with myself";
    case TDataSharing::TShareAction::saRefuseHasUsers:
      return "Vexplot: Cannot use foreign data. Other Vexplots are using my own data.";
    case TDataSharing::TShareAction::saRefuseFull:
      return "Vexplot: Max. number of data shares exceeded";
    default:
      return {};
  }
}

}  // namespace zevo
