#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Starts the social SDK when the app launches and reports the launch to it. While the
// SDK covers the game, game time stands still.
class Fbanalytics : public eng::Behaviour {
public:
    void Awake() override;

    // They outlive the object that asked for them (the first scene goes soon), so they
    // work on the SDK and the running world only.
    static void InitCallback();
    static void OnHideGame(bool isGameShown);
};

} // namespace game
