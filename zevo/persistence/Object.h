#pragma once
// Roots of the class tree: objects, persistent settings objects and the framework's exceptions.
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "zevo/Export.h"

namespace zevo {

// The root of the class tree: anything that reports its class name and may be the sender of an event.
class ZEVO_EXPORT TObject {
 public:
  virtual ~TObject() = default;
  // The class name as the framework reports it ("TScaleProps", ...); used in error messages.
  virtual std::string_view ClassName() const { return "TObject"; }
};

// A plain event handler: called with the object the event happened to; empty when none is installed.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// The framework's base exception class.
class ZEVO_EXPORT Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised for a text that does not name a value, and by Assign between unrelated classes.
class ZEVO_EXPORT EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// Raised when memory for an image cannot be had: a size beyond the documented ceiling, or more than
// the system gives.
class EOutOfResources : public Exception {
 public:
  using Exception::Exception;
};

struct TPropertyInfo;

// A settings object that can copy itself from another instance of its class.
class ZEVO_EXPORT TPersistent : public TObject {
 public:
  std::string_view ClassName() const override { return "TPersistent"; }
  // Copies from another instance; the base raises the framework's assignment error.
  virtual void Assign(const TPersistent& source);
  // The published properties of the class, for form descriptions (see persistence/Published.h).
  virtual std::span<const TPropertyInfo> PublishedProperties() const { return {}; }
  // Raises EConvertError "Cannot assign a S to a D" with the class names of both (S is "nil" for a null
  // source); Assign overrides call it for a source they cannot copy.
  [[noreturn]] static void AssignError(const TObject* source, const TObject& destination);
};

}  // namespace zevo
