/*
 * Launches balloons on a timer, handles taps on them and settles the score at the end. count is
 * the number of launch slots used and counter the ordinary balloons popped; endSoon works out the
 * loss from the two. Update starts the ending once, then runs the timer, then the tap, so balloons
 * can still be popped while the ending waits.
 */
#include "game/levels/chapter2/Logic183BallonSpawner.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/flow/FrameSignals.h"
#include "game/flow/HealthState.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {

// This is a launch number counted from 1 and compared with count + 1: at 3, two ordinary launches
// come before the red one.
void Logic183BallonSpawner::Start() { firstRedTime = eng::Random::Range(1, 5); }

void Logic183BallonSpawner::Update() {
    // count stays at ten from here on, so without ending_ a new ending would start every frame.
    if (count == kLaunches && !ending_) {
        ending_ = true;
        StartRoutine(endSoon());
    }
    launchDue();
    if (eng::Input::pointerPressed()) tap();
}

// The last ordinary template waits until the red balloon has flown.
void Logic183BallonSpawner::launchDue() {
    timer += eng::Time::delta();
    if (timer <= kInterval) return;
    if (count <= kLaunches - 1 && count + 1 != firstRedTime) {
        // With four templates the draw is among indexes 0 to 2 before the red balloon and 0 to 3
        // after it. The upper bound of Range must be exclusive here, as the result indexes Ballon.
        int choices = static_cast<int>(Ballon.size()) - (firstRed ? 0 : 1);
        if (choices > 0) launch(Ballon[eng::Random::Range(0, choices)]);
    } else if (count + 1 == firstRedTime) {
        launch(RedBallon);
        firstRed = true;
    } else {
        // All launches are used up, so timer and count are left alone.
        return;
    }
    timer = 0;
    ++count;
}

// From below the picture, drifting towards the middle as it rises.
void Logic183BallonSpawner::launch(const std::string& templateName) {
    float x = eng::Random::Range(-kSpread, kSpread);
    eng::GameObject* made = eng::SceneLoader::instantiate(world(), templateName);
    if (!made) return;
    made->transform().setPosition({x, kStartY, 0});
    made->transform().setRotation(eng::Quaternion::identity());
    // The sideways speed is a third of the starting offset: from x = 3 it is -1, with 10/3
    // upwards. Forces aside, three seconds bring any balloon from y = -10 to the point 0, 0.
    if (auto* body = made->getComponent<eng::Rigidbody2D>()) body->setVelocity({-x / 3, kRise});
}

void Logic183BallonSpawner::tap() {
    eng::GameObject* picked = PointerPick::underPointer().object.get();
    if (!picked) return;
    auto* body = picked->getComponent<eng::Rigidbody2D>();
    if (picked->tag() == "Ballon") {
        if (body) body->setVelocity({0, 0});
        if (auto* animator = picked->getComponent<eng::Animator>()) animator->SetBool("Pop", true);
        // child(0) is asked for only when there is a child.
        if (picked->transform().childCount() > 0) world().destroy(&picked->transform().child(0)->gameObject());
        picked->setTag("Untagged");  // a balloon bursting is popped once, however often it is tapped
        StartRoutine(popSoon(picked));
        ++counter;
    } else if (picked->tag() == "FirstRed") {
        if (body) body->setVelocity({0, 0});
        FrameSignals::failure();
    }
}

eng::Routine Logic183BallonSpawner::popSoon(eng::Ref<eng::GameObject> balloon) {
    co_await eng::WaitSeconds{kPopTime};
    // The balloon may have been destroyed during the wait, hence the second test.
    if (balloon) world().destroy(balloon.get());
}

// Every ordinary balloon that got away costs a heart.
eng::Routine Logic183BallonSpawner::endSoon() {
    co_await eng::WaitSeconds{kEndDelay};
    // The 1 taken off is the red balloon, which is in count but not in counter: ten launched and
    // seven popped give 10 - 7 - 1 = 2 hearts lost. It is worked out after the wait, so late pops
    // still count.
    if (HealthState* health = HealthState::instance()) health->ChangeHealth(-(count - counter - 1));
    FrameSignals::successWithoutNext();
}

ENGINE_REGISTER(Logic183BallonSpawner, eng::Behaviour) {
    type.field("Ballon", &Logic183BallonSpawner::Ballon);
    type.field("RedBallon", &Logic183BallonSpawner::RedBallon);
    type.field("timer", &Logic183BallonSpawner::timer);
    type.field("count", &Logic183BallonSpawner::count);
    type.field("counter", &Logic183BallonSpawner::counter);
    type.field("firstRedTime", &Logic183BallonSpawner::firstRedTime);
    type.field("firstRed", &Logic183BallonSpawner::firstRed);
}

} // namespace game
