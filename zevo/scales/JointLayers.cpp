/*
 * Each axis keeps a 16-entry table mapping a layer to the layer that controls it, and every entry
 * starts as the layer itself. Join checks a new link, records it, copies the controller's range
 * into the layer through the host when one is linked, and then calls Changed. The published table
 * exposes the 32 entries, and its writes go through the same checked setters.
 */
#include "zevo/scales/JointLayers.h"

#include <string>
#include <utility>

#include "zevo/support/Errors.h"

namespace zevo {

namespace {

// Layer numbers are 1-based, so entry i of FX and FY belongs to layer i + 1.
constexpr int Layers = 16;

bool IsLayer(int layer) { return layer >= 1 && layer <= Layers; }

// "L01xControlledBy", "L01yControlledBy", .. in the order form descriptions store them.
constexpr std::size_t NameLength = 16;
// Built at compile time. Each name fills all 16 chars with no terminator: 'L', two digits, 'x' or
// 'y', then the 12 chars of the tail. For example, i = 3 gives layer 2, y: "L02yControlledBy".
constexpr auto PropertyNames = [] {
  std::array<std::array<char, NameLength>, 2 * Layers> names{};
  constexpr std::string_view tail = "ControlledBy";
  for (int i = 0; i < 2 * Layers; ++i) {
    auto& n = names[static_cast<std::size_t>(i)];
    const int layer = i / 2 + 1;
    n[0] = 'L';
    n[1] = static_cast<char>('0' + layer / 10);
    n[2] = static_cast<char>('0' + layer % 10);
    n[3] = i % 2 == 0 ? 'x' : 'y';
    for (std::size_t k = 0; k < tail.size(); ++k) n[4 + k] = tail[k];
  }
  return names;
}();

}  // namespace

TJointLayers::TJointLayers(TLayerRangeHost* host) {
  FHost.Set(host);
  for (int i = 0; i < Layers; ++i) FX[static_cast<std::size_t>(i)] = FY[static_cast<std::size_t>(i)] = i + 1;
}

int TJointLayers::XControlledBy(int layer) const { return IsLayer(layer) ? FX[static_cast<std::size_t>(layer - 1)] : 0; }
int TJointLayers::YControlledBy(int layer) const { return IsLayer(layer) ? FY[static_cast<std::size_t>(layer - 1)] : 0; }

void TJointLayers::SetXControlledBy(int layer, int controller) { Join(TAxis::X, layer, controller); }
void TJointLayers::SetYControlledBy(int layer, int controller) { Join(TAxis::Y, layer, controller); }

void TJointLayers::Join(TAxis axis, int layer, int controller) {
  if (!IsLayer(layer)) throw EZevoVexplotError("Layer " + std::to_string(layer) + " is out of range");
  if (!IsLayer(controller))
    throw EZevoVexplotError("Destination layer " + std::to_string(controller) + " is out of range");
  auto& entries = Entries(axis);
  const auto at = [&entries](int l) -> int& { return entries[static_cast<std::size_t>(l - 1)]; };
  // A release skips the follower and controller checks, so it succeeds whenever the layer number
  // is valid.
  if (controller == layer) {
    at(layer) = layer;
    return;
  }
  // This keeps joins one level deep, because a controller may not itself follow another layer.
  if (at(controller) != controller)
    throw EZevoVexplotError("Destination layer " + std::to_string(controller) + " is already joined");
  std::string followers;
  // Every layer that follows `layer` is collected, so the error names all of them.
  for (int j = 1; j <= Layers; ++j) {
    if (j == layer || at(j) != layer) continue;
    if (!followers.empty()) followers += ", ";
    followers += std::to_string(j);
  }
  if (!followers.empty())
    throw EZevoVexplotError("Layer " + std::to_string(layer) + " is joined by other layers (" + followers + ")");
  at(layer) = controller;
  // Only the joined axis takes the controller's range, and the other comes from the layer itself.
  // For example, an X join of layer 3 to layer 1 passes layer 1's x range and layer 3's y range.
  if (TLayerRangeHost* host = FHost.Get()) {
    const TScaleProps& x = host->LayerXSettings(axis == TAxis::X ? controller : layer);
    const TScaleProps& y = host->LayerYSettings(axis == TAxis::Y ? controller : layer);
    host->ApplyLayerRange(layer, x.RangeLow(), x.RangeHigh(), y.RangeLow(), y.RangeHigh());
  }
  Changed();
}

void TJointLayers::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TJointLayers*>(&source);
  if (other == nullptr) AssignError(&source, *this);
  FX = other->FX;
  FY = other->FY;
}

template <std::size_t... I>
std::array<TPropertyInfo, 32> TJointLayers::MakeTable(std::index_sequence<I...>) {
  const auto name = [](std::size_t i) { return std::string_view(PropertyNames[i].data(), NameLength); };
  std::array<TPropertyInfo, 32> table{};
  ((table[2 * I] = Property<&TJointLayers::XEntry<static_cast<int>(I) + 1>,
                            &TJointLayers::SetXEntry<static_cast<int>(I) + 1>>(name(2 * I))),
   ...);
  ((table[2 * I + 1] = Property<&TJointLayers::YEntry<static_cast<int>(I) + 1>,
                                &TJointLayers::SetYEntry<static_cast<int>(I) + 1>>(name(2 * I + 1))),
   ...);
  return table;
}

std::span<const TPropertyInfo> TJointLayers::PublishedProperties() const {
  // The table is built on the first call and then shared by every instance.
  static const auto table = MakeTable(std::make_index_sequence<Layers>{});
  return table;
}

}  // namespace zevo
