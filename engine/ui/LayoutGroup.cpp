/*
 * Shared measuring and placing for layout components: it collects the active children that have
 * rectangles, finds where an aligned block starts, and writes a child's anchors, size and
 * position. Derived groups combine these steps in Rebuild.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/RectTransform.h"

namespace eng {

RectTransform* LayoutGroup::ownRect() const { return transform().rectOrNull(); }

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform().children())
        if (auto* rect = child->rectOrNull(); rect && child->gameObject().activeSelf())
            children.push_back(rect);
    return children;
}

float LayoutGroup::startOffset(int axis, float required) const {
    RectTransform* rect = ownRect();
    Vec2 size = rect ? rect->size() : Vec2{};
    // Relies on TextAnchor listing its values row by row, three to a row: index 5 gives column 2
    // and row 1, so right and middle.
    int index = static_cast<int>(childAlignment);
    // Left, centre, right along x; upper, middle, lower along y (measured from the top).
    float fraction = axis == 0 ? (index % 3) * 0.5f : (index / 3) * 0.5f;
    float before = axis == 0 ? paddingLeft : paddingTop;
    float padding = axis == 0 ? paddingLeft + paddingRight : paddingTop + paddingBottom;
    float available = (axis == 0 ? size.x : size.y) - padding;
    // With width 400, paddings of 10 and a centred block of 200, the start is 10 + (380 - 200) *
    // 0.5 = 100. A block larger than the space gives a negative remainder and, when centred,
    // sticks out equally on both sides.
    return before + (available - required) * fraction;
}

// Both anchors go to the parent's top left, so the position no longer depends on the parent's
// size. The inset grows downwards while y grows upwards, hence the minus sign. A child of size 100
// with a central pivot and an inset of 20 lands at (70, -70).
void LayoutGroup::placeChild(RectTransform& child, Vec2 inset, Vec2 size) {
    child.anchorMin = {0, 1};
    child.anchorMax = {0, 1};
    child.sizeDelta = size;
    child.anchoredPosition = {inset.x + size.x * child.pivot.x, -(inset.y + size.y * (1 - child.pivot.y))};
}

ENGINE_REGISTER(LayoutGroup, Behaviour) {
    type.field("paddingLeft", &LayoutGroup::paddingLeft);
    type.field("paddingRight", &LayoutGroup::paddingRight);
    type.field("paddingTop", &LayoutGroup::paddingTop);
    type.field("paddingBottom", &LayoutGroup::paddingBottom);
    type.field("childAlignment", &LayoutGroup::childAlignment);
    type.call("Rebuild", [](LayoutGroup& g) { g.Rebuild(); });
}

} // namespace eng
