/*
 * Offers two shorter forms of the failure signal. Both take the heart first and then look up the
 * frame object, so without a frame the heart is still lost but nothing is shown, played, vibrated
 * or recorded.
 */
#include "game/levels/chapter2/PartialFailure.h"

#include "engine/audio/AudioSource.h"
#include "engine/automation/Trace.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "game/flow/BackgroundBehaviour.h"
#include "game/flow/FrameSignals.h"

namespace game {
namespace {

// Writes the failure to the trace under chapter 2, with the level label taken from the active
// scene's index.
void record(const BackgroundBehaviour& frame) {
    eng::Trace::record("failure", {{"chapter", 2}, {"level", BackgroundBehaviour::levelLabelAt(frame.world().activeSceneIndex())}});
}

} // namespace

void PartialFailure::heartAndOverlay() {
    FrameSignals::loseHeart();
    BackgroundBehaviour* frame = BackgroundBehaviour::instance();
    if (!frame) return;
    if (frame->LevelChangeImage) frame->LevelChangeImage->setActive(true);
    record(*frame);
}

void PartialFailure::heartSoundAndBuzz() {
    FrameSignals::loseHeart();
    BackgroundBehaviour* frame = BackgroundBehaviour::instance();
    if (!frame) return;
    if (frame->error) frame->error->Play();
    eng::Device::vibrate();
    record(*frame);
}

} // namespace game
