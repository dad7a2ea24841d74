#pragma once
#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

#include <functional>
#include <vector>

namespace eng {

// A button: a click (press and release on it, no drag in between) runs `onClick`,
// then the listeners added in code, while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    EventList onClick;

    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }

    // Clicks it as the player would; nothing when it is not interactable.
    void Press();

    void OnPointerClick(PointerEventData& event) override;

private:
    std::vector<std::function<void()>> listeners_;
};

} // namespace eng
