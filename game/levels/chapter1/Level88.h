#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "game/core/Level.h"

namespace eng {
class Text;
} // namespace eng

namespace game {

// Turning the phone over: `txt` shows exactly while the gyroscope says the screen faces
// the ground, and hides again when it is turned back. What the shown `txt` does is the
// scene's to say.
class Level88 : public Level {
public:
    // The screen faces the ground once its normal points down at least this steeply
    // (its downward part, from 0 on edge to 1 flat face down): about 37 degrees of play.
    static constexpr float kFacingDown = 0.8f;

    eng::Ref<eng::GameObject> txt;
    eng::Ref<eng::Text> text;

    void Start() override;
    void Update() override;

    static bool turnedOver(const eng::Quaternion& attitude);

    const eng::Quaternion& startAttitude() const { return quaternion; }

private:
    eng::Quaternion quaternion;
};

} // namespace game
