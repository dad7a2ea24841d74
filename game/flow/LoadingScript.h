#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
} // namespace eng

namespace game {

// The splash: the game's title in the player's language, then the main menu.
class LoadingScript : public eng::Behaviour {
public:
    eng::Ref<eng::Text> SplashText;
    float startDelay = 5;

    void Start() override;
    void Mainmenu();

private:
    eng::Routine loadMainMenuSoon();
};

} // namespace game
