#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace eng {
class Camera;
} // namespace eng

namespace game {

// Level 184: taking the holder swaps the normal view for a second camera, which the
// finger pans: the farther it is pulled from where it went down, the faster the view
// moves the other way. Through that camera the wing, then the antenna, are tapped;
// then the normal view comes back and the level is won.
class Logic184 : public eng::Behaviour {
public:
    static constexpr float kPanRate = 0.01f;
    static constexpr float kMinX = -1, kMaxX = 1;
    static constexpr float kMinY = -3.5f, kMaxY = 2.13f;
    static constexpr float kDepth = 87.96f;

    eng::Ref<eng::Camera> Cam;
    eng::Ref<eng::Camera> MainCam;
    bool isMoving = false;
    bool wing = false;
    bool antena = false;
    eng::Vec2 iniTouch;

    void Update() override;
    // Only notes in the log that it was called.
    void Check();

private:
    void takeHolder();
    void pan();
    void findParts();
};

} // namespace game
