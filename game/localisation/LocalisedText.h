#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace game {

// A text label that shows the localisation table's text for `key` in the player's
// language, asked anew every time it is enabled (chapter-2 questions and captions).
class LocalisedText : public eng::Behaviour {
public:
    std::string key;

    void OnEnable() override;
};

} // namespace game
