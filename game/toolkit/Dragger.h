#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Dropper;

// A draggable piece of a level. So far only the link a move-counting puzzle judges.
class Dragger : public eng::Behaviour {
public:
    eng::Ref<Dropper> currentDropper;  // the drop place this piece was last dropped on
};

} // namespace game
