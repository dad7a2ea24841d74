#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace eng {

class ColliderPointerEvents;
class GameObject;
struct Touch;

// Turns this frame's pointers into UI events, after the physics steps and before the
// behaviours' Update: enter and exit, press, release, click, begin drag, drag, drop
// (before the end of the same drag) and end drag, and keeps the selected object. Every
// finger is a pointer of its own (the mouse is finger 0). Objects with 2D colliders
// get their OnMouse calls from here too.
class EventSystem : public EngineSystem {
public:
    // Every raycast target under a screen point, topmost first.
    using Raycaster = std::function<std::vector<GameObject*>(World&, Vec2 screenPoint)>;
    // The object carrying the 2D collider under a screen point, or null.
    using ColliderPicker = std::function<GameObject*(World&, Vec2 screenPoint)>;

    static constexpr float kDefaultDragThreshold = 10.f;

    EventSystem();
    EventSystem(Raycaster raycaster, ColliderPicker colliderPicker);
    ~EventSystem() override;

    // The event system of the running game (null before it exists).
    static EventSystem* current();

    void dispatchEvents(World& world) override;
    void sceneLoaded(World& world) override;

    GameObject* selectedGameObject() const { return selected_.get(); }
    void setSelectedGameObject(GameObject* object);

    // Distance in reference pixels a pointer must move from its press before a drag begins.
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // The topmost raycast target under a screen point.
    GameObject* objectUnder(Vec2 screenPoint) const;
    // Whether this pointer is over a raycast target now.
    bool isPointerOverGameObject(int pointerId = 0) const;
    // This frame's data of a pointer that is down or hovering; null if none.
    const PointerEventData* pointer(int pointerId) const;

    void setRaycaster(Raycaster raycaster) { raycaster_ = std::move(raycaster); }
    void setColliderPicker(ColliderPicker picker);

private:
    struct PointerState {
        PointerEventData data;
        Vec2 lastEventPosition;
        bool down = false;
    };

    void processTouch(const Touch& touch);
    void processHover(Vec2 position);
    void scroll(Vec2 notches);
    void updateEnter(PointerState& p, GameObject* hit);
    void press(PointerState& p, GameObject* hit);
    void move(PointerState& p);
    void release(PointerState& p, GameObject* hit, bool canceled);
    void beginDragIfFar(PointerState& p);
    void selectFrom(GameObject* hit);
    GameObject* topHit(Vec2 position, const GameObject* excluding = nullptr) const;

    Raycaster raycaster_;
    std::unique_ptr<ColliderPointerEvents> colliderEvents_;
    World* world_ = nullptr;
    std::map<int, PointerState> pointers_;
    // Where the resting pointer was last hit-tested: a still pointer is not tested again.
    std::optional<Vec2> hoverTestedAt_;
    Ref<GameObject> selected_;
    float dragThreshold_ = kDefaultDragThreshold;
};

} // namespace eng
