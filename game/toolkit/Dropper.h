#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class Image;
} // namespace eng

namespace game {

class Dragger;

// A drop place of a level's canvas: pulls a piece dropped onto it into position,
// remembers it, and takes no further drop until that piece is dragged again.
class Dropper : public eng::Behaviour, public eng::IDropHandler {
public:
    eng::Ref<Dragger> currentDrag;  // stays set when its piece is dragged away
    eng::EventList OnDropEvents;

    void OnDrop(eng::PointerEventData& event) override;

    void TurnImageRayCast(bool state);
    void TurnOffDragger();
    void TurnOffItself();
    void TurnDraggerAlpha(float f);

private:
    void takePiece(eng::GameObject& dropped);
    eng::Image* placeImage() const;
};

} // namespace game
