#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace eng {
class Image;
}

namespace game {

// A button that flips its picture between two faces on every click.
class ToggleSprite : public eng::Behaviour {
public:
    eng::Sprite sp1, sp2;

    void Start() override;
    // Shows sp2 when sp1 shows; otherwise (sp2 or any other picture) shows sp1.
    void OnToggleSprite();

private:
    eng::Ref<eng::Image> image;
};

} // namespace game
