#pragma once
// Links of the charts that show one display list: a star of one owner and at most four users.  This
// class keeps the links and their rules; the chart moves the data and shows the refusals.
#include <array>
#include <span>
#include <string_view>

#include "zevo/Export.h"

namespace zevo {

class TCustomVexplot;

// One chart's place in the sharing of data lists: whose data it uses and which charts use its own.
// The chart keeps one for itself; programs share data through TCustomVexplot::SetUseDataOf.
class ZEVO_EXPORT TDataSharing {
 public:
  static constexpr int MaxUsers = 4;  // the most charts that may use one chart's data

  // What setting UseDataOf to a chart does.
  enum class TShareAction {
    saNothing,         // the chart already uses that data (or its own, when none is asked for)
    saLeave,           // stop using the owner's data, keeping a copy of it
    saJoin,            // use the data of Owner: the asked chart, or the owner whose data that chart uses
    saRefuseSelf,      // refused: the chart asked for is this one
    saRefuseHasUsers,  // refused: other charts use this chart's data
    saRefuseFull,      // refused: the owner already has MaxUsers users
  };
  // What Decide found: the action and, for saJoin, the node to join.
  struct TShareDecision {
    TShareAction Action = TShareAction::saNothing;  // what to do
    TDataSharing* Owner = nullptr;  // the chart to join for saJoin
  };

  // The node of `chart`, using no other chart's data and lending none.
  explicit TDataSharing(TCustomVexplot& chart) : FChart(chart) {}
  TDataSharing(const TDataSharing&) = delete;
  TDataSharing& operator=(const TDataSharing&) = delete;

  // The chart this node belongs to.
  TCustomVexplot& Chart() const { return FChart; }
  // The node of the chart whose data this chart uses; nullptr while it uses its own.
  TDataSharing* Owner() const { return FOwner; }
  // The nodes of the charts that use this chart's data, in the order they joined (at most MaxUsers).
  std::span<TDataSharing* const> Users() const { return {FUsers.data(), static_cast<std::size_t>(FUserCount)}; }

  // Neither using another chart's data nor lending its own.
  bool Alone() const { return FOwner == nullptr && FUserCount == 0; }

  // Decides without changing anything; `target` is the requested chart's node or nullptr for none.
  TShareDecision Decide(TDataSharing* target) const;
  // Becomes a user of `owner` (leaving the current owner first).
  void Join(TDataSharing& owner);
  // Stops using the owner's data; the owner's later users move up one place.
  void Leave();

  // The charts that take the data after a change made through this one, in order: the owner, the
  // owner's users (this chart among them), then this chart's own users.
  template <class F>
  void ForEachGroupMember(F&& visit) const {
    if (FOwner != nullptr) {
      visit(FOwner->FChart);
      for (TDataSharing* user : FOwner->Users()) visit(user->FChart);
    }
    for (TDataSharing* user : Users()) visit(user->FChart);
  }

 private:
  TCustomVexplot& FChart;
  TDataSharing* FOwner = nullptr;
  std::array<TDataSharing*, MaxUsers> FUsers{};
  int FUserCount = 0;
};

// The information text shown for a refusal; empty for the other actions.
ZEVO_EXPORT std::string_view ShareRefusalText(TDataSharing::TShareAction action);

}  // namespace zevo
