/*
 * Installed hooks form a stack linked through FPrevious, with innermost pointing at the newest.
 */
#include "zevo/qt/ModalHook.h"

namespace zevo {

namespace {
TModalHook* innermost = nullptr;
}  // namespace

TModalHook::TModalHook(TModalHandler handler) : FHandler(std::move(handler)), FPrevious(innermost) {
  innermost = this;
}

TModalHook::~TModalHook() { innermost = FPrevious; }

const TModalHandler* TModalHook::Current() {
  // An empty innermost handler gives nullptr even when an outer hook has one.
  return innermost != nullptr && innermost->FHandler ? &innermost->FHandler : nullptr;
}

}  // namespace zevo
