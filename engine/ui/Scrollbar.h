#pragma once
#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

#include <functional>
#include <vector>

namespace eng {

class RectTransform;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A scroll bar: `value` 0..1 is where the handle sits along the track (the handle's
// parent rectangle), `size` 0..1 is how much of the track the handle covers. Dragging
// the handle or pressing the track moves it; a scroll view follows its value.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    Ref<RectTransform> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    EventList onValueChanged;

    float value() const { return value_; }
    // Clamped to 0..1; runs `onValueChanged` and the listeners when it changes.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float size() const { return size_; }
    void setSize(float size);
    void addListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

    void OnEnable() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

private:
    int axis() const;
    bool reversed() const;
    void placeHandle();
    // The value that puts the handle's centre at this screen point.
    float valueAt(Vec2 screenPoint) const;

    float value_ = 0;
    float size_ = 0.2f;
    float grabOffset_ = 0;  // along the axis, from the handle's centre to the pointer, in track units
    std::vector<std::function<void(float)>> listeners_;
};

} // namespace eng

#include "engine/core/FieldCodec.h"
ENGINE_ENUM_NAMES(eng::ScrollbarDirection, {"LeftToRight", eng::ScrollbarDirection::LeftToRight},
                  {"RightToLeft", eng::ScrollbarDirection::RightToLeft},
                  {"BottomToTop", eng::ScrollbarDirection::BottomToTop},
                  {"TopToBottom", eng::ScrollbarDirection::TopToBottom});
