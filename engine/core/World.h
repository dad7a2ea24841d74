#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/data/SceneList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Owns every object of the running game and runs the frame loop in its fixed order:
//  1. input is read (systems), main-thread work posted by services runs;
//  2. fixed steps while the time owed is at least the fixed step: every behaviour's
//     FixedUpdate, then the physics step and its contact calls (systems);
//  3. the UI event system (systems);
//  4. Start of behaviours not yet started, then every Update, in creation order;
//  5. waiting routines and delayed calls that are due;
//  6. LateUpdate, then the frame is drawn (systems);
//  7. objects marked for destruction are destroyed, then a requested scene loads.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static World* currentOrNull();

    // --- objects ---
    GameObject* createObject(std::string name, Transform* parent = nullptr, bool rectTransform = false);
    // Marks for destruction at the end of this frame.
    void destroy(GameObject* object);
    void destroy(Component* component);
    // Destroys every object now, persistent ones included (their hooks run).
    void clear();
    // Keeps the object's root across scene loads.
    void dontDestroyOnLoad(GameObject* object);

    const std::vector<GameObject*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }
    // By name or by path ("Canvas/Panel/Button"); active objects only.
    GameObject* find(std::string_view nameOrPath) const;
    // A path from a root, inactive objects included.
    GameObject* findByPath(std::string_view path) const;
    std::vector<GameObject*> findWithTag(std::string_view tag) const;

    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (!visible(*o) || (!includeInactive && !o->activeInHierarchy())) continue;
            if (T* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (auto& o : objects_) {
            if (!visible(*o) || (!includeInactive && !o->activeInHierarchy())) continue;
            for (T* t : o->getComponents<T>()) found.push_back(t);
        }
        return found;
    }
    // The first object carrying a component of this registered type, active ones first.
    Component* findComponentByTypeName(std::string_view typeName) const;

    // --- the frame ---
    void step(float unscaledSeconds);
    FrameClock& clock() { return clock_; }
    const FrameClock& clock() const { return clock_; }
    // Real seconds until something is due that may change what shows (a routine, a
    // delayed call, a system's work, a scene to load): 0 = the next frame.
    double secondsUntilWork() const;
    // Set in a window while the app is not in front or the player has left it alone:
    // tweens that only decorate hold still.
    void setDecorationsResting(bool resting) { decorationsResting_ = resting; }
    bool decorationsResting() const { return decorationsResting_; }
    void addSystem(EngineSystem* system);
    void removeSystem(EngineSystem* system);

    // --- scenes ---
    void setSceneList(SceneList list) { scenes_ = std::move(list); }
    const SceneList& sceneList() const { return scenes_; }
    // Asks for a scene to load at the end of this frame. An unknown name or index is
    // an error in the log and changes nothing.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    // Loads now (start-up, tests). Returns false and keeps the current scene on error.
    bool loadSceneNow(std::string_view name);
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneIndex() const { return activeSceneIndex_; }
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    bool sceneLoadPending() const { return pendingScene_.has_value(); }
    int addSceneLoadedListener(std::function<void(const std::string& name, int index)> listener);
    void removeSceneLoadedListener(int id);
    // Puts freshly built objects into the running world: runs their Awake/OnEnable.
    void commitBuilt(const std::vector<GameObject*>& roots);
    // Removes every object built but never committed (a failed load); no hooks run.
    void discardPending();
    void setBuilding(bool building) { building_ = building; }

    // --- routines and delayed calls ---
    RoutineId startRoutine(Behaviour& owner, Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutines(const Behaviour& owner);
    std::size_t runningRoutineCount() const;
    void invoke(Behaviour& owner, const std::string& operation, float delay, float repeat);
    void cancelInvokes(const Behaviour& owner, const std::string* operation);
    bool isInvoking(const Behaviour& owner, const std::string& operation) const;

    // --- called by objects and transforms ---
    void componentAdded(Component& component);
    void hierarchyActivityChanged(GameObject& object, bool wasActive);
    void behaviourEnabledChanged(Behaviour& behaviour);
    void addRoot(GameObject& object);
    void removeRoot(GameObject& object);
    int rootIndex(const GameObject& object) const;
    void setRootIndex(GameObject& object, int index);
    // Starts a routine awaited by the running one; true when the awaiting one must wait.
    bool startChildRoutine(Routine::Handle child);

private:

    bool visible(const GameObject& o) const { return !o.pending_ && !o.markedForDestroy_; }
    void updateClock(float unscaledSeconds);
    void runFixedSteps();
    void runStarts();
    void runUpdates();
    void runLateUpdates();
    void runDelayedCalls();
    void endOfFrame();

    void awaken(Behaviour& b);
    void runOnDisable(Behaviour& b);
    void activateTree(GameObject& root);
    void deactivateTree(GameObject& root);
    void refreshActivity(GameObject& object);
    void destroyMarked();
    void destroyNow(const std::vector<GameObject*>& objects);
    void destroyComponentNow(Component& component);
    void forgetBehaviour(Behaviour& b);
    void eraseDeadObjects();
    void compactBehaviours();
    bool performSceneLoad(const SceneEntry& entry);
    template <class Fn>
    void safely(Behaviour& b, const char* hook, Fn&& fn);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Behaviour*> behaviours_;  // creation order; null where destroyed
    std::vector<Component*> doomedComponents_;
    bool anyDoomedObject_ = false;
    bool building_ = false;
    bool behavioursDirty_ = false;
    bool decorationsResting_ = false;

    std::vector<EngineSystem*> systems_;
    FrameClock clock_;
    double fixedOwed_ = 0;

    SceneList scenes_;
    std::string activeScene_;
    int activeSceneIndex_ = -1;
    std::optional<SceneEntry> pendingScene_;
    std::vector<std::pair<int, std::function<void(const std::string&, int)>>> sceneListeners_;
    int nextListenerId_ = 1;

    RoutineScheduler routines_;
    DelayedCalls delayedCalls_;
};

} // namespace eng
