/*
 * Creates and destroys objects, calls the hooks of behaviours and changes scenes around one frame
 * step. The destroy and loadScene calls only leave a request, which endOfFrame carries out once
 * the hooks of the frame are done. Objects under construction are pending: lookups pass over them
 * and their hooks wait until commitBuilt. The frame loops walk behaviours_ by index, so a
 * destroyed behaviour leaves a null in its slot until the list is compacted.
 */
#include "engine/core/World.h"

#include "engine/core/ChangeCount.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WallClock.h"
#include "engine/data/SceneError.h"
#include "engine/data/SceneLoader.h"

#include <algorithm>
#include <exception>

namespace eng {
namespace {

World* currentWorld = nullptr;
// A longer frame counts as a third of a second, which limits how many fixed steps one frame has to
// catch up on.
constexpr float kMaximumDelta = 1.f / 3.f;

template <class Fn>
void forEachInTree(GameObject& root, Fn&& fn) {
    fn(root);
    // Walks a copy of the child list, so the loop stays valid if fn adds or moves children.
    for (Transform* child : std::vector<Transform*>(root.transform().children())) forEachInTree(child->gameObject(), fn);
}

} // namespace

World::World() {
    currentWorld = this;
    HierarchyChanges::note();
}

World::~World() {
    // Runs before currentWorld is reset, so OnDestroy hooks can still reach this world through
    // current().
    clear();
    HierarchyChanges::note();
    if (currentWorld == this) currentWorld = nullptr;
}

void World::clear() {
    // Needs a copy, because destroyNow takes each root out of roots_ as it goes.
    destroyNow(std::vector<GameObject*>(roots_));
    routines_.clear();
    delayedCalls_.clear();
    compactBehaviours();
}

// A world must exist when this is called; use currentOrNull where that is not certain.
World& World::current() { return *currentWorld; }
World* World::currentOrNull() { return currentWorld; }

// Logs a std::exception from a hook and carries on, so one failing behaviour does not stop the
// frame. Other thrown types pass through. The message reads b and its object after the hook has
// run, so both must still exist then.
template <class Fn>
void World::safely(Behaviour& b, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        const TypeInfo* t = b.typeInfo();
        Log::error(std::string(hook) + " of " + (t ? t->name() : "a behaviour") + " on '" + b.gameObject().path() +
                   "' failed: " + e.what());
    }
}

// ---------------------------------------------------------------- objects

GameObject* World::createObject(std::string name, Transform* parent, bool rectTransform) {
    // A child of a RectTransform gets one too, whatever the caller asked for. The cast gives null
    // for a null parent, so a root follows the flag alone.
    rectTransform = rectTransform || dynamic_cast<RectTransform*>(parent);
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), rectTransform));
    GameObject* raw = object.get();
    raw->pending_ = building_;
    objects_.push_back(std::move(object));
    HierarchyChanges::note();
    if (parent) {
        raw->transform().parent_ = parent;
        parent->children_.push_back(&raw->transform());
    } else {
        roots_.push_back(raw);
    }
    // Comes after the object is linked to its parent, since its activity depends on the parent's.
    refreshActivity(*raw);
    return raw;
}

// Marks the whole tree at once, so lookups by name, tag or type skip it for the rest of the frame
// while pointers to it stay valid until the end. Null and already marked objects are ignored.
void World::destroy(GameObject* object) {
    if (!object || object->markedForDestroy_) return;
    forEachInTree(*object, [](GameObject& o) { o.markedForDestroy_ = true; });
    anyDoomedObject_ = true;
    HierarchyChanges::note();
}

void World::destroy(Component* component) {
    if (!component || component->markedForDestroy_) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::error("a transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    component->markedForDestroy_ = true;
    doomedComponents_.push_back(component);
    HierarchyChanges::note();
}

void World::dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    object->transform().root()->gameObject().persistent_ = true;
}

GameObject* World::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        // findByPath also returns inactive objects, so the activity test is made here.
        GameObject* o = findByPath(nameOrPath);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    for (auto& o : objects_)
        if (visible(*o) && o->activeInHierarchy() && o->name() == nameOrPath) return o.get();
    return nullptr;
}

GameObject* World::findByPath(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    // For "Canvas/Panel/Button" the root must be named "Canvas", and its transform then looks for
    // "Panel/Button". If that fails, the next root of the same name is tried.
    for (GameObject* root : roots_) {
        if (!visible(*root) || root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> World::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (auto& o : objects_)
        if (visible(*o) && o->activeInHierarchy() && o->tag() == tag) found.push_back(o.get());
    return found;
}

Component* World::findComponentByTypeName(std::string_view typeName) const {
    Component* inactive = nullptr;
    for (auto& o : objects_) {
        if (!visible(*o)) continue;
        Component* c = o->componentByTypeName(typeName);
        if (!c) continue;
        if (o->activeInHierarchy()) return c;
        if (!inactive) inactive = c;
    }
    return inactive;
}

void World::addRoot(GameObject& object) {
    roots_.push_back(&object);
    HierarchyChanges::note();
}

void World::removeRoot(GameObject& object) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
    HierarchyChanges::note();
}

// Returns the number of roots when the object is not a root.
int World::rootIndex(const GameObject& object) const {
    return static_cast<int>(std::find(roots_.begin(), roots_.end(), &object) - roots_.begin());
}

// The index counts positions after the object is taken out: with roots A, B, C, moving A to 2
// gives B, C, A. Values out of range go to the nearest end.
void World::setRootIndex(GameObject& object, int index) {
    removeRoot(object);
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, &object);
}

// ---------------------------------------------------------------- lifecycle

void World::componentAdded(Component& component) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    // The slot is the behaviour's index in behaviours_, which lets forgetBehaviour clear it
    // without a search.
    b->slot_ = behaviours_.size();
    behaviours_.push_back(b);
    // On a pending or inactive object Awake waits until activateTree reaches it.
    if (!component.gameObject().pending_ && component.gameObject().activeInHierarchy()) awaken(*b);
}

void World::awaken(Behaviour& b) {
    if (!b.awoken_) {
        // Set before the hook, so a nested call from inside Awake cannot run it a second time.
        b.awoken_ = true;
        HierarchyChanges::note();
        safely(b, "Awake", [&] { b.Awake(); });
    }
    // Tested after Awake because that hook may have disabled, deactivated or destroyed the
    // behaviour. live_ keeps OnEnable from running twice in a row.
    if (b.alive() && !b.live_ && b.enabled_ && b.gameObject().activeInHierarchy() && !b.markedForDestroy_) {
        b.live_ = true;
        safely(b, "OnEnable", [&] { b.OnEnable(); });
    }
}

// OnDisable answers an OnEnable that ran; a behaviour switched off inside its Awake got neither.
void World::runOnDisable(Behaviour& b) {
    if (!b.live_) return;
    // Cleared first, so a nested switch-off inside OnDisable does not call the hook again.
    b.live_ = false;
    safely(b, "OnDisable", [&] { b.OnDisable(); });
}

// Works from the top down, since each child reads the flag just stored in its parent. No hooks run
// here, so the child list needs no copy.
void World::refreshActivity(GameObject& object) {
    Transform* parent = object.transform().parent();
    object.activeInHierarchy_ = object.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    HierarchyChanges::note();
    for (Transform* child : object.transform().children()) refreshActivity(child->gameObject());
}

// Flags of the whole tree are brought up to date before the first hook, so hooks see the final
// state. Hooks run only if the object's effective activity really changed; a pending object just
// gets its flags.
void World::hierarchyActivityChanged(GameObject& object, bool wasActive) {
    refreshActivity(object);
    bool nowActive = object.activeInHierarchy();
    if (object.pending_ || wasActive == nowActive) return;
    if (nowActive) activateTree(object);
    else deactivateTree(object);
}

void World::activateTree(GameObject& root) {
    if (!root.activeInHierarchy() || root.markedForDestroy_) return;
    for (auto* b : root.getComponents<Behaviour>()) {
        if (!root.activeInHierarchy()) return;  // a hook switched it off again
        awaken(*b);
    }
    for (Transform* child : std::vector<Transform*>(root.transform().children()))
        activateTree(child->gameObject());
}

void World::deactivateTree(GameObject& root) {
    for (auto* b : root.getComponents<Behaviour>()) {
        stopRoutines(*b);
        runOnDisable(*b);
    }
    // A child switched off by its own flag was inactive already, so its subtree has nothing to
    // disable.
    for (Transform* child : std::vector<Transform*>(root.transform().children()))
        if (child->gameObject().activeSelf()) deactivateTree(child->gameObject());
}

// Switching a behaviour off leaves its routines running, unlike deactivating its object, where
// deactivateTree stops them. On an inactive object nothing runs now; awaken checks enabled_ when
// the object is activated.
void World::behaviourEnabledChanged(Behaviour& b) {
    GameObject& o = b.gameObject();
    if (o.pending_ || !o.activeInHierarchy()) return;
    if (b.enabled_) awaken(b);
    else runOnDisable(b);
}

// ---------------------------------------------------------------- the frame

void World::addSystem(EngineSystem* system) { systems_.push_back(system); }

void World::removeSystem(EngineSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void World::step(float unscaledSeconds) {
    currentWorld = this;
    updateClock(unscaledSeconds);
    for (auto* s : systems_) s->readInput(*this);
    MainThreadQueue::instance().drain();
    runFixedSteps();
    for (auto* s : systems_) s->dispatchEvents(*this);
    runStarts();
    runUpdates();
    routines_.resumeDue(clock_);
    runDelayedCalls();
    runLateUpdates();
    for (auto* s : systems_) s->afterLateUpdate(*this);
    for (auto* s : systems_) s->draw(*this);
    endOfFrame();
}

double World::secondsUntilWork() const {
    if (pendingScene_ || anyDoomedObject_ || !doomedComponents_.empty()) return 0;
    double soonest = routines_.secondsUntilDue(clock_);
    double due = delayedCalls_.nextDue();
    // The due time is in scaled game time, so it is converted to real seconds: 3 seconds ahead at
    // scale 0.5 means 6. At scale 0 game time stands still, so delayed calls are left out.
    if (due != EngineSystem::kNoWork && clock_.scale > 0) soonest = std::min(soonest, std::max(0.0, (due - clock_.time) / clock_.scale));
    for (const EngineSystem* s : systems_) soonest = std::min(soonest, s->secondsUntilWork(*this));
    return soonest;
}

void World::updateClock(float unscaledSeconds) {
    float dt = std::clamp(unscaledSeconds, 0.f, kMaximumDelta);
    clock_.unscaledDelta = dt;
    clock_.delta = dt * clock_.scale;
    // Moves a fifth of the way to the new delta: from 0.02 towards 0.03 gives 0.022.
    clock_.smoothDelta += (clock_.delta - clock_.smoothDelta) * 0.2f;
    clock_.time += clock_.delta;
    clock_.unscaledTime += dt;
    clock_.frameCount++;
    // Uses the unscaled delta, so an overridden wall clock keeps going while the game is paused by
    // a scale of 0.
    WallClock::instance().advance(dt);
}

void World::runFixedSteps() {
    fixedOwed_ += clock_.delta;
    // Time left over is carried to the next frame: 0.05 owed at a step of 0.02 runs two steps and
    // keeps 0.01. The small tolerance lets a sum that rounding left just short of a step still
    // count.
    while (fixedOwed_ >= clock_.fixedDelta - 1e-6) {
        fixedOwed_ -= clock_.fixedDelta;
        clock_.fixedTime += clock_.fixedDelta;
        clock_.inFixedStep = true;
        // The count is fixed before the loop, so behaviours added by a hook wait for a later pass.
        // Indexing stays valid when such an addition makes the vector reallocate.
        size_t count = behaviours_.size();
        for (size_t i = 0; i < count; ++i) {
            Behaviour* b = behaviours_[i];
            // Fixed steps come before runStarts in a frame, so a new behaviour gets its first
            // FixedUpdate in a later frame than its Start.
            if (b && b->started_ && b->isActiveAndEnabled()) safely(*b, "FixedUpdate", [&] { b->FixedUpdate(); });
        }
        for (auto* s : systems_) s->afterFixedStep(*this, clock_.fixedDelta);
        clock_.inFixedStep = false;
    }
}

void World::runStarts() {
    size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && !b->started_ && b->awoken_ && b->isActiveAndEnabled()) {
            // Set before the hook, so a Start that throws is not tried again and Update follows as
            // usual.
            b->started_ = true;
            safely(*b, "Start", [&] { b->Start(); });
        }
    }
}

void World::runUpdates() {
    size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled()) safely(*b, "Update", [&] { b->Update(); });
    }
}

void World::runLateUpdates() {
    size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled()) safely(*b, "LateUpdate", [&] { b->LateUpdate(); });
    }
}

void World::endOfFrame() {
    destroyMarked();
    if (pendingScene_) {
        // Copied and cleared before loading, so a loadScene call from a hook or listener during
        // this load stays queued for the end of the next frame.
        SceneEntry entry = *pendingScene_;
        pendingScene_.reset();
        performSceneLoad(entry);
    }
    // Done last, because compacting shifts the indexes that the frame loops depend on.
    if (behavioursDirty_) compactBehaviours();
}

// ---------------------------------------------------------------- destruction

void World::destroyMarked() {
    // Hooks of destroyed objects may destroy more; keep going until nothing is left.
    while (anyDoomedObject_ || !doomedComponents_.empty()) {
        std::vector<Component*> components;
        // Swapped out so that hooks can queue more components without disturbing the loop below.
        components.swap(doomedComponents_);
        for (Component* c : components)
            if (!c->gameObject().markedForDestroy_) destroyComponentNow(*c);
        if (anyDoomedObject_) {
            // Cleared before any hook runs; a destroy from a hook sets it again and the outer loop
            // makes another round.
            anyDoomedObject_ = false;
            std::vector<GameObject*> tops;
            for (auto& o : objects_) {
                if (!o->markedForDestroy_ || !o->alive()) continue;
                Transform* p = o->transform().parent();
                // Only the topmost marked objects are passed on, as destroyNow walks their
                // children itself.
                if (!p || !p->gameObject().markedForDestroy_) tops.push_back(o.get());
            }
            destroyNow(tops);
        }
    }
}

// Works in passes over the whole set: each OnDisable, then each OnDestroy, then the systems, and
// only then unlinking and freeing. Hooks can therefore still reach the other objects being
// destroyed. Keep these passes apart when changing this.
void World::destroyNow(const std::vector<GameObject*>& tops) {
    HierarchyChanges::note();
    std::vector<GameObject*> doomed;
    for (GameObject* top : tops)
        forEachInTree(*top, [&](GameObject& o) {
            o.markedForDestroy_ = true;
            doomed.push_back(&o);
        });
    for (GameObject* o : doomed)
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) runOnDisable(*b);
    // A behaviour that never had its Awake gets no OnDestroy.
    for (GameObject* o : doomed)
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_)
                safely(*b, "OnDestroy", [&] { b->OnDestroy(); });
    for (GameObject* o : doomed)
        for (auto* s : systems_) s->objectDestroyed(*this, *o);
    // Unlinks the tops from their surviving parent or from roots_ before the memory goes, so
    // neither list keeps a dangling pointer.
    for (GameObject* top : tops) {
        if (top->transform().parent()) top->transform().detachFromParent();
        else removeRoot(*top);
    }
    for (GameObject* o : doomed) {
        for (auto& c : o->components_) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) forgetBehaviour(*b);
            c->endLife();
        }
        o->endLife();
    }
    eraseDeadObjects();
}

void World::destroyComponentNow(Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (b) {
        runOnDisable(*b);
        if (b->awoken_) safely(*b, "OnDestroy", [&] { b->OnDestroy(); });
        forgetBehaviour(*b);
    }
    c.endLife();
    HierarchyChanges::note();
    auto& list = c.gameObject().components_;
    // Frees the component, so c must not be used after this.
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; }), list.end());
}

void World::forgetBehaviour(Behaviour& b) {
    stopRoutines(b);
    cancelInvokes(b, nullptr);
    // Leaves a null instead of erasing, so loops in progress neither skip nor repeat a behaviour.
    if (b.slot_ < behaviours_.size() && behaviours_[b.slot_] == &b) behaviours_[b.slot_] = nullptr;
    behavioursDirty_ = true;
}

void World::eraseDeadObjects() {
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return !o->alive(); }), objects_.end());
}

// Closes the gaps and renumbers the slots: in [A, null, C], C moves from slot 2 to 1. It must not
// run while a loop is indexing behaviours_.
void World::compactBehaviours() {
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;
    behavioursDirty_ = false;
}

// ---------------------------------------------------------------- scenes

bool World::loadScene(std::string_view name) {
    const SceneEntry* entry = scenes_.find(name);
    if (!entry) {
        Log::error("no scene named '" + std::string(name) + "' in the scene list");
        return false;
    }
    // A later request in the same frame replaces this one. The entry is copied, so it does not
    // depend on the scene list staying unchanged.
    pendingScene_ = *entry;
    return true;
}

bool World::loadScene(int buildIndex) {
    const SceneEntry* entry = scenes_.at(buildIndex);
    if (!entry) {
        Log::error("no scene at build index " + std::to_string(buildIndex) + " (the list has " +
                   std::to_string(scenes_.size()) + ")");
        return false;
    }
    pendingScene_ = *entry;
    return true;
}

bool World::loadSceneNow(std::string_view name) {
    const SceneEntry* entry = scenes_.find(name);
    if (!entry) {
        Log::error("no scene named '" + std::string(name) + "' in the scene list");
        return false;
    }
    return performSceneLoad(*entry);
}

bool World::performSceneLoad(const SceneEntry& entry) {
    std::vector<GameObject*> built;
    try {
        // The new scene is built while the old one still stands, so a SceneError leaves the
        // current scene in place.
        built = SceneLoader::buildScene(*this, entry.file);
    } catch (const SceneError& e) {
        Log::error(std::string("cannot load scene '") + entry.name + "': " + e.what());
        return false;
    }
    std::vector<GameObject*> old;
    for (GameObject* r : roots_)
        if (!r->pending_ && !r->persistent_) old.push_back(r);
    destroyNow(old);
    // Set between the two steps, so OnDestroy hooks of the old scene still see the old name and
    // Awake hooks of the new scene see the new one.
    activeScene_ = entry.name;
    activeSceneIndex_ = entry.buildIndex;
    commitBuilt(built);
    for (auto* s : systems_) s->sceneLoaded(*this);
    // A copy lets listeners add or remove entries while being called; one removed during this
    // round is still called.
    auto listeners = sceneListeners_;
    for (auto& [id, listener] : listeners) listener(activeScene_, activeSceneIndex_);
    return true;
}

void World::commitBuilt(const std::vector<GameObject*>& built) {
    // The whole batch stops being pending before the first Awake, so that hook can find any object
    // built with it.
    for (GameObject* root : built) forEachInTree(*root, [](GameObject& o) { o.pending_ = false; });
    HierarchyChanges::note();
    for (GameObject* root : built)
        if (root->alive()) activateTree(*root);
}

void World::discardPending() {
    std::vector<GameObject*> tops;
    for (auto& o : objects_) {
        if (!o->pending_) continue;
        Transform* p = o->transform().parent();
        if (!p || !p->gameObject().pending_) tops.push_back(o.get());
    }
    // Behaviours on pending objects have not been awoken, so destroyNow calls no hooks on them,
    // though the systems are still told.
    destroyNow(tops);
}

int World::addSceneLoadedListener(std::function<void(const std::string&, int)> listener) {
    // Ids only count up from 1, so the id of a removed listener is not handed out again.
    int id = nextListenerId_++;
    sceneListeners_.emplace_back(id, std::move(listener));
    return id;
}

void World::removeSceneLoadedListener(int id) {
    std::erase_if(sceneListeners_, [id](auto& entry) { return entry.first == id; });
}

// ---------------------------------------------------------------- routines and delayed calls

RoutineId World::startRoutine(Behaviour& owner, Routine routine) { return routines_.start(owner, std::move(routine)); }
bool World::startChildRoutine(Routine::Handle child) { return routines_.startChild(child); }
void World::stopRoutine(RoutineId id) { routines_.stop(id); }
void World::stopRoutines(const Behaviour& owner) { routines_.stopAll(owner); }
std::size_t World::runningRoutineCount() const { return routines_.runningCount(); }

void World::invoke(Behaviour& owner, const std::string& operation, float delay, float repeat) {
    // A negative delay counts as 0. At game time 10 a delay of 2.5 is due at 12.5, measured on the
    // scaled clock.
    delayedCalls_.add(owner, operation, clock_.time + std::max(0.f, delay), repeat);
}

void World::cancelInvokes(const Behaviour& owner, const std::string* operation) { delayedCalls_.cancel(owner, operation); }

bool World::isInvoking(const Behaviour& owner, const std::string& operation) const {
    return delayedCalls_.isInvoking(owner, operation);
}

void World::runDelayedCalls() {
    delayedCalls_.runDue(clock_.time, [this](Behaviour& owner, const OperationInfo& op) {
        // The operation gets an empty argument, and a failure is logged under the operation's name
        // in place of a hook's.
        safely(owner, op.name.c_str(), [&] { op.call(owner, Argument{}); });
    });
}

} // namespace eng
