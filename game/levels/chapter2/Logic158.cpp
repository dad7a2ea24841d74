/*
 * Launches things at random intervals and judges taps on them by layer. Start draws the first wait
 * and each wave draws the next. counter holds the waves launched and count the things taken, and
 * either one can start the delayed win.
 */
#include "game/levels/chapter2/Logic158.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

namespace game {

void Logic158::Start() { maxTime = eng::Random::Range(2.f, 4.f); }

void Logic158::Update() {
    timer += eng::Time::delta();
    // counter starts at 0, so waves go out while it is 0 to 8, which makes nine.
    if (timer > maxTime && counter <= kWaves - 1) launchWave();
    if (eng::Input::pointerPressed()) tap();
    // Made every frame: from the eighth wave to the ninth each frame starts its own wait.
    if (count == kWaves || counter == kWaves - 1) StartRoutine(winSoon());
}

void Logic158::launchWave() {
    if (eng::Random::Range(0, 2) == 1) launch(AppleReverse, -kEnterY);
    launch(Apple, kEnterY);
    maxTime = eng::Random::Range(1.f, 2.f);
    timer = 0;
    ++counter;
}

// Both directions share this code and differ only in the entry height, so the motion must come
// from the copy itself. It is switched on last, so a template kept inactive first shows at its
// entry point. If no copy is made, the wave still counts.
void Logic158::launch(const std::string& templateName, float y) {
    eng::GameObject* made = eng::SceneLoader::instantiate(world(), templateName);
    if (!made) return;
    made->transform().setPosition({eng::Random::Range(-kSpread, kSpread), y, 0});
    made->transform().setRotation(eng::Quaternion::identity());
    made->setActive(true);
}

void Logic158::tap() {
    eng::GameObject* picked = PointerPick::underPointer(100000).object.get();
    if (!picked) return;
    if (picked->layer() == kTakenLayer) {
        picked->setActive(false);
        ++count;
    } else if (picked->layer() == kWrongLayer) {
        if (auto* body = picked->getComponent<eng::Rigidbody2D>()) {
            // Both are needed: without the first, gravity would pull it down again, and without
            // the second it would drift on.
            body->setGravityScale(0);
            body->setVelocity({0, 0});
        }
        FrameSignals::failure();
    }
}

eng::Routine Logic158::winSoon() {
    co_await eng::WaitSeconds{kWinDelay};
    FrameSignals::success();
}

ENGINE_REGISTER(Logic158, eng::Behaviour) {
    type.field("Apple", &Logic158::Apple);
    type.field("AppleReverse", &Logic158::AppleReverse);
    type.field("timer", &Logic158::timer);
    type.field("maxTime", &Logic158::maxTime);
    type.field("counter", &Logic158::counter);
    type.field("count", &Logic158::count);
}

} // namespace game
