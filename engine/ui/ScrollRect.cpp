/*
 * Scrolls by moving the content's anchoredPosition, which is the one record of where the view is.
 * Dragging, the wheel, the scroll bars and the normalized setters all write to it, and
 * clampContent pulls it back into range when movement is clamped. LateUpdate then brings the bars
 * into line and reports a change. Bounds are compared in the viewport's space, so the content is
 * expected to be a direct child of the viewport.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Reflect.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectScreenMapping.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>

namespace eng {

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return transform().rectOrNull();
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    RectTransform* v = viewRect();
    if (!v) return {};
    Rect r = v->rect();
    return {r.min(), r.max()};
}

// The content's rectangle in the viewport's space (the content is its child).
ScrollRect::Bounds ScrollRect::contentBounds() const {
    RectTransform* c = content.get();
    if (!c) return {};
    Rect r = c->rect();
    Vec3 offset = c->localPosition();
    Vec3 scale = c->localScale();
    // localPosition is where the content's pivot sits, and r.x and r.y run from the pivot to the
    // lower-left corner, so only they are scaled.
    Vec2 min{offset.x + r.x * scale.x, offset.y + r.y * scale.y};
    return {min, min + Vec2{r.width * scale.x, r.height * scale.y}};
}

// The share of the hidden length lying before the view: 0 at the left or bottom end, 1 at the
// right or top. A view of 100 starting at 0 over content of 300 starting at -50 hides 200 and
// gives 50 / 200 = 0.25. Content that fits has no hidden length to divide by and reports one of
// the two ends.
float ScrollRect::normalizedPosition(int axis) const {
    Bounds view = viewBounds(), body = contentBounds();
    float viewMin = axis == 0 ? view.min.x : view.min.y;
    float bodyMin = axis == 0 ? body.min.x : body.min.y;
    float hidden = (axis == 0 ? body.size().x - view.size().x : body.size().y - view.size().y);
    if (hidden <= 0) return viewMin > bodyMin ? 1.f : 0.f;
    return (viewMin - bodyMin) / hidden;
}

void ScrollRect::setNormalizedPosition(int axis, float value) {
    RectTransform* c = content.get();
    if (!c) return;
    if (movementType == ScrollMovement::Clamped) value = std::clamp(value, 0.f, 1.f);
    Bounds view = viewBounds(), body = contentBounds();
    float hidden = std::max(0.f, axis == 0 ? body.size().x - view.size().x : body.size().y - view.size().y);
    float wantedMin = (axis == 0 ? view.min.x : view.min.y) - value * hidden;
    // Content shorter than the view stays at its start: left, or top.
    if (hidden <= 0) wantedMin = axis == 0 ? view.min.x : view.max.y - body.size().y;
    // Moves by the difference between wanted and current edge, which works whatever the content's
    // anchors and pivot are. In a view starting at 0 with 200 hidden, a value of 0.25 wants the
    // edge at -50.
    float shift = wantedMin - (axis == 0 ? body.min.x : body.min.y);
    if (axis == 0)
        c->anchoredPosition.x += shift;
    else
        c->anchoredPosition.y += shift;
}

void ScrollRect::clampContent() {
    if (movementType != ScrollMovement::Clamped) return;
    for (int axis = 0; axis < 2; ++axis) {
        float v = normalizedPosition(axis);
        Bounds view = viewBounds(), body = contentBounds();
        // Content that fits always reports 0 or 1, which looks in range even when it has been
        // moved away from its start, so it is tested separately and put back each time.
        bool shorter = (axis == 0 ? body.size().x <= view.size().x : body.size().y <= view.size().y);
        if (shorter || v < 0 || v > 1) setNormalizedPosition(axis, std::clamp(v, 0.f, 1.f));
    }
}

void ScrollRect::Start() {
    clampContent();
    updateScrollbar(0, horizontalScrollbar.get(), lastHorizontalValue_);
    updateScrollbar(1, verticalScrollbar.get(), lastVerticalValue_);
}

void ScrollRect::LateUpdate() {
    // The order matters. The bars are read first, because updateScrollbar would overwrite a value
    // set from outside. Clamping comes before the update so that the bars show the final position.
    followScrollbar(0, horizontalScrollbar.get(), lastHorizontalValue_);
    followScrollbar(1, verticalScrollbar.get(), lastVerticalValue_);
    clampContent();
    updateScrollbar(0, horizontalScrollbar.get(), lastHorizontalValue_);
    updateScrollbar(1, verticalScrollbar.get(), lastVerticalValue_);
    if (RectTransform* c = content.get()) {
        // Comparing positions catches movement from any source and raises at most one event per
        // frame from here, however many drags or wheel steps came before.
        if (c->anchoredPosition != lastContentPosition_ && hasStarted()) onValueChanged.invoke();
        lastContentPosition_ = c->anchoredPosition;
    }
}

// A scroll bar moved by someone else since the last frame takes the content along.
void ScrollRect::followScrollbar(int axis, Scrollbar* bar, float& lastValue) {
    // A drag takes precedence over the bar. A negative lastValue also skips this step, and
    // updateScrollbar replaces it with the bar's own value.
    if (!bar || dragging_ || lastValue < 0 || bar->value() == lastValue) return;
    setNormalizedPosition(axis, bar->value());
}

void ScrollRect::updateScrollbar(int axis, Scrollbar* bar, float& lastValue) {
    if (!bar) return;
    Bounds view = viewBounds(), body = contentBounds();
    float bodyLength = axis == 0 ? body.size().x : body.size().y;
    float viewLength = axis == 0 ? view.size().x : view.size().y;
    // The handle shows the visible share of the content: a view of 100 over content of 400 gives
    // 0.25. Empty content fills the bar.
    bar->setSize(bodyLength > 0 ? std::clamp(viewLength / bodyLength, 0.f, 1.f) : 1.f);
    bar->setValueWithoutNotify(normalizedPosition(axis));
    // Read back from the bar, so followScrollbar later compares the bar with its own value and
    // does not mistake this update for a movement by someone else.
    lastValue = bar->value();
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return;
    dragging_ = true;
    dragStartContent_ = c->anchoredPosition;
    // From the press, so the content keeps under the finger from the first pixel.
    dragStartPointer_ = RectScreenMapping::screenToLocal(*v, event.pressPosition);
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!dragging_ || !c || !v) return;
    // Measured in the viewport's space because the content itself moves during the drag. Each step
    // starts again from the position at the beginning of the drag, so rounding errors do not add
    // up.
    Vec2 moved = RectScreenMapping::screenToLocal(*v, event.position) - dragStartPointer_;
    if (!horizontal) moved.x = 0;
    if (!vertical) moved.y = 0;
    c->anchoredPosition = dragStartContent_ + moved;
    clampContent();
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

// The wheel turned up shows what lies above: the content goes down.
void ScrollRect::OnScroll(PointerEventData& event) {
    RectTransform* c = content.get();
    // During a drag the wheel is ignored, since the next OnDrag would overwrite its movement.
    if (!c || dragging_) return;
    Vec2 notches = event.scrollDelta;
    // A view that scrolls along one axis also accepts the other wheel direction, with the sign
    // turned. In a horizontal view, one notch down (y = -1) becomes x = 1, which moves the content
    // left and shows what lies to the right.
    if (vertical && !horizontal) notches = {0, notches.y != 0 ? notches.y : -notches.x};
    if (horizontal && !vertical) notches = {notches.x != 0 ? notches.x : -notches.y, 0};
    c->anchoredPosition -= notches * scrollSensitivity;
    clampContent();
}

ENGINE_REGISTER(ScrollRect, Behaviour) {
    type.field("content", &ScrollRect::content);
    type.field("viewport", &ScrollRect::viewport);
    type.field("horizontal", &ScrollRect::horizontal);
    type.field("vertical", &ScrollRect::vertical);
    type.field("movementType", &ScrollRect::movementType);
    type.field("horizontalScrollbar", &ScrollRect::horizontalScrollbar);
    type.field("verticalScrollbar", &ScrollRect::verticalScrollbar);
    type.field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    type.field("onValueChanged", &ScrollRect::onValueChanged);
    type.op("set_horizontalNormalizedPosition", &ScrollRect::setHorizontalNormalizedPosition);
    type.op("set_verticalNormalizedPosition", &ScrollRect::setVerticalNormalizedPosition);
}

} // namespace eng
