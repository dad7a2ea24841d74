/*
 * Polls the pointer each frame and carries one stick through three steps: a press picks it up,
 * holding makes it follow the finger or sit on a nearby free place, and lifting ends the move. The
 * free places are worked out at the start and after each release but not during a drag, so the
 * place a stick was taken from is not offered to it. A release compares positions with the
 * answer's markers, then starts the delayed success or, once the limit is reached, asks the frame
 * for its overlay.
 */
#include "game/toolkit/MatchStickBehaviour.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/BackgroundBehaviour.h"
#include "game/flow/FrameSignals.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {
namespace {

// Compares squared lengths, so 1e-10 means a distance of 0.00001. A stick let go even slightly off
// a place does not count as lying on it.
bool samePlace(eng::Vec3 a, eng::Vec3 b) {
    const eng::Vec3 d = a - b;
    return eng::Vec3::dot(d, d) < 1e-10f;
}

float distanceToSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 ab = b - a;
    const float length2 = ab.x * ab.x + ab.y * ab.y;
    // A segment of no length would divide by zero, so its start is used. From (0,0) to (10,0), the
    // point (13,4) gives 1.3, clamped to 1, and so a distance of 5 from the end.
    float t = length2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2 : 0;
    t = std::clamp(t, 0.f, 1.f);
    const eng::Vec2 closest{a.x + ab.x * t, a.y + ab.y * t};
    const eng::Vec2 d = p - closest;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

eng::Vec2 onScreen(const eng::Camera& camera, eng::Vec3 world) {
    const eng::Vec3 s = camera.worldToScreenPoint(world);
    return {s.x, s.y};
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
    // This order lets a press and a release in the same frame both count, and makes release()
    // judge the stick where follow() has just put it.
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
    eng::GameObject* stick = stickNear(pointer);
    if (!stick) return;
    // Only different sticks count: with allowedPicks at 2, the first stick moved can be moved
    // again at no cost, and a second one spends the last move.
    const bool newStick = !moved_.count(stick);
    if (allowedPicks > 0 && newStick && sticksMoved() >= allowedPicks) return;  // the question's moves are spent
    currMatchStick = stick;
    isMoving = true;
    pressedAt_ = pointer;
    pickedFromPosition_ = stick->transform().position();
    pickedFromRotation_ = stick->transform().rotation();
}

// The sticks' colliders are as thin as the sticks; a finger needs a wider reach, and
// between two sticks the nearer line wins.
eng::GameObject* MatchStickBehaviour::stickNear(eng::Vec2 screenPoint) const {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return nullptr;
    eng::GameObject* nearest = nullptr;
    // Nearest line first; where two lines cross, the stick whose middle is nearer.
    std::pair<float, float> best{kGrabReach, 0};
    for (eng::Transform* stick : childrenOf(CurrentState)) {
        const auto* collider = stick->gameObject().getComponent<eng::BoxCollider2D>();
        if (!collider || !stick->gameObject().activeInHierarchy()) continue;
        // The collider's width runs along the stick's own x axis; turned by the stick's rotation,
        // half of it leads from the middle to either end.
        const eng::Vec3 half = stick->rotation() * eng::Vec3{collider->size().x / 2, 0, 0};
        const float line = distanceToSegment(screenPoint, onScreen(*camera, stick->position() - half),
                                             onScreen(*camera, stick->position() + half));
        const eng::Vec2 middle = onScreen(*camera, stick->position()) - screenPoint;
        const std::pair<float, float> distance{std::round(line), std::sqrt(middle.x * middle.x + middle.y * middle.y)};
        // Without the test for a first stick, one 59.8 away would round to 60 and lose to the
        // starting pair.
        if (line <= kGrabReach && (!nearest || distance < best)) {
            best = distance;
            nearest = &stick->gameObject();
        }
    }
    return nearest;
}

void MatchStickBehaviour::follow() {
    if (!currMatchStick) {
        isMoving = false;
        return;
    }
    currTransform = childrenOf(CurrentState);
    const eng::Vec3 finger = pointerWorldPoint();
    // If several places are within minDist, the last in marker order is kept.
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
        // While the finger is in reach, the loop has just set Dist to this same distance and the
        // stick stays. When it goes from 0.3 to 0.6 away with minDist 0.5, Dist is still 0.3, so
        // the stick comes loose on the next frame.
        if (eng::Vec3::distance(finger, tr->position()) > Dist) isPosed = false;
    } else {
        currTransform = childrenOf(CurrentState);
        stick.setPosition(finger);
    }
}

void MatchStickBehaviour::release() {
    isMoving = false;
    isPosed = false;
    if (eng::Vec2 d = eng::Input::pointerPosition() - pressedAt_; std::sqrt(d.x * d.x + d.y * d.y) < kTapSlop) {
        // A tap, not a move: the stick goes back as it lay.
        if (currMatchStick) {
            currMatchStick->transform().setPosition(pickedFromPosition_);
            currMatchStick->transform().setRotation(pickedFromRotation_);
        }
        posTransform = freePlaces();
        return;
    }
    if (currMatchStick) moved_.insert(currMatchStick.get());
    posTransform = freePlaces();
    // Checked before the limit, so a last allowed move that completes the answer still wins.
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
    // Every marker needs a stick, and no other place may be covered: with 3 markers matched and a
    // fourth stick on another place, covered is 4 and the answer is refused. Rotations are not
    // compared.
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
