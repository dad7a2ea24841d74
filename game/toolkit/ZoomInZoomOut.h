#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Vector.h"

namespace game {

// Reports two-finger gestures: every frame with exactly two fingers on the screen it
// measures how far they moved against each other and makes the scene's calls.
class ZoomInZoomOut : public eng::Behaviour {
public:
    eng::EventList OnZoomEvents;
    // This frame's amount of zoom, never negative: pinching and spreading both count.
    float zoomModifier = 0;
    float zoomModifierSpeed = 0.1f;
    float zoomState = 0;

    void Update() override;
    void PerformZoomActions();

    float fingerDistanceBefore() const { return touchesPrevPosDifference; }
    float fingerDistanceNow() const { return touchesCurPosDifference; }

private:
    float touchesPrevPosDifference = 0;
    float touchesCurPosDifference = 0;
    eng::Vec2 firstTouchPrevPos, secondTouchPrevPos;
};

} // namespace game
