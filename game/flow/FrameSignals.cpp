/*
 * Turns the outcome of a try into changes on the current frame and a trace record, keeping no
 * state of its own. The frame does the rest in its next Update: it sees the active congratulation
 * panel and gives the stars, and it sees the lowered health and switches the hearts.
 */
#include "game/flow/FrameSignals.h"

#include "engine/audio/AudioSource.h"
#include "engine/automation/Trace.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "game/flow/BackgroundBehaviour.h"
#include "game/flow/HealthState.h"

namespace game {
namespace {

void show(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

int levelLabel(const BackgroundBehaviour& frame) {
    return BackgroundBehaviour::levelLabelAt(frame.world().activeSceneIndex());
}

} // namespace

void FrameSignals::success() {
    BackgroundBehaviour* frame = BackgroundBehaviour::instance();
    if (!frame) return;
    show(frame->bg, false);
    show(frame->congrats, true);
    show(frame->LevelChangeImage, true);
    if (frame->button) frame->button->setInteractable(true);
    eng::Trace::record("success", {{"chapter", 2}, {"level", levelLabel(*frame)}});
}

void FrameSignals::successWithoutNext() {
    BackgroundBehaviour* frame = BackgroundBehaviour::instance();
    if (!frame) return;
    show(frame->LevelChangeImage, true);
    show(frame->congrats, true);
    eng::Trace::record("success", {{"chapter", 2}, {"level", levelLabel(*frame)}});
}

void FrameSignals::failure() {
    // The heart is taken before the frame is looked up, so it is lost even where the scene has no
    // frame.
    loseHeart();
    BackgroundBehaviour* frame = BackgroundBehaviour::instance();
    if (!frame) return;
    show(frame->LevelChangeImage, true);
    if (frame->error) frame->error->Play();
    eng::Device::vibrate();
    eng::Trace::record("failure", {{"chapter", 2}, {"level", levelLabel(*frame)}});
}

void FrameSignals::loseHeart() {
    if (HealthState* health = HealthState::instance()) health->ChangeHealth(-1);
}

bool FrameSignals::solved() {
    BackgroundBehaviour* frame = BackgroundBehaviour::instance();
    // Reads the panel's own active flag, so it answers true as soon as success() or
    // successWithoutNext() has shown the panel.
    return frame && frame->congrats && frame->congrats->activeSelf();
}

} // namespace game
