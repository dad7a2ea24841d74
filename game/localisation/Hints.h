#pragma once
#include "engine/core/Behaviour.h"

#include <array>
#include <string>

namespace game {

// The chapter-2 frame's hint texts, one per level label, in the player's language,
// looked up once when the object is created. Scenes and automation read them as the
// fields "Level1" to "Level100".
class Hints : public eng::Behaviour {
public:
    static constexpr int kLevels = 100;

    // The hint of chapter-2 level label 1 to 100; empty outside.
    const std::string& level(int label) const;

    void Awake() override;
    void Hint() {}

private:
    friend struct HintsFields;
    std::array<std::string, kLevels> levels_;
};

} // namespace game
