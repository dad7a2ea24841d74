/*
 * Turns each frame's touches, resting pointer and scroll input into handler calls on the objects a
 * raycaster reports. dispatchEvents drives it: a touch goes through processTouch, which updates
 * enter and exit and then presses, moves or releases, while processHover stands in when the
 * primary finger has no touch. What must last between frames, such as the pressed, dragged and
 * entered objects, is kept per finger in pointers_. Scrolling follows, using the position just
 * recorded, and the collider events come last.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/SystemRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "engine/ui/ColliderPointerEvents.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/Selectable.h"

#include <set>

namespace eng {
namespace {

EventSystem* currentSystem = nullptr;

// An object counts as within itself; the enter, exit and drop tests rely on this.
bool isWithin(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

} // namespace

EventSystem::EventSystem() : EventSystem(PointerTargets::raycaster(), PointerTargets::colliderPicker()) {}

EventSystem::EventSystem(Raycaster raycaster, ColliderPicker colliderPicker) : raycaster_(std::move(raycaster)) {
    setColliderPicker(std::move(colliderPicker));
    currentSystem = this;
}

EventSystem::~EventSystem() {
    // A system created later may have taken over as current, and must not be cleared by an older
    // one going away.
    if (currentSystem == this) currentSystem = nullptr;
}

EventSystem* EventSystem::current() { return currentSystem; }

void EventSystem::setColliderPicker(ColliderPicker picker) {
    // The press in progress is held by the replaced object, so changing the picker also forgets
    // that press.
    colliderEvents_ = std::make_unique<ColliderPointerEvents>(std::move(picker));
}

void EventSystem::dispatchEvents(World& world) {
    world_ = &world;
    std::set<int> seen;
    for (const Touch& touch : Input::touches()) {
        seen.insert(touch.fingerId);
        processTouch(touch);
    }
    if (!seen.count(InputDevice::kPrimaryFinger)) processHover(Input::pointerPosition());
    // Other fingers are dropped once they are no longer reported. The primary entry stays, since
    // it carries the hover state between presses.
    std::erase_if(pointers_, [&](const auto& entry) {
        return !seen.count(entry.first) && entry.first != InputDevice::kPrimaryFinger;
    });
    if (Input::mouseScrollDelta() != Vec2{}) scroll(Input::mouseScrollDelta());
    colliderEvents_->dispatch(world, Input::pointerPressed(), Input::pointerHeld(), Input::pointerReleased(),
                              Input::pointerPosition());
}

void EventSystem::scroll(Vec2 notches) {
    PointerState& p = pointers_[InputDevice::kPrimaryFinger];
    // Set for this one call and zeroed afterwards, so that later events of the pointer do not
    // carry an old scroll amount.
    p.data.scrollDelta = notches;
    EventDispatch::executeUp<IScrollHandler>(topHit(p.data.position), [&](IScrollHandler& h) { h.OnScroll(p.data); });
    p.data.scrollDelta = {};
}

void EventSystem::sceneLoaded(World&) {
    pointers_.clear();
    // Makes the next hover test run even if the pointer has not moved, since different objects may
    // now lie under it.
    hoverTestedAt_.reset();
    colliderEvents_->clear();
}

void EventSystem::processTouch(const Touch& touch) {
    PointerState& p = pointers_[touch.fingerId];
    p.data.pointerId = touch.fingerId;
    p.data.position = touch.position;
    GameObject* hit = topHit(touch.position);
    updateEnter(p, hit);
    switch (touch.phase) {
    case TouchPhase::Began: press(p, hit); break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: move(p); break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        // The last movement is delivered before the release. It may also start the drag: if the
        // pointer passes the threshold only in its final frame, the gesture ends as a drag and not
        // as a click.
        move(p);
        // The dragged object often lies right under the pointer, so it and its children are left
        // out when looking for the drop target. The dragging flag is read after move, which may
        // just have set it.
        release(p, topHit(touch.position, p.data.dragging ? p.data.pointerDrag.get() : nullptr),
                touch.phase == TouchPhase::Canceled);
        // A lifted finger is over nothing any more; the mouse still hovers.
        if (touch.fingerId != InputDevice::kPrimaryFinger) updateEnter(p, nullptr);
        break;
    }
}

void EventSystem::processHover(Vec2 position) {
    PointerState& p = pointers_[InputDevice::kPrimaryFinger];
    GameObject* entered = p.data.pointerEnter.get();
    bool enteredGone = entered && !entered->activeInHierarchy();
    // Spares a resting pointer the raycast, unless a press is still open or the entered object has
    // become inactive and something else may now be on top.
    if (!p.down && !enteredGone && hoverTestedAt_ == position) return;
    if (p.down) release(p, nullptr, true);  // lost without an end, as on a lost focus
    p.data.position = position;
    hoverTestedAt_ = position;
    updateEnter(p, topHit(position));
}

void EventSystem::updateEnter(PointerState& p, GameObject* hit) {
    GameObject* old = p.data.pointerEnter.get();
    if (old == hit) return;
    // Exit the old object and those of its parents the pointer has left; enter the new.
    for (GameObject* o = old; o; o = EventDispatch::parentOf(*o)) {
        // Stops at the first ancestor shared with the new object, as the pointer is still inside
        // it: going from one button to another in the same panel exits the first and enters the
        // second, but leaves the panel alone.
        if (hit && isWithin(*hit, *o)) break;
        EventDispatch::execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    }
    // Changed between the two loops, so exit handlers still see the old object in the event data
    // and enter handlers see the new one.
    p.data.pointerEnter = hit;
    for (GameObject* o = hit; o; o = EventDispatch::parentOf(*o)) {
        if (old && isWithin(*old, *o)) break;
        EventDispatch::execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
    }
}

void EventSystem::press(PointerState& p, GameObject* hit) {
    PointerEventData& d = p.data;
    p.down = true;
    d.pressPosition = d.position;
    d.delta = {};
    p.lastEventPosition = d.position;
    d.eligibleForClick = true;
    d.dragging = false;
    d.used = false;
    d.rawPointerPress = hit;
    // Comes before OnPointerDown, so a press handler already finds the new selection.
    selectFrom(hit);
    GameObject* pressed =
        EventDispatch::executeUp<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // An object that takes clicks but not presses must still be remembered, because release
    // compares pointerPress with the click target.
    if (!pressed) pressed = EventDispatch::findUp<IPointerClickHandler>(hit);
    d.pointerPress = pressed;
    d.pointerDrag = EventDispatch::findUp<IDragHandler>(hit);
}

void EventSystem::move(PointerState& p) {
    if (!p.down) return;
    PointerEventData& d = p.data;
    beginDragIfFar(p);
    if (!d.dragging || d.position == p.lastEventPosition) return;
    // Measured from the last drag event, or from the press for the first one: pressed at x 100 and
    // moved to 112 with a threshold of 10, the first OnDrag gets a delta of 12, so no distance is
    // lost.
    d.delta = d.position - p.lastEventPosition;
    p.lastEventPosition = d.position;
    EventDispatch::execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::beginDragIfFar(PointerState& p) {
    PointerEventData& d = p.data;
    if (d.dragging || !d.pointerDrag) return;
    if (Vec2::distance(d.position, d.pressPosition) < dragThreshold_) return;
    d.dragging = true;
    // A drag is no click: the pressed object hears the end of its press now.
    if (d.pointerPress && d.pointerPress != d.pointerDrag) {
        EventDispatch::execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // Cleared so that release does not send a second OnPointerUp. An object that takes both
        // the press and the drag skips this block and hears OnPointerUp at the release.
        d.pointerPress.reset();
        d.rawPointerPress.reset();
    }
    // Needed when one object is both pressed and dragged: its pointerPress is kept, and only this
    // flag stops a click at the end of the drag.
    d.eligibleForClick = false;
    d.delta = {};
    EventDispatch::execute<IBeginDragHandler>(d.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
}

void EventSystem::release(PointerState& p, GameObject* hit, bool canceled) {
    PointerEventData& d = p.data;
    if (!p.down) return;
    p.down = false;
    EventDispatch::execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickTarget = EventDispatch::findUp<IPointerClickHandler>(hit);
    // Press and release must lead to the same object. Sliding between two children of a button
    // still clicks it, as long as neither child takes the press or the click itself.
    if (!canceled && d.eligibleForClick && clickTarget && d.pointerPress == clickTarget) {
        ++d.clickCount;
        EventDispatch::execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    // A cancelled drag gets no OnDrop but still gets OnEndDrag, so each OnBeginDrag target that
    // still exists and is enabled can finish its work.
    if (d.dragging && d.pointerDrag) {
        if (!canceled)
            EventDispatch::executeUp<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(d); });
        EventDispatch::execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    // Reset only after the calls, so the drop and end handlers can still read what was being
    // dragged.
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
    d.pointerDrag.reset();
}

// The nearest selectable decides alone: if it is not interactable, the search stops and nothing is
// selected. A press on no selectable at all clears the selection too.
void EventSystem::selectFrom(GameObject* hit) {
    GameObject* chosen = nullptr;
    for (GameObject* o = hit; o; o = EventDispatch::parentOf(*o)) {
        auto selectables = EventDispatch::handlersOn<Selectable>(*o);
        if (selectables.empty()) continue;
        if (selectables.front()->IsInteractable()) chosen = o;
        break;
    }
    setSelectedGameObject(chosen);
}

void EventSystem::setSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.get();
    if (old == object) return;
    // Stored before the calls, so handlers that ask for the selection see the new object, and one
    // that selects the same object again returns early.
    selected_ = object;
    EventDispatch::execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    EventDispatch::execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

GameObject* EventSystem::topHit(Vec2 position, const GameObject* excluding) const {
    if (!raycaster_ || !world_) return nullptr;
    for (GameObject* o : raycaster_(*world_, position))
        if (!excluding || !isWithin(*o, *excluding)) return o;
    return nullptr;
}

GameObject* EventSystem::objectUnder(Vec2 screenPoint) const {
    if (!raycaster_) return nullptr;
    // This can be asked before the first dispatchEvents has set world_, so it falls back on the
    // current world.
    World* world = world_ ? world_ : World::currentOrNull();
    if (!world) return nullptr;
    auto hits = raycaster_(*world, screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

// Reads the result of the last enter update without a new raycast, so it is as fresh as the last
// dispatch.
bool EventSystem::isPointerOverGameObject(int pointerId) const {
    const PointerEventData* d = pointer(pointerId);
    return d && d->pointerEnter;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

// The constant exists only for its initialiser, which registers the factory at program start.
[[maybe_unused]] static const bool registered = SystemRegistry::instance().add(
    "ui events", system_priority::ui, [](Application&) { return std::make_unique<EventSystem>(); });

} // namespace eng
