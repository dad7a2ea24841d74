#pragma once
#include "engine/core/Behaviour.h"

namespace game::testing {

// Counts the calls an event list makes to it (registered in DragAndDropTest.cpp).
class CallCounter : public eng::Behaviour {
public:
    int calls = 0;
    void Count() { ++calls; }
};

} // namespace game::testing
