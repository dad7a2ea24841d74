/*
 * Switches from the main camera to a panned one and finds two parts through it in a fixed order.
 * Update tests for the win first, so it comes in the frame after the second part is found. A press
 * then sets the origin of the pull, may take the holder, and last of all looks for parts;
 * isMoving, once set, stays on.
 */
#include "game/levels/chapter2/Logic184.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

#include <algorithm>
#include <limits>

namespace game {

void Logic184::Update() {
    if (wing && antena) {
        FrameSignals::success();
        if (MainCam) MainCam->gameObject().setActive(true);
    }
    const bool pressed = eng::Input::pointerPressed();
    // Set before pan runs, so a new press starts from a pull of zero instead of jumping by the old
    // one.
    if (pressed) iniTouch = eng::Input::pointerPosition();
    if (pressed && !isMoving) takeHolder();
    if (eng::Input::pointerHeld() && isMoving) pan();
    if (pressed) findParts();
}

void Logic184::takeHolder() {
    if (!PointerPick::underPointer().objectNamed("Holder")) return;
    isMoving = true;
    if (MainCam) MainCam->gameObject().setActive(false);
    // The zero depth lasts until the first pan, which sets kDepth.
    if (Cam) Cam->gameObject().transform().setPosition({0, 0, 0});
}

void Logic184::pan() {
    if (!Cam) return;
    eng::Transform& view = Cam->gameObject().transform();
    const eng::Vec2 pulled = eng::Input::pointerPosition() - iniTouch;
    // Scaled by frame time, so the speed does not hang on the frame rate: a pull of 100 moves the
    // view 1 unit per second for as long as it is held.
    const float rate = eng::Time::delta() * kPanRate;
    const eng::Vec3 moved = view.position() - eng::Vec3{pulled.x * rate, pulled.y * rate, 0};
    // The clamp holds the view at the edge, x between -1 and 1, however long the pull lasts.
    view.setPosition({std::clamp(moved.x, kMinX, kMaxX), std::clamp(moved.y, kMinY, kMaxY), kDepth});
}

void Logic184::findParts() {
    if (!Cam) return;
    // The pick goes through Cam, the view being panned, with no limit on distance.
    const PointerPick picked =
        PointerPick::through(*Cam, eng::Input::pointerPosition(), std::numeric_limits<float>::infinity());
    if (picked.objectNamed("Wing") && !antena) wing = true;
    // Needs wing already set, so tapping the antenna first changes nothing.
    if (picked.objectNamed("Antena") && wing) antena = true;
}

void Logic184::Check() { eng::Log::info("Logic184: Check"); }

ENGINE_REGISTER(Logic184, eng::Behaviour) {
    type.field("Cam", &Logic184::Cam);
    type.field("MainCam", &Logic184::MainCam);
    type.field("isMoving", &Logic184::isMoving);
    type.field("wing", &Logic184::wing);
    type.field("antena", &Logic184::antena);
    type.field("iniTouch", &Logic184::iniTouch);
    type.op("Check", &Logic184::Check);
}

} // namespace game
