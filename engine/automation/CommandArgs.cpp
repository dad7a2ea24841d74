/*
 * Builds the usage text of one command form, with optional arguments in brackets and a choice
 * shown as its words joined by bars, as in `pref-set KEY int|float|string VALUE`.
 */
#include "engine/automation/CommandArgs.h"

namespace eng {
namespace {

std::string argName(const ArgSpec& argSpec) {
    if (argSpec.type != ArgType::Choice) return argSpec.name;
    std::string joined;
    for (auto& c : argSpec.choices) joined += (joined.empty() ? "" : "|") + c;
    return joined;
}

} // namespace

std::string CommandForm::usage(const std::string& command) const {
    std::string text = command;
    for (auto& a : required) text += " " + argName(a);
    for (auto& a : optional) text += " [" + argName(a) + "]";
    return text;
}

} // namespace eng
