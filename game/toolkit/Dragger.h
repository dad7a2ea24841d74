#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class Canvas;
class RectTransform;
} // namespace eng

namespace game {

class Dropper;

// A piece of a level's canvas that the finger drags. It may be held to one axis, kept
// from moving in some directions, sent back to its start after each drag, and each
// finished drag may count as a move of the running level.
class Dragger : public eng::Behaviour,
                public eng::IPointerDownHandler,
                public eng::IBeginDragHandler,
                public eng::IDragHandler,
                public eng::IEndDragHandler {
public:
    eng::Ref<Dropper> currentDropper;
    eng::EventList OnEndDragEvents;
    eng::EventList OnDragEvents;
    eng::EventList OnDragBeginEvents;
    bool incMoveOnDragEnd = true;
    bool allowDrag = true;
    float deltaMag = 0;
    int xAxisDirection = 0;
    int yAxisDirection = 0;
    bool fixedX = false;
    bool fixedY = false;
    bool toBaseOnDragEnd = false;
    bool restrictLeft = false;
    bool restrictRight = false;
    bool restrictUp = false;
    bool restrictDown = false;
    eng::Ref<eng::Canvas> canvas;

    void Start() override;

    void OnPointerDown(eng::PointerEventData& event) override;
    void OnBeginDrag(eng::PointerEventData& event) override;
    void OnDrag(eng::PointerEventData& event) override;
    void OnEndDrag(eng::PointerEventData& event) override;

    void ReturnToBase();
    void AllowDrag(bool state);

private:
    void takeDirections(eng::Vec2 pointer);
    bool movementBlocked() const;
    eng::Vec2 allowedPart(eng::Vec2 movement) const;
    float canvasScale() const;
    eng::RectTransform* pieceRect() const;

    float xLastPos = 0;
    float yLastPos = 0;
    eng::Vec3 basePosition;
    eng::Rect rect;
};

} // namespace game
