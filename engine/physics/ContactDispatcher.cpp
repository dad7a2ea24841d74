/*
 * Turns a step's begin and end events into hook calls on behaviours. The events are folded into
 * pairs_, which outlives the step and counts the touching fixture pairs of two colliders; then
 * enters, stays and exits go out in that order. Each message reaches side A before side B, and on
 * a side the collider's object before its body's. Hooks may destroy objects or change components,
 * so receivers are held as Refs and checked again before each call.
 */
#include "engine/physics/ContactDispatcher.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Collision2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <exception>
#include <set>
#include <unordered_map>

namespace eng {
namespace {

Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// A collider is itself a Behaviour, so without this filter listenersOn would find a listener on
// each collider's object.
bool isPhysicsComponent(const Behaviour* b) {
    return dynamic_cast<const Collider2D*>(b) || dynamic_cast<const Rigidbody2D*>(b);
}

const char* hookName(ContactDispatcher::Phase phase, bool sensor) {
    switch (phase) {
    case ContactDispatcher::Phase::Enter: return sensor ? "OnTriggerEnter2D" : "OnCollisionEnter2D";
    case ContactDispatcher::Phase::Stay: return sensor ? "OnTriggerStay2D" : "OnCollisionStay2D";
    case ContactDispatcher::Phase::Exit: return sensor ? "OnTriggerExit2D" : "OnCollisionExit2D";
    }
    return "";
}

void callHook(Behaviour& b, ContactDispatcher::Phase phase, bool sensor, const Collision2D* collision,
              Collider2D* other) {
    using P = ContactDispatcher::Phase;
    if (sensor) {
        if (phase == P::Enter) b.OnTriggerEnter2D(*other);
        else if (phase == P::Stay) b.OnTriggerStay2D(*other);
        else b.OnTriggerExit2D(*other);
    } else {
        if (phase == P::Enter) b.OnCollisionEnter2D(*collision);
        else if (phase == P::Stay) b.OnCollisionStay2D(*collision);
        else b.OnCollisionExit2D(*collision);
    }
}

} // namespace

void ContactDispatcher::deliver(std::vector<ContactEvent> events, b2World& world) {
    // Pairs that leave pairs_ are kept here, because their exit calls still need the refs and the
    // last touch.
    PairMap ended;
    std::vector<Change> changes = apply(events, ended);
    refreshStays(world);
    // A pair that is new in this step gets its enter now and its first stay in a later step.
    std::set<Key> entered;
    for (const Change& c : changes)
        if (!c.wasTouching) entered.insert(c.key);
    // Keys are collected and looked up again before sending, so the loop doesn't depend on pairs_
    // staying unchanged while hooks run.
    std::vector<Key> stays;
    for (auto& [key, pair] : pairs_)
        if (!entered.count(key)) stays.push_back(key);

    // For a pair that was apart before the step, begin sends Enter, and begin then end sends Enter
    // and Exit from the saved copy. For a touching pair, end then begin leaves it in pairs_, so it
    // sends neither and counts as a stay.
    for (const Change& c : changes) {
        auto now = pairs_.find(c.key);
        if (!c.wasTouching && now != pairs_.end()) send(Phase::Enter, now->second.last);
        if (!c.wasTouching && now == pairs_.end() && c.began) {  // touched and parted within the step
            send(Phase::Enter, ended[c.key].last);
            send(Phase::Exit, ended[c.key].last);
        }
    }
    for (const Key& key : stays) {
        auto it = pairs_.find(key);
        if (it != pairs_.end() && it->second.heard) send(Phase::Stay, it->second.last);
    }
    // Only pairs that touched before the step and are gone after it; the short touches had their
    // exit above.
    for (const Change& c : changes)
        if (c.wasTouching && !pairs_.count(c.key)) send(Phase::Exit, ended[c.key].last);
    forgetDeadListeners();
}

// Applies the events in order and returns one Change per pair, in order of first appearance.
std::vector<ContactDispatcher::Change> ContactDispatcher::apply(const std::vector<ContactEvent>& events,
                                                                PairMap& ended) {
    std::vector<Change> changes;
    for (const ContactEvent& e : events) {
        Key key{e.keyA, e.keyB};
        auto seen = std::find_if(changes.begin(), changes.end(), [&](const Change& c) { return c.key == key; });
        if (seen == changes.end()) {
            // Must be read before pairs_[key] below creates the entry, or a new pair would look as
            // if it had been touching.
            changes.push_back({key, pairs_.count(key) > 0, false});
            seen = changes.end() - 1;
        }
        if (e.begin) {
            seen->began = true;
            Pair& p = pairs_[key];
            // The first touch is stored as it is; a later begin replaces it only if it brings
            // points, so known points aren't lost to an empty list.
            if (p.touching == 0 || !e.points.empty()) p.last = e;
            // With two fixtures of one collider on the same ground, the count goes 1, 2. The first
            // end lowers it to 1 and the pair lives on; the second reaches 0 and moves it to
            // `ended`.
            ++p.touching;
            continue;
        }
        auto it = pairs_.find(key);
        // An end for an unknown pair is ignored, so the count can't fall below zero.
        if (it == pairs_.end()) continue;
        if (--it->second.touching > 0) continue;
        ended[key] = it->second;
        pairs_.erase(it);
    }
    return changes;
}

// Where each touching pair that someone listens to touches now, and how fast its
// bodies go.
void ContactDispatcher::refreshStays(b2World& world) {
    bool anyHeard = false;
    for (auto& [key, pair] : pairs_) {
        pair.heard = heard(pair.last);
        // Sensor pairs are marked as heard but carry no points or speeds, so they alone don't
        // cause the walk over the contact list.
        if (!pair.heard || pair.last.sensor) continue;
        anyHeard = true;
        // Emptied first, because the walk below appends the points of each touching fixture pair
        // to the same list.
        pair.last.points.clear();
        // A side without a living body keeps the velocity recorded earlier.
        if (Rigidbody2D* a = pair.last.bodyA.get()) pair.last.velocityA = a->velocity();
        if (Rigidbody2D* b = pair.last.bodyB.get()) pair.last.velocityB = b->velocity();
    }
    if (!anyHeard) return;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
        // The key must have the lower address first, as ContactRecorder orders it. std::minmax
        // returns references to temporaries here; naming the type Key copies the pointers in time,
        // where `auto` would leave them dangling.
        Key key = std::minmax(colliderOf(c->GetFixtureA()), colliderOf(c->GetFixtureB()));
        auto it = pairs_.find(key);
        if (it == pairs_.end() || !it->second.heard) continue;
        for (Vec2 p : ContactRecorder::pointsOf(*c)) it->second.last.points.push_back(p);
    }
}

// Having any behaviour besides colliders and bodies counts as listening, whether or not it
// overrides a contact hook.
bool ContactDispatcher::heard(const ContactEvent& e) {
    for (const Ref<Collider2D>& side : {e.a, e.b}) {
        if (!side) continue;
        if (!listenersOn(side->gameObject()).empty()) return true;
    }
    for (const Ref<Rigidbody2D>& body : {e.bodyA, e.bodyB})
        if (body && !listenersOn(body->gameObject()).empty()) return true;
    return false;
}

// Returns the cached list, rebuilt when the components have changed. The reference is only good
// until the entry is renewed or dropped, so callers that run hooks must copy it.
const std::vector<Ref<Behaviour>>& ContactDispatcher::listenersOn(GameObject& object) {
    std::uintptr_t signature = object.components().size();
    // Mixes the count and the addresses in order: components at p and q give (2 * 31 + p) * 31 +
    // q, so adding, removing or reordering normally changes the result.
    for (auto& c : object.components()) signature = signature * 31 + reinterpret_cast<std::uintptr_t>(c.get());
    Listeners& entry = listeners_[&object];
    bool allAlive = std::all_of(entry.behaviours.begin(), entry.behaviours.end(), [](auto& b) { return b.get(); });
    // The signature alone isn't enough, as a new object or component can land at a freed address.
    // The Refs reveal that the old one is gone.
    if (entry.object.get() == &object && entry.signature == signature && allAlive) return entry.behaviours;
    entry.object = &object;
    entry.signature = signature;
    entry.behaviours.clear();
    for (Behaviour* b : object.getComponents<Behaviour>())
        if (!isPhysicsComponent(b)) entry.behaviours.emplace_back(b);
    return entry.behaviours;
}

void ContactDispatcher::forgetDeadListeners() {
    // Sweeping waits until the cache is large for the number of pairs: with 10 pairs, from 84
    // entries on.
    if (listeners_.size() < 2 * pairs_.size() + 64) return;
    std::erase_if(listeners_, [](const auto& entry) { return !entry.second.object; });
}

void ContactDispatcher::send(Phase phase, const ContactEvent& e) {
    sendToSide(phase, e, true);
    sendToSide(phase, e, false);
}

void ContactDispatcher::sendToSide(Phase phase, const ContactEvent& e, bool sideA) {
    Collider2D* self = sideA ? e.a.get() : e.b.get();
    Collider2D* other = sideA ? e.b.get() : e.a.get();
    if (!self || !other) return;  // one of them is gone: there is nobody to tell or nothing to tell of
    Rigidbody2D* selfBody = (sideA ? e.bodyA : e.bodyB).get();
    Rigidbody2D* otherBody = (sideA ? e.bodyB : e.bodyA).get();

    GameObject& colliderObject = self->gameObject();
    // Null when the body sits on the collider's own object, so its behaviours aren't called twice.
    GameObject* bodyObject = selfBody && &selfBody->gameObject() != &colliderObject ? &selfBody->gameObject() : nullptr;
    // Leaves before the lists are copied and the collision is built when nobody on this side
    // listens.
    if (listenersOn(colliderObject).empty() && (!bodyObject || listenersOn(*bodyObject).empty())) return;
    // Copies: a call may add components, which renews the cached lists.
    std::vector<Ref<Behaviour>> onCollider = listenersOn(colliderObject);
    std::vector<Ref<Behaviour>> onBody = bodyObject ? listenersOn(*bodyObject) : std::vector<Ref<Behaviour>>{};

    Collision2D collision;
    if (!e.sensor) {
        // The receiver is told of the other body's object if there is one, which may be a parent
        // of the collider's object.
        collision.gameObject = otherBody ? &otherBody->gameObject() : &other->gameObject();
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = otherBody;
        collision.contacts = e.points;
        Vec2 selfVelocity = sideA ? e.velocityA : e.velocityB;
        Vec2 otherVelocity = sideA ? e.velocityB : e.velocityA;
        // As seen from the receiver: self at (3, 0) and other at (-1, 0) give (-4, 0), while the
        // opposite side gets (4, 0).
        collision.relativeVelocity = otherVelocity - selfVelocity;
    }
    callBehaviours(colliderObject, onCollider, phase, e.sensor, collision, other);
    if (bodyObject) callBehaviours(*bodyObject, onBody, phase, e.sensor, collision, other);
}

void ContactDispatcher::callBehaviours(GameObject& receiver, const std::vector<Ref<Behaviour>>& targets, Phase phase,
                                       bool sensor, const Collision2D& collision, Collider2D* other) {
    // Goes null once a hook destroys the other collider, after which the raw `other` must not be
    // used.
    Ref<Collider2D> otherRef = other;
    for (auto& target : targets) {
        // An earlier call may have destroyed or switched off the receiver or the other.
        if (!target || !otherRef || receiver.isMarkedForDestroy() || !receiver.activeInHierarchy() ||
            !target->isActiveAndEnabled())
            continue;
        // A standard exception is logged and the remaining behaviours still get their call.
        try {
            callHook(*target, phase, sensor, &collision, other);
        } catch (const std::exception& ex) {
            Log::error(std::string(hookName(phase, sensor)) + " on '" + receiver.path() + "' failed: " + ex.what());
        }
    }
}

} // namespace eng
