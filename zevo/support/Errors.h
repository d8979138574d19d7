#pragma once
// The component's exceptions.
#include "zevo/Export.h"
#include "zevo/persistence/Object.h"

namespace zevo {

// Base of the chart's own errors (EZevoVexplotError).  Errors of reading descriptions, converting values
// and allocating derive from Exception directly, not from this class.
class ZEVO_EXPORT EZevoError : public Exception {
 public:
  using Exception::Exception;
};

// Configuration errors of the chart: invalid joins of layers, a logarithmic axis over a non-positive
// range at mapping time.
class ZEVO_EXPORT EZevoVexplotError : public EZevoError {
 public:
  using EZevoError::EZevoError;
};

}  // namespace zevo
