#pragma once
// Scripted runs and tests answer modal dialogs instead of a user: while a hook is installed, a modal
// dialog hands its caption and text lines to the hook and returns the hook's answer without blocking.
#include <functional>
#include <string>
#include <vector>

#include "zevo/QtExport.h"

namespace zevo {

// How a modal run ended: mrNone, mrOk, mrCancel or any other value a button's ModalResult gives.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;    // no result yet: a modal run goes on
inline constexpr TModalResult mrOk = 1;      // confirmed (an information box's OK)
inline constexpr TModalResult mrCancel = 2;  // cancelled, also by closing the form without a result

// What a modal dialog shows, as a modal hook receives it.
struct ZEVO_QT_EXPORT TModalContent {
  std::string Caption;  // the form's caption, or an information box's application title
  // The text, one entry a line: a form's label captions top to bottom and left to right, or an
  // information box's text split at its line breaks.
  std::vector<std::string> Lines;
};

// Answers a modal dialog in place of the user: the result is what the dialog returns.
using TModalHandler = std::function<TModalResult(const TModalContent&)>;

// Installs a handler for its own lifetime; the previous handler comes back when it ends.
class ZEVO_QT_EXPORT TModalHook {
 public:
  // Makes `handler` answer every modal dialog until the hook ends (an empty one lets the user answer).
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
