/*
 * Answers point, circle and ray queries against the current simulation, after syncing it so that
 * transforms moved since the last step count. Box2D supplies candidate fixtures; these are mapped
 * back to their colliders, filtered by layer and reduced to one entry per collider. A ray query
 * starts with a point query at its origin, and the single-result calls take the front of the full
 * list.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// An infinite distance cannot be cast: with direction (1, 0), infinity * 0 would make the end
// point's y NaN.
constexpr float kLongestCast = 1e5f;
constexpr float kPointBox = 1e-3f;

// Relies on the collider pointer that PhysicsWorld2D::buildFixtures stores in the fixture.
Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// The range check comes first because shifting by a negative count or by 32 and more is undefined.
// Mask 4 accepts layer 2 alone; -1 has all 32 bits set.
bool inMask(const Collider2D& c, int layerMask) {
    int layer = c.gameObject().layer();
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

PhysicsWorld2D* syncedPhysics() {
    PhysicsWorld2D* p = PhysicsWorld2D::current();
    if (p) p->sync();
    return p;
}

RaycastHit2D hitOn(Collider2D& c, Vec2 point, Vec2 normal, float distance, float fraction) {
    RaycastHit2D hit;
    hit.collider = &c;
    hit.colliderObject = &c.gameObject();
    Rigidbody2D* body = c.attachedRigidbody();
    hit.rigidbody = body;
    hit.bodyObject = body ? &body->gameObject() : &c.gameObject();
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.fraction = fraction;
    return hit;
}

template <class Test>
std::vector<Collider2D*> query(PhysicsWorld2D& physics, b2AABB box, int layerMask, Test test) {
    struct Callback : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            // Only collects; returning true asks for the next fixture, and the exact tests run
            // after Box2D has finished its walk.
            found.push_back(f);
            return true;
        }
    } callback;
    physics.box2d().QueryAABB(&callback, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : callback.found) {
        Collider2D* c = colliderOf(f);
        // A collider may own several fixtures. One that fails the test does not rule out the
        // others, since only accepted colliders are in the list.
        if (!inMask(*c, layerMask) || std::find(out.begin(), out.end(), c) != out.end()) continue;
        if (test(*f)) out.push_back(c);
    }
    return out;
}

} // namespace

Vec2 Physics2D::gravity() {
    PhysicsWorld2D* p = PhysicsWorld2D::current();
    return p ? p->gravity() : Vec2{0, -9.81f};
}

void Physics2D::setGravity(Vec2 gravity) {
    if (PhysicsWorld2D* p = PhysicsWorld2D::current()) p->setGravity(gravity);
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 point, int layerMask) {
    PhysicsWorld2D* p = syncedPhysics();
    if (!p) return {};
    b2AABB box{{point.x - kPointBox, point.y - kPointBox}, {point.x + kPointBox, point.y + kPointBox}};
    // The small box merely finds candidates; TestPoint decides. Box2D's edges contain no point, so
    // edge colliders are not found here.
    auto found = query(*p, box, layerMask, [&](b2Fixture& f) { return f.TestPoint({point.x, point.y}); });
    // Nearest the camera first, then the newest.
    std::sort(found.begin(), found.end(), [](Collider2D* a, Collider2D* b) {
        float za = a->transform().position().z, zb = b->transform().position().z;
        return za != zb ? za < zb : a->order_ > b->order_;
    });
    return found;
}

Collider2D* Physics2D::overlapPoint(Vec2 point, int layerMask) {
    auto all = overlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 centre, float radius, int layerMask) {
    PhysicsWorld2D* p = syncedPhysics();
    if (!p || radius < 0) return {};
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at({centre.x, centre.y}, b2Rot(0));
    b2AABB box{{centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}};
    // The result keeps the order in which Box2D reported the fixtures, so overlapCircle returns no
    // particular one of several.
    return query(*p, box, layerMask, [&](b2Fixture& f) {
        for (int32 child = 0; child < f.GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(&circle, 0, f.GetShape(), child, at, f.GetBody()->GetTransform())) return true;
        return false;
    });
}

Collider2D* Physics2D::overlapCircle(Vec2 centre, float radius, int layerMask) {
    auto all = overlapCircleAll(centre, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float maxDistance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    if (maxDistance < 0) return hits;
    float length = direction.length();
    Vec2 unit = length > 0 ? direction / length : Vec2{};
    // Box2D's ray cast passes over circles and polygons that contain its start, so these come from
    // a point query. That query has also synced the simulation for the cast below.
    std::vector<Collider2D*> inside = overlapPointAll(origin, layerMask);
    for (Collider2D* c : inside) hits.push_back(hitOn(*c, origin, -unit, 0, 0));
    PhysicsWorld2D* p = PhysicsWorld2D::current();
    if (!p || length == 0 || maxDistance == 0) return hits;

    float castLength = std::min(maxDistance, kLongestCast);
    struct Callback : b2RayCastCallback {
        struct Found {
            Collider2D* collider;
            b2Vec2 point, normal;
            float fraction;
        };
        std::vector<Found> found;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            found.push_back({colliderOf(f), point, normal, fraction});
            return 1;  // keep going: every hit along the whole length
        }
    } callback;
    b2Vec2 from{origin.x, origin.y};
    b2Vec2 to{origin.x + unit.x * castLength, origin.y + unit.y * castLength};
    p->box2d().RayCast(&callback, from, to);
    // Box2D reports hits in no fixed order. Sorting first means the duplicate check below keeps
    // each collider's nearest hit.
    std::sort(callback.found.begin(), callback.found.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
    for (auto& f : callback.found) {
        if (!inMask(*f.collider, layerMask)) continue;
        bool seen = std::any_of(hits.begin(), hits.end(), [&](auto& h) { return h.collider.get() == f.collider; });
        if (seen) continue;
        // Box2D's fraction refers to the length really cast, the result's to maxDistance. With
        // maxDistance 200000 the cast is 100000 long, so a hit at 0.5 gives distance 50000 and
        // fraction 0.25.
        float distance = f.fraction * castLength;
        hits.push_back(hitOn(*f.collider, {f.point.x, f.point.y}, {f.normal.x, f.normal.y}, distance,
                             std::isinf(maxDistance) ? f.fraction : distance / maxDistance));
    }
    return hits;
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float maxDistance, int layerMask) {
    auto hits = raycastAll(origin, direction, maxDistance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

RaycastHit2D Physics2D::pick(Vec3 rayOrigin, Vec3 rayDirection, float maxDistance, int layerMask) {
    // Dropping z means maxDistance is measured in the xy plane, not along the 3D ray.
    return raycast(rayOrigin.xy(), rayDirection.xy(), maxDistance, layerMask);
}

} // namespace eng
