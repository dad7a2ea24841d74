#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class Transform;
} // namespace eng

namespace game {

// Level 154: three things dragged onto three places. A thing snaps onto a place while
// the finger is within reach of it (measured far behind the drag plane, where the
// places lie) and stays exactly there when let go. Every release judges: the fish on
// place 1, the jelly on place 0 and the jellyfish on place 2 win; otherwise the third
// release on a place costs a heart.
class Logic154 : public eng::Behaviour {
public:
    static constexpr float kDragDepth = 10.368653f;
    static constexpr float kPlaceDepth = 100.36865f;
    static constexpr float kReach = 0.6f;
    static constexpr int kTriesBeforeAHeart = 3;

    bool isMoving = false;
    bool isPosed = false;
    eng::Ref<eng::GameObject> Objects;
    eng::Ref<eng::GameObject> Fish, Jelly, JellyFish;
    std::vector<eng::Ref<eng::Transform>> Target;
    int I = 0;
    int clickCounter = 0;

    void Update() override;

    // Every thing on its own place.
    bool arranged() const;

private:
    void findNearestPlace(eng::Vec3 finger);
    void carry(eng::Vec3 finger);
    void release();
    bool standsOn(const eng::Ref<eng::GameObject>& thing, std::size_t place) const;
};

} // namespace game
