#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace game {

// A button that shows another picture once it is clicked (and again on every click).
class ChangeSprite : public eng::Behaviour {
public:
    eng::Sprite sprite;

    void Start() override;
    void changeSprite();
};

} // namespace game
