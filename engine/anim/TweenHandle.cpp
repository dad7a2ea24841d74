/*
 * Passes settings and commands on to a tween that the handle refers to only weakly. Each setter
 * and command goes through with, which locks the pointer for the length of the call and skips the
 * work when the tween is gone. Setters return the handle either way, so a chain needs no checks.
 */
#include "engine/anim/TweenHandle.h"

#include "engine/core/GameObject.h"

namespace eng {

TweenHandle& TweenHandle::setEase(Ease ease) { return with([&](Tween& t) { t.ease = ease; }); }
TweenHandle& TweenHandle::setDelay(float seconds) { return with([&](Tween& t) { t.delay = seconds; }); }
TweenHandle& TweenHandle::setLoops(int loops, TweenLoopType type) {
    return with([&](Tween& t) {
        t.loops = loops;
        t.loopType = type;
    });
}
// The lambda runs inside with, before this call returns, so capturing the parameter by reference
// and moving from it is fine.
TweenHandle& TweenHandle::setId(std::string id) { return with([&](Tween& t) { t.id = std::move(id); }); }
TweenHandle& TweenHandle::onStart(std::function<void()> callback) {
    return with([&](Tween& t) { t.onStart = std::move(callback); });
}
TweenHandle& TweenHandle::onComplete(std::function<void()> callback) {
    return with([&](Tween& t) { t.onComplete = std::move(callback); });
}
TweenHandle& TweenHandle::linkTo(GameObject& object) {
    return with([&](Tween& t) { t.linkTo(object, &object.world()); });
}

void TweenHandle::play() { with([](Tween& t) { t.play(); }); }
void TweenHandle::pause() { with([](Tween& t) { t.pause(); }); }
void TweenHandle::restart() { with([](Tween& t) { t.restart(); }); }
void TweenHandle::rewind() { with([](Tween& t) { t.rewind(); }); }
void TweenHandle::complete() { with([](Tween& t) { t.complete(); }); }
void TweenHandle::kill() { with([](Tween& t) { t.kill(); }); }

bool TweenHandle::isLive() const {
    auto t = tween_.lock();
    // The lock can succeed on a finished tween that Tweens has not yet dropped, so the tween
    // itself is asked as well.
    return t && t->isLive();
}
bool TweenHandle::isPlaying() const {
    auto t = tween_.lock();
    return t && t->isPlaying();
}

} // namespace eng
