#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Dragger;

// A drop place of a level. So far only the link a move-counting puzzle judges.
class Dropper : public eng::Behaviour {
public:
    eng::Ref<Dragger> currentDrag;  // the piece last dropped here
};

} // namespace game
