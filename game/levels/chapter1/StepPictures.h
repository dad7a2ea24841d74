#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

// The tap-order levels' pictures, one per step: moves the shown picture from step
// `from` to step `to`; a step without a picture is passed over.
inline void moveStepPicture(const std::vector<eng::Ref<eng::GameObject>>& pictures, int from, int to) {
    auto set = [&pictures](int step, bool shown) {
        if (step >= 0 && step < static_cast<int>(pictures.size()) && pictures[static_cast<std::size_t>(step)])
            pictures[static_cast<std::size_t>(step)]->setActive(shown);
    };
    set(from, false);
    set(to, true);
}

} // namespace game
