#pragma once
#include "engine/automation/CommandSpec.h"

#include <map>
#include <string>
#include <string_view>

namespace eng {

// The commands a script may use, by name.
class CommandSet {
public:
    // Every command of the script language (docs/automation.md).
    static const CommandSet& standard();

    void add(CommandSpec command);
    const CommandSpec* find(std::string_view name) const;

private:
    std::map<std::string, CommandSpec, std::less<>> commands_;
};

// The families of standard commands, one file each.
void addSceneCommands(CommandSet& set);
void addPointerCommands(CommandSet& set);
void addSensorCommands(CommandSet& set);
void addStateChecks(CommandSet& set);
void addPreferenceCommands(CommandSet& set);
void addWorldCommands(CommandSet& set);

} // namespace eng
