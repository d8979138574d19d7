#pragma once
// A flag put back to its saved value when an exception leaves the scope, and left alone otherwise.
#include <exception>

namespace zevo {

// The chart uses it for its repaint-suppression flag: a refused configuration (a mapping error that
// unwinds a batch of changes) must never leave the chart unable to paint.
class TRestoreOnUnwind {
 public:
  TRestoreOnUnwind(bool& flag, bool saved) : FFlag(flag), FSaved(saved) {}
  TRestoreOnUnwind(const TRestoreOnUnwind&) = delete;
  TRestoreOnUnwind& operator=(const TRestoreOnUnwind&) = delete;
  ~TRestoreOnUnwind() {
    if (std::uncaught_exceptions() > FUnwinding) FFlag = FSaved;
  }

 private:
  bool& FFlag;
  bool FSaved;
  int FUnwinding = std::uncaught_exceptions();
};

}  // namespace zevo
