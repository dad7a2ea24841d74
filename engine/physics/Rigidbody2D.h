#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Vector.h"

#include <optional>

class b2Body;

namespace eng {

class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Flags: a body may be held still along x, along y and in its rotation.
enum class RigidbodyConstraints2D {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

enum class ForceMode2D { Force, Impulse };

// A 2D physics body. The colliders of its object and of its children belong to it;
// the physics system moves the object's transform after each step, and a transform
// moved by code moves the body (a teleport). Switching the component off takes the
// body out of the simulation, as `simulated = false` does.
class Rigidbody2D : public Behaviour {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D type);
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);

    float mass() const { return mass_; }
    void setMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    RigidbodyConstraints2D constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints2D constraints);
    bool freezeRotation() const;
    void setFreezeRotation(bool freeze);
    void RemoveAllConstraints() { setConstraints(RigidbodyConstraints2D::None); }

    // A force acts during the next step; an impulse changes the velocity at once.
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to `position` during the next step; a kinematic body sweeps there
    // (pushing dynamic bodies on its way), others are put there.
    void movePosition(Vec2 position);

    Vec2 position() const;
    // Degrees, counter-clockwise.
    float rotation() const;

    void Sleep();
    void WakeUp();
    bool isAwake() const;
    bool isSleeping() const { return !isAwake(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld2D;
    void applyAll();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1;
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    bool awake_ = true;

    // Forces given before the body exists in the simulation; they act on its first step.
    Vec2 pendingForce_;
    float pendingTorque_ = 0;
    std::optional<Vec2> moveTarget_;

    PhysicsWorld2D* physics_ = nullptr;
    b2Body* body_ = nullptr;
    Vec2 frozenPosition_;  // where the held axes stay
    // The transform's pose as the physics last left it; a difference means code moved it.
    Vec2 syncedPosition_;
    float syncedAngle_ = 0;
    Vec2 velocityBeforeMove_;
};

} // namespace eng

ENGINE_ENUM_NAMES(eng::RigidbodyType2D, {"Dynamic", eng::RigidbodyType2D::Dynamic},
                  {"Kinematic", eng::RigidbodyType2D::Kinematic}, {"Static", eng::RigidbodyType2D::Static});
ENGINE_ENUM_NAMES(eng::RigidbodyConstraints2D, {"None", eng::RigidbodyConstraints2D::None},
                  {"FreezePositionX", eng::RigidbodyConstraints2D::FreezePositionX},
                  {"FreezePositionY", eng::RigidbodyConstraints2D::FreezePositionY},
                  {"FreezePosition", eng::RigidbodyConstraints2D::FreezePosition},
                  {"FreezeRotation", eng::RigidbodyConstraints2D::FreezeRotation},
                  {"FreezeAll", eng::RigidbodyConstraints2D::FreezeAll});
ENGINE_ENUM_NAMES(eng::ForceMode2D, {"Force", eng::ForceMode2D::Force}, {"Impulse", eng::ForceMode2D::Impulse});
