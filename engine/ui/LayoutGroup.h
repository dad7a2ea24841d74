#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Vector.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace eng {

class RectTransform;

// The base of the components that place their children's rectangles: a padding inside
// their own rectangle, and where the block of children sits in what is left. Children
// are laid out in sibling order; inactive ones are skipped. The layout runs when the
// group starts and after every frame's late step, and on `Rebuild`.
class LayoutGroup : public Behaviour {
public:
    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingTop = 0;
    int paddingBottom = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void Rebuild() = 0;
    // The size the children need, padding included.
    virtual Vec2 preferredSize() const = 0;

    void OnEnable() override { Rebuild(); }
    void Start() override { Rebuild(); }
    void LateUpdate() override { Rebuild(); }

protected:
    RectTransform* ownRect() const;
    std::vector<RectTransform*> layoutChildren() const;
    // Distance from the rectangle's left (axis 0) or top (axis 1) edge to a block of
    // `required` size placed by `childAlignment` in the padded area.
    float startOffset(int axis, float required) const;
    // Places a child by its top-left corner, measured from this rectangle's top-left.
    static void placeChild(RectTransform& child, Vec2 topLeftInset, Vec2 size);
};

} // namespace eng
