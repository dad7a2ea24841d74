/*
 * Stores commands by name and builds the standard set once, on first use, by passing one set
 * through each family's add function.
 */
#include "engine/automation/CommandSet.h"

namespace eng {

const CommandSet& CommandSet::standard() {
    static const CommandSet set = [] {
        CommandSet s;
        addSceneCommands(s);
        addPointerCommands(s);
        addSensorCommands(s);
        addStateChecks(s);
        addPreferenceCommands(s);
        addWorldCommands(s);
        return s;
    }();
    return set;
}

void CommandSet::add(CommandSpec command) {
    // The key is copied before `command` is moved from; adding a name again replaces the earlier
    // command.
    std::string name = command.name;
    commands_[name] = std::move(command);
}

const CommandSpec* CommandSet::find(std::string_view name) const {
    auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

} // namespace eng
