/*
 * Receives a dragged object, moves it to this place and links the two: currentDrag points to the
 * piece and the piece's currentDropper points back. After a drop the place's image ignores
 * raycasts, so the place takes no further drop until the piece is dragged away and its Dragger
 * opens it again.
 */
#include "game/toolkit/Dropper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/toolkit/Dragger.h"

namespace game {

void Dropper::OnDrop(eng::PointerEventData& event) {
    // Even without a dragged object the events run and the place closes.
    if (eng::GameObject* dropped = event.pointerDrag.get()) takePiece(*dropped);
    OnDropEvents.invoke();
    TurnImageRayCast(false);
}

void Dropper::takePiece(eng::GameObject& dropped) {
    auto* place = dynamic_cast<eng::RectTransform*>(&transform());
    auto* piece = dynamic_cast<eng::RectTransform*>(&dropped.transform());
    // The piece lands exactly here only if both have the same parent frame and anchors, since
    // anchored positions are relative to those.
    if (place && piece) piece->anchoredPosition = place->anchoredPosition;
    // An object without a Dragger is still moved into place, but there is nothing to link and only
    // a log entry follows.
    currentDrag = dropped.getComponent<Dragger>();
    if (currentDrag) currentDrag->currentDropper = this;
    else eng::Log::info(gameObject().name());
}

void Dropper::TurnImageRayCast(bool state) {
    if (eng::Image* image = placeImage()) image->raycastTarget = state;
}

void Dropper::TurnOffDragger() {
    // currentDrag is the piece of the latest drop, so this can be empty before one.
    if (!currentDrag) {
        eng::Log::error("No dragger found.");
        return;
    }
    currentDrag->gameObject().setActive(false);
}

void Dropper::TurnOffItself() { gameObject().setActive(false); }

void Dropper::TurnDraggerAlpha(float f) {
    if (!currentDrag) {
        eng::Log::error("No dragger found.");
        return;
    }
    auto* image = currentDrag->gameObject().getComponent<eng::Image>();
    if (!image) {
        eng::Log::error("Dragger on '" + currentDrag->gameObject().path() + "' has no image to fade.");
        return;
    }
    // f is the opacity, from 0 for invisible to 1 for solid; any tint the piece had is replaced by
    // white.
    image->color = eng::Color{1, 1, 1, f};
}

eng::Image* Dropper::placeImage() const {
    auto* image = gameObject().getComponent<eng::Image>();
    // Logged here so that callers need only test the pointer.
    if (!image) eng::Log::error("Dropper on '" + gameObject().path() + "' has no image to take drops with.");
    return image;
}

ENGINE_REGISTER(Dropper, eng::Behaviour) {
    type.field("currentDrag", &Dropper::currentDrag);
    type.field("OnDropEvents", &Dropper::OnDropEvents);
    type.op("TurnImageRayCast", &Dropper::TurnImageRayCast);
    type.opNoArg("TurnOffDragger", &Dropper::TurnOffDragger);
    type.opNoArg("TurnOffItself", &Dropper::TurnOffItself);
    type.op("TurnDraggerAlpha", &Dropper::TurnDraggerAlpha);
}

} // namespace game
