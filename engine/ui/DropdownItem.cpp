/*
 * Forwards a click to the owning Dropdown: a negative index closes the list, any other is chosen,
 * and nothing happens once the owner is gone.
 */
#include "engine/ui/DropdownItem.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Dropdown.h"

namespace eng {

void DropdownItem::OnPointerClick(PointerEventData&) {
    Dropdown* dropdown = owner.get();
    if (!dropdown) return;
    if (index < 0)
        dropdown->Hide();
    else
        dropdown->chooseFromList(index);
}

ENGINE_REGISTER(DropdownItem, Behaviour) {
    type.field("owner", &DropdownItem::owner);
    type.field("index", &DropdownItem::index);
}

} // namespace eng
