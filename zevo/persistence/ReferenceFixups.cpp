/*
 * Queues reference properties with the names of the components they should point to, then resolves
 * them in one pass. Resolve looks up every name before it writes any reference, so a bad name
 * leaves every object as it was and keeps the queue.
 */
#include "zevo/persistence/ReferenceFixups.h"

namespace zevo {

void TReferenceFixups::Add(TPersistent& object, const TPropertyInfo& property, std::string name) {
  FFixups.push_back({&object, &property, std::move(name)});
}

void TReferenceFixups::Resolve(const TComponentFinder& find) {
  std::vector<TComponent*> targets;
  targets.reserve(FFixups.size());
  for (const TFixup& fixup : FFixups) {
    // An empty name stands for no component and is written as a null reference without any lookup.
    TComponent* target = fixup.Name.empty() ? nullptr : find(fixup.Name);
    if (!fixup.Name.empty() && (target == nullptr || !fixup.Property->Accepts(*target)))
      throw EConvertError("'" + fixup.Name + "' does not name a component " + std::string(fixup.Property->Name) +
                          " can refer to (" + std::string(fixup.Property->TypeName) + ")");
    targets.push_back(target);
  }
  for (std::size_t i = 0; i < FFixups.size(); ++i) FFixups[i].Property->SetReference(*FFixups[i].Object, targets[i]);
  FFixups.clear();
}

}  // namespace zevo
