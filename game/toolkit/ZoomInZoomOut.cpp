/*
 * Works out, on frames with exactly two touches, where both fingers were before and how far they
 * moved against each other. The values are stored before the scene's calls are made; on other
 * frames they keep their last state.
 */
#include "game/toolkit/ZoomInZoomOut.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"

namespace game {

void ZoomInZoomOut::Update() {
    if (eng::Input::touchCount() != 2) return;
    const eng::Touch first = eng::Input::touch(0);
    const eng::Touch second = eng::Input::touch(1);
    firstTouchPrevPos = first.position - first.deltaPosition;
    secondTouchPrevPos = second.position - second.deltaPosition;
    touchesPrevPosDifference = eng::Vec2::distance(firstTouchPrevPos, secondTouchPrevPos);
    touchesCurPosDifference = eng::Vec2::distance(first.position, second.position);
    // Motion the fingers share cancels out: moves of (5,0) and (-5,0) give 10, or 1 at a speed of
    // 0.1, while two equal moves give 0.
    zoomModifier = (first.deltaPosition - second.deltaPosition).length() * zoomModifierSpeed;
    PerformZoomActions();
}

void ZoomInZoomOut::PerformZoomActions() { OnZoomEvents.invoke(); }

ENGINE_REGISTER(ZoomInZoomOut, eng::Behaviour) {
    type.field("OnZoomEvents", &ZoomInZoomOut::OnZoomEvents);
    type.field("zoomModifier", &ZoomInZoomOut::zoomModifier);
    type.field("zoomModifierSpeed", &ZoomInZoomOut::zoomModifierSpeed);
    type.field("zoomState", &ZoomInZoomOut::zoomState);
    type.opNoArg("PerformZoomActions", &ZoomInZoomOut::PerformZoomActions);
}

} // namespace game
