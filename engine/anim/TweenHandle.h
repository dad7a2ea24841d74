#pragma once
#include "engine/anim/Tween.h"

#include <functional>
#include <memory>

namespace eng {

class GameObject;

// The game's grip on a tween made in code (Tweens::to). Settings chain:
//   Tweens::to(get, set, 5.f, 0.5f).setEase(Ease::OutBack).setLoops(2, TweenLoopType::Yoyo);
// A handle never keeps its tween alive: once the tween is complete or killed, every
// call does nothing and isLive() is false.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    TweenHandle& setEase(Ease ease);
    TweenHandle& setDelay(float seconds);
    TweenHandle& setLoops(int loops, TweenLoopType type = TweenLoopType::Restart);
    TweenHandle& setId(std::string id);
    TweenHandle& onStart(std::function<void()> callback);
    TweenHandle& onComplete(std::function<void()> callback);
    // Dies with the object (and counts for Tweens::isTweening of it).
    TweenHandle& linkTo(GameObject& object);

    void play();
    void pause();
    void restart();
    void rewind();
    void complete();
    void kill();

    bool isLive() const;
    bool isPlaying() const;

private:
    template <class Fn>
    TweenHandle& with(Fn fn) {
        if (auto t = tween_.lock()) fn(*t);
        return *this;
    }
    std::weak_ptr<Tween> tween_;
};

} // namespace eng
