#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Leve23;

// On an object of the swipe-away level: a swipe of an object that may be swiped asks
// the level whether it is won, a swipe of any other fails the level.
class SwipeCheck : public eng::Behaviour {
public:
    bool isToSwipe = false;
    eng::Ref<Leve23> leve23;

    void PerformSwipeCheck();
};

} // namespace game
