#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace eng {
class Image;
}

namespace game {

enum class Loop_Type { Once = 0, Restart = 1 };

// Shows its pictures one after the other, each for at least `delay` seconds: once,
// stopping on the last, or round and round.
class SpriteAnimation : public eng::Behaviour {
public:
    std::vector<eng::Sprite> _sprites;
    float delay = 0;
    Loop_Type loopType = Loop_Type::Once;

    void Start() override;
    void Update() override;

    int shownIndex() const { return currentIndex; }

private:
    void show();
    int nextIndex() const;

    eng::Ref<eng::Image> image;
    float currentTime = 0;
    int currentIndex = 0;
};

} // namespace game

ENGINE_ENUM_NAMES(game::Loop_Type, {"Once", game::Loop_Type::Once}, {"Restart", game::Loop_Type::Restart});
