#pragma once
#include "engine/services/Localisation.h"
#include "tests/game/flow/FrameStage.h"

#include <memory>
#include <string>

namespace game::testing {

// The thirteen languages every level text is written in.
inline constexpr const char* kLanguages[] = {"en", "es", "pt", "fr", "de", "it", "nl", "ru", "pl", "tr", "ar", "zh", "ja"};

// A shipped chapter-2 level entered as a player enters it, with the real texts.
inline std::unique_ptr<FrameStage> enterShippedLevel(int label) {
    auto stage = FrameStage::content();
    stage->services().localisation().load(eng::Localisation::defaultFile());
    stage->enter(std::to_string(label), 2);
    return stage;
}

} // namespace game::testing
