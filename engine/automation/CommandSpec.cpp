/*
 * Joins the usage texts of a command's forms with bars.
 */
#include "engine/automation/CommandSpec.h"

namespace eng {

std::string CommandSpec::usage() const {
    std::string text;
    for (auto& form : forms) text += (text.empty() ? "" : " | ") + form.usage(name);
    return text;
}

} // namespace eng
