#pragma once
#include "engine/services/Language.h"

#include <vector>

namespace game::testing {

// Every language the device may report that the game does not speak.
inline std::vector<eng::Language> otherLanguages() {
    std::vector<eng::Language> languages;
    for (int value = 0; value <= static_cast<int>(eng::Language::Unknown); ++value) {
        const auto language = static_cast<eng::Language>(value);
        if (!eng::isGameLanguage(language)) languages.push_back(language);
    }
    return languages;
}

} // namespace game::testing
