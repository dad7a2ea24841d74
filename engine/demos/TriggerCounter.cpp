/*
 * Counts trigger entries that pass an optional tag filter and writes the number into a label.
 * Entries, the reflected "count" property and ResetCount all end in showCount, so the label
 * follows the count.
 */
#include "engine/demos/TriggerCounter.h"

#include "engine/core/Reflect.h"
#include "engine/demos/Placeholder.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"

namespace eng {

ENGINE_REGISTER(TriggerCounter, Behaviour) {
    type.field("label", &TriggerCounter::label);
    type.field("format", &TriggerCounter::format);
    type.field("onlyTag", &TriggerCounter::onlyTag);
    type.field("onEnter", &TriggerCounter::onEnter);
    // A property rather than a field, so that writing it goes through setCount and refreshes the
    // label.
    type.property<int>("count", [](const TriggerCounter& t) { return t.count(); },
                       [](TriggerCounter& t, int value) { t.setCount(value); });
    type.op("ResetCount", &TriggerCounter::ResetCount);
}

void TriggerCounter::Start() { showCount(); }

void TriggerCounter::OnTriggerEnter2D(Collider2D& other) {
    if (!onlyTag.empty() && other.gameObject().tag() != onlyTag) return;
    // Count and label are updated before onEnter, so its handlers see the new number.
    ++count_;
    showCount();
    onEnter.invoke();
}

void TriggerCounter::setCount(int value) {
    count_ = value;
    showCount();
}

void TriggerCounter::showCount() {
    if (Text* text = label.get()) text->text = fillPlaceholder(format, "{count}", std::to_string(count_));
}

} // namespace eng
