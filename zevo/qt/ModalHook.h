#pragma once
// Scripted runs and tests answer modal dialogs instead of a user: while a hook is installed, a modal
// dialog hands its caption and text lines to the hook and returns the hook's answer without blocking.
#include <functional>
#include <string>
#include <vector>

#include "zevo/QtExport.h"

namespace zevo {

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;

struct ZEVO_QT_EXPORT TModalContent {
  std::string Caption;
  std::vector<std::string> Lines;
};

using TModalHandler = std::function<TModalResult(const TModalContent&)>;

// Installs a handler for its own lifetime; the previous handler comes back when it ends.
class ZEVO_QT_EXPORT TModalHook {
 public:
  explicit TModalHook(TModalHandler handler);
  ~TModalHook();
  TModalHook(const TModalHook&) = delete;
  TModalHook& operator=(const TModalHook&) = delete;

  // The handler in force, or nullptr when dialogs are shown to the user.
  static const TModalHandler* Current();

 private:
  TModalHandler FHandler;
  TModalHook* FPrevious;
};

}  // namespace zevo
