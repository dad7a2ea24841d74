#pragma once
#include "engine/physics/ContactEvent.h"

#include <box2d/box2d.h>

#include <vector>

namespace eng {

// Writes down what Box2D reports while it steps; nothing may change the simulation
// then, so the calls to behaviours wait until the step is over.
class ContactRecorder : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { record(contact, true); }
    void EndContact(b2Contact* contact) override { record(contact, false); }

    std::vector<ContactEvent> take();
    // The touching points of a contact, in world space.
    static std::vector<Vec2> pointsOf(b2Contact& contact);

private:
    void record(b2Contact* contact, bool begin);
    std::vector<ContactEvent> events_;
};

} // namespace eng
