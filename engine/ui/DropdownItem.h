#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

class Dropdown;

// One option of an open drop-down list, or (index -1) the screen behind the list,
// whose click closes it.
class DropdownItem : public Behaviour, public IPointerClickHandler {
public:
    Ref<Dropdown> owner;
    int index = -1;

    void OnPointerClick(PointerEventData& event) override;
};

} // namespace eng
