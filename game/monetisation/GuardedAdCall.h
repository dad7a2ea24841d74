#pragma once
#include "engine/core/Log.h"

#include <exception>
#include <string>
#include <string_view>

namespace game {

// Runs a call into the ads SDK; whatever it throws is written to the error log behind
// `prefix` and play goes on.
template <class Call>
void guardedAdCall(std::string_view prefix, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        eng::Log::error(std::string(prefix) + e.what());
    } catch (...) {
        eng::Log::error(std::string(prefix) + "unknown exception");
    }
}

} // namespace game
