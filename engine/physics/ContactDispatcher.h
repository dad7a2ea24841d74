#pragma once
#include "engine/physics/ContactEvent.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

class b2World;

namespace eng {

class Behaviour;
class Collider2D;
class GameObject;
struct Collision2D;

// Turns the touches Box2D reported during a step into enter, stay and exit calls on
// the behaviours of both objects (the collider's object and its body's object), each
// told of the other. A pair that parts and touches again within one step stays.
// An object destroyed by an earlier call of the same round hears nothing more.
class ContactDispatcher {
public:
    enum class Phase { Enter, Stay, Exit };

    void deliver(std::vector<ContactEvent> events, b2World& world);
    // Pairs currently touching (tests and diagnostics).
    std::size_t touchingPairs() const { return pairs_.size(); }

private:
    using Key = std::pair<Collider2D*, Collider2D*>;
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.first) * 31 + std::hash<const void*>()(k.second);
        }
    };
    struct Pair {
        ContactEvent last;    // the refs and what the touch looked like
        int touching = 0;     // fixture pairs of the two colliders that touch
        bool heard = false;   // some behaviour on either side listens
    };
    // The behaviours of an object that may want contact calls, kept while the object
    // keeps the same components.
    struct Listeners {
        Ref<GameObject> object;
        std::uintptr_t signature = 0;  // of its component list
        std::vector<Ref<Behaviour>> behaviours;
    };
    using PairMap = std::unordered_map<Key, Pair, KeyHash>;
    struct Change {
        Key key;
        bool wasTouching = false;
        bool began = false;
    };

    std::vector<Change> apply(const std::vector<ContactEvent>& events, PairMap& ended);
    void refreshStays(b2World& world);
    bool heard(const ContactEvent& e);
    const std::vector<Ref<Behaviour>>& listenersOn(GameObject& object);
    void forgetDeadListeners();
    void send(Phase phase, const ContactEvent& e);
    void sendToSide(Phase phase, const ContactEvent& e, bool sideA);
    static void callBehaviours(GameObject& receiver, const std::vector<Ref<Behaviour>>& targets, Phase phase,
                               bool sensor, const Collision2D& collision, Collider2D* other);

    PairMap pairs_;
    std::unordered_map<GameObject*, Listeners> listeners_;
};

} // namespace eng
