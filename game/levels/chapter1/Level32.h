#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/Level.h"

namespace eng {
class GameObject;
class Image;
} // namespace eng

namespace game {

class Dragger;
class Dropper;

// The right item into the hand, and only while the minute text shows: the person
// drinks and the level is won 2 seconds later. Any other drop fails it.
class Level32 : public Level {
public:
    eng::Ref<eng::GameObject> minuteText;
    eng::Ref<Dragger> reqDragger;
    eng::Ref<Dropper> dropper;
    eng::Ref<eng::Image> person;
    eng::Sprite drinkingSprite;

    // At the drop into the hand.
    void DroppedInHand();

private:
    void failTheDrop();
    void drink();
};

} // namespace game
