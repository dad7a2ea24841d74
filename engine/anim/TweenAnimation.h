#pragma once
#include "engine/anim/Ease.h"
#include "engine/anim/ObjectTweenTarget.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenValue.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

// A tween authored on an object. It is made from the fields once its object has become
// active (at Start, or at the first call or query before that) and then plays at once
// (autoPlay) or waits, paused, for Play or Restart.
// Its start value is the object's value when it first starts to run, unless `from`
// gives one; Rewind and Restart go back to it.
//
// In a scene file:
//   {"type": "TweenAnimation", "id": "Fail", "kind": "fade", "to": 0, "duration": 0.5,
//    "delay": 0, "ease": "outQuad", "loops": 1, "loopType": "yoyo", "autoPlay": false,
//    "onComplete": [{"target": "Level", "component": "Level", "call": "LevelClear"}]}
// Kinds and what `to` (and `from`) hold: "move" (world), "localMove", "anchoredMove"
// [x, y(, z)]; "scale" a number or a vector; "rotate" degrees about Z or Euler degrees,
// the shorter way round unless relative; "fade" an alpha; "colour" a colour;
// "punchPosition" / "punchScale" / "punchRotation" and the "shake..." kinds the strength
// (with "vibrato" and "elasticity"); "path" goes through "waypoints" (world positions,
// or offsets when relative). Loops: -1 for ever; "restart", "yoyo" or "incremental".
class TweenAnimation : public Behaviour {
public:
    std::string id;
    TweenKind kind = TweenKind::LocalMove;
    TweenValue to;
    TweenValue from;
    bool relative = false;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: for ever
    TweenLoopType loopType = TweenLoopType::Restart;
    bool autoPlay = true;
    bool decorative = false;  // holds still while the app is not in front or left alone
    int vibrato = 10;
    float elasticity = 1;
    std::vector<Vec3> waypoints;
    EventList onStart;
    EventList onComplete;

    // This component's tween.
    void Play();
    void Restart();
    void Pause();
    void Rewind();
    void Complete();
    void Kill();
    // Every tween of this object with that id.
    void PlayById(const std::string& tweenId);
    void RestartById(const std::string& tweenId);
    void PauseById(const std::string& tweenId);
    void RewindById(const std::string& tweenId);
    void CompleteById(const std::string& tweenId);
    // Every tween of this object.
    void PlayAll();
    void RestartAll();
    void PauseAll();
    void RewindAll();
    void CompleteAll();

    // Playing or paused; not yet made, complete or killed counts as spent.
    bool hasLiveTween() const;
    bool isPlaying() const;
    bool isComplete() const;
    // Null until the object first becomes active, or when the settings are faulty.
    Tween* tween() const;
    std::shared_ptr<Tween> sharedTween() const;
    // Makes the tween afresh from the fields (after code changed them); it plays at
    // once when autoPlay is set.
    void rebuild();

    void Start() override;
    void OnDestroy() override;

private:
    Tween* ensureTween() const;
    void createTween() const;
    void byId(const std::string& tweenId, int (*action)(GameObject&, std::string_view));
    // Made lazily, also from queries.
    mutable std::shared_ptr<Tween> tween_;
    mutable bool faulty_ = false;
};

} // namespace eng
