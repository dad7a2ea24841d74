/*
 * Plays named states, each a clip of tracks that pose the animator's object and its children.
 * Entering a state resolves its tracks to target objects and applies the pose at once. After that,
 * stepAll advances each active animator of a world once a frame: it moves the time, poses, fires
 * the end event and then looks for a transition. Authoring mistakes are logged on Awake, and
 * playback skips what it cannot resolve.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Frame times add up with rounding errors; a clip counts as ended this close to it.
constexpr float kEndTolerance = 1e-4f;

// One list serves all worlds, so its users must compare each animator's world with their own.
std::vector<Ref<Animator>>& animators() {
    static std::vector<Ref<Animator>> all;
    return all;
}

bool needsColour(AnimatedProperty p) { return p == AnimatedProperty::Color || p == AnimatedProperty::Alpha; }

} // namespace

void Animator::Awake() {
    animators().push_back(this);
    reportAuthoringFaults();
}

// Each enable starts again from the beginning of the default state. With no default, or an unknown
// one, the first state plays.
void Animator::OnEnable() {
    if (states.empty()) return;
    int start = defaultState.empty() ? 0 : findState(defaultState);
    enter(std::max(start, 0), 0);
}

void Animator::stepAll(World& world, float seconds) {
    auto& all = animators();
    // An end event may create animators (they run from the next frame).
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        // Indexing stays valid if the list reallocates while an end event adds animators.
        Animator* a = all[i].get();
        if (a && &a->world() == &world && a->isActiveAndEnabled()) a->advance(seconds);
    }
    // Emptied entries are removed only after the loop, so that no index shifts during it.
    std::erase_if(all, [](const Ref<Animator>& a) { return a.empty(); });
}

// An animator whose clip has ended still counts, since a changed parameter can start a transition
// at any time.
bool Animator::anyRunning(const World& world) {
    return std::any_of(animators().begin(), animators().end(), [&](const Ref<Animator>& a) {
        return a.get() && &a->world() == &world && a->isActiveAndEnabled();
    });
}

// Asking for the current state does nothing, so repeated calls do not restart the clip, even one
// that has ended. The overload with a time does restart it.
void Animator::Play(const std::string& state) {
    if (const AnimatorState* s = currentState(); s && s->name == state) return;
    Play(state, 0, 0.f);
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (layer != 0 && layer != -1) {  // -1: whichever layer holds the state, and there is one
        fault("there is only layer 0; Play(\"" + state + "\", " + std::to_string(layer) + ") ignored");
        return;
    }
    int index = findState(state);
    if (index < 0) {
        fault("no state '" + state + "' to play");
        return;
    }
    // The time is a fraction of the clip: 0.5 in a clip of 2 seconds starts at 1 second.
    enter(index, normalizedTime * states[index].length);
}

void Animator::SetBool(const std::string& parameter, bool value) {
    for (auto& p : parameters)
        if (p.name == parameter) {
            p.value = value;
            return;
        }
    fault("no parameter '" + parameter + "' to set");
}

bool Animator::GetBool(const std::string& parameter) const {
    if (const AnimatorParameter* p = findParameter(parameter)) return p->value;
    fault("no parameter '" + parameter + "' to read");
    return false;
}

const AnimatorState* Animator::currentState() const {
    return current_ >= 0 && current_ < static_cast<int>(states.size()) ? &states[current_] : nullptr;
}

std::string Animator::currentStateName() const {
    const AnimatorState* s = currentState();
    return s ? s->name : std::string();
}

// A looping state goes past 1: 5 seconds into a clip of 2 gives 2.5. A clip without length counts
// as complete.
float Animator::normalizedTime() const {
    const AnimatorState* s = currentState();
    if (!s) return 0;
    return s->length > 0 ? time_ / s->length : 1.f;
}

void Animator::advance(float seconds) {
    if (!currentState()) return;
    const AnimatorState& state = states[current_];
    time_ += seconds * speed * state.speed;
    // A looping time is not wrapped here, because normalizedTime needs the passes already made.
    if (!state.loop) time_ = std::clamp(time_, 0.f, state.length);
    applyPose();
    if (!state.loop && !endFired_ && time_ >= state.length - kEndTolerance) {
        // Set before the event runs: a Play inside it clears the flag for the new entry, and
        // setting it afterwards would suppress that entry's own end event.
        endFired_ = true;
        // Counting entries also notices an event that plays the same state again, which comparing
        // state indices would miss.
        unsigned entry = entries_;
        state.onEnd.invoke();
        if (entries_ != entry) return;  // the event played a state itself
    }
    takeTransition();
}

int Animator::findState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

const AnimatorParameter* Animator::findParameter(const std::string& name) const {
    for (auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

// The index must be valid. Tracks are bound before the pose is applied, because applyPose reads
// the bindings, and the new pose shows without waiting for the next advance.
void Animator::enter(int state, float time) {
    current_ = state;
    const AnimatorState& s = states[state];
    time_ = s.loop ? std::max(time, 0.f) : std::clamp(time, 0.f, s.length);
    endFired_ = false;
    ++entries_;
    bindTracks();
    applyPose();
}

// Paths are resolved once per entry, so a child added later is not picked up until a state is
// entered again. A track without a target still gets a binding, which keeps bindings and tracks at
// matching indices.
void Animator::bindTracks() {
    bindings_.clear();
    for (const AnimationTrack& track : states[current_].tracks) {
        Binding b;
        if (track.path.empty()) b.target = &gameObject();
        else if (Transform* t = transform().find(track.path)) b.target = &t->gameObject();
        if (b.target && needsColour(track.property)) b.colour = ColorBinding::find(*b.target);
        bindings_.push_back(b);
    }
}

void Animator::applyPose() {
    const AnimatorState& s = states[current_];
    // Wraps a looping time into the clip: 5 seconds in a clip of 2 samples at 1. The length check
    // avoids fmod by zero, which gives NaN.
    float time = s.loop && s.length > 0 ? std::fmod(time_, s.length) : time_;
    for (size_t i = 0; i < s.tracks.size() && i < bindings_.size(); ++i) applyTrack(s.tracks[i], bindings_[i], time);
}

void Animator::applyTrack(const AnimationTrack& track, const Binding& binding, float time) const {
    // Empty when the path matched no child or the object has since gone; the track is then
    // skipped.
    GameObject* target = binding.target.get();
    if (!target) return;
    std::array<float, 4> v = track.sample(time);
    Transform& t = target->transform();
    switch (track.property) {
    case AnimatedProperty::LocalPosition: t.setLocalPosition({v[0], v[1], v[2]}); break;
    case AnimatedProperty::AnchoredPosition:
        if (auto* r = dynamic_cast<RectTransform*>(&t)) r->anchoredPosition = {v[0], v[1]};
        break;
    case AnimatedProperty::LocalRotation: t.setLocalEulerAngles({v[0], v[1], v[2]}); break;
    case AnimatedProperty::LocalScale: t.setLocalScale({v[0], v[1], v[2]}); break;
    case AnimatedProperty::Color: binding.colour.set({v[0], v[1], v[2], v[3]}); break;
    case AnimatedProperty::Alpha:
        // Reads the present colour first so that red, green and blue survive a change of alpha.
        if (auto c = binding.colour.get()) {
            c->a = v[0];
            binding.colour.set(*c);
        }
        break;
    case AnimatedProperty::Active:
        // Calls setActive only when the flag really changes, not on every frame.
        if (target->activeSelf() != (v[0] > 0.5f)) target->setActive(v[0] > 0.5f);
        break;
    }
}

// With an exit time of 0.9, a clip of 2 seconds is ready from about 1.8 seconds, and a loop stays
// ready on later passes. All conditions must hold, and an unknown parameter fails its condition.
bool Animator::transitionReady(const AnimatorTransition& t) const {
    if (t.hasExitTime && normalizedTime() < t.exitTime - kEndTolerance) return false;
    for (auto& c : t.conditions) {
        const AnimatorParameter* p = findParameter(c.parameter);
        if (!p || p->value != c.value) return false;
    }
    return true;
}

// Takes at most one transition per call. Those from any state come first, then those from the
// current one, each group in list order. An any-state transition to the current state is passed
// over, or it would restart that state every frame while its conditions hold.
bool Animator::takeTransition() {
    const std::string current = currentStateName();
    auto take = [&](const AnimatorTransition& t) {
        int target = findState(t.to);
        if (target < 0 || !transitionReady(t)) return false;
        enter(target, 0);
        return true;
    };
    for (auto& t : transitions)
        if (t.fromAnyState() && t.to != current && take(t)) return true;
    for (auto& t : transitions)
        if (!t.fromAnyState() && t.from == current && take(t)) return true;
    return false;
}

void Animator::fault(const std::string& message) const {
    Log::error("Animator on '" + gameObject().path() + "': " + message);
}

void Animator::reportAuthoringFaults() const {
    for (size_t i = 0; i < states.size(); ++i) {
        // findState returns the first match, so a different index means an earlier state has the
        // same name and hides this one.
        if (findState(states[i].name) != static_cast<int>(i)) fault("two states are named '" + states[i].name + "'");
        for (const AnimationTrack& track : states[i].tracks) {
            Transform* t = track.path.empty() ? &transform() : transform().find(track.path);
            std::string where = "state '" + states[i].name + "', track of '" + (track.path.empty() ? "." : track.path) + "': ";
            if (!t) fault(where + "no such child");
            else if (needsColour(track.property) && !ColorBinding::find(t->gameObject()).valid())
                fault(where + "the object has no component with a colour field 'color'");
            else if (track.property == AnimatedProperty::AnchoredPosition && !dynamic_cast<RectTransform*>(t))
                fault(where + "an anchored position needs a UI object (a RectTransform)");
        }
    }
    if (!defaultState.empty() && findState(defaultState) < 0) fault("no default state '" + defaultState + "'");
    for (auto& t : transitions) {
        if (findState(t.to) < 0) fault("a transition goes to the unknown state '" + t.to + "'");
        if (!t.fromAnyState() && findState(t.from) < 0) fault("a transition leaves the unknown state '" + t.from + "'");
        for (auto& c : t.conditions)
            if (!findParameter(c.parameter)) fault("a transition to '" + t.to + "' tests the unknown parameter '" + c.parameter + "'");
    }
}

ENGINE_REGISTER(Animator, Behaviour) {
    type.field("states", &Animator::states);
    type.field("parameters", &Animator::parameters);
    type.field("transitions", &Animator::transitions);
    type.field("defaultState", &Animator::defaultState);
    type.field("speed", &Animator::speed);
    // The template argument selects the Play overload that takes only a name.
    type.opWith<const std::string&>("Play", &Animator::Play);
    type.op("PlayFromStart", &Animator::PlayFromStart);
    type.op("SetBoolTrue", &Animator::SetBoolTrue);
    type.op("SetBoolFalse", &Animator::SetBoolFalse);
    type.op("SetSpeed", &Animator::SetSpeed);
}

} // namespace eng
