/*
 * The base Assign copies nothing: it always fails through AssignError, which throws EConvertError
 * naming the source's class and the destination's class.
 */
#include "zevo/persistence/Object.h"

namespace zevo {

void TPersistent::Assign(const TPersistent& source) { AssignError(&source, *this); }

void TPersistent::AssignError(const TObject* source, const TObject& destination) {
  const std::string sourceName = source ? std::string(source->ClassName()) : std::string("nil");
  throw EConvertError("Cannot assign a " + sourceName + " to a " + std::string(destination.ClassName()));
}

}  // namespace zevo
