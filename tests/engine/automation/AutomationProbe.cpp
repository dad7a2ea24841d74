/*
 * Registers the fields and operations of the two test behaviours under their names, which is how
 * scripts and scene files reach them. Without an entry here a name used in a script would not be
 * found.
 */
#include "AutomationProbe.h"

#include "engine/core/Reflect.h"

namespace automation_test {

// The list of calls is left unregistered: it is the tests' own record and is read directly in C++.
ENGINE_REGISTER(AutomationProbe, eng::Behaviour) {
    type.field("score", &AutomationProbe::score);
    type.field("speed", &AutomationProbe::speed);
    type.field("text", &AutomationProbe::text);
    type.field("interactable", &AutomationProbe::interactable);
    type.field("target", &AutomationProbe::target);
    type.field("items", &AutomationProbe::items);
    type.op("AddScore", &AutomationProbe::AddScore);
    type.op("SetSpeed", &AutomationProbe::SetSpeed);
    type.opWith<std::string>("Rename", &AutomationProbe::Rename);
    type.op("Lock", &AutomationProbe::Lock);
    type.op("Follow", &AutomationProbe::Follow);
    type.op("Reset", &AutomationProbe::Reset);
}

ENGINE_REGISTER(AutomationButton, eng::Behaviour) {
    type.field("onClick", &AutomationButton::onClick);
    type.field("text", &AutomationButton::text);
}

} // namespace automation_test
