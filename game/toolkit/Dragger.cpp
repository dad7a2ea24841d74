/*
 * Moves a UI piece by adding each pointer movement to its anchored position. OnDrag first records
 * the directions, because movementBlocked decides by them. The piece shares currentDropper with
 * the Dropper that took it: beginning a drag opens that place for drops, and ending the drag
 * closes it.
 */
#include "game/toolkit/Dragger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/GameManager.h"
#include "game/toolkit/Dropper.h"

namespace game {

void Dragger::Start() {
    eng::RectTransform* piece = pieceRect();
    if (!piece) return;
    rect = piece->rect();
    // Taken once, so ReturnToBase leads back to the starting position even after the piece has
    // been dropped elsewhere.
    basePosition = {piece->anchoredPosition.x, piece->anchoredPosition.y, 0};
}

// A press alone moves nothing; the work starts in OnBeginDrag.
void Dragger::OnPointerDown(eng::PointerEventData&) {}

void Dragger::OnBeginDrag(eng::PointerEventData&) {
    // The piece is leaving its place, so that place may take a drop again.
    if (currentDropper) currentDropper->TurnImageRayCast(true);
    OnDragBeginEvents.invoke();
}

void Dragger::OnDrag(eng::PointerEventData& event) {
    takeDirections(event.position);
    deltaMag = event.delta.length();
    // Listeners run before the blocking check, so they hear of blocked drags too, and a
    // restriction they change already applies to this movement.
    OnDragEvents.invoke();
    if (movementBlocked()) return;
    eng::RectTransform* piece = pieceRect();
    if (!piece) return;
    // Pointer movement is divided by the canvas scale to get canvas units: 30 pixels at scale 1.5
    // move the piece by 20.
    piece->anchoredPosition = piece->anchoredPosition + allowedPart(event.delta) / canvasScale();
}

void Dragger::OnEndDrag(eng::PointerEventData&) {
    // With dragging switched off, the piece is not sent back, no move is counted and no end events
    // run.
    if (!allowDrag) return;
    // The return comes before the events, so listeners find the piece already at its base.
    if (toBaseOnDragEnd) ReturnToBase();
    if (incMoveOnDragEnd) {
        if (GameManager* manager = GameManager::Instance()) manager->IncreaseMoves();
    }
    OnEndDragEvents.invoke();
    if (currentDropper) currentDropper->TurnImageRayCast(false);
}

void Dragger::ReturnToBase() {
    if (eng::RectTransform* piece = pieceRect()) piece->anchoredPosition = basePosition.xy();
}

void Dragger::AllowDrag(bool state) { allowDrag = state; }

// A pointer that has not moved on an axis counts as going left or down.
void Dragger::takeDirections(eng::Vec2 pointer) {
    // Going from x = 100 to 104 gives 1; a further event at 104 gives -1. The last position is
    // kept between drags, so a new drag's first event is compared with where the previous one
    // ended.
    xAxisDirection = pointer.x > xLastPos ? 1 : -1;
    xLastPos = pointer.x;
    yAxisDirection = pointer.y > yLastPos ? 1 : -1;
    yLastPos = pointer.y;
}

bool Dragger::movementBlocked() const {
    // One blocked direction stops the whole movement: with restrictLeft set, a drag to the upper
    // left does not move the piece up either.
    return (restrictLeft && xAxisDirection == -1) || (restrictRight && xAxisDirection == 1) ||
           (restrictDown && yAxisDirection == -1) || (restrictUp && yAxisDirection == 1) || !allowDrag;
}

eng::Vec2 Dragger::allowedPart(eng::Vec2 movement) const {
    // fixedX is tested first, so it wins when both are set.
    if (fixedX) return {0, movement.y};
    if (fixedY) return {movement.x, 0};
    return movement;
}

// Without a canvas set, the piece's own canvas scales the movement.
float Dragger::canvasScale() const {
    // A canvas that was set is used as it is; one found among the parents is exchanged for its
    // root canvas.
    eng::Canvas* scaling = canvas.get();
    if (!scaling) {
        scaling = gameObject().getComponentInParent<eng::Canvas>();
        if (scaling) scaling = scaling->rootCanvas();
    }
    const float factor = scaling ? scaling->scaleFactor() : 1.f;
    // The result is a divisor, so a factor of zero or less is replaced by 1.
    return factor > 0 ? factor : 1.f;
}

eng::RectTransform* Dragger::pieceRect() const {
    // Gives null for an object without a RectTransform; callers must check before using it.
    auto* piece = dynamic_cast<eng::RectTransform*>(&transform());
    if (!piece) eng::Log::error("Dragger on '" + gameObject().path() + "' is not a UI element and cannot be dragged.");
    return piece;
}

ENGINE_REGISTER(Dragger, eng::Behaviour) {
    type.field("currentDropper", &Dragger::currentDropper);
    type.field("OnEndDragEvents", &Dragger::OnEndDragEvents);
    type.field("OnDragEvents", &Dragger::OnDragEvents);
    type.field("OnDragBeginEvents", &Dragger::OnDragBeginEvents);
    type.field("incMoveOnDragEnd", &Dragger::incMoveOnDragEnd);
    type.field("allowDrag", &Dragger::allowDrag);
    type.field("deltaMag", &Dragger::deltaMag);
    type.field("xAxisDirection", &Dragger::xAxisDirection);
    type.field("yAxisDirection", &Dragger::yAxisDirection);
    type.field("fixedX", &Dragger::fixedX);
    type.field("fixedY", &Dragger::fixedY);
    type.field("toBaseOnDragEnd", &Dragger::toBaseOnDragEnd);
    type.field("restrictLeft", &Dragger::restrictLeft);
    type.field("restrictRight", &Dragger::restrictRight);
    type.field("restrictUp", &Dragger::restrictUp);
    type.field("restrictDown", &Dragger::restrictDown);
    type.field("canvas", &Dragger::canvas);
    type.opNoArg("ReturnToBase", &Dragger::ReturnToBase);
    type.op("AllowDrag", &Dragger::AllowDrag);
}

} // namespace game
