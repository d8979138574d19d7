#pragma once
// Joins of layers: the x axis, the y axis or both of a layer may follow the axis of another layer,
// taking its range whenever that changes.  Joins are one level deep: a controlling axis never follows
// another one.  Every new join is checked, and an invalid one raises EZevoVexplotError and changes
// nothing.
#include <array>
#include <utility>
#include <span>
#include <string_view>

#include "zevo/Export.h"
#include "zevo/persistence/Object.h"
#include "zevo/persistence/OwnerLink.h"
#include "zevo/persistence/Published.h"
#include "zevo/persistence/SettingsObject.h"
#include "zevo/scales/LayerRangeHost.h"

namespace zevo {

// Which layers' axes follow which, for one chart (its JointLayers); stored in form descriptions.
class ZEVO_EXPORT TJointLayers : public TSettingsObject {
 public:
  // `host`: the chart whose layers are joined (not owned; null for free-standing settings, which copy
  // no ranges).  The chart is an owner link: a copy of the settings joins no chart's layers.
  explicit TJointLayers(TLayerRangeHost* host = nullptr);
  std::string_view ClassName() const override { return "TJointLayers"; }

  // The layer whose x (y) axis controls the x (y) axis of `layer`; the layer itself when not joined.
  // Layer numbers outside 1..16 read 0.
  int XControlledBy(int layer) const;
  int YControlledBy(int layer) const;  // The same for the y axes.
  // Makes `layer` follow `controller`, copies the controller's range into the layer and notifies; equal
  // numbers release the join, without copy or notification.  Raises EZevoVexplotError for a layer or
  // controller outside 1..16, a controller that itself follows another layer, and a layer that other
  // layers follow.
  void SetXControlledBy(int layer, int controller);
  void SetYControlledBy(int layer, int controller);  // The same for the y axes.

  // Copies the 32 entries without any check, range copy or notification; the destination keeps its
  // own chart and notification, so a copy never reaches into the chart it was copied from.
  void Assign(const TPersistent& source) override;
  // L01xControlledBy, L01yControlledBy, .., L16yControlledBy.
  std::span<const TPropertyInfo> PublishedProperties() const override;

 private:
  enum class TAxis { X, Y };
  void Join(TAxis axis, int layer, int controller);
  std::array<int, 16>& Entries(TAxis axis) { return axis == TAxis::X ? FX : FY; }

  template <int Layer>
  int XEntry() const { return XControlledBy(Layer); }
  template <int Layer>
  void SetXEntry(int controller) { SetXControlledBy(Layer, controller); }
  template <int Layer>
  int YEntry() const { return YControlledBy(Layer); }
  template <int Layer>
  void SetYEntry(int controller) { SetYControlledBy(Layer, controller); }
  template <std::size_t... I>
  static std::array<TPropertyInfo, 32> MakeTable(std::index_sequence<I...>);

  std::array<int, 16> FX{};
  std::array<int, 16> FY{};
  TOwnerLink<TLayerRangeHost*> FHost;
};

}  // namespace zevo
