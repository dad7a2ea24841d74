#pragma once
#include "engine/automation/ResolvedTarget.h"
#include "engine/automation/Target.h"

namespace eng {

class World;

// Finds what a target points at in the world as it is now.
class TargetResolver {
public:
    static ResolvedTarget resolve(const World& world, const Target& target);
    // The first object (active ones first) with an onClick event list calling Type.Operation.
    static Component* findBoundButton(const World& world, const std::string& typeName, const std::string& operation);
};

} // namespace eng
