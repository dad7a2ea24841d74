#pragma once
#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

#include <functional>
#include <vector>

namespace eng {

// An on/off switch: a click flips it; `graphic` (the check mark) is drawn only while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    EventList onValueChanged;

    bool isOn() const { return isOn_; }
    // Runs `onValueChanged` and the listeners when the value changes.
    void setIsOn(bool on);
    // Sets the value without telling anyone.
    void setIsOnWithoutNotify(bool on);
    void addListener(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }

    void Flip() { setIsOn(!isOn_); }

    void OnEnable() override;
    void LateUpdate() override;
    void OnPointerClick(PointerEventData& event) override;

private:
    void showGraphic();

    bool isOn_ = true;
    std::vector<std::function<void(bool)>> listeners_;
};

} // namespace eng
