#include "game/toolkit/MatchStickBehaviour.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/BackgroundBehaviour.h"
#include "game/flow/FrameSignals.h"

#include <algorithm>

namespace game {
namespace {

bool samePlace(eng::Vec3 a, eng::Vec3 b) {
    const eng::Vec3 d = a - b;
    return eng::Vec3::dot(d, d) < 1e-10f;
}

} // namespace

std::vector<eng::Transform*> MatchStickBehaviour::childrenOf(const eng::Ref<eng::GameObject>& parent) const {
    return parent ? parent->transform().children() : std::vector<eng::Transform*>{};
}

void MatchStickBehaviour::Start() {
    ansTransform = childrenOf(Answer);
    currTransform = childrenOf(CurrentState);
    posTransform = freePlaces();
}

std::vector<eng::Transform*> MatchStickBehaviour::freePlaces() const {
    std::vector<eng::Transform*> free;
    const auto sticks = childrenOf(CurrentState);
    for (eng::Transform* place : childrenOf(Parent)) {
        const bool covered = std::any_of(sticks.begin(), sticks.end(), [&](eng::Transform* stick) {
            return samePlace(stick->position(), place->position());
        });
        if (!covered) free.push_back(place);
    }
    return free;
}

void MatchStickBehaviour::Update() {
    if (FrameSignals::solved()) return;
    if (eng::Input::pointerPressed()) pickUp();
    if (isMoving) follow();
    if (eng::Input::pointerReleased() && isMoving) release();
}

void MatchStickBehaviour::pickUp() {
    eng::Camera* camera = eng::Camera::main();
    if (!camera || outOfMoves_) return;
    const eng::Vec2 pointer = eng::Input::pointerPosition();
    // A press on the frame's buttons or panels, or on an ad, is not meant for the sticks.
    if (eng::EventSystem* events = eng::EventSystem::current(); events && events->objectUnder(pointer)) return;
    const eng::Ray ray = camera->screenPointToRay({pointer.x, pointer.y, 0});
    eng::RaycastHit2D hit = eng::Physics2D::pick(ray.origin, ray.direction, kPickLength);
    if (!hit) return;
    eng::GameObject* stick = hit.colliderObject.get();
    const bool newStick = !moved_.count(stick);
    if (allowedPicks > 0 && newStick && sticksMoved() >= allowedPicks) return;  // the question's moves are spent
    moved_.insert(stick);
    currMatchStick = stick;
    isMoving = true;
}

void MatchStickBehaviour::follow() {
    if (!currMatchStick) {
        isMoving = false;
        return;
    }
    currTransform = childrenOf(CurrentState);
    const eng::Vec3 finger = pointerWorldPoint();
    for (eng::Transform* place : posTransform) {
        const float d = eng::Vec3::distance(finger, place->position());
        if (d < minDist) {
            Dist = d;
            isPosed = true;
            tr = place;
        }
    }
    eng::Transform& stick = currMatchStick->transform();
    if (isPosed && tr) {
        stick.setPosition(tr->position());
        stick.setRotation(tr->rotation());
        if (eng::Vec3::distance(finger, tr->position()) > Dist) isPosed = false;
    } else {
        currTransform = childrenOf(CurrentState);
        stick.setPosition(finger);
    }
}

void MatchStickBehaviour::release() {
    isMoving = false;
    isPosed = false;
    posTransform = freePlaces();
    if (solved()) {
        StartRoutine(succeedAfterASecond());
    } else if (allowedPicks > 0 && sticksMoved() >= allowedPicks) {
        outOfMoves_ = true;
        if (BackgroundBehaviour* frame = BackgroundBehaviour::instance()) frame->ShowOutOfMoves();
    }
}

bool MatchStickBehaviour::solved() const {
    const auto sticks = childrenOf(CurrentState);
    std::size_t matches = 0;
    for (eng::Transform* marker : ansTransform)
        for (eng::Transform* stick : sticks)
            if (samePlace(marker->position(), stick->position())) ++matches;
    const std::size_t covered = childrenOf(Parent).size() - freePlaces().size();
    return matches == ansTransform.size() && matches == covered;
}

eng::Vec3 MatchStickBehaviour::pointerWorldPoint() const {
    eng::Camera* camera = eng::Camera::main();
    const eng::Vec2 pointer = eng::Input::pointerPosition();
    return camera ? camera->screenToWorldPoint({pointer.x, pointer.y, kStickDepth}) : eng::Vec3{pointer.x, pointer.y, 0};
}

eng::Routine MatchStickBehaviour::succeedAfterASecond() {
    co_await eng::WaitSeconds{1.f};
    FrameSignals::success();
}

ENGINE_REGISTER(MatchStickBehaviour, eng::Behaviour) {
    type.field("Parent", &MatchStickBehaviour::Parent);
    type.field("Answer", &MatchStickBehaviour::Answer);
    type.field("CurrentState", &MatchStickBehaviour::CurrentState);
    type.field("minDist", &MatchStickBehaviour::minDist);
    type.field("allowedPicks", &MatchStickBehaviour::allowedPicks);
}

} // namespace game
