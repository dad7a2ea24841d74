/*
 * Holds the list of tweens to be run and carries out what the game asks of an object's tweens. New
 * tweens join through add, step moves them on and then drops the killed ones, and the ById and All
 * calls share forEach. The list is one for all worlds, so step and anyPlaying filter it by world.
 */
#include "engine/anim/Tweens.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {

std::vector<std::shared_ptr<Tween>>& running() {
    // Built on first use, so a tween can be added whatever the order in which other statics are
    // set up.
    static std::vector<std::shared_ptr<Tween>> tweens;
    return tweens;
}

} // namespace

void Tweens::add(std::shared_ptr<Tween> tween) { running().push_back(std::move(tween)); }

void Tweens::step(World& world, float seconds) {
    auto& tweens = running();
    // Callbacks may add tweens (they run from the next frame) or kill any of them.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        // A copy, not a reference: a callback that adds a tween can make the vector move its
        // storage, and the copy also keeps the tween alive during its own step.
        std::shared_ptr<Tween> tween = tweens[i];
        if (!tween->runsIn(world) || tween->isKilled()) continue;
        if (tween->decorative && world.decorationsResting()) continue;
        tween->advance(seconds);
    }
    // Completed tweens that are not killed stay listed so that they can be restarted. Removal
    // waits until the loop is over, as it shifts the indexes.
    std::erase_if(tweens, [](const std::shared_ptr<Tween>& t) { return t->isKilled(); });
}

bool Tweens::anyPlaying(const World& world) {
    return std::any_of(running().begin(), running().end(), [&](const std::shared_ptr<Tween>& t) {
        // The same conditions as in step, so a tween that step would skip does not count as
        // playing.
        return t->runsIn(world) && t->isPlaying() && !(t->decorative && world.decorationsResting());
    });
}

void Tweens::killAll() {
    // Only marks them; the next step takes them off the list, so this may be called from a
    // callback while step is looping.
    for (auto& t : running()) t->kill();
}

bool Tweens::isTweening(const GameObject& object) {
    // Component tweens are linked to their component, so the search of the list below would miss
    // them.
    for (TweenAnimation* a : object.getComponents<TweenAnimation>())
        if (a->hasLiveTween()) return true;
    return std::any_of(running().begin(), running().end(),
                       [&](const std::shared_ptr<Tween>& t) { return t->linkedTo(object) && t->isLive(); });
}

int Tweens::forEach(GameObject& object, const std::string_view* id, const std::function<void(Tween&)>& action) {
    // Chosen first: an action may run callbacks that change the object's tweens.
    std::vector<std::shared_ptr<Tween>> chosen;
    // A null id picks every tween. Components whose tween cannot be made yet, or is faulty, are
    // left out of the count.
    for (TweenAnimation* a : object.getComponents<TweenAnimation>())
        if (!id || a->id == *id)
            if (auto t = a->sharedTween()) chosen.push_back(std::move(t));
    for (auto& t : running())
        if (t->linkedTo(object) && !t->isKilled() && (!id || t->id == *id)) chosen.push_back(t);
    for (auto& t : chosen) action(*t);
    return static_cast<int>(chosen.size());
}

int Tweens::playById(GameObject& o, std::string_view id) { return forEach(o, &id, [](Tween& t) { t.play(); }); }
int Tweens::restartById(GameObject& o, std::string_view id) { return forEach(o, &id, [](Tween& t) { t.restart(); }); }
int Tweens::pauseById(GameObject& o, std::string_view id) { return forEach(o, &id, [](Tween& t) { t.pause(); }); }
int Tweens::rewindById(GameObject& o, std::string_view id) { return forEach(o, &id, [](Tween& t) { t.rewind(); }); }
int Tweens::completeById(GameObject& o, std::string_view id) { return forEach(o, &id, [](Tween& t) { t.complete(); }); }
int Tweens::playAll(GameObject& o) { return forEach(o, nullptr, [](Tween& t) { t.play(); }); }
int Tweens::restartAll(GameObject& o) { return forEach(o, nullptr, [](Tween& t) { t.restart(); }); }
int Tweens::pauseAll(GameObject& o) { return forEach(o, nullptr, [](Tween& t) { t.pause(); }); }
int Tweens::rewindAll(GameObject& o) { return forEach(o, nullptr, [](Tween& t) { t.rewind(); }); }
int Tweens::completeAll(GameObject& o) { return forEach(o, nullptr, [](Tween& t) { t.complete(); }); }

} // namespace eng
