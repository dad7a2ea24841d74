/*
 * Turns presses and drags into a value from 0 to 1, and shows that value by writing the handle's
 * anchors as fractions of its parent rectangle. placeHandle maps a value to anchors and valueAt
 * maps a screen point back to a value, so a change to axis, direction or size handling in one
 * needs its match in the other. Pointer input goes through setValue, which notifies;
 * setValueWithoutNotify and setSize only move the handle.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/Reflect.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectScreenMapping.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// NaN and both infinities become 0; std::clamp alone would let a NaN through into the anchors.
float clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }

RectTransform* trackOf(const RectTransform* handle) {
    return handle && handle->parent() ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
}

} // namespace

int Scrollbar::axis() const {
    return direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom ? 1 : 0;
}

bool Scrollbar::reversed() const {
    return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
}

void Scrollbar::setValue(float value) {
    float v = clamp01(value);
    // Compared after clamping, so 1.5 on a bar already at 1 notifies nobody, and a listener that
    // writes the same value back does not loop.
    if (v == value_) return;
    setValueWithoutNotify(v);
    if (!hasAwoken()) return;
    onValueChanged.invoke();
    // Iterates over a copy, since a listener may call addListener and reallocate the vector.
    auto listeners = listeners_;
    for (auto& listener : listeners) listener(v);
}

void Scrollbar::setValueWithoutNotify(float value) {
    value_ = clamp01(value);
    placeHandle();
}

void Scrollbar::setSize(float size) {
    size_ = clamp01(size);
    placeHandle();
}

void Scrollbar::placeHandle() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    // The handle's low edge travels over the part it leaves free: value 0.25 and size 0.2 give
    // 0.2, so anchors 0.2 to 0.4; reversed, 1 - 0.2 - 0.2 puts them at 0.6 to 0.8.
    float start = value_ * (1 - size_);
    if (reversed()) start = 1 - size_ - start;
    Vec2 min{0, 0}, max{1, 1};
    if (axis() == 0) {
        min.x = start;
        max.x = start + size_;
    } else {
        min.y = start;
        max.y = start + size_;
    }
    handle->anchorMin = min;
    handle->anchorMax = max;
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    placeHandle();
}

void Scrollbar::LateUpdate() {
    Selectable::LateUpdate();
    // direction and handleRect are plain public fields, so placing the handle again here picks up
    // a change to them.
    placeHandle();
}

float Scrollbar::valueAt(Vec2 screenPoint) const {
    RectTransform* track = trackOf(handleRect.get());
    if (!track) return value_;
    Rect r = track->rect();
    int a = axis();
    float length = a == 0 ? r.width : r.height;
    float free = length * (1 - size_);
    // A handle that fills the track has nowhere to go; keeping the value also avoids dividing by
    // zero.
    if (free <= 0) return value_;
    Vec2 local = RectScreenMapping::screenToLocal(*track, screenPoint);
    float centre = (a == 0 ? local.x - r.x : local.y - r.y) - grabOffset_;
    // Undoes placeHandle: on a track of 100 with size 0.2, a centre at 50 gives (50 - 10) / 80 =
    // 0.5.
    float t = (centre - length * size_ * 0.5f) / free;
    return clamp01(reversed() ? 1 - t : t);
}

void Scrollbar::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    // Reset first, so a press on the track does not reuse the offset of an earlier grab.
    grabOffset_ = 0;
    RectTransform* handle = handleRect.get();
    RectTransform* track = trackOf(handle);
    if (!handle || !track) return;
    // Pressed on the handle: it keeps where it was grabbed. On the track: it jumps there.
    Vec2 inHandle = RectScreenMapping::screenToLocal(*handle, event.position);
    if (handle->rect().contains(inHandle)) {
        Rect hr = handle->rect();
        grabOffset_ = axis() == 0 ? inHandle.x - hr.center().x : inHandle.y - hr.center().y;
        return;
    }
    setValue(valueAt(event.position));
}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& event) {
    if (IsInteractable()) setValue(valueAt(event.position));
}

ENGINE_REGISTER(Scrollbar, Selectable) {
    type.field("handleRect", &Scrollbar::handleRect);
    type.field("direction", &Scrollbar::direction);
    type.property<float>("value", [](const Scrollbar& s) { return s.value(); },
                         [](Scrollbar& s, float v) { s.setValue(v); });
    type.property<float>("size", [](const Scrollbar& s) { return s.size(); }, [](Scrollbar& s, float v) { s.setSize(v); });
    type.field("onValueChanged", &Scrollbar::onValueChanged);
    type.op("set_value", &Scrollbar::setValue);
}

} // namespace eng
