#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace game {

// A shake detector: the acceleration is followed slowly by a low-pass filter, and a
// change whose size against that average reaches the threshold (in g) is a shake.
class Acceleratometer : public eng::Behaviour {
public:
    bool invokeOnce = true;
    eng::EventList OnShake;
    float shakeDetectionThreshold = 2;

    // The first detector created in the scene.
    static Acceleratometer* Instance() { return instance.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void PerformShakeActions();

    bool hasShaken() const { return invoked; }

private:
    static eng::Ref<Acceleratometer> instance;

    bool invoked = false;
    float accUpdateInterval = 1.f / 60.f;
    float lpkwis = 1;
    float lpff = 1;
    eng::Vec3 lpv;
};

} // namespace game
