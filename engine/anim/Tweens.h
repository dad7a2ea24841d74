#pragma once
#include "engine/anim/Tween.h"
#include "engine/anim/TweenHandle.h"
#include "engine/anim/ValueTweenTarget.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

namespace eng {

class GameObject;
class World;

// Every running tween, and what the game asks of the tweens of an object. The
// animation system moves them on by the game's (scaled) frame time after LateUpdate.
class Tweens {
public:
    // Tweens a value of the game's own from its value when the tween starts to `end`:
    //   Tweens::to([&] { return alpha; }, [&](float a) { alpha = a; }, 0.f, 0.3f)
    // Unless linked to an object, the getter and setter must outlive the tween.
    template <class T>
    static TweenHandle to(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        auto tween = std::make_shared<Tween>(
            std::make_unique<ValueTweenTarget<T>>(std::move(getter), std::move(setter), end));
        tween->duration = duration;
        tween->killOnComplete = true;
        add(tween);
        tween->restart();
        return TweenHandle(tween);
    }

    // Whether the object holds a live tween (playing or paused; not complete, not
    // killed): one of its TweenAnimation components, or a code tween linked to it.
    static bool isTweening(const GameObject& object);

    // The TweenAnimation components of an object that carry this id; each returns how
    // many it found.
    static int playById(GameObject& object, std::string_view id);
    static int restartById(GameObject& object, std::string_view id);
    static int pauseById(GameObject& object, std::string_view id);
    static int rewindById(GameObject& object, std::string_view id);
    static int completeById(GameObject& object, std::string_view id);
    // Every TweenAnimation component of an object.
    static int playAll(GameObject& object);
    static int restartAll(GameObject& object);
    static int pauseAll(GameObject& object);
    static int rewindAll(GameObject& object);
    static int completeAll(GameObject& object);

    // The runner.
    static void add(std::shared_ptr<Tween> tween);
    static void step(World& world, float seconds);
    // A tween of this world is playing (decorative ones left out while they rest).
    static bool anyPlaying(const World& world);
    static void killAll();

private:
    static int forEach(GameObject& object, const std::string_view* id, const std::function<void(Tween&)>& action);
};

} // namespace eng
