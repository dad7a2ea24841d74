#pragma once
#include "engine/anim/Ease.h"
#include "engine/anim/TweenTarget.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {

class World;

enum class TweenLoopType { Restart, Yoyo, Incremental };

// The timing of one tween: an optional delay, then `loops` runs of `duration` seconds
// (-1: for ever) along an ease curve, driving a target. A tween is live while it plays
// or is paused; once complete or killed it is not.
class Tween {
public:
    explicit Tween(std::unique_ptr<TweenTarget> target);

    float duration = 1;
    float delay = 0;
    int loops = 1;
    TweenLoopType loopType = TweenLoopType::Restart;
    Ease ease = Ease::OutQuad;
    // A completed tween is killed at once (tweens made in code); otherwise it can be
    // restarted or rewound (tweens set on objects).
    bool killOnComplete = false;
    // Only decorates (a pulse, a shimmer): holds still while decorations rest.
    bool decorative = false;
    std::string id;
    std::function<void()> onStart;
    std::function<void()> onComplete;

    // The tween dies with this object or component, and only its world runs it.
    void linkTo(const Lifetime& owner, World* world);
    bool linkedTo(const Lifetime& owner) const { return linked_ == &owner; }
    bool runsIn(const World& world) const { return !world_ || world_ == &world; }

    // Goes on from where it is; a completed or killed tween stays as it is.
    void play();
    void pause();
    // Back to the start state and running again, delay included.
    void restart();
    // Back to the start state, paused.
    void rewind();
    // Jumps to the end state and completes (not for endless loops).
    void complete();
    void kill();

    // Moves the tween on by `seconds` of its world's game time.
    void advance(float seconds);

    bool isLive() const { return !killed_ && !complete_ && !linkExpired(); }
    bool isPlaying() const { return playing_ && isLive(); }
    bool isComplete() const { return complete_; }
    bool isKilled() const { return killed_ || linkExpired(); }
    // Seconds since the last restart, delay included.
    float elapsed() const { return position_; }

private:
    bool endless() const { return loops < 0; }
    bool linkExpired() const { return hasLink_ && link_.expired(); }
    float runLength() const;
    TweenSample sampleAt(float runTime) const;
    void startUp();
    void finish();

    std::unique_ptr<TweenTarget> target_;
    float position_ = 0;
    bool playing_ = false;
    bool startedRun_ = false;
    bool complete_ = false;
    bool killed_ = false;
    std::weak_ptr<char> link_;
    bool hasLink_ = false;
    const Lifetime* linked_ = nullptr;
    World* world_ = nullptr;
};

} // namespace eng

ENGINE_ENUM_NAMES(eng::TweenLoopType, {"restart", eng::TweenLoopType::Restart}, {"yoyo", eng::TweenLoopType::Yoyo},
                  {"incremental", eng::TweenLoopType::Incremental});
