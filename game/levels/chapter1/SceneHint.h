#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace game {

// For a level whose hint is its own (`hintText` of the level on the same object) rather
// than one of the numbered hints: puts the localisation table's text for `key` in the
// player's language into it, asked anew every time the level is shown. The English
// written in the scene stays when the table has no such key.
class SceneHint : public eng::Behaviour {
public:
    std::string key;

    void OnEnable() override;

private:
    std::string english_;
    bool englishTaken_ = false;
};

} // namespace game
