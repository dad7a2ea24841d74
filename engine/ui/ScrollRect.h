#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

class RectTransform;
class Scrollbar;

enum class ScrollMovement { Unrestricted, Clamped };

// A scroll view: dragging moves `content` (a child of `viewport`) inside the viewport,
// and the scroll bars follow. Setting a scroll bar's value moves the content.
// Normalised positions: 0 is the left / bottom end of the content, 1 the right / top.
class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rectangle when empty
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Clamped;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    float scrollSensitivity = 60;  // content units per wheel notch
    EventList onValueChanged;

    float horizontalNormalizedPosition() const { return normalizedPosition(0); }
    float verticalNormalizedPosition() const { return normalizedPosition(1); }
    void setHorizontalNormalizedPosition(float value) { setNormalizedPosition(0, value); }
    void setVerticalNormalizedPosition(float value) { setNormalizedPosition(1, value); }

    void Start() override;
    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    RectTransform* viewRect() const;
    Bounds viewBounds() const;
    Bounds contentBounds() const;
    float normalizedPosition(int axis) const;
    void setNormalizedPosition(int axis, float value);
    void clampContent();
    void followScrollbar(int axis, Scrollbar* bar, float& lastValue);
    void updateScrollbar(int axis, Scrollbar* bar, float& lastValue);

    Vec2 dragStartContent_;
    Vec2 dragStartPointer_;
    bool dragging_ = false;
    float lastHorizontalValue_ = -1;
    float lastVerticalValue_ = -1;
    Vec2 lastContentPosition_;
};

} // namespace eng

#include "engine/core/FieldCodec.h"
ENGINE_ENUM_NAMES(eng::ScrollMovement, {"Unrestricted", eng::ScrollMovement::Unrestricted},
                  {"Clamped", eng::ScrollMovement::Clamped});
