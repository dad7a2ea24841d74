#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <set>
#include <vector>

namespace eng {
class Transform;
} // namespace eng

namespace game {

// A chapter-2 matchstick puzzle in the 2D world: the player picks a stick up, it snaps
// onto free stick places near the finger, and on release the sticks are compared with
// the answer layout; a match is the level's success one second later.
// `allowedPicks` keeps the question's word: with a limit, only that many different
// sticks may be moved, and when the last allowed move leaves the figure wrong the
// result overlay offers a retry (no heart is lost: moving sticks is never a wrong try).
class MatchStickBehaviour : public eng::Behaviour {
public:
    // The finger's point in the world lies this far in front of the camera: scenes put
    // their camera this far from the sticks' plane.
    static constexpr float kStickDepth = 10.368653f;
    // A press this close to a stick's line (screen pixels) takes it; where two sticks
    // are that close, the nearer one.
    static constexpr float kGrabReach = 60;
    // A finger that lets go within this distance of where it pressed has tapped: the
    // stick goes back to its place and no move is counted.
    static constexpr float kTapSlop = 20;

    eng::Ref<eng::GameObject> Parent;
    eng::Ref<eng::GameObject> Answer;
    eng::Ref<eng::GameObject> CurrentState;
    float minDist = 0.5f;
    int allowedPicks = 0;  // different sticks that may be moved; 0: any number

    void Start() override;
    void Update() override;

    // The stick places no stick lies on, in the order of their markers.
    std::vector<eng::Transform*> freePlaces() const;
    bool solved() const;
    int sticksMoved() const { return static_cast<int>(moved_.size()); }
    // The stick a press at this screen point takes: the nearest within kGrabReach of its
    // line, or none.
    eng::GameObject* stickNear(eng::Vec2 screenPoint) const;

private:
    void pickUp();
    void follow();
    void release();
    eng::Vec3 pointerWorldPoint() const;
    std::vector<eng::Transform*> childrenOf(const eng::Ref<eng::GameObject>& parent) const;
    eng::Routine succeedAfterASecond();

    std::vector<eng::Transform*> posTransform, ansTransform, currTransform;
    eng::Ref<eng::GameObject> currMatchStick;
    bool isPosed = false;
    bool isMoving = false;
    float Dist = 0;
    eng::Transform* tr = nullptr;
    std::set<eng::GameObject*> moved_;
    bool outOfMoves_ = false;
    eng::Vec2 pressedAt_;
    eng::Vec3 pickedFromPosition_;
    eng::Quaternion pickedFromRotation_;
};

} // namespace game
