#pragma once
#include "engine/core/Ref.h"

#include <string>
#include <variant>

namespace eng {

class GameObject;

// The one optional argument of a callable operation (buttons, event lists, delayed
// calls, the automation `call` command).
enum class ArgKind { None, Bool, Int, Float, String, Object };

using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;

ArgKind argKindOf(const Argument& argument);
const char* argKindName(ArgKind kind);
std::string argumentText(const Argument& argument);

} // namespace eng
