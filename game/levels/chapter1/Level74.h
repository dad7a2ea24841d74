#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

namespace eng {
class Image;
class RectTransform;
class TweenAnimation;
} // namespace eng

namespace game {

class Dragger;

// An egg frozen in a block of ice, and a basket. Held straight above the basket (within
// `kAboveSlack` sideways, more than `kAboveHeight` higher), the egg stops following the
// finger and the ice may be rubbed; only quick rubbing (drag speed over `kRubSpeed`)
// melts it, for `rubbingTime` seconds in all, and then the egg drops into the basket and
// the level is won three seconds later.
class Level74 : public Level {
public:
    static constexpr float kAboveSlack = 20;
    static constexpr float kAboveHeight = 200;
    static constexpr float kRubSpeed = 2;
    static constexpr float kWinDelay = 3;

    eng::Ref<eng::RectTransform> eggRect;
    eng::Ref<eng::RectTransform> basketRect;
    eng::Ref<eng::TweenAnimation> iceAnim;
    float speed = 20;
    eng::Ref<Dragger> ice;
    eng::Ref<eng::Image> iceImg;
    float rubbingTime = 2;
    float fadeSpeed = 0.3f;

    void Start() override;
    void Update() override;
    // At each drag event of the ice.
    void RubbingIce();
    void PutEggInBasket();

private:
    bool eggAboveBasket() const;
    void freeTheIce();
    void dropTheEgg();

    bool won = false;
    bool move = false;
};

} // namespace game
