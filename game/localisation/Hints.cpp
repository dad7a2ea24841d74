/*
 * Fills an array of hint texts in Awake and serves them by label, where label 1 is slot 0. The
 * registration exposes the same slots as named properties, so a write through a property changes
 * what level returns.
 */
#include "game/localisation/Hints.h"

#include "engine/core/Reflect.h"
#include "game/core/GameServices.h"
#include "game/localisation/LevelTextKeys.h"

namespace game {

const std::string& Hints::level(int label) const {
    // The result is a reference, so the empty text has to outlive the call.
    static const std::string none;
    return label >= 1 && label <= kLevels ? levels_[label - 1] : none;
}

void Hints::Awake() {
    for (int label = 1; label <= kLevels; ++label)
        levels_[label - 1] = GameServices::localised(*LevelTextKeys::chapter2HintKeyFor(label));
}

struct HintsFields {
    static const std::array<std::string, Hints::kLevels>& names() {
        // Built once and kept, so the character pointers taken from these names stay valid after
        // registration.
        static const auto names = [] {
            std::array<std::string, Hints::kLevels> all;
            for (int label = 1; label <= Hints::kLevels; ++label) all[label - 1] = "Level" + std::to_string(label);
            return all;
        }();
        return names;
    }
    static void add(eng::TypeBuilder<Hints>& type) {
        for (int i = 0; i < Hints::kLevels; ++i)
            type.property<std::string>(
                names()[i].c_str(), [i](const Hints& hints) { return hints.levels_[i]; },
                [i](Hints& hints, const std::string& text) { hints.levels_[i] = text; });
    }
};

ENGINE_REGISTER(Hints, eng::Behaviour) {
    HintsFields::add(type);
    type.op("Hint", &Hints::Hint);
}

} // namespace game
