#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/Level.h"

#include <vector>

namespace eng {
class Image;
}

namespace game {

// Pictures that start with the right or the wrong face at random; the check button wins
// when no picture shows the wrong face, and otherwise costs a try and fails.
class Level20 : public Level {
public:
    std::vector<eng::Ref<eng::Image>> images;
    eng::Sprite sp1;  // the right face
    eng::Sprite sp2;  // the wrong face

    void Start() override;
    void WinStatus();
};

} // namespace game
