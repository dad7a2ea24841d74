/*
 * Turns Box2D contacts into ContactEvents and queues them until take hands them over. What a
 * receiver needs later is copied at once, because Box2D reuses or frees a contact after reporting
 * it.
 */
#include "engine/physics/ContactRecorder.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
namespace {

Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
Rigidbody2D* bodyOf(b2Fixture* f) { return reinterpret_cast<Rigidbody2D*>(f->GetBody()->GetUserData().pointer); }
Vec2 velocityOf(b2Fixture* f) {
    b2Vec2 v = f->GetBody()->GetLinearVelocity();
    return {v.x, v.y};
}

} // namespace

std::vector<Vec2> ContactRecorder::pointsOf(b2Contact& contact) {
    std::vector<Vec2> points;
    // Box2D computes no contact points for sensors.
    if (contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor()) return points;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // The world manifold has room for two points, but only the first pointCount are filled in.
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i)
        points.push_back({manifold.points[i].x, manifold.points[i].y});
    return points;
}

void ContactRecorder::record(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    // Swapping the fixtures before reading them keeps collider, body and velocity on the same
    // side.
    if (colliderOf(fb) < colliderOf(fa)) std::swap(fa, fb);
    ContactEvent e;
    e.begin = begin;
    e.sensor = fa->IsSensor() || fb->IsSensor();
    e.keyA = colliderOf(fa);
    e.keyB = colliderOf(fb);
    e.a = e.keyA;
    e.b = e.keyB;
    e.bodyA = bodyOf(fa);
    e.bodyB = bodyOf(fb);
    e.velocityA = velocityOf(fa);
    e.velocityB = velocityOf(fb);
    if (begin) e.points = pointsOf(*contact);
    events_.push_back(std::move(e));
}

std::vector<ContactEvent> ContactRecorder::take() {
    std::vector<ContactEvent> out;
    // Leaves events_ empty, so later records start a new batch.
    out.swap(events_);
    return out;
}

} // namespace eng
