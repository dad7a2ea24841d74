#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

namespace game {

// Won by turning the phone itself: held in landscape left, the picture shows
// `winImage` and the level is won two seconds later. Landscape right does nothing.
class Level57 : public Level {
public:
    static constexpr float kWinDelay = 2;

    eng::Ref<eng::GameObject> winImage;

    void Update() override;

private:
    bool won = false;
};

} // namespace game
