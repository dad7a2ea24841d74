#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

namespace eng {

class Collider2D;
struct Collision2D;

// A component with an enabled flag and lifecycle hooks. The world calls the hooks in
// this order: Awake and OnEnable when the object is created active or first
// activated, Start before the first frame step, then FixedUpdate / Update / LateUpdate
// every step, OnDisable when it or its object is switched off, OnDestroy at the end.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool hasStarted() const { return started_; }
    bool hasAwoken() const { return awoken_; }

    // Waiting routines, owned by this behaviour; they stop when its object is switched
    // off or destroyed. The routine runs at once up to its first wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Delayed calls of this behaviour's registered no-argument operation by name.
    // They end when the behaviour is destroyed.
    void Invoke(const std::string& operation, float delaySeconds);
    void InvokeRepeating(const std::string& operation, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& operation);
    bool IsInvoking(const std::string& operation) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contact and trigger calls after the physics step, with the other object.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // Pointer calls on objects that carry a 2D collider.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}

private:
    friend class World;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not yet
    std::size_t slot_ = 0;  // position in the world's creation order
};

} // namespace eng
