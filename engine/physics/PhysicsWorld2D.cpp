/*
 * Keeps Box2D bodies and fixtures in line with transforms in both directions and runs the
 * simulation. A rigidbody gets its body as soon as it joins, while a collider is only marked dirty
 * and gets its fixtures at the next sync. A step moves code-made changes into Box2D, prepares move
 * targets and frozen axes, simulates, writes poses back and then delivers the recorded contacts.
 * The synced pose on each component is the last one both sides agreed on; it tells a move by code
 * from a move by the simulation. Components are held by plain pointers and must leave before they
 * die.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

// Rigidbodies keep their spin in degrees per second, Box2D in radians: multiply to get degrees,
// divide to get radians. 90 / kDegrees is about 1.571.
constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;
constexpr float kPoseTolerance = 1e-6f;
constexpr float kMinimumArea = b2_linearSlop * b2_linearSlop;
constexpr float kMinimumLength = 0.5f * b2_linearSlop;

// Holds plain pointers: the constructor enters a simulation and the destructor takes it out, so
// of() meets no dead ones.
std::vector<PhysicsWorld2D*>& allWorlds() {
    static std::vector<PhysicsWorld2D*> worlds;
    return worlds;
}

// Follows where the local x axis points in the xy plane, so a tilted object still yields one
// angle. The result lies between -pi and pi, while a Box2D angle keeps counting past a full turn;
// compare the two through differs().
float angleOf(const Transform& t) {
    Vec3 x = t.rotation() * Vec3{1, 0, 0};
    return std::atan2(x.y, x.x);
}

Vec2 rotate(Vec2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType toB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

bool has(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

bool differs(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) > kPoseTolerance || std::fabs(a.y - b.y) > kPoseTolerance; }
// Angles differ by more than the tolerance, whole turns aside.
bool differs(float a, float b) { return std::fabs(std::remainder(a - b, 2 * std::numbers::pi_v<float>)) > kPoseTolerance; }

// Box2D welds corners closer than half its slop and cannot build a polygon that
// ends up with fewer than three; such a piece is left out.
bool usablePolygon(const std::vector<b2Vec2>& corners) {
    // The cross products add up to twice the signed area: 2 for a unit square. The sign depends on
    // the winding, which a mirroring scale reverses, so only the size is tested. Fewer than three
    // corners give 0 and are refused.
    float twiceArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        twiceArea += b2Cross(corners[i], corners[(i + 1) % corners.size()]);
        for (std::size_t j = i + 1; j < corners.size(); ++j)
            if (b2DistanceSquared(corners[i], corners[j]) < b2_linearSlop * b2_linearSlop) return false;
    }
    return std::fabs(twiceArea) * 0.5f >= kMinimumArea;
}

// Box2D's category has 16 bits, so layers above 15 share the last one: layer 20 gives 0x8000.
// Negative layers share bit 0.
uint16 categoryOf(int layer) { return static_cast<uint16>(1u << std::clamp(layer, 0, 15)); }

} // namespace

PhysicsWorld2D::PhysicsWorld2D(World& world)
    : world_(world),
      b2world_(std::make_unique<b2World>(b2Vec2{0, -9.81f})),
      recorder_(std::make_unique<ContactRecorder>()),
      dispatcher_(std::make_unique<ContactDispatcher>()) {
    b2world_->SetContactListener(recorder_.get());
    allWorlds().push_back(this);
    adoptExisting();
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Walks copies because remove() erases from these lists. With the colliders gone first,
    // removing a rigidbody finds none to detach.
    for (Collider2D* c : std::vector<Collider2D*>(colliders_)) remove(*c);
    for (Rigidbody2D* rb : std::vector<Rigidbody2D*>(bodies_)) remove(*rb);
    // Members are destroyed in reverse order, so the recorder goes before the Box2D world, which
    // must not keep a pointer to it.
    b2world_->SetContactListener(nullptr);
    auto& worlds = allWorlds();
    worlds.erase(std::remove(worlds.begin(), worlds.end(), this), worlds.end());
}

PhysicsWorld2D* PhysicsWorld2D::of(const World& world) {
    for (PhysicsWorld2D* p : allWorlds())
        if (&p->world_ == &world) return p;
    return nullptr;
}

PhysicsWorld2D* PhysicsWorld2D::current() {
    World* w = World::currentOrNull();
    return w ? of(*w) : nullptr;
}

Vec2 PhysicsWorld2D::gravity() const { return fromB2(b2world_->GetGravity()); }
void PhysicsWorld2D::setGravity(Vec2 gravity) { b2world_->SetGravity(toB2(gravity)); }

// Components switched on before the simulation existed.
void PhysicsWorld2D::adoptExisting() {
    for (Rigidbody2D* rb : world_.findObjectsOfType<Rigidbody2D>())
        if (rb->isActiveAndEnabled()) add(*rb);
    for (Collider2D* c : world_.findObjectsOfType<Collider2D>())
        if (c->isActiveAndEnabled()) add(*c);
}

// ---------------------------------------------------------------- joining and leaving

void PhysicsWorld2D::add(Rigidbody2D& rb) {
    // Joining twice has no effect, so a component already adopted may still announce itself.
    if (rb.physics_ == this) return;
    rb.physics_ = this;
    bodies_.push_back(&rb);
    createBody(rb);
    // Colliders that waited for this body, or made a static one of their own, are attached afresh
    // at the next sync.
    markCollidersOf(rb);
}

void PhysicsWorld2D::remove(Rigidbody2D& rb) {
    if (rb.physics_ != this) return;
    for (Collider2D* c : colliders_)
        if (c->body_ == &rb) {
            // Must happen while the body exists: DestroyBody frees its fixtures and would leave
            // the collider with dangling pointers. Being dirty, the collider has its body looked
            // up again at the next sync.
            detach(*c);
            c->dirty_ = true;
        }
    collidersDirty_ = true;
    if (rb.body_) {
        // Saved on the component so that createBody can resume the same motion when it joins
        // again.
        rb.velocity_ = fromB2(rb.body_->GetLinearVelocity());
        rb.angularVelocity_ = rb.body_->GetAngularVelocity() * kDegrees;
        rb.awake_ = rb.body_->IsAwake();
        b2world_->DestroyBody(rb.body_);
        rb.body_ = nullptr;
    }
    rb.physics_ = nullptr;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &rb), bodies_.end());
}

void PhysicsWorld2D::add(Collider2D& c) {
    if (c.physics_ == this) return;
    c.physics_ = this;
    c.dirty_ = true;
    // A larger number means a later joiner, which point queries use to break ties in depth. A
    // collider that leaves and returns counts as new.
    c.order_ = nextOrder_++;
    colliders_.push_back(&c);
    collidersDirty_ = true;
}

void PhysicsWorld2D::remove(Collider2D& c) {
    if (c.physics_ != this) return;
    detach(c);
    c.physics_ = nullptr;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
}

void PhysicsWorld2D::objectDestroyed(GameObject& object) {
    // Only components on this very object leave. A child's collider that hung on its body stays on
    // the list, detached and dirty.
    for (Collider2D* c : std::vector<Collider2D*>(colliders_))
        if (&c->gameObject() == &object) remove(*c);
    for (Rigidbody2D* rb : std::vector<Rigidbody2D*>(bodies_))
        if (&rb->gameObject() == &object) remove(*rb);
}

// Marks generously: attach() looks up which body a collider belongs to, so one that belongs to
// another body costs just a rebuild.
void PhysicsWorld2D::markCollidersOf(const Rigidbody2D& rb) {
    for (Collider2D* c : colliders_)
        if (c->transform().isChildOf(rb.transform())) c->dirty_ = true;
    collidersDirty_ = true;
}

void PhysicsWorld2D::createBody(Rigidbody2D& rb) {
    Transform& t = rb.transform();
    b2BodyDef def;
    def.type = toB2(rb.bodyType_);
    def.position = toB2(t.position().xy());
    def.angle = angleOf(t);
    def.linearVelocity = toB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ / kDegrees;
    def.gravityScale = rb.gravityScale_;
    def.linearDamping = rb.linearDrag_;
    def.angularDamping = rb.angularDrag_;
    def.fixedRotation = has(rb.constraints_, RigidbodyConstraints2D::FreezeRotation);
    def.awake = rb.awake_;
    def.enabled = rb.simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = b2world_->CreateBody(&def);
    // The pose just read from the transform counts as agreed, so the next sync does not take it
    // for a move.
    rb.syncedPosition_ = fromB2(def.position);
    rb.syncedAngle_ = def.angle;
    rb.frozenPosition_ = rb.syncedPosition_;
    applyMass(rb);
    // Forces given while there was no body are held back until now. They wake the body even if it
    // was created asleep, and are cleared so that they act once.
    if (rb.pendingForce_ != Vec2{}) rb.body_->ApplyForceToCenter(toB2(rb.pendingForce_), true);
    if (rb.pendingTorque_ != 0) rb.body_->ApplyTorque(rb.pendingTorque_, true);
    rb.pendingForce_ = {};
    rb.pendingTorque_ = 0;
}

// Sets the wanted mass but keeps the distribution that the shapes imply. Shapes of density 1 with
// a mass of 2 and a wanted mass of 6 get three times the inertia; the centre of mass stays where
// the shapes put it.
void PhysicsWorld2D::applyMass(Rigidbody2D& rb) {
    if (!rb.body_ || rb.bodyType_ != RigidbodyType2D::Dynamic) return;
    b2MassData data;
    // Undoes the previous override first, so that the scaling starts from the fixtures and not
    // from an already scaled mass.
    rb.body_->ResetMassData();
    rb.body_->GetMassData(&data);
    // Box2D replaces a mass of zero or less by 1; the floor keeps such a body very light instead.
    float wanted = std::max(rb.mass_, 1e-4f);
    if (rb.body_->GetFixtureList() && data.mass > 0) {
        data.I *= wanted / data.mass;
    } else {
        data.center = b2Vec2_zero;
        // Without a shape there is nothing to derive inertia from, and with zero inertia torques
        // do not turn the body.
        data.I = 0;
    }
    data.mass = wanted;
    rb.body_->SetMassData(&data);
}

// ---------------------------------------------------------------- fixtures

void PhysicsWorld2D::attach(Collider2D& c) {
    detach(c);
    // Cleared before the early return below: a waiting collider is not retried at each sync, but
    // when markCollidersOf marks it again.
    c.dirty_ = false;
    Rigidbody2D* rb = c.gameObject().getComponentInParent<Rigidbody2D>();
    if (rb && rb->physics_ != this) return;  // its body is switched off: it waits for it
    if (rb) {
        c.body_ = rb;
        c.b2body_ = rb->body_;
    } else {
        // With no rigidbody above it, the collider gets a static body of its own, placed at its
        // transform and destroyed in detach().
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(c.transform().position().xy());
        def.angle = angleOf(c.transform());
        c.b2body_ = b2world_->CreateBody(&def);
        c.ownsStaticBody_ = true;
        c.syncedPosition_ = fromB2(def.position);
        c.syncedAngle_ = def.angle;
    }
    buildFixtures(c);
}

void PhysicsWorld2D::detach(Collider2D& c) {
    // Needs b2body_ and body_ still set, to destroy the fixtures and to correct the mass of the
    // rigidbody that loses them.
    destroyFixtures(c);
    if (c.ownsStaticBody_ && c.b2body_) b2world_->DestroyBody(c.b2body_);
    c.ownsStaticBody_ = false;
    c.b2body_ = nullptr;
    c.body_ = nullptr;
}

void PhysicsWorld2D::destroyFixtures(Collider2D& c) {
    if (!c.b2body_) return;
    // Whatever rested on these shapes must not sleep on in the air.
    for (b2ContactEdge* e = c.b2body_->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    // Destroying a fixture also destroys its contacts, so the neighbours had to be woken before
    // this.
    for (b2Fixture* f : c.fixtures_) c.b2body_->DestroyFixture(f);
    c.fixtures_.clear();
    if (c.body_) applyMass(*c.body_);
}

void PhysicsWorld2D::buildFixtures(Collider2D& c) {
    destroyFixtures(c);
    const Transform& ct = c.transform();
    Vec2 bodyPosition = fromB2(c.b2body_->GetPosition());
    float bodyAngle = c.b2body_->GetAngle();
    // Goes from the collider's space to the world and from there to the body, whose own transform
    // has no scale. For a body at (2, 0) turned by 90 degrees, the world point (2, 1) becomes (1,
    // 0).
    auto toBody = [&](Vec2 local) { return rotate(ct.transformPoint(Vec3(local)).xy() - bodyPosition, -bodyAngle); };
    Vec3 scale = ct.lossyScale();

    b2FixtureDef def;
    // Gives the shapes masses in proportion to their areas; applyMass then scales the total to the
    // rigidbody's mass.
    def.density = 1;
    def.friction = c.material_.friction;
    def.restitution = c.material_.bounciness;
    def.isSensor = c.isTrigger_;
    def.filter.categoryBits = categoryOf(c.gameObject().layer());
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        c.fixtures_.push_back(c.b2body_->CreateFixture(&def));
    };

    for (const ColliderShape& s : c.shapes()) {
        if (s.kind == ColliderShape::Kind::Circle) {
            b2CircleShape circle;
            circle.m_p = toB2(toBody(s.points.front()));
            // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 under scale
            // (2, -3) becomes 1.5.
            circle.m_radius = s.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
            if (circle.m_radius >= kMinimumLength) add(circle);
        } else if (s.kind == ColliderShape::Kind::Polygon) {
            std::vector<b2Vec2> corners;
            for (Vec2 p : s.points) corners.push_back(toB2(toBody(p)));
            if (!usablePolygon(corners)) continue;  // squashed flat or tiny by its scale
            b2PolygonShape polygon;
            polygon.Set(corners.data(), static_cast<int32>(corners.size()));
            add(polygon);
        } else {
            // Each pair of neighbours becomes its own segment and the ends are not joined. Writing
            // i + 1 < size keeps an empty list from wrapping below zero.
            for (std::size_t i = 0; i + 1 < s.points.size(); ++i) {
                Vec2 a = toBody(s.points[i]), b = toBody(s.points[i + 1]);
                if (Vec2::distance(a, b) < kMinimumLength) continue;
                b2EdgeShape edge;
                edge.SetTwoSided(toB2(a), toB2(b));
                add(edge);
            }
        }
    }
    if (c.body_) applyMass(*c.body_);
    c.builtScale_ = scale.xy();
    c.builtLayer_ = c.gameObject().layer();
    // A collider on the body's own object moves with it, and one with a static body is followed
    // through its synced pose. Only a collider on another object needs its place on the body
    // remembered.
    if (!c.ownsStaticBody_ && &ct != &c.body_->transform()) {
        c.builtOffset_ = rotate(ct.position().xy() - bodyPosition, -bodyAngle);
        c.builtAngle_ = std::remainder(angleOf(ct) - bodyAngle, 2 * std::numbers::pi_v<float>);
    }
}

// Whether the collider now sits differently on its body than when it was built.
bool PhysicsWorld2D::shapeMoved(const Collider2D& c) const {
    const Transform& ct = c.transform();
    if (differs(ct.lossyScale().xy(), c.builtScale_) || c.gameObject().layer() != c.builtLayer_) return true;
    if (c.ownsStaticBody_ || &ct == &c.body_->transform()) return false;
    // Compares in the body's frame, so a child carried along by its moving body does not count as
    // moved; one shifted under its parent does.
    Vec2 bodyPosition = fromB2(c.b2body_->GetPosition());
    float bodyAngle = c.b2body_->GetAngle();
    return differs(rotate(ct.position().xy() - bodyPosition, -bodyAngle), c.builtOffset_) ||
           differs(angleOf(ct) - bodyAngle, c.builtAngle_);
}

// ---------------------------------------------------------------- sync and step

void PhysicsWorld2D::sync() {
    // Bodies go first because shapeMoved() measures against them. The other way round, moving a
    // parent by code would look like its child colliders sliding off, and their fixtures would be
    // rebuilt.
    for (Rigidbody2D* rb : bodies_) syncBody(*rb);
    for (Collider2D* c : colliders_) syncCollider(*c);
}

// A transform moved by code since the last step moves its body there.
void PhysicsWorld2D::syncBody(Rigidbody2D& rb) {
    Transform& t = rb.transform();
    Vec2 position = t.position().xy();
    float angle = angleOf(t);
    // Equal to the last agreed pose means that no code moved it. Setting the transform anyway
    // would wake sleeping bodies at each sync.
    if (!differs(position, rb.syncedPosition_) && !differs(angle, rb.syncedAngle_)) return;
    rb.body_->SetTransform(toB2(position), angle);
    rb.body_->SetAwake(true);
    rb.syncedPosition_ = position;
    rb.syncedAngle_ = angle;
    rb.frozenPosition_ = position;
}

void PhysicsWorld2D::syncCollider(Collider2D& c) {
    if (c.dirty_) {
        attach(c);
        return;
    }
    // Still waiting for a rigidbody that is switched off.
    if (!c.b2body_) return;
    if (c.ownsStaticBody_) {
        Vec2 position = c.transform().position().xy();
        float angle = angleOf(c.transform());
        if (differs(position, c.syncedPosition_) || differs(angle, c.syncedAngle_)) {
            // Moving the static body keeps its fixtures; they are rebuilt below only if scale or
            // layer changed.
            c.b2body_->SetTransform(toB2(position), angle);
            c.syncedPosition_ = position;
            c.syncedAngle_ = angle;
        }
    }
    if (shapeMoved(c)) buildFixtures(c);
}

void PhysicsWorld2D::step(float seconds) {
    // Written this way round, the test also turns away NaN.
    if (!(seconds > 0)) return;
    sync();
    beforeStep(seconds);
    b2world_->Step(seconds, kVelocityIterations, kPositionIterations);
    afterStep();
    // Comes last, when poses are written back and Box2D is no longer stepping, so the calls see
    // the finished state of this step.
    dispatcher_->deliver(recorder_->take(), *b2world_);
}

void PhysicsWorld2D::beforeStep(float seconds) {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (rb->moveTarget_) {
            if (rb->bodyType_ == RigidbodyType2D::Kinematic) {
                rb->velocityBeforeMove_ = fromB2(body->GetLinearVelocity());
                // A kinematic body travels to its target within the step instead of jumping, so it
                // can push what lies between. Covering 0.5 units in 0.02 seconds takes a velocity
                // of 25.
                body->SetLinearVelocity(toB2((*rb->moveTarget_ - fromB2(body->GetPosition())) / seconds));
            } else {
                // Other types jump there before the step. Dropping the target now keeps afterStep
                // from pulling the body back to it once the simulation has moved it on.
                body->SetTransform(toB2(*rb->moveTarget_), body->GetAngle());
                rb->frozenPosition_ = *rb->moveTarget_;
                rb->moveTarget_.reset();
            }
            body->SetAwake(true);
        }
        if (rb->constraints_ == RigidbodyConstraints2D::None) continue;
        // Box2D's fixed rotation only stops torques; a spin given by code would still turn it.
        if (has(rb->constraints_, RigidbodyConstraints2D::FreezeRotation)) body->SetAngularVelocity(0);
        // Clears frozen axes before the step, so that velocity given by code does not carry the
        // body along them.
        b2Vec2 v = body->GetLinearVelocity();
        if (has(rb->constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
        if (has(rb->constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
        body->SetLinearVelocity(v);
    }
}

void PhysicsWorld2D::afterStep() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (rb->moveTarget_) {
            // Lands exactly on the target, free of rounding, and gives back the velocity that the
            // borrowed one replaced.
            body->SetTransform(toB2(*rb->moveTarget_), body->GetAngle());
            body->SetLinearVelocity(toB2(rb->velocityBeforeMove_));
            rb->frozenPosition_ = *rb->moveTarget_;
            rb->moveTarget_.reset();
        }
        bool freezeX = has(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
        bool freezeY = has(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
        if (freezeX || freezeY) {
            b2Vec2 p = body->GetPosition(), v = body->GetLinearVelocity();
            // Gravity and contacts can still have moved the body during the step, so the frozen
            // axis returns to its held value. The comma puts both assignments under the one
            // condition.
            if (freezeX) p.x = rb->frozenPosition_.x, v.x = 0;
            if (freezeY) p.y = rb->frozenPosition_.y, v.y = 0;
            body->SetTransform(p, body->GetAngle());
            body->SetLinearVelocity(v);
        }
        writeBack(*rb);
    }
}

// The body moves its transform.
void PhysicsWorld2D::writeBack(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    // Static and disabled bodies are not moved by the simulation, so their transforms stay in
    // charge.
    if (body->GetType() == b2_staticBody || !body->IsEnabled()) return;
    Vec2 position = fromB2(body->GetPosition());
    float angle = body->GetAngle();
    bool moved = differs(position, rb.syncedPosition_);
    bool turned = differs(angle, rb.syncedAngle_);
    if (!moved && !turned) return;
    Transform& t = rb.transform();
    // Depth is not simulated and keeps its value. The rotation below is replaced as a whole by a
    // turn about z.
    if (moved) t.setPosition({position.x, position.y, t.position().z});
    if (turned) t.setRotation(Quaternion::euler(0, 0, angle * kDegrees));
    // Read back from the transform, not copied from the body: rounding on the way through could
    // otherwise look like a move by code at the next sync.
    rb.syncedPosition_ = t.position().xy();
    rb.syncedAngle_ = angleOf(t);
}

} // namespace eng
