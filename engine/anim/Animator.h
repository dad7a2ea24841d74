#pragma once
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/anim/ColorBinding.h"
#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace eng {

class World;

// Plays one state at a time (layer 0) on its object and its children: clips of keyed
// tracks, boolean parameters that move it between states, a speed, and an event list
// at the end of each clip that does not loop. The animation system moves it on by the
// game's (scaled) frame time after LateUpdate: time first, then the pose, then the end
// events, then at most one transition. Enabling its object starts the default state
// (`defaultState`, or the first) again.
//
// In a scene file:
//   {"type": "Animator", "defaultState": "Idle", "speed": 1,
//    "parameters": [{"name": "Right", "value": false}],
//    "states": [
//      {"name": "Idle", "loop": true, "length": 1, "tracks": [...]},
//      {"name": "Win", "length": 0.5, "speed": 1,
//       "tracks": [{"path": "Star", "property": "alpha",
//                   "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}],
//       "onEnd": [{"target": "Level", "component": "Level", "call": "LevelClear"}]}],
//    "transitions": [
//      {"from": "Idle", "to": "Win", "conditions": [{"parameter": "Right", "value": true}]},
//      {"to": "Idle", "conditions": [...]},                 (no "from": from any state)
//      {"from": "Win", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}
// Track properties and their key values: "localPosition" / "anchoredPosition" [x, y(, z)],
// "localRotation" degrees about Z or [x, y, z], "localScale" a number or [x, y(, z)],
// "color" a colour, "alpha" a number, "active" a bool (on the object the path names).
// A state's length is its last key's time unless given.
class Animator : public Behaviour {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;
    float speed = 1;

    // Starts a state from its beginning, unless it is already the current one.
    void Play(const std::string& state);
    // Starts a state at a fraction of its length (0 the beginning, 1 the end). Layer 0
    // (or -1, any layer) is the only one.
    void Play(const std::string& state, int layer, float normalizedTime);
    void PlayFromStart(const std::string& state) { Play(state, 0, 0.f); }

    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    void SetBoolTrue(const std::string& parameter) { SetBool(parameter, true); }
    void SetBoolFalse(const std::string& parameter) { SetBool(parameter, false); }
    void SetSpeed(float value) { speed = value; }

    // The current state's name (empty before any), and how far it is: seconds, and
    // the fraction of its length (beyond 1 for a looping state past its first run).
    std::string currentStateName() const;
    bool isInState(const std::string& state) const { return current_ >= 0 && currentStateName() == state; }
    float stateTime() const { return time_; }
    float normalizedTime() const;

    // One step of the clock; the animation system calls it.
    void advance(float seconds);
    static void stepAll(World& world, float seconds);
    // An animator of this world is active (its clips move things every frame).
    static bool anyRunning(const World& world);

    void Awake() override;
    void OnEnable() override;

private:
    struct Binding {
        Ref<GameObject> target;
        ColorBinding colour;
    };

    const AnimatorState* currentState() const;
    int findState(const std::string& name) const;
    const AnimatorParameter* findParameter(const std::string& name) const;
    void enter(int state, float time);
    void bindTracks();
    void applyPose();
    void applyTrack(const AnimationTrack& track, const Binding& binding, float time) const;
    bool transitionReady(const AnimatorTransition& t) const;
    bool takeTransition();
    void reportAuthoringFaults() const;
    void fault(const std::string& message) const;

    int current_ = -1;
    float time_ = 0;
    bool endFired_ = false;
    unsigned entries_ = 0;
    std::vector<Binding> bindings_;
};

} // namespace eng
