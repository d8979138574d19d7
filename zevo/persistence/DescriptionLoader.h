#pragma once
// Applies a form description's tree to a component and the components it owns, all or nothing:
//   1. check: the classes match, every nested object names an owned component (each once), every
//      property exists and its value is of its kind and accepted, every component reference names a
//      component of the tree the property takes, every event names a registered handler that fits;
//   2. try: a component that can make a new instance of itself (a chart) has the description applied
//      to such an instance that first takes its present settings, loading included;
//   3. apply: all components enter the loading state; the root takes the description's name unless
//      another component owns it; values the description does not list go back to their defaults
//      (a new instance's, or the declared ones; a value without either stays), then the listed
//      values are set through their setters in the order written, events are bound, references are
//      resolved, and each component's Loaded runs once (nested ones first).  Events and references
//      the description does not list keep what they hold.
// Any fault in 1 or 2 raises EReadError with the place it concerns and changes nothing.
#include "zevo/persistence/Component.h"
#include "zevo/persistence/DescriptionTree.h"

namespace zevo {

void ApplyFormDescription(TComponent& root, const TDescriptionObject& description);

}  // namespace zevo
