/*
 * Keeps the clock of one tween and turns it into samples for its target. While the tween plays,
 * advance adds up time, waits out the delay, captures a missing start value on the first step past
 * it, then applies a sample or finishes. Callbacks run in the middle of this and may change the
 * tween, so its flags are set before they are called.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Frame times add up with rounding errors; a run counts as over this close to its end.
constexpr float kEndTolerance = 1e-5f;

} // namespace

Tween::Tween(std::unique_ptr<TweenTarget> target) : target_(std::move(target)) {}

void Tween::linkTo(const Lifetime& owner, World* world) {
    link_ = owner.watch();
    hasLink_ = true;
    linked_ = &owner;
    world_ = world;
}

void Tween::play() {
    if (isLive()) playing_ = true;
}

void Tween::pause() { playing_ = false; }

void Tween::restart() {
    if (isKilled()) return;
    position_ = 0;
    playing_ = true;
    complete_ = false;
    startedRun_ = false;
    if (target_->knowsStart()) target_->apply({});
}

void Tween::rewind() {
    if (isKilled()) return;
    position_ = 0;
    playing_ = false;
    complete_ = false;
    startedRun_ = false;
    if (target_->knowsStart()) target_->apply({});
}

void Tween::complete() {
    if (!isLive() || endless()) return;
    // The jump may come during the delay, before a start was captured. This path does not call
    // onStart.
    if (!target_->knowsStart()) target_->captureStart();
    finish();
}

void Tween::kill() {
    killed_ = true;
    playing_ = false;
}

void Tween::advance(float seconds) {
    if (!isPlaying()) return;
    position_ += seconds;
    if (position_ < delay - kEndTolerance) return;
    if (!startedRun_) {
        startUp();
        // A restart from onStart clears startedRun_, so this step is dropped and the delay counts
        // again.
        if (!isPlaying() || !startedRun_) return;  // onStart changed the tween
    }
    float run = std::max(position_ - delay, 0.f);
    if (!endless() && run >= runLength() - kEndTolerance) {
        finish();
        return;
    }
    target_->apply(sampleAt(run));
}

float Tween::runLength() const { return std::max(duration, 0.f) * static_cast<float>(std::max(loops, 1)); }

TweenSample Tween::sampleAt(float run) const {
    int loop = 0;
    float local = 1;
    if (duration > 0) {
        // With duration 0.5 and run 0.875 the quotient is 1.75: loop 1, local 0.75, which a yoyo
        // tween turns into 0.25.
        loop = static_cast<int>(std::floor(run / duration));
        local = run / duration - static_cast<float>(loop);
    }
    bool backwards = loopType == TweenLoopType::Yoyo && loop % 2 == 1;
    float linear = backwards ? 1 - local : local;
    int done = loopType == TweenLoopType::Incremental ? loop : 0;
    return {easeValue(ease, linear), linear, done};
}

void Tween::startUp() {
    startedRun_ = true;
    if (!target_->knowsStart()) target_->captureStart();
    if (onStart) onStart();
}

void Tween::finish() {
    int last = std::max(loops, 1) - 1;
    bool backwards = loopType == TweenLoopType::Yoyo && last % 2 == 1;
    float linear = backwards ? 0.f : 1.f;
    // Skips the ease curve so that the end is exact: yoyo with 2 loops ends at 0, incremental with
    // 3 loops at 1 with loop 2.
    target_->apply({linear, linear, loopType == TweenLoopType::Incremental ? last : 0});
    complete_ = true;
    playing_ = false;
    if (killOnComplete) killed_ = true;
    if (onComplete) onComplete();
}

} // namespace eng
